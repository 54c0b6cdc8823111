#include "cpu/elimination_multipliers.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <new>

#include "cpu/elimination.h"
#include "cpu/elimination_step.h"
#include "cpu/thread_count.h"
#include "cpu/worker_team.h"

namespace {

// Rows refitted together share each load of a pivot row.
constexpr int kRows = 8;

// One factor f of a refitted row applied to its values in columns
// [from, to): the value as the elimination updates it, the sum of the
// squared terms, and that sum with the spread handed on (weight = f^2 +
// spread^2). Built for each vector unit; the processor picks at load time.
__attribute__((target_clones("avx512f", "avx2", "default"))) void ApplyFactor(
    float* values, double* squares, double* spreadSquares, const float* pivotRow, int from, int to, double f,
    double weight) {
    const double ff = f * f;
    for (int j = from; j < to; ++j) {
        const double u = static_cast<double>(pivotRow[j]);
        const double uu = u * u;
        values[j] = UpdatedElement(values[j], pivotRow[j], f);
        squares[j] += ff * uu;
        spreadSquares[j] += weight * uu;
    }
}

struct Refit {
    const float* original;
    const float* eliminated;
    std::size_t w;
    int height;
    float* multipliers;
    float* spread;
    float* terms;
    std::atomic<int> nextGroup{0};

    // Rows [first, first + count) left of their diagonal: the values in
    // float as the elimination holds them, the sums of the squared terms,
    // and those sums with the spread handed on.
    void Group(int first, int count, std::vector<float>& values, std::vector<double>& squares,
               std::vector<double>& spreadSquares) const {
        const std::size_t stride = static_cast<std::size_t>(first + count);
        for (int g = 0; g < count; ++g) {
            const float* a = original + static_cast<std::size_t>(first + g) * w;
            for (int j = 0; j < first + g; ++j) {
                values[g * stride + j] = a[j];
                squares[g * stride + j] = static_cast<double>(a[j]) * static_cast<double>(a[j]);
                spreadSquares[g * stride + j] = squares[g * stride + j];
            }
        }
        for (int k = 0; k + 1 < first + count; ++k) {
            const float* pivotRow = eliminated + static_cast<std::size_t>(k) * w;
            const double pivot = std::fabs(static_cast<double>(pivotRow[k]));
            for (int g = 0; g < count; ++g) {
                const int row = first + g;
                if (k >= row) continue;
                float* r = &values[g * stride];
                double* q = &squares[g * stride];
                double* qs = &spreadSquares[g * stride];
                const double f = EliminationFactor(r[k], pivotRow[k]);
                const double s = std::sqrt(qs[k]) / pivot;
                const std::size_t at = MultiplierRowStart(row) + k;
                multipliers[at] = static_cast<float>(f);
                spread[at] = static_cast<float>(s);
                terms[at] = static_cast<float>(std::sqrt(q[k]));
                // The terms this factor adds to the values right of it, and
                // the spread it hands on to them.
                ApplyFactor(r, q, qs, pivotRow, k + 1, row, f, f * f + s * s);
            }
        }
    }

    void operator()(int) {
        std::vector<float> values;
        std::vector<double> squares, spreadSquares;
        try {
            values.resize(static_cast<std::size_t>(kRows) * static_cast<std::size_t>(height));
            squares.resize(values.size());
            spreadSquares.resize(values.size());
        } catch (const std::bad_alloc&) {
            return;  // the other members take this member's groups
        }
        const int groups = (height + kRows - 1) / kRows;
        // The last rows are the longest: hand them out first.
        for (int t = nextGroup.fetch_add(1); t < groups; t = nextGroup.fetch_add(1)) {
            const int first = (groups - 1 - t) * kRows;
            Group(first, std::min(kRows, height - first), values, squares, spreadSquares);
        }
    }
};

}  // namespace

RefittedMultipliers RefitMultipliers(const float* original, const float* eliminated, int width, int height) {
    if (height < 2 || width < height) return {};
    try {
        const std::size_t count = MultiplierRowStart(height);
        RefittedMultipliers fit{std::vector<float>(count), std::vector<float>(count), std::vector<float>(count)};
        Refit refit{original,  eliminated, static_cast<std::size_t>(width), height, fit.multipliers.data(),
                    fit.spread.data(), fit.terms.data()};
        WorkerTeam team(SectionThreadCount());
        team.Run(refit);
        if (refit.nextGroup.load() == 0) return {};  // no member had memory
        return fit;
    } catch (const std::bad_alloc&) {
        return {};
    }
}
