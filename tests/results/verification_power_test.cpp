// What the check of an elimination catches and what it leaves alone, on
// the program's own random input (integers 1 to 1001, growth of 10^2 to
// 10^7 without pivoting):
// - faults put into an otherwise correct elimination fail it, with the
//   multipliers it kept and, for faults of the result, with multipliers
//   refitted to it as for the card's;
// - correct eliminations pass, growth-heavy ones included, also when the
//   arithmetic is a card's (float operations, fused or not) checked with
//   multipliers refitted to its result, as the GPU section's is.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cpu/elimination.h"
#include "cpu/elimination_multipliers.h"
#include "elimination_faults.h"
#include "results/verification.h"

namespace {

using namespace elimination_faults;

Verification Check(const std::vector<float>& original, const Result& r, int n) {
    return VerifyElimination(r.matrix.data(), original.data(), r.multipliers.data(), n + 1, n,
                             UnitRoundoff("float"));
}

// As the card's result is checked: with multipliers refitted to it.
Verification CheckRefitted(const std::vector<float>& original, const Result& r, int n) {
    const RefittedMultipliers fit = RefitMultipliers(original.data(), r.matrix.data(), n + 1, n);
    return VerifyElimination(r.matrix.data(), original.data(), fit.multipliers.data(), n + 1, n,
                             UnitRoundoff("float"), fit.spread.data(), fit.terms.data());
}

TEST(VerificationPower, EveryFaultFails) {
    for (int n : {100, 300}) {
        for (unsigned seed : {1u, 2u, 3u}) {
            const std::vector<float> input = ProgramInput(n, seed);
            const Result correct = EliminateWithFault(input, n, Fault::None);
            EXPECT_EQ(Check(input, correct, n).verdict, Verdict::Passed) << "n " << n << " seed " << seed;
            EXPECT_EQ(CheckRefitted(input, correct, n).verdict, Verdict::Passed) << "n " << n << " seed " << seed;
            for (const FaultCase& c : kFaultCases) {
                if (!c.aboveNoise) continue;
                const Result faulty = EliminateWithFault(input, n, c.fault);
                EXPECT_EQ(Check(input, faulty, n).verdict, Verdict::Failed) << c.name << ", n " << n << " seed " << seed;
                if (c.ofTheResult) {
                    EXPECT_EQ(CheckRefitted(input, faulty, n).verdict, Verdict::Failed)
                        << c.name << " with refitted multipliers, n " << n << " seed " << seed;
                }
            }
        }
    }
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
                                                     n + 1, n, UnitRoundoff("float"), fit.spread.data(), fit.terms.data());
            EXPECT_EQ(g.verdict, Verdict::Passed) << at << (fused ? " fused" : " unfused") << ": " << g.reason;
        }
    }
    EXPECT_GT(largestGrowth, 1e5);
    // Far below the limit: a correct run has a wide margin.
    EXPECT_LT(largestFigure, kVerdictLimit / 4);
}

}  // namespace
