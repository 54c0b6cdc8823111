/*
 * Turns a matrix size into the bytes the card's passes read and write per iteration, counting each
 * read texel and written pixel as four bytes.
 */
#include "results/pass_bytes.h"

namespace {
constexpr double kTexelBytes = 4.0;
}

double EliminationPassBytes(int width, int height) {
    if (width <= 0 || height <= 1) return 0.0;
    const double w = width, h = height;
    const double factorPass = h * (2.0 + 1.0);
    const double updatePass = w * h * (3.0 + 1.0);
    return (h - 1.0) * (factorPass + updatePass) * kTexelBytes;
}

double MulMatPassBytes(int width, int height) {
    if (width <= 0 || height <= 0) return 0.0;
    return static_cast<double>(width) * height * 2.0 * kTexelBytes;
}
