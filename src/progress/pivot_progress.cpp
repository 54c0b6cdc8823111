/*
 * Defines the pivot step counter that kernels write and the progress line reads.
 */
#include "progress/pivot_progress.h"

std::atomic<int> gPivotStep{0};
