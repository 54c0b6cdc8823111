#pragma once
// The two comparison schedules, PRECCOMP and MULMAT: each writes its part
// of the report; the run context gives the host window and the header sizes
// that go to the render operations.
#include "run_context.h"

void RunPrecisionComparison(const RunContext& run);
void RunMulMatComparison(const RunContext& run);
