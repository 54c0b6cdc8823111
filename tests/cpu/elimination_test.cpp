// The elimination kernels: the worked examples bit for bit, the zero pivot,
// and every blocked path, single-thread and shared by teams of 1, 2, 3 and
// 7 threads, against the plain loop on many shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "cpu/elimination.h"
#include "cpu/worker_team.h"

namespace {

template <class T>
std::vector<T> RunReference(std::vector<T> m, int width, int height, T* multipliers = nullptr) {
    std::vector<T> factor(height > 0 ? height : 1);
    EliminateReference(m.data(), width, height, factor.data(), multipliers);
    return m;
}

template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

bool Blocked(std::vector<float>& m, int width, int height, EliminationPath path, float* multipliers = nullptr) {
    std::vector<double> scratch(BlockedScratchElements(width, height));
    return EliminateBlocked(m.data(), width, height, path, scratch.data(), multipliers);
}

bool Blocked(std::vector<double>& m, int width, int height, EliminationPath path, double* multipliers = nullptr) {
    return EliminateBlocked(m.data(), width, height, path, multipliers);
}

bool Team(std::vector<float>& m, int width, int height, EliminationPath path, WorkerTeam& team,
          float* multipliers = nullptr) {
    std::vector<double> scratch(BlockedScratchElements(width, height));
    return EliminateBlockedTeam(m.data(), width, height, path, scratch.data(), team, multipliers);
}

bool Team(std::vector<double>& m, int width, int height, EliminationPath path, WorkerTeam& team,
          double* multipliers = nullptr) {
    return EliminateBlockedTeam(m.data(), width, height, path, team, multipliers);
}

// Teams of the sizes the tests share out the work to: one member, an even
// and an odd split, and more members than a small matrix has work for.
WorkerTeam* const* Teams() {
    static WorkerTeam one(1), two(2), three(3), seven(7);
    static WorkerTeam* const teams[] = {&one, &two, &three, &seven, nullptr};
    return teams;
}

std::vector<EliminationPath> SupportedPaths() {
    std::vector<EliminationPath> paths;
    for (int p = 0; p < kEliminationPathCount; ++p)
        if (EliminationPathSupported(static_cast<EliminationPath>(p)))
            paths.push_back(static_cast<EliminationPath>(p));
    return paths;
}

// Every kernel on one input: the plain loop, and each supported blocked
// path alone and shared by every team.
template <class T>
std::vector<std::vector<T>> RunAllKernels(const std::vector<T>& m, int width, int height) {
    std::vector<std::vector<T>> results{RunReference(m, width, height)};
    for (EliminationPath path : SupportedPaths()) {
        std::vector<T> copy = m;
        EXPECT_TRUE(Blocked(copy, width, height, path)) << EliminationPathName(path);
        results.push_back(copy);
        for (WorkerTeam* const* team = Teams(); *team; ++team) {
            std::vector<T> shared = m;
            EXPECT_TRUE(Team(shared, width, height, path, **team))
                << EliminationPathName(path) << ", " << (*team)->Size() << " threads";
            results.push_back(std::move(shared));
        }
    }
    return results;
}

// The dispatcher picks the widest unit the processor has, and a path the
// processor lacks is refused instead of run.
TEST(Elimination, BestPathIsTheWidestSupportedOne) {
    EXPECT_EQ(BestEliminationPath(), SupportedPaths().back());
    for (int p = 0; p < kEliminationPathCount; ++p) {
        const auto path = static_cast<EliminationPath>(p);
        if (EliminationPathSupported(path)) continue;
        std::vector<float> m{3, 1, 2, 1, 2, 3};
        EXPECT_FALSE(Blocked(m, 3, 2, path)) << EliminationPathName(path);
        EXPECT_FALSE(Team(m, 3, 2, path, *Teams()[1])) << EliminationPathName(path);
        EXPECT_EQ(m, (std::vector<float>{3, 1, 2, 1, 2, 3}));
    }
}

TEST(Elimination, WorkedExampleOneFloatLeavesNegativeResidue) {
    const std::vector<float> m{3, 1, 2, 1, 2, 3};
    const float q = 1.0f / 3.0f;
    const float expected1 = static_cast<float>(1.0 - 3.0 * static_cast<double>(q));
    ASSERT_EQ(expected1, -std::ldexp(1.0f, -25));
    for (const auto& r : RunAllKernels(m, 3, 2)) {
        EXPECT_EQ(r[0], 3.0f);
        EXPECT_EQ(r[1], 1.0f);
        EXPECT_EQ(r[2], 2.0f);
        EXPECT_EQ(r[3], -std::ldexp(1.0f, -25));
        EXPECT_TRUE(std::signbit(r[3]));
        EXPECT_EQ(r[4], 1.6666666269302368f);
        EXPECT_EQ(r[5], 2.3333332538604736f);
    }
}

TEST(Elimination, WorkedExampleOneDoubleLeavesPlainZero) {
    const std::vector<double> m{3, 1, 2, 1, 2, 3};
    for (const auto& r : RunAllKernels(m, 3, 2)) {
        EXPECT_EQ(r[3], 0.0);
        EXPECT_FALSE(std::signbit(r[3]));
        EXPECT_EQ(r[4], 1.6666666666666667);
        EXPECT_EQ(r[5], 2.3333333333333335);
        EXPECT_EQ(r[0], 3.0);
    }
}

template <class T>
void CheckWorkedExampleTwo() {
    const std::vector<T> m{2, 1, 1, 5, 4, 3, 3, 13, 8, 7, 9, 35};
    const std::vector<T> expected{2, 1, 1, 5, 0, 1, 1, 3, 0, 0, 2, 6};
    for (const auto& r : RunAllKernels(m, 4, 3)) EXPECT_EQ(r, expected);
    // l10 = 4 / 2, l20 = 8 / 2, l21 = (7 - 4 x 1) / 1, packed by rows.
    std::vector<T> multipliers(MultiplierRowStart(3));
    RunReference(m, 4, 3, multipliers.data());
    EXPECT_EQ(multipliers, (std::vector<T>{2, 4, 3}));
}

TEST(Elimination, WorkedExampleTwoIsExactInBothPrecisions) {
    CheckWorkedExampleTwo<float>();
    CheckWorkedExampleTwo<double>();
}

template <class T>
void CheckZeroPivot() {
    const std::vector<T> m{0, 1, 1, 1, 1, 2};
    for (const auto& r : RunAllKernels(m, 3, 2)) {
        EXPECT_TRUE(std::isnan(r[3]));
        EXPECT_EQ(r[4], -INFINITY);
        EXPECT_EQ(r[5], -INFINITY);
    }
    const auto all = RunAllKernels(m, 3, 2);
    for (const auto& r : all) EXPECT_TRUE(SameBits(r, all[0]));
}

TEST(Elimination, ZeroPivotSpreadsInfinitiesAndNaN) {
    CheckZeroPivot<float>();
    CheckZeroPivot<double>();
}

uint64_t BitsOf(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

uint32_t BitsOf(float v) {
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Where a NaN pivot value meets a NaN factor, the product is the pivot's NaN
// (the pivot is the first operand), whichever operand order the compiler
// chose; every kernel agrees on that.
TEST(Elimination, NaNPivotValueWinsOverNaNFactor) {
    const std::vector<double> d{0, std::nan(""), 1, 0, 1, 1};
    for (const auto& r : RunAllKernels(d, 3, 2)) {
        EXPECT_EQ(BitsOf(r[3]), 0xFFF8000000000000u);  // 0 - 0 x (0/0): the factor's NaN
        EXPECT_EQ(BitsOf(r[4]), 0x7FF8000000000000u);  // 1 - NaN x (0/0): the pivot's NaN
        EXPECT_EQ(BitsOf(r[5]), 0xFFF8000000000000u);
    }
    const std::vector<float> f{0, std::nanf(""), 1, 0, 1, 1};
    for (const auto& r : RunAllKernels(f, 3, 2)) {
        EXPECT_EQ(BitsOf(r[3]), 0xFFC00000u);
        EXPECT_EQ(BitsOf(r[4]), 0x7FC00000u);
        EXPECT_EQ(BitsOf(r[5]), 0xFFC00000u);
    }
}

TEST(Elimination, FewerThanTwoRowsChangeNothing) {
    const std::vector<float> one{5, 6, 7};
    for (const auto& r : RunAllKernels(one, 3, 1)) EXPECT_EQ(r, one);
    const std::vector<double> none{};
    for (const auto& r : RunAllKernels(none, 3, 0)) EXPECT_TRUE(r.empty());
}

// A matrix narrower than height - 1 columns: no step without a column, so
// nothing is read outside the array (checked under the sanitizers too).
TEST(Elimination, NarrowMatrixStaysInside) {
    EXPECT_EQ(EliminationSteps(2, 10), 2);
    EXPECT_EQ(EliminationSteps(11, 10), 9);
    EXPECT_EQ(EliminationSteps(9, 10), 9);
    EXPECT_EQ(EliminationSteps(0, 10), 0);
    std::vector<double> m(2 * 10);
    for (std::size_t k = 0; k < m.size(); ++k) m[k] = static_cast<double>(k % 7 + 1);
    const auto all = RunAllKernels(m, 2, 10);
    for (const auto& r : all) EXPECT_TRUE(SameBits(r, all[0]));
}

enum class Values { GeneratedIntegers, Reals, TinyAndHuge, NaNsAndInfinities };

template <class T>
std::vector<T> MakeMatrix(int width, int height, Values kind, unsigned seed) {
    std::mt19937 gen(seed);
    std::vector<T> m(static_cast<std::size_t>(width) * height);
    std::uniform_int_distribution<int> draw(0, 32767);
    std::uniform_real_distribution<double> real(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-60, 60);
    for (T& v : m) {
        switch (kind) {
        case Values::GeneratedIntegers: v = static_cast<T>(draw(gen) * 1000 / 32767 + 1); break;
        case Values::Reals: v = static_cast<T>(static_cast<float>(real(gen))); break;
        case Values::TinyAndHuge:
            v = static_cast<T>(std::ldexp(static_cast<float>(real(gen)), exponent(gen)));
            break;
        case Values::NaNsAndInfinities: {
            // NaNs of both signs and with a payload (as "nan", "-nan" and
            // "nan(0x123)" load), infinities and zero pivots among integers.
            static const float specials[] = {std::nanf(""), -std::nanf(""), std::nanf("0x123"),
                                             INFINITY,      -INFINITY,      0.0f};
            const int k = draw(gen) % 40;
            v = static_cast<T>(k < 6 ? specials[k] : static_cast<float>(k - 20));
            break;
        }
        }
    }
    return m;
}

struct ShapeCase {
    int width;
    int height;
    Values values;
};

std::string ShapeName(const ::testing::TestParamInfo<ShapeCase>& info) {
    static const char* const kinds[] = {"Integers", "Reals", "TinyAndHuge", "NaNsAndInfinities"};
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
           kinds[static_cast<int>(info.param.values)];
}

class EliminationPaths : public ::testing::TestWithParam<ShapeCase> {};

// Every run with the multipliers kept, too: the matrix stays the plain
// loop's bit for bit, and so do the multipliers (cells a narrow matrix has
// no step for keep what they held).
template <class T>
void CheckAllPathsAgree(const ShapeCase& c) {
    const std::vector<T> m = MakeMatrix<T>(c.width, c.height, c.values, 1234u + c.width * 7u + c.height);
    const std::vector<T> unkept(MultiplierRowStart(c.height), T(7));
    std::vector<T> referenceMultipliers = unkept;
    const std::vector<T> reference = RunReference(m, c.width, c.height);
    EXPECT_TRUE(SameBits(RunReference(m, c.width, c.height, referenceMultipliers.data()), reference));
    const auto check = [&](const std::vector<T>& result, const std::vector<T>& multipliers, const char* path,
                           int threads) {
        EXPECT_TRUE(SameBits(result, reference))
            << path << " with " << threads << " threads differs for " << c.width << " x " << c.height;
        if (!multipliers.empty()) {
            EXPECT_TRUE(SameBits(multipliers, referenceMultipliers))
                << path << " with " << threads << " threads keeps other multipliers for " << c.width << " x "
                << c.height;
        }
    };
    for (EliminationPath path : SupportedPaths()) {
        for (bool keep : {false, true}) {
            std::vector<T> copy = m, multipliers = keep ? unkept : std::vector<T>{};
            ASSERT_TRUE(Blocked(copy, c.width, c.height, path, keep ? multipliers.data() : nullptr));
            check(copy, multipliers, EliminationPathName(path), 0);
            for (WorkerTeam* const* team = Teams(); *team; ++team) {
                std::vector<T> shared = m, teamMultipliers = keep ? unkept : std::vector<T>{};
                ASSERT_TRUE(
                    Team(shared, c.width, c.height, path, **team, keep ? teamMultipliers.data() : nullptr));
                check(shared, teamMultipliers, EliminationPathName(path), (*team)->Size());
            }
        }
    }
}

// Each path the processor supports, alone (0 threads in the messages) and
// shared by 1, 2, 3 and 7 threads, gives the plain loop's bits: shapes around the pivot block size,
// the row group, every vector tail and the column chunks of the teams.
TEST_P(EliminationPaths, FloatMatchesPlainLoopBitForBit) {
    CheckAllPathsAgree<float>(GetParam());
}
TEST_P(EliminationPaths, DoubleMatchesPlainLoopBitForBit) {
    CheckAllPathsAgree<double>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, EliminationPaths,
    ::testing::Values(ShapeCase{3, 2, Values::GeneratedIntegers}, ShapeCase{9, 8, Values::Reals},
                      ShapeCase{32, 31, Values::GeneratedIntegers}, ShapeCase{33, 32, Values::Reals},
                      ShapeCase{34, 33, Values::GeneratedIntegers}, ShapeCase{35, 34, Values::Reals},
                      ShapeCase{66, 65, Values::GeneratedIntegers},
                      ShapeCase{101, 100, Values::GeneratedIntegers}, ShapeCase{101, 100, Values::Reals},
                      ShapeCase{101, 100, Values::TinyAndHuge}, ShapeCase{130, 97, Values::Reals},
                      ShapeCase{70, 71, Values::Reals}, ShapeCase{257, 256, Values::GeneratedIntegers},
                      ShapeCase{20, 100, Values::Reals}, ShapeCase{21, 20, Values::NaNsAndInfinities},
                      ShapeCase{71, 70, Values::NaNsAndInfinities},
                      ShapeCase{203, 150, Values::NaNsAndInfinities},
                      ShapeCase{300, 40, Values::TinyAndHuge}),
    ShapeName);

}  // namespace
