// The processors a study may use come from the CPU affinity, not from the machine's count.
#include "platform/processors.h"

#include <gtest/gtest.h>
#include <sched.h>

namespace velmar::platform {
namespace {

TEST(Processors, AreThoseOfTheAffinityNotTheMachine) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(UsableProcessors(), static_cast<unsigned>(CPU_COUNT(&all)));
    // Confined to one processor (as taskset or a container's cpuset would), one thread is worth it.
    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const unsigned confined = UsableProcessors();
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(confined, 1U);
}

}  // namespace
}  // namespace velmar::platform
