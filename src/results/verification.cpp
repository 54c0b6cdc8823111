#include "results/verification.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {

// The check's own arithmetic is at least eleven bits finer than the
// section's, so its rounding stays far below what it measures: double for a
// float section, the 64-bit significand of long double for a double one.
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

template <class T>
struct Matrices {
    const T* eliminated;
    const T* original;
    const T* multipliers;
    const T* spread;  // null: the multipliers are the elimination's own
    int n;
    std::size_t w;
    const T* Row(const T* m, int i) const { return m + static_cast<std::size_t>(i) * w; }
    std::size_t RowStart(int i) const { return PackedMultiplierCount(i); }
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
        W sum = static_cast<W>(row[n]);
        for (int j = i + 1; j < n; ++j) sum -= static_cast<W>(row[j]) * x[j];
        x[i] = sum / static_cast<W>(row[i]);
    }
    return x;
}

template <class T>
double GrowthOf(const Matrices<T>& m) {
    double maxA = 0.0, maxU = 0.0;
    for (int i = 0; i < m.n; ++i) {
        const T* a = m.Row(m.original, i);
        const T* u = m.Row(m.eliminated, i);
        for (int j = 0; j < m.n; ++j) maxA = std::fmax(maxA, std::fabs(static_cast<double>(a[j])));
        for (int j = i; j < m.n; ++j) {
            const double v = std::fabs(static_cast<double>(u[j]));
            if (v != v) return v;
            maxU = std::fmax(maxU, v);
        }
    }
    return maxA == 0.0 ? (maxU == 0.0 ? 1.0 : INFINITY) : maxU / maxA;
}

// Per row k of [U c]: sum_j (u_kj x_j)^2 + c_k^2, ([U c]z)_k and
// sum_j u_kj^2 + c_k^2.
template <class T>
struct UpperRows {
    std::vector<Wide<T>> uxSquares, uz, uSquares;
};

template <class T>
UpperRows<T> SumUpperRows(const Matrices<T>& m, const std::vector<Wide<T>>& x, const std::vector<double>& z) {
    using W = Wide<T>;
    const std::size_t n = static_cast<std::size_t>(m.n);
    UpperRows<T> s{std::vector<W>(n), std::vector<W>(n), std::vector<W>(n)};
    for (int k = 0; k < m.n; ++k) {
        const T* u = m.Row(m.eliminated, k);
        const W c = static_cast<W>(u[m.n]);
        W uxSquares = c * c, uz = c * static_cast<W>(z[n]), uSquares = c * c;
        for (int j = k; j < m.n; ++j) {
            const W v = static_cast<W>(u[j]);
            uxSquares += (v * x[j]) * (v * x[j]);
            uz += v * static_cast<W>(z[j]);
            uSquares += v * v;
        }
        s.uxSquares[k] = uxSquares;
        s.uz[k] = uz;
        s.uSquares[k] = uSquares;
    }
    return s;
}

template <class T>
Verification Verify(const Matrices<T>& m, int width, double unitRoundoff) {
    using W = Wide<T>;
    Verification v;
    const int n = m.n;
    v.growth = GrowthOf(m);
    if (!std::isfinite(*v.growth)) v.growth.reset();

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
    std::vector<double> z(static_cast<std::size_t>(width));
    for (std::size_t j = 0; j < z.size(); ++j) z[j] = Sign(j);

    // One pass over the original: b - Ax and Mz, and HPL's norms.
    std::vector<W> r(static_cast<std::size_t>(n)), mz(static_cast<std::size_t>(n));
    double aNorm = 0.0, bNorm = 0.0, rNorm = 0.0;
    for (int i = 0; i < n; ++i) {
        const T* row = m.Row(m.original, i);
        const W b = static_cast<W>(row[n]);
        W ax = 0, rowMz = b * static_cast<W>(z[n]);
        double rowSum = 0.0;
        for (int j = 0; j < n; ++j) {
            const W a = static_cast<W>(row[j]);
            ax += a * x[j];
            rowMz += a * static_cast<W>(z[j]);
            rowSum += std::fabs(static_cast<double>(row[j]));
        }
        r[i] = b - ax;
        mz[i] = rowMz;
        aNorm = std::fmax(aNorm, rowSum);
        bNorm = std::fmax(bNorm, std::fabs(static_cast<double>(b)));
        rNorm = std::fmax(rNorm, std::fabs(static_cast<double>(r[i])));
    }
    // A zero system solved exactly has nothing to scale by: residual 0.
    const double hpl = rNorm == 0.0 ? 0.0 : rNorm / (unitRoundoff * (aNorm * xNorm + bNorm) * n);
    if (std::isfinite(hpl)) v.residual = hpl;

    // One pass over the multipliers applies L to the rows of U.
    const UpperRows<T> upper = SumUpperRows(m, x, z);
    const W unit = static_cast<W>(std::sqrt(static_cast<double>(n)) * unitRoundoff);
    double backward = 0.0, factorization = 0.0;
    for (int i = 0; i < n; ++i) {
        const T* l = m.multipliers + m.RowStart(i);
        const T* spread = m.spread ? m.spread + m.RowStart(i) : nullptr;
        const T* below = m.Row(m.eliminated, i);
        W s = upper.uxSquares[i], ly = upper.uz[i], t = upper.uSquares[i];
        for (int k = 0; k < i; ++k) {
            const W lik = static_cast<W>(l[k]);
            W weight = lik * lik;
            if (spread) {
                const W sik = static_cast<W>(spread[k]);
                weight += sik * sik;
                const W pivot = std::fabs(static_cast<W>(m.Row(m.eliminated, k)[k]));
                factorization = Worse(factorization, Ratio(static_cast<W>(below[k]), unit * pivot * sik));
            }
            s += weight * upper.uxSquares[k];
            ly += lik * upper.uz[k];
            t += weight * upper.uSquares[k];
        }
        backward = Worse(backward, Ratio(r[i], unit * std::sqrt(s)));
        factorization = Worse(factorization, Ratio(mz[i] - ly, unit * std::sqrt(t)));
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
Verification VerifyShape(const T* eliminated, const T* original, const T* multipliers, const T* spread, int width,
                         int height, double unitRoundoff) {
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
    const Matrices<T> m{eliminated, original, multipliers, spread, height, static_cast<std::size_t>(width)};
    return Verify(m, width, unitRoundoff);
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
                               int width, int height, double unitRoundoff, const float* spread) {
    return VerifyShape(eliminated, original, multipliers, spread, width, height, unitRoundoff);
}

Verification VerifyElimination(const double* eliminated, const double* original, const double* multipliers,
                               int width, int height, double unitRoundoff, const double* spread) {
    return VerifyShape(eliminated, original, multipliers, spread, width, height, unitRoundoff);
}
