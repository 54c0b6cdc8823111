#include "results/flop_count.h"

#include <gtest/gtest.h>

namespace {

// Walks the elimination as the kernels do and counts what the count
// promises: per row below the pivot one division and a multiply and a
// subtraction per updated cell.
int64_t DirectEliminationCount(int width, int height) {
    int64_t count = 0;
    const int steps = height - 1 < width ? height - 1 : width;
    for (int i = 0; i < steps; ++i)
        for (int r = i + 1; r < height; ++r) {
            count += 1;
            for (int c = i; c < width; ++c) count += 2;
        }
    return count;
}

TEST(FlopCount, MatchesADirectCount) {
    struct Case {
        int width, height;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {5, 4}, {9, 8}, {17, 16}, {40, 12}, {4, 5}, {3, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(EliminationFlops(c.width, c.height), DirectEliminationCount(c.width, c.height))
            << c.width << "x" << c.height;
        EXPECT_EQ(MulMatFlops(c.width, c.height), int64_t{c.width} * c.height) << c.width << "x" << c.height;
    }
}

TEST(FlopCount, LargeSizesDoNotOverflow) {
    // 2/3 n^3 at n = 4096 is beyond 32 bits.
    const int64_t n = 4096;
    const int64_t expected = DirectEliminationCount(4097, 4096);
    EXPECT_EQ(EliminationFlops(4097, 4096), expected);
    EXPECT_GT(expected, int64_t{2} * n * n * n / 3);
}

}  // namespace
