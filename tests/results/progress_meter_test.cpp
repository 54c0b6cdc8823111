#include "results/progress_meter.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgressMeter, WorkDoneIsWeightedByTheOperationsOfEachStep) {
    EXPECT_EQ(EliminationWorkDone(1001, 1000, 0), 0.0);
    EXPECT_EQ(EliminationWorkDone(1001, 1000, 999), 1.0);
    // The early steps hold most of the work: half the steps is far more
    // than half the work.
    EXPECT_GT(EliminationWorkDone(1001, 1000, 500), 0.85);
    double previous = 0.0;
    for (int step = 1; step < 1000; step += 37) {
        const double done = EliminationWorkDone(1001, 1000, step);
        EXPECT_GT(done, previous);
        previous = done;
    }
}

// The issue seen on a terminal: the DX9 section at n = 900, pivot step 435,
// 1.2 s elapsed. Weighted as the CPU's shrinking steps it claimed 0.3 s left;
// its steps all draw the whole matrix, so about as long again is left.
TEST(ProgressMeter, RemainingTimeFollowsEachSectionsWorkPerStep) {
    const struct {
        bool constantStepWork;
        const char* remaining;
    } cases[] = {{true, "remaining 1.3 s"}, {false, "remaining 0.2 s"}};
    for (const auto& c : cases) {
        ProgressView view{"DX9/float/901x900", 1, 901, 900, true, c.constantStepWork};
        const std::string line = ProgressLine(view, 0, 435, 1.2);
        EXPECT_NE(line.find(c.remaining), std::string::npos) << line;
    }
    ProgressView gpu{"DX9/float/901x900", 1, 901, 900, true, true};
    EXPECT_EQ(SectionWorkDone(gpu, 0), 0.0);
    EXPECT_EQ(SectionWorkDone(gpu, 899), 1.0);
}

TEST(ProgressMeter, Line) {
    ProgressView view{"CPU/float/1001x1000", 4, 1001, 1000, true};
    EXPECT_EQ(ProgressLine(view, 0, 0, 1.25),
              "CPU/float/1001x1000  iteration 1 of 4  pivot step 0 of 999  elapsed 1.2 s");
    // Two of four iterations done: as long again to go.
    EXPECT_EQ(ProgressLine(view, 2, 0, 10.0),
              "CPU/float/1001x1000  iteration 3 of 4  pivot step 0 of 999  elapsed 10.0 s  remaining 10.0 s");
    ProgressView mulmat{"MULMAT_CPU/float/1001x1000", 2, 1001, 1000, false};
    EXPECT_EQ(ProgressLine(mulmat, 1, 0, 3.0),
              "MULMAT_CPU/float/1001x1000  iteration 2 of 2  elapsed 3.0 s  remaining 3.0 s");
}

}  // namespace
