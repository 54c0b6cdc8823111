#pragma once
// The aggregates over a section's iterations, as benchmark tools name them.
#include <vector>

enum class Statistic { Mean, Median, StdDev, Cv, Min };
constexpr Statistic kStatistics[] = {Statistic::Mean, Statistic::Median, Statistic::StdDev, Statistic::Cv,
                                     Statistic::Min};

// "mean", "median", "stddev", "cv", "min".
const char* StatisticName(Statistic statistic);

// Over a non-empty list. stddev is the sample deviation (n - 1; 0 for one
// value); cv is stddev / mean as a fraction (0 when the mean is 0).
double Aggregate(Statistic statistic, std::vector<double> values);
