#pragma once
// Exact floating-point operation counts of the measured work.
#include <cstdint>

// Forward elimination of a width x height matrix: for each pivot step i,
// 2 (height - 1 - i)(width - i) for the updates of the rows below the pivot
// and (height - 1 - i) divisions for their factors. The factors of the pivot
// row and the rows above, which the work computes but never uses, are not
// counted. The steps are those the kernels take (EliminationSteps).
int64_t EliminationFlops(int width, int height);

// The scalar multiply: one multiplication per cell.
int64_t MulMatFlops(int width, int height);
