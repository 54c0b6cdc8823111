/*
 * Counts the floating-point operations of the elimination and the scalar multiply, using the
 * formulas given in the header.
 */
#include "results/flop_count.h"

#include "cpu/elimination.h"

int64_t EliminationFlops(int width, int height) {
    const int steps = EliminationSteps(width, height);
    int64_t flops = 0;
    for (int i = 0; i < steps; ++i) {
        // For example, width 4 and height 3 at step 0 give 2 rows below, so 2·2·4 + 2 = 18.
        const int64_t rowsBelow = int64_t{height} - 1 - i;
        flops += 2 * rowsBelow * (int64_t{width} - i) + rowsBelow;
    }
    return flops;
}

int64_t MulMatFlops(int width, int height) {
    // A non-positive dimension gives 0.
    if (width <= 0 || height <= 0) return 0;
    return int64_t{width} * height;
}
