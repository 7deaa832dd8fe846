#pragma once
// Threads started once for all the phases of a study: each phase hands out its items (blocks of
// samples, results, inputs) to the threads and the caller's, and returns when all are done. The
// threads sleep between phases rather than spin, so an idle pool costs no processor time, and a
// phase of few items wakes no more of them than it has items for.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace velmar::study {

class WorkerPool {
public:
    // threads: the threads that work, the caller's among them (1: the caller's alone).
    explicit WorkerPool(unsigned threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // work(item) for every item from 0 to count - 1, each once, on whichever thread is free; the
    // first exception thrown is thrown here once every item has been taken. With a second
    // parameter, work(item, thread) learns which of the threads (from 0 to threads() - 1) it runs
    // on, so that each can keep buffers of its own.
    template <typename Work>
    void forEach(long count, const Work& work) {
        run({[](const void* w, long item, unsigned thread) {
                 if constexpr (std::is_invocable_v<const Work&, long, unsigned>) (*static_cast<const Work*>(w))(item, thread);
                 else (*static_cast<const Work*>(w))(item);
             },
             &work, count});
    }
    unsigned threads() const { return static_cast<unsigned>(threads_.size()) + 1; }

private:
    struct Phase {
        void (*call)(const void* work, long item, unsigned thread) = nullptr;
        const void* work = nullptr;
        long count = 0;
    };
    void run(const Phase& phase);
    void take(const Phase& phase, unsigned thread);
    void serve(unsigned thread);

    std::mutex mutex_;
    std::condition_variable start_, done_;
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
    Phase phase_;
    std::atomic<long> next_{0};
    unsigned tickets_ = 0;  // the threads still to join the phase
    unsigned busy_ = 0;     // the threads in it
    std::exception_ptr error_;
    std::vector<std::thread> threads_;
};

}  // namespace velmar::study
