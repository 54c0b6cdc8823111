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
