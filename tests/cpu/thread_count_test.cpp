// The thread count of the multi-threaded sections: OMP_NUM_THREADS when it
// is a positive number, else the affinity mask, capped.
#include <gtest/gtest.h>

#include <sched.h>

#include <thread>

#include "cpu/thread_count.h"

namespace {

TEST(ThreadCount, VariableWhenPositiveElseAffinity) {
    struct Case {
        const char* variable;
        int affinity;
        int expected;
    };
    const Case cases[] = {
        {nullptr, 6, 6},  // unset: the affinity mask
        {"3", 6, 3},      // fewer than the processors
        {"12", 2, 12},    // more than the processors: as asked
        {" 4 ", 2, 4},    // blanks around the number
        {"4,2", 2, 4},    // a list of nesting levels: the first
        {"0", 6, 6},      // not positive: the affinity mask
        {"-2", 6, 6},
        {"", 6, 6},
        {"two", 6, 6},
        {"3x", 6, 6},  // not a number as a whole
        {"+3", 6, 6},
        {"5000", 2, kMaxSectionThreads},
        {"99999999999999999999999", 2, kMaxSectionThreads},
        {nullptr, 0, 1},  // never fewer than one thread
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable ? c.variable : "(unset)");
        EXPECT_EQ(ThreadCountFrom(c.variable, c.affinity), c.expected);
    }
}

// The mask that counts is this thread's, not the machine's processors.
TEST(ThreadCount, AffinityMaskOfOneProcessorCountsOne) {
    int counted = 0;
    std::thread pinned([&counted] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        if (sched_setaffinity(0, sizeof one, &one) == 0) counted = AffinityProcessorCount();
    });
    pinned.join();
    EXPECT_EQ(counted, 1);
    EXPECT_GE(AffinityProcessorCount(), 1);
}

}  // namespace
