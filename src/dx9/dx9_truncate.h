#pragma once
// The integer result line's conversion.

// `value` truncated toward zero for the integer result line; NaN gives 0 and
// values beyond the int range give INT_MIN or INT_MAX, where a plain
// conversion would be undefined.
int TruncateToInt(double value);
