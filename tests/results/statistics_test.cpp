/*
 * Checks Aggregate for each Statistic. It takes the mean, the median (averaging the middle pair
 * when the count is even), the sample standard deviation with divisor n - 1, cv as deviation over
 * mean, and the min. One value gives deviation 0, and all zeros give cv 0 instead of dividing by
 * zero.
 */
#include "results/statistics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Statistics, Aggregates) {
    struct Case {
        std::vector<double> values;
        Statistic statistic;
        double expected;
    };
    const double sd = std::sqrt(2.5);  // sample deviation of 1..5
    const Case cases[] = {
        {{3, 1, 2, 5, 4}, Statistic::Mean, 3.0},
        {{3, 1, 2, 5, 4}, Statistic::Median, 3.0},
        {{4, 1, 3, 2}, Statistic::Median, 2.5},
        {{3, 1, 2, 5, 4}, Statistic::StdDev, sd},
        {{3, 1, 2, 5, 4}, Statistic::Cv, sd / 3.0},
        {{3, 1, 2, 5, 4}, Statistic::Min, 1.0},
        {{7}, Statistic::StdDev, 0.0},
        {{0, 0}, Statistic::Cv, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Aggregate(c.statistic, c.values), c.expected) << StatisticName(c.statistic);
}

}  // namespace
