#include "dx9_truncate.h"

#include <climits>
#include <cmath>

int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    // 2^31 is the first double above the range; everything below it
    // truncates into the range.
    if (value >= 2147483648.0) return INT_MAX;
    return static_cast<int>(value);
}
