// The check of an elimination on small fixtures: its verdicts, what it
// skips, and the figures on systems worked by hand.
#include "results/verification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cpu/elimination.h"

namespace {

struct Case {
    const char* name;
    int width, height;
    std::vector<double> matrix;
    Verdict expected;
    bool hasFigures;
};

// Eliminates a copy in T with the reference kernel, keeping its
// multipliers, and verifies it against the original, as results mode does
// after a section.
template <class T>
Verification EliminateAndVerify(const Case& c, double unitRoundoff, bool keepMultipliers = true) {
    std::vector<T> original(c.matrix.begin(), c.matrix.end());
    std::vector<T> eliminated = original;
    std::vector<T> factor(static_cast<std::size_t>(c.height > 0 ? c.height : 1));
    std::vector<T> multipliers(MultiplierRowStart(c.height) + 1);
    EliminateReference(eliminated.data(), c.width, c.height, factor.data(), multipliers.data());
    return VerifyElimination(eliminated.data(), original.data(), keepMultipliers ? multipliers.data() : nullptr,
                             c.width, c.height, unitRoundoff);
}

const Case kFloatCases[] = {
    {"diagonally dominant", 4, 3, {10, 1, 2, 3, 1, 10, 2, 5, 2, 1, 10, 6}, Verdict::Passed, true},
    {"one unknown", 2, 1, {4, 2}, Verdict::Passed, true},
    // A tiny pivot without pivoting: growth of 10^8, and the float result
    // solves another system than the input. The arithmetic was done right,
    // which is what the verdict is about; growth tells the rest.
    {"tiny pivot", 3, 2, {0.00000001, 1, 1, 1, 1, 2}, Verdict::Passed, true},
    // A zero pivot: the solution is not finite.
    {"zero pivot", 3, 2, {0, 1, 1, 1, 1, 2}, Verdict::Failed, false},
    {"wider than n + 1", 5, 3, {4, 1, 1, 1, 1, 1, 4, 1, 1, 1, 1, 1, 4, 1, 1}, Verdict::Skipped, false},
    {"square", 2, 2, {4, 1, 1, 4}, Verdict::Skipped, false},
    {"empty", 1, 0, {}, Verdict::Skipped, false},
};

TEST(Verification, FloatFixtures) {
    for (const Case& c : kFloatCases) {
        const Verification v = EliminateAndVerify<float>(c, UnitRoundoff("float"));
        EXPECT_EQ(VerdictName(v.verdict), std::string(VerdictName(c.expected))) << c.name;
        EXPECT_EQ(v.backwardError.has_value(), c.hasFigures) << c.name;
        EXPECT_EQ(v.factorizationError.has_value(), c.hasFigures) << c.name;
        EXPECT_EQ(v.residual.has_value(), c.hasFigures) << c.name;
        EXPECT_EQ(v.reason.empty(), c.expected == Verdict::Passed) << c.name;
    }
}

TEST(Verification, GrowthIsTheLargestUpperValueOverTheLargestInput) {
    const Verification tiny = EliminateAndVerify<float>(kFloatCases[2], UnitRoundoff("float"));
    ASSERT_TRUE(tiny.growth.has_value());
    // U = [1e-8 1; 0 1 - 1e8], max |A| = 1.
    EXPECT_NEAR(*tiny.growth, 1e8, 10.0);
    // HPL's figure fails the same run.
    ASSERT_TRUE(tiny.residual.has_value());
    EXPECT_GT(*tiny.residual, 16.0);
}

TEST(Verification, WithoutMultipliersTheCheckIsSkipped) {
    const Verification v = EliminateAndVerify<float>(kFloatCases[0], UnitRoundoff("float"), false);
    EXPECT_EQ(v.verdict, Verdict::Skipped);
    EXPECT_EQ(v.reason, "no multipliers were kept");
    // One unknown has no multiplier to keep.
    EXPECT_EQ(EliminateAndVerify<float>(kFloatCases[1], UnitRoundoff("float"), false).verdict, Verdict::Passed);
}

TEST(Verification, DoubleSectionsUseTheDoubleRoundoff) {
    const Case& dominant = kFloatCases[0];
    const Verification v = EliminateAndVerify<double>(dominant, UnitRoundoff("double"));
    EXPECT_EQ(v.verdict, Verdict::Passed);
    EXPECT_EQ(UnitRoundoff("double"), std::ldexp(1.0, -53));
    EXPECT_EQ(UnitRoundoff("float"), std::ldexp(1.0, -24));
}

// x = (1, 1) solves 2x + 0y = 2, 0x + 2y = 2 exactly; the original says
// b0 = 3, one unit more. L = I, so the factorisation differs from the input
// by that unit too.
TEST(Verification, FiguresOnAHandWorkedSystem) {
    const float eliminated[] = {2, 0, 2, 0, 2, 2};
    const float original[] = {2, 0, 3, 0, 2, 2};
    const float multipliers[] = {0};
    const double u = UnitRoundoff("float");
    const Verification v = VerifyElimination(eliminated, original, multipliers, 3, 2, u);
    // HPL: |r| = 1, |A| = 2, |x| = 1, |b| = 3, n = 2.
    ASSERT_TRUE(v.residual.has_value());
    EXPECT_DOUBLE_EQ(*v.residual, 1.0 / (u * 5.0 * 2.0));
    // Row 0: |r0| = 1 over sqrt(2) u sqrt((2 x 1)^2 + (0 x 1)^2 + 2^2).
    ASSERT_TRUE(v.backwardError.has_value());
    EXPECT_DOUBLE_EQ(*v.backwardError, 1.0 / (std::sqrt(2.0) * u * std::sqrt(8.0)));
    // Row 0: |(Mz - [U c]z)_0| = |z2| = 1 over sqrt(2) u sqrt(2^2 + 0^2 + 2^2).
    ASSERT_TRUE(v.factorizationError.has_value());
    EXPECT_DOUBLE_EQ(*v.factorizationError, 1.0 / (std::sqrt(2.0) * u * std::sqrt(8.0)));
    EXPECT_DOUBLE_EQ(*v.growth, 2.0 / 2.0);
    EXPECT_EQ(v.verdict, Verdict::Failed);
    EXPECT_EQ(v.reason.rfind("backward error ", 0), 0u) << v.reason;
}

// Multipliers that do not belong to the result: U and c are right, so x
// is, and only the factorisation check sees the fault.
TEST(Verification, WrongMultipliersFailTheFactorizationCheck) {
    // l10 = 2 and x = (1, 2). The wrong L is off by row 0 of [U c] times
    // z, 2 z0 + z1 + 4 z2, which is odd and so never cancels.
    const float original[] = {2, 1, 4, 4, 3, 10};
    const float eliminated[] = {2, 1, 4, 0, 1, 2};
    const float multipliers[] = {3};
    const Verification v = VerifyElimination(eliminated, original, multipliers, 3, 2, UnitRoundoff("float"));
    EXPECT_EQ(v.verdict, Verdict::Failed);
    EXPECT_EQ(*v.backwardError, 0.0);
    EXPECT_GT(*v.factorizationError, 1e6);
    EXPECT_EQ(v.reason.rfind("factorization error ", 0), 0u) << v.reason;
}

}  // namespace
