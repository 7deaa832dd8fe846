#include "study/worker_pool.h"

#include <utility>

namespace velmar::study {

WorkerPool::WorkerPool(unsigned threads) {
    for (unsigned t = 1; t < threads; ++t) threads_.emplace_back([this] { serve(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    start_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void WorkerPool::take(const Phase& phase) {
    try {
        for (long item = next_++; item < phase.count; item = next_++) phase.call(phase.work, item);
    } catch (...) {
        const std::lock_guard lock(mutex_);
        if (!error_) error_ = std::current_exception();
        next_ = phase.count;  // the rest is not worth doing
    }
}

void WorkerPool::serve() {
    std::uint64_t seen = 0;
    for (;;) {
        Phase phase;
        {
            std::unique_lock lock(mutex_);
            start_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
            phase = phase_;
        }
        take(phase);
        const std::lock_guard lock(mutex_);
        if (--busy_ == 0) done_.notify_one();
    }
}

void WorkerPool::run(const Phase& phase) {
    if (threads_.empty() || phase.count <= 1) {
        for (long item = 0; item < phase.count; ++item) phase.call(phase.work, item);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        phase_ = phase;
        next_ = 0;
        busy_ = static_cast<unsigned>(threads_.size());
        error_ = nullptr;
        ++generation_;
    }
    start_.notify_all();
    take(phase);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return busy_ == 0; });
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

}  // namespace velmar::study
