/*
 * Runs the items of a phase on the caller's thread and on helpers that sleep between phases. run
 * publishes the phase and a number of tickets under the mutex, wakes helpers and then takes items
 * itself. A helper that gets a ticket draws items from the shared counter next_ until none are
 * left, then lowers busy_. run waits for busy_ to reach zero, so phase.work need only live as long
 * as the call; phases must not overlap.
 */
#include "study/worker_pool.h"

#include <algorithm>
#include <utility>

namespace velmar::study {

WorkerPool::WorkerPool(unsigned threads) {
    for (unsigned t = 1; t < threads; ++t) threads_.emplace_back([this, t] { serve(t); });
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    start_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void WorkerPool::take(const Phase& phase, unsigned thread) {
    try {
        for (long item = next_++; item < phase.count; item = next_++) phase.call(phase.work, item, thread);
    } catch (...) {
        const std::lock_guard lock(mutex_);
        if (!error_) error_ = std::current_exception();
        // Later draws from next_ then give count or more, which ends the loop in the other
        // threads.
        next_ = phase.count;  // the rest is not worth doing
    }
}

void WorkerPool::serve(unsigned thread) {
    std::uint64_t seen = 0;
    for (;;) {
        Phase phase;
        {
            std::unique_lock lock(mutex_);
            // Comparing with seen keeps a helper that finishes early from taking a second ticket
            // of the same phase.
            start_.wait(lock, [&] { return stopping_ || (tickets_ > 0 && generation_ != seen); });
            if (stopping_) return;
            --tickets_;
            seen = generation_;
            phase = phase_;
        }
        take(phase, thread);
        const std::lock_guard lock(mutex_);
        if (--busy_ == 0) done_.notify_one();
    }
}

void WorkerPool::run(const Phase& phase) {
    // The caller takes items too: the others join while there are more items than threads at work.
    const auto helpers = static_cast<unsigned>(std::clamp<long>(phase.count - 1, 0, static_cast<long>(threads_.size())));
    if (helpers == 0) {
        for (long item = 0; item < phase.count; ++item) phase.call(phase.work, item, 0);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        phase_ = phase;
        next_ = 0;
        // With three helpers in the pool and 3 items, 2 are called, since the caller takes items
        // too.
        tickets_ = busy_ = helpers;
        error_ = nullptr;
        ++generation_;
    }
    if (helpers == threads_.size()) start_.notify_all();
    else
        for (unsigned h = 0; h < helpers; ++h) start_.notify_one();
    take(phase, 0);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return busy_ == 0; });
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

}  // namespace velmar::study
