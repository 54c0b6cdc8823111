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
    bool hasResidual;
};

// Eliminates a copy in T with the reference kernel and verifies it against
// the original, as results mode does after a section.
template <class T>
Verification EliminateAndVerify(const Case& c, double epsilon) {
    std::vector<T> original(c.matrix.begin(), c.matrix.end());
    std::vector<T> eliminated = original;
    std::vector<T> factor(static_cast<std::size_t>(c.height > 0 ? c.height : 1));
    EliminateReference(eliminated.data(), c.width, c.height, factor.data());
    return VerifyElimination(eliminated.data(), original.data(), c.width, c.height, epsilon);
}

const Case kFloatCases[] = {
    {"diagonally dominant", 4, 3, {10, 1, 2, 3, 1, 10, 2, 5, 2, 1, 10, 6}, Verdict::Passed, true},
    {"one unknown", 2, 1, {4, 2}, Verdict::Passed, true},
    // A tiny pivot without pivoting: the float result solves another system.
    {"tiny pivot", 3, 2, {0.00000001, 1, 1, 1, 1, 2}, Verdict::Failed, true},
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
        EXPECT_EQ(v.residual.has_value(), c.hasResidual) << c.name;
        if (v.residual) {
            EXPECT_EQ(v.verdict == Verdict::Passed, *v.residual < kResidualLimit) << c.name;
        }
        EXPECT_EQ(v.reason.empty(), c.expected == Verdict::Passed) << c.name;
    }
}

TEST(Verification, DoubleSectionsUseTheDoubleRoundoff) {
    const Case& dominant = kFloatCases[0];
    const Verification v = EliminateAndVerify<double>(dominant, UnitRoundoff("double"));
    EXPECT_EQ(v.verdict, Verdict::Passed);
    EXPECT_EQ(UnitRoundoff("double"), std::ldexp(1.0, -53));
    EXPECT_EQ(UnitRoundoff("float"), std::ldexp(1.0, -24));
}

TEST(Verification, ResidualIsScaledByTheNorms) {
    // x = (1, 1) exactly solves 2x + 0y = 2, 0x + 2y = 2; perturb b by one
    // unit: |r| = 1, |A| = 2, |x| = 1, |b| = 3, n = 2 -> r = 1 / (eps * 5 * 2).
    const float eliminated[] = {2, 0, 2, 0, 2, 2};
    const float original[] = {2, 0, 3, 0, 2, 2};
    const double eps = UnitRoundoff("float");
    const Verification v = VerifyElimination(eliminated, original, 3, 2, eps);
    ASSERT_TRUE(v.residual.has_value());
    EXPECT_DOUBLE_EQ(*v.residual, 1.0 / (eps * 5.0 * 2.0));
    EXPECT_EQ(v.verdict, Verdict::Failed);
}

}  // namespace
