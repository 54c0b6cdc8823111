/*
 * Holds the pivot step the kernels store and the progress printer reads.
 */
#include "results/pivot_progress.h"

std::atomic<int> gPivotStep{0};
