#include "results/verification.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

#include "cpu/elimination.h"

namespace {

// Where the check subtracts nearly equal sums (b - Ax, Mz - L([U c]z)) and
// solves for x, its own arithmetic is at least eleven bits finer than the
// section's, so that its rounding stays far below what it measures: double
// for a float section, the 64-bit significand of long double for a double
// one. The scales are sums of squares, which double holds well enough.
template <class T>
using Wide = std::conditional_t<sizeof(T) == sizeof(float), double, long double>;

// Sign j of the fixed random vector z: the same for every run, so that a
// result checks the same way twice. splitmix64 of the index.
double Sign(std::size_t j) {
    unsigned long long s = (static_cast<unsigned long long>(j) + 1) * 0x9E3779B97F4A7C15ull;
    s = (s ^ (s >> 30)) * 0xBF58476D1CE4E5B9ull;
    s = (s ^ (s >> 27)) * 0x94D049BB133111EBull;
    s ^= s >> 31;
    return (s & 1) ? 1.0 : -1.0;
}

// |num| / scale, 0 for 0 / 0; infinite for a nonzero over 0, NaN for NaN.
template <class W>
double Ratio(W num, W scale) {
    num = num < 0 ? -num : num;
    if (num == 0) return 0.0;
    return static_cast<double>(num / scale);
}

// The larger figure, where NaN counts as the largest.
double Worse(double a, double b) {
    if (a != a || b != b) return NAN;
    return a > b ? a : b;
}

// body(i) for every row i in [0, rows), rows dealt out in turn to a few
// threads that live only for this call (a pool would keep spinning into
// the next timed section). The rows of a triangle differ in length; dealt
// out in turn, every thread gets its share of long and short ones.
template <class Body>
void ForEachRow(int rows, const Body& body) {
    const unsigned available = std::max(1u, std::thread::hardware_concurrency());
    const int threads = static_cast<int>(std::min<unsigned>({available, 8u, static_cast<unsigned>(rows / 64 + 1)}));
    const auto share = [&](int t) {
        for (int i = t; i < rows; i += threads) body(i);
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(share, t);
        } catch (const std::system_error&) {
            for (int i = t; i < threads; ++i) share(i);  // no thread to give: the caller works the rest
            break;
        }
    }
    share(0);
    for (std::thread& h : helpers) h.join();
}

// sum_{j in [from, to)} term(j) in four interleaved partial sums, so that
// the additions do not wait for each other.
template <class W, class Term>
W Sum(int from, int to, const Term& term) {
    W a0 = 0, a1 = 0, a2 = 0, a3 = 0;
    int j = from;
    for (; j + 4 <= to; j += 4) {
        a0 += term(j);
        a1 += term(j + 1);
        a2 += term(j + 2);
        a3 += term(j + 3);
    }
    for (; j < to; ++j) a0 += term(j);
    return (a0 + a1) + (a2 + a3);
}

template <class T>
struct Matrices {
    const T* eliminated;
    const T* original;
    const T* multipliers;
    const T* spread;  // both null: the multipliers are the elimination's own
    const T* terms;
    int n;
    std::size_t w;
    const T* Row(const T* m, int i) const { return m + static_cast<std::size_t>(i) * w; }
    const T* Multipliers(const T* packed, int i) const { return packed + MultiplierRowStart(i); }
};

// x from the upper triangle of the eliminated system; the cells below the
// diagonal hold rounding residues and are not read.
template <class T>
std::vector<Wide<T>> BackSubstitute(const Matrices<T>& m) {
    using W = Wide<T>;
    const int n = m.n;
    std::vector<W> x(static_cast<std::size_t>(n));
    for (int i = n - 1; i >= 0; --i) {
        const T* row = m.Row(m.eliminated, i);
        const W sum = Sum<W>(i + 1, n, [&](int j) { return static_cast<W>(row[j]) * x[j]; });
        x[i] = (static_cast<W>(row[n]) - sum) / static_cast<W>(row[i]);
    }
    return x;
}

// max |v_j| over [from, to); NaN when some v_j is NaN.
template <class T>
double MaxAbs(const T* v, int from, int to) {
    double largest = 0.0;
    bool nan = false;
    for (int j = from; j < to; ++j) {
        const double a = std::fabs(static_cast<double>(v[j]));
        largest = a > largest ? a : largest;
        nan |= a != a;
    }
    return nan ? NAN : largest;
}

// Per row i of the original: b - Ax and Mz, and the row's parts of HPL's
// norms and of the growth.
template <class T>
struct OriginalRows {
    std::vector<Wide<T>> residual, mz;
    std::vector<double> absRowSum, maxAbs;
};

template <class T>
OriginalRows<T> SumOriginalRows(const Matrices<T>& m, const std::vector<Wide<T>>& x, const std::vector<double>& z) {
    using W = Wide<T>;
    const int n = m.n;
    OriginalRows<T> s{std::vector<W>(x.size()), std::vector<W>(x.size()), std::vector<double>(x.size()),
                      std::vector<double>(x.size())};
    ForEachRow(n, [&](int i) {
        const T* a = m.Row(m.original, i);
        const W b = static_cast<W>(a[n]);
        // Ax and Mz side by side: one load of each a_ij for both.
        W ax0 = 0, ax1 = 0, az0 = 0, az1 = 0;
        int j = 0;
        for (; j + 2 <= n; j += 2) {
            const W a0 = static_cast<W>(a[j]), a1 = static_cast<W>(a[j + 1]);
            ax0 += a0 * x[j];
            ax1 += a1 * x[j + 1];
            az0 += a0 * static_cast<W>(z[j]);
            az1 += a1 * static_cast<W>(z[j + 1]);
        }
        for (; j < n; ++j) {
            ax0 += static_cast<W>(a[j]) * x[j];
            az0 += static_cast<W>(a[j]) * static_cast<W>(z[j]);
        }
        s.residual[i] = b - (ax0 + ax1);
        s.mz[i] = b * static_cast<W>(z[n]) + (az0 + az1);
        s.absRowSum[i] = Sum<double>(0, n, [&](int j) { return std::fabs(static_cast<double>(a[j])); });
        s.maxAbs[i] = MaxAbs(a, 0, n);
    });
    return s;
}

// Per row k of [U c]: sum_j (u_kj x_j)^2 + c_k^2, ([U c]z)_k,
// sum_j u_kj^2 + c_k^2, and max_j |u_kj| for the growth.
template <class T>
struct UpperRows {
    std::vector<double> uxSquares;
    std::vector<Wide<T>> uz;
    std::vector<double> uSquares, maxAbs;
};

template <class T>
UpperRows<T> SumUpperRows(const Matrices<T>& m, const std::vector<Wide<T>>& x, const std::vector<double>& z) {
    using W = Wide<T>;
    const int n = m.n;
    UpperRows<T> s{std::vector<double>(x.size()), std::vector<W>(x.size()), std::vector<double>(x.size()),
                   std::vector<double>(x.size())};
    ForEachRow(n, [&](int k) {
        const T* u = m.Row(m.eliminated, k);
        const double c = static_cast<double>(u[n]);
        s.uxSquares[k] = c * c + Sum<double>(k, n, [&](int j) {
                             const double ux = static_cast<double>(u[j]) * static_cast<double>(x[j]);
                             return ux * ux;
                         });
        s.uz[k] = static_cast<W>(u[n]) * static_cast<W>(z[n]) +
                  Sum<W>(k, n, [&](int j) { return static_cast<W>(u[j]) * z[j]; });
        s.uSquares[k] = c * c + Sum<double>(k, n, [&](int j) {
                            return static_cast<double>(u[j]) * static_cast<double>(u[j]);
                        });
        s.maxAbs[k] = MaxAbs(u, k, n);
    });
    return s;
}

// Row i's two figures, from the sums of the rows above it.
template <class T>
void RowFigures(const Matrices<T>& m, int i, const OriginalRows<T>& original, const UpperRows<T>& upper,
                double unit, double& backward, double& factorization) {
    using W = Wide<T>;
    const T* l = m.Multipliers(m.multipliers, i);
    double s = upper.uxSquares[i], t = upper.uSquares[i];
    const W ly = upper.uz[i] + Sum<W>(0, i, [&](int k) { return static_cast<W>(l[k]) * upper.uz[k]; });
    factorization = 0.0;
    if (m.spread && m.terms) {
        // Each multiplier's weight holds its spread too; and what the
        // elimination left below the diagonal must be rounding, on the
        // scale of the terms it was eliminated from.
        const T* spread = m.Multipliers(m.spread, i);
        const T* terms = m.Multipliers(m.terms, i);
        const T* left = m.Row(m.eliminated, i);
        for (int k = 0; k < i; ++k) {
            const double lik = static_cast<double>(l[k]), sik = static_cast<double>(spread[k]);
            const double weight = lik * lik + sik * sik;
            s += weight * upper.uxSquares[k];
            t += weight * upper.uSquares[k];
            factorization = Worse(factorization,
                                  Ratio(static_cast<double>(left[k]), unit * static_cast<double>(terms[k])));
        }
    } else {
        const auto weight = [&](int k) { return static_cast<double>(l[k]) * static_cast<double>(l[k]); };
        s += Sum<double>(0, i, [&](int k) { return weight(k) * upper.uxSquares[k]; });
        t += Sum<double>(0, i, [&](int k) { return weight(k) * upper.uSquares[k]; });
    }
    backward = Ratio(original.residual[i], static_cast<W>(unit * std::sqrt(s)));
    factorization = Worse(factorization, Ratio(original.mz[i] - ly, static_cast<W>(unit * std::sqrt(t))));
}

template <class T>
Verification Verify(const Matrices<T>& m, double unitRoundoff) {
    using W = Wide<T>;
    Verification v;
    const int n = m.n;
    const std::vector<W> x = BackSubstitute(m);
    double xNorm = 0.0;
    for (W xi : x) {
        if (!std::isfinite(static_cast<double>(xi))) {
            v.verdict = Verdict::Failed;
            v.reason = "solution is not finite";
            return v;
        }
        xNorm = std::fmax(xNorm, std::fabs(static_cast<double>(xi)));
    }
    std::vector<double> z(m.w);
    for (std::size_t j = 0; j < z.size(); ++j) z[j] = Sign(j);

    const OriginalRows<T> original = SumOriginalRows(m, x, z);
    double aNorm = 0.0, bNorm = 0.0, rNorm = 0.0;
    for (int i = 0; i < n; ++i) {
        aNorm = std::fmax(aNorm, original.absRowSum[i]);
        bNorm = std::fmax(bNorm, std::fabs(static_cast<double>(m.Row(m.original, i)[n])));
        rNorm = std::fmax(rNorm, std::fabs(static_cast<double>(original.residual[i])));
    }
    // A zero system solved exactly has nothing to scale by: residual 0.
    const double hpl = rNorm == 0.0 ? 0.0 : rNorm / (unitRoundoff * (aNorm * xNorm + bNorm) * n);
    if (std::isfinite(hpl)) v.residual = hpl;

    const UpperRows<T> upper = SumUpperRows(m, x, z);
    double maxA = 0.0, maxU = 0.0;
    for (int i = 0; i < n; ++i) {
        maxA = Worse(maxA, original.maxAbs[i]);
        maxU = Worse(maxU, upper.maxAbs[i]);
    }
    const double growth = maxA == 0.0 ? (maxU == 0.0 ? 1.0 : INFINITY) : maxU / maxA;
    if (std::isfinite(growth)) v.growth = growth;

    const double unit = std::sqrt(static_cast<double>(n)) * unitRoundoff;
    std::vector<double> backwardRows(x.size()), factorizationRows(x.size());
    ForEachRow(n, [&](int i) { RowFigures(m, i, original, upper, unit, backwardRows[i], factorizationRows[i]); });
    double backward = 0.0, factorization = 0.0;
    for (int i = 0; i < n; ++i) {
        backward = Worse(backward, backwardRows[i]);
        factorization = Worse(factorization, factorizationRows[i]);
    }
    if (std::isfinite(backward)) v.backwardError = backward;
    if (std::isfinite(factorization)) v.factorizationError = factorization;

    const bool backwardOk = backward < kVerdictLimit;
    const bool factorizationOk = factorization < kVerdictLimit;
    v.verdict = backwardOk && factorizationOk ? Verdict::Passed : Verdict::Failed;
    char text[160] = "";
    if (!backwardOk)
        std::snprintf(text, sizeof text, "backward error %g is not below %g", backward, kVerdictLimit);
    else if (!factorizationOk)
        std::snprintf(text, sizeof text, "factorization error %g is not below %g", factorization, kVerdictLimit);
    v.reason = text;
    return v;
}

template <class T>
Verification VerifyShape(const T* eliminated, const T* original, const T* multipliers, const T* spread,
                         const T* terms, int width, int height, double unitRoundoff) {
    Verification v;
    if (height < 1 || width != height + 1) {
        char text[128];
        std::snprintf(text, sizeof text, "matrix is %dx%d, not n x (n + 1)", width, height);
        v.reason = text;
        return v;
    }
    if (height > 1 && !multipliers) {
        v.reason = "no multipliers were kept";
        return v;
    }
    static const T none[1] = {};
    const Matrices<T> m{eliminated, original, multipliers ? multipliers : none, spread, terms, height,
                        static_cast<std::size_t>(width)};
    return Verify(m, unitRoundoff);
}

}  // namespace

double UnitRoundoff(const char* precision) {
    return std::strcmp(precision, "double") == 0 ? std::ldexp(1.0, -53) : std::ldexp(1.0, -24);
}

const char* VerdictName(Verdict verdict) {
    switch (verdict) {
    case Verdict::Passed: return "PASSED";
    case Verdict::Failed: return "FAILED";
    case Verdict::Skipped: return "SKIPPED";
    }
    return "SKIPPED";
}

Verification VerifyElimination(const float* eliminated, const float* original, const float* multipliers,
                               int width, int height, double unitRoundoff, const float* spread,
                               const float* terms) {
    return VerifyShape(eliminated, original, multipliers, spread, terms, width, height, unitRoundoff);
}

Verification VerifyElimination(const double* eliminated, const double* original, const double* multipliers,
                               int width, int height, double unitRoundoff, const double* spread,
                               const double* terms) {
    return VerifyShape(eliminated, original, multipliers, spread, terms, width, height, unitRoundoff);
}
