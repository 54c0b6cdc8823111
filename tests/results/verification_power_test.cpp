// What the check of an elimination catches and what it leaves alone, on
// the program's own random input (integers 1 to 1001, growth of 10^2 to
// 10^7 without pivoting):
// - faults put into an otherwise correct elimination fail it, with the
//   multipliers it kept and, for faults of the result, with multipliers
//   refitted to it as for the card's;
// - correct eliminations pass, growth-heavy ones included, also when the
//   arithmetic is a card's (float operations, fused or not) checked with
//   the CPU's multipliers, as the GPU section is.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "cpu/elimination.h"
#include "cpu/elimination_multipliers.h"
#include "results/verification.h"

namespace {

// The random input of the program for srand(seed): n rows of n + 1 values.
std::vector<float> ProgramInput(int n, unsigned seed) {
    std::srand(seed);
    std::vector<float> m(static_cast<std::size_t>(n) * (n + 1));
    for (float& v : m) v = static_cast<float>((std::rand() >> 16) * 1000 / 32767 + 1);
    return m;
}

struct Result {
    std::vector<float> matrix;
    std::vector<float> multipliers;
};

enum class Fault {
    None,
    RowSkippedAtOneStep,
    PivotStepSkipped,
    LastRowUntouched,
    EveryFactorOffBy1e3,
    HalfPrecisionStorage,
    GarbageMultipliers,
};

// v rounded to `bits` significant bits.
float RoundSignificand(float v, int bits) {
    if (v == 0 || !std::isfinite(v)) return v;
    int e = 0;
    const double m = std::frexp(static_cast<double>(v), &e);
    return static_cast<float>(std::ldexp(std::nearbyint(std::ldexp(m, bits)), e - bits));
}

// The elimination's loop with one fault put in: the step and row it hits
// sit in the middle of the matrix.
Result EliminateWithFault(std::vector<float> a, int n, Fault fault) {
    const std::size_t w = static_cast<std::size_t>(n) + 1;
    std::vector<float> multipliers(MultiplierRowStart(n));
    const int faultStep = n / 2, faultRow = n / 2 + 7;
    for (int i = 0; i + 1 < n; ++i) {
        if (fault == Fault::PivotStepSkipped && i == faultStep) continue;
        const float* pivotRow = &a[i * w];
        for (int r = i + 1; r < n; ++r) {
            float* row = &a[r * w];
            float f = static_cast<float>(static_cast<double>(row[i]) / static_cast<double>(pivotRow[i]));
            if (fault == Fault::EveryFactorOffBy1e3) f = static_cast<float>(f * (1.0 + 1e-3));
            multipliers[MultiplierRowStart(r) + i] = f;
            if (fault == Fault::RowSkippedAtOneStep && i == faultStep && r == faultRow) continue;
            if (fault == Fault::LastRowUntouched && r == n - 1) continue;
            for (std::size_t c = i; c < w; ++c) {
                row[c] = static_cast<float>(static_cast<double>(row[c]) -
                                            static_cast<double>(pivotRow[c]) * static_cast<double>(f));
                if (fault == Fault::HalfPrecisionStorage) row[c] = RoundSignificand(row[c], 11);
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

Verification Check(const std::vector<float>& original, const Result& r, int n) {
    return VerifyElimination(r.matrix.data(), original.data(), r.multipliers.data(), n + 1, n,
                             UnitRoundoff("float"));
}

// As the card's result is checked: with multipliers refitted to it.
Verification CheckRefitted(const std::vector<float>& original, const Result& r, int n) {
    const RefittedMultipliers fit = RefitMultipliers(original.data(), r.matrix.data(), n + 1, n);
    return VerifyElimination(r.matrix.data(), original.data(), fit.multipliers.data(), n + 1, n,
                             UnitRoundoff("float"), fit.spread.data());
}

struct FaultCase {
    const char* name;
    Fault fault;
    bool onTheCard;  // a fault of the result, not of the kept multipliers
};

const FaultCase kFaults[] = {
    {"a row skipped at one step", Fault::RowSkippedAtOneStep, true},
    {"a pivot step skipped", Fault::PivotStepSkipped, true},
    {"the last row untouched", Fault::LastRowUntouched, true},
    {"every factor off by 1e-3", Fault::EveryFactorOffBy1e3, true},
    {"storage rounded to half precision", Fault::HalfPrecisionStorage, true},
    {"garbage multipliers", Fault::GarbageMultipliers, false},
};

TEST(VerificationPower, EveryFaultFails) {
    for (int n : {100, 300}) {
        for (unsigned seed : {1u, 2u, 3u}) {
            const std::vector<float> input = ProgramInput(n, seed);
            const Result correct = EliminateWithFault(input, n, Fault::None);
            EXPECT_EQ(Check(input, correct, n).verdict, Verdict::Passed) << "n " << n << " seed " << seed;
            EXPECT_EQ(CheckRefitted(input, correct, n).verdict, Verdict::Passed) << "n " << n << " seed " << seed;
            for (const FaultCase& c : kFaults) {
                const Result faulty = EliminateWithFault(input, n, c.fault);
                EXPECT_EQ(Check(input, faulty, n).verdict, Verdict::Failed) << c.name << ", n " << n << " seed " << seed;
                if (c.onTheCard) {
                    EXPECT_EQ(CheckRefitted(input, faulty, n).verdict, Verdict::Failed)
                        << c.name << " with refitted multipliers, n " << n << " seed " << seed;
                }
            }
        }
    }
}

// The card's arithmetic: every operation in float, the update fused into
// one rounding or rounded twice.
Result EliminateLikeACard(std::vector<float> a, int n, bool fused) {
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

// Over the first few hundred seeds at n = 50, which hold inputs whose
// values grow by 10^5 and more.
TEST(VerificationPower, CorrectEliminationsPassWhateverTheirGrowth) {
    const int n = 50;
    double largestGrowth = 0.0, largestFigure = 0.0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        const std::vector<float> input = ProgramInput(n, seed);
        const std::string at = "seed " + std::to_string(seed);

        std::vector<float> cpu = input, factor(n);
        std::vector<float> multipliers(MultiplierRowStart(n));
        EliminateReference(cpu.data(), n + 1, n, factor.data(), multipliers.data());
        const Verification v = VerifyElimination(cpu.data(), input.data(), multipliers.data(), n + 1, n,
                                                 UnitRoundoff("float"));
        EXPECT_EQ(v.verdict, Verdict::Passed) << at << ": " << v.reason;
        if (v.growth) largestGrowth = std::fmax(largestGrowth, *v.growth);
        if (v.backwardError && v.factorizationError)
            largestFigure = std::fmax(largestFigure, std::fmax(*v.backwardError, *v.factorizationError));

        std::vector<double> wide(input.begin(), input.end()), wideOriginal = wide, wideFactor(n);
        std::vector<double> wideMultipliers(MultiplierRowStart(n));
        EliminateReference(wide.data(), n + 1, n, wideFactor.data(), wideMultipliers.data());
        const Verification d = VerifyElimination(wide.data(), wideOriginal.data(), wideMultipliers.data(), n + 1,
                                                 n, UnitRoundoff("double"));
        EXPECT_EQ(d.verdict, Verdict::Passed) << at << " in double: " << d.reason;

        for (bool fused : {true, false}) {
            const Result card = EliminateLikeACard(input, n, fused);
            const RefittedMultipliers fit = RefitMultipliers(input.data(), card.matrix.data(), n + 1, n);
            const Verification g = VerifyElimination(card.matrix.data(), input.data(), fit.multipliers.data(),
                                                     n + 1, n, UnitRoundoff("float"), fit.spread.data());
            EXPECT_EQ(g.verdict, Verdict::Passed) << at << (fused ? " fused" : " unfused") << ": " << g.reason;
        }
    }
    EXPECT_GT(largestGrowth, 1e5);
    // Far below the limit: a correct run has a wide margin.
    EXPECT_LT(largestFigure, kVerdictLimit / 4);
}

}  // namespace
