#pragma once
// Eliminations for the tests and the study of the verification
// (bench/verification): the program's own random input, the elimination's
// loop with one fault put in, and a card's float arithmetic. Test code
// only: nothing here is part of the program.
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "cpu/elimination.h"

namespace elimination_faults {

// The random input of the program for srand(seed): n rows of n + 1 values.
inline std::vector<float> ProgramInput(int n, unsigned seed) {
    std::srand(seed);
    std::vector<float> m(static_cast<std::size_t>(n) * (n + 1));
    for (float& v : m) v = static_cast<float>((std::rand() >> 16) * 1000 / 32767 + 1);
    return m;
}

struct Result {
    std::vector<float> matrix;
    std::vector<float> multipliers;  // empty where the arithmetic keeps none
};

enum class Fault {
    None,
    RowSkippedAtOneStep,
    PivotStepSkipped,
    LastRowUntouched,
    EveryFactorOffBy1e3,
    OneFactorOffBy1e3,
    EveryFactorOffBy1e5,
    HalfPrecisionStorage,
    Storage17Bits,
    GarbageMultipliers,
};

struct FaultCase {
    const char* name;
    Fault fault;
    bool ofTheResult;  // not a fault of the kept multipliers alone
    // Far above the rounding noise of a correct run, so that the verdict
    // must fail it; the others change the result by less than about fifty
    // times that noise, which no rule without false alarms can tell apart.
    bool aboveNoise;
};

inline constexpr FaultCase kFaultCases[] = {
    {"a row skipped at one step", Fault::RowSkippedAtOneStep, true, true},
    {"a pivot step skipped", Fault::PivotStepSkipped, true, true},
    {"the last row untouched", Fault::LastRowUntouched, true, true},
    {"every factor off by 1e-3", Fault::EveryFactorOffBy1e3, true, true},
    {"one factor off by 1e-3", Fault::OneFactorOffBy1e3, true, false},
    {"every factor off by 1e-5", Fault::EveryFactorOffBy1e5, true, false},
    {"storage rounded to half precision", Fault::HalfPrecisionStorage, true, true},
    {"storage rounded to 17 bits", Fault::Storage17Bits, true, false},
    {"garbage multipliers", Fault::GarbageMultipliers, false, true},
};

// v rounded to `bits` significant bits.
inline float RoundSignificand(float v, int bits) {
    if (v == 0 || !std::isfinite(v)) return v;
    int e = 0;
    const double m = std::frexp(static_cast<double>(v), &e);
    return static_cast<float>(std::ldexp(std::nearbyint(std::ldexp(m, bits)), e - bits));
}

// The elimination's loop in the CPU kernel's arithmetic, with one fault
// put in; the step and row it hits sit in the middle of the matrix.
inline Result EliminateWithFault(std::vector<float> a, int n, Fault fault) {
    const std::size_t w = static_cast<std::size_t>(n) + 1;
    std::vector<float> multipliers(MultiplierRowStart(n));
    const int faultStep = n / 2, faultRow = n / 2 + 7;
    for (int i = 0; i + 1 < n; ++i) {
        if (fault == Fault::PivotStepSkipped && i == faultStep) continue;
        const float* pivotRow = &a[i * w];
        for (int r = i + 1; r < n; ++r) {
            float* row = &a[r * w];
            float f = static_cast<float>(static_cast<double>(row[i]) / static_cast<double>(pivotRow[i]));
            if (fault == Fault::EveryFactorOffBy1e3 || (fault == Fault::OneFactorOffBy1e3 && i == faultStep &&
                                                        r == faultRow))
                f = static_cast<float>(f * (1.0 + 1e-3));
            if (fault == Fault::EveryFactorOffBy1e5) f = static_cast<float>(f * (1.0 + 1e-5));
            multipliers[MultiplierRowStart(r) + i] = f;
            if (fault == Fault::RowSkippedAtOneStep && i == faultStep && r == faultRow) continue;
            if (fault == Fault::LastRowUntouched && r == n - 1) continue;
            for (std::size_t c = i; c < w; ++c) {
                row[c] = static_cast<float>(static_cast<double>(row[c]) -
                                            static_cast<double>(pivotRow[c]) * static_cast<double>(f));
                if (fault == Fault::HalfPrecisionStorage) row[c] = RoundSignificand(row[c], 11);
                if (fault == Fault::Storage17Bits) row[c] = RoundSignificand(row[c], 17);
            }
        }
    }
    if (fault == Fault::GarbageMultipliers) {
        std::mt19937 gen(7);
        std::uniform_real_distribution<float> garbage(-1.0f, 1.0f);
        for (float& l : multipliers) l = garbage(gen);
    }
    return {a, multipliers};
}

// A card's arithmetic: every operation in float, the update fused into one
// rounding or rounded twice (product, then difference).
inline Result EliminateLikeACard(std::vector<float> a, int n, bool fused) {
    const std::size_t w = static_cast<std::size_t>(n) + 1;
    for (int i = 0; i + 1 < n; ++i) {
        const float* pivotRow = &a[i * w];
        for (int r = i + 1; r < n; ++r) {
            float* row = &a[r * w];
            const float f = row[i] / pivotRow[i];
            for (std::size_t c = i; c < w; ++c) {
                if (fused) {
                    row[c] = std::fmaf(-f, pivotRow[c], row[c]);
                } else {
                    const float product = f * pivotRow[c];
                    row[c] = row[c] - product;
                }
            }
        }
    }
    return {a, {}};
}

}  // namespace elimination_faults
