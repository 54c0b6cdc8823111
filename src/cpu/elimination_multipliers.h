#pragma once
// Multipliers for a result computed elsewhere (on the card, whose factors
// never leave it), for the check of that result: L refitted to the
// result's own pivot rows.
//
// Row i of a forward elimination meets the pivot rows in their final state,
// so its factors follow from the input's row i and the result's rows above
// it. The refit repeats that row's elimination in the CPU kernel's
// arithmetic (each factor and each update rounded to float once), left of
// the diagonal only: for a result computed that way it gives the very
// factors used. Another arithmetic (a card that rounds the product and the
// difference apart) gives other roundings, and where a factor's numerator
// is the small remainder of a cancellation those may change it beyond
// rounding; `spread` bounds that change, in units of the check's
// sqrt(n) u: s_ik = sqrt(a_ik^2 + sum_{m<k} (l_im^2 + s_im^2) u_mk^2) /
// |u_kk|, the size of the terms the factor came from, and of the spread
// the factors before it handed on, over its pivot. `terms` is the size of
// the terms alone, sqrt(a_ik^2 + sum_{m<k} (l_im u_mk)^2): what the
// elimination leaves of the eliminated value is rounding on that scale.
//
// (The factors of the CPU's own elimination of the input would not do: its
// pivot rows are not the card's, and the two eliminations drift apart as
// far as growth lets them.)
#include <vector>

struct RefittedMultipliers {
    std::vector<float> multipliers;  // packed as elimination.h lays them out
    std::vector<float> spread;       // the same layout
    std::vector<float> terms;        // the same layout
};

// `original` and `eliminated` are height rows of width values; rows are
// shared among every thread this process may use. Empty vectors when there
// is no memory.
RefittedMultipliers RefitMultipliers(const float* original, const float* eliminated, int width, int height);
