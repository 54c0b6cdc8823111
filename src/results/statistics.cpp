/*
 * Computes the aggregates of a section's iterations: mean, median, sample standard deviation,
 * coefficient of variation and minimum, with their names for the results.
 */
#include "results/statistics.h"

#include <algorithm>
#include <cmath>

namespace {

double Mean(const std::vector<double>& v) {
    double sum = 0.0;
    for (double x : v) sum += x;
    return sum / static_cast<double>(v.size());
}

double StdDev(const std::vector<double>& v) {
    // One value has no spread, so the deviation is 0 rather than a division by zero.
    if (v.size() < 2) return 0.0;
    const double mean = Mean(v);
    double squares = 0.0;
    for (double x : v) squares += (x - mean) * (x - mean);
    // Divides by n - 1. Example: {2, 4} has mean 3 and squares 2, so the deviation is sqrt(2 / 1)
    // = 1.414.
    return std::sqrt(squares / static_cast<double>(v.size() - 1));
}

}  // namespace

const char* StatisticName(Statistic statistic) {
    switch (statistic) {
    case Statistic::Mean: return "mean";
    case Statistic::Median: return "median";
    case Statistic::StdDev: return "stddev";
    case Statistic::Cv: return "cv";
    case Statistic::Min: return "min";
    }
    return "mean";
}

double Aggregate(Statistic statistic, std::vector<double> values) {
    // An empty list gives 0 for every statistic.
    if (values.empty()) return 0.0;
    switch (statistic) {
    case Statistic::Mean: return Mean(values);
    case Statistic::Median: {
        std::sort(values.begin(), values.end());
        const std::size_t mid = values.size() / 2;
        // An odd count takes the middle: {1, 3, 4} gives 3. An even count averages the two middle
        // values: {1, 3, 4, 8} gives (3 + 4) / 2 = 3.5.
        return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
    }
    case Statistic::StdDev: return StdDev(values);
    case Statistic::Cv: {
        const double mean = Mean(values);
        // A zero mean returns 0 instead of dividing by it.
        return mean == 0.0 ? 0.0 : StdDev(values) / mean;
    }
    case Statistic::Min: return *std::min_element(values.begin(), values.end());
    }
    return 0.0;
}
