// The threads of a study: started once, every item of a phase done once, a failure brought back.
#include "study/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace velmar::study {
namespace {

TEST(WorkerPool, DoesEveryItemOnceInEachPhase) {
    for (unsigned threads : {1U, 2U, 8U}) {
        WorkerPool pool(threads);
        // Phases of many items, of one and of none, one after the other on the same threads.
        for (long count : {1000L, 1L, 0L, 37L}) {
            std::vector<std::atomic<int>> done(static_cast<std::size_t>(count));
            pool.forEach(count, [&](long item) { ++done[static_cast<std::size_t>(item)]; });
            for (long i = 0; i < count; ++i) EXPECT_EQ(done[static_cast<std::size_t>(i)], 1) << threads << " " << i;
        }
    }
}

TEST(WorkerPool, BringsTheFirstFailureBackAndServesTheNextPhase) {
    WorkerPool pool(4);
    EXPECT_THROW(pool.forEach(100, [](long item) {
        if (item == 42) throw std::runtime_error("item 42");
    }),
                 std::runtime_error);
    std::atomic<long> sum{0};
    pool.forEach(10, [&](long item) { sum += item; });
    EXPECT_EQ(sum, 45);
}

}  // namespace
}  // namespace velmar::study
