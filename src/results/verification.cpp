#include "results/verification.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// x from the upper triangle of the eliminated system; the cells below the
// diagonal hold rounding residues and are not read.
template <class T>
std::vector<double> BackSubstitute(const T* u, int n) {
    const std::size_t w = static_cast<std::size_t>(n) + 1;
    std::vector<double> x(static_cast<std::size_t>(n));
    for (int i = n - 1; i >= 0; --i) {
        const T* row = u + static_cast<std::size_t>(i) * w;
        double sum = static_cast<double>(row[n]);
        for (int j = i + 1; j < n; ++j) sum -= static_cast<double>(row[j]) * x[j];
        x[i] = sum / static_cast<double>(row[i]);
    }
    return x;
}

template <class T>
Verification Verify(const T* eliminated, const T* original, int width, int height, double epsilon) {
    Verification v;
    if (height < 1 || width != height + 1) {
        char text[128];
        std::snprintf(text, sizeof text, "matrix is %dx%d, not n x (n + 1)", width, height);
        v.reason = text;
        return v;
    }
    const int n = height;
    const std::vector<double> x = BackSubstitute(eliminated, n);
    double xNorm = 0.0;
    for (double xi : x) {
        if (!std::isfinite(xi)) {
            v.verdict = Verdict::Failed;
            v.reason = "solution is not finite";
            return v;
        }
        xNorm = std::fmax(xNorm, std::fabs(xi));
    }
    const std::size_t w = static_cast<std::size_t>(width);
    double aNorm = 0.0, bNorm = 0.0, rNorm = 0.0;
    for (int i = 0; i < n; ++i) {
        const T* row = original + static_cast<std::size_t>(i) * w;
        double ax = 0.0, rowSum = 0.0;
        for (int j = 0; j < n; ++j) {
            ax += static_cast<double>(row[j]) * x[j];
            rowSum += std::fabs(static_cast<double>(row[j]));
        }
        const double b = static_cast<double>(row[n]);
        aNorm = std::fmax(aNorm, rowSum);
        bNorm = std::fmax(bNorm, std::fabs(b));
        rNorm = std::fmax(rNorm, std::fabs(ax - b));
    }
    const double scale = epsilon * (aNorm * xNorm + bNorm) * n;
    // A zero system solved exactly has nothing to scale by: residual 0.
    const double r = rNorm == 0.0 ? 0.0 : rNorm / scale;
    if (std::isfinite(r)) v.residual = r;
    if (std::isfinite(r) && r < kResidualLimit) {
        v.verdict = Verdict::Passed;
    } else {
        v.verdict = Verdict::Failed;
        char text[128];
        std::snprintf(text, sizeof text, "scaled residual %g is not below %g", r, kResidualLimit);
        v.reason = text;
    }
    return v;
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

Verification VerifyElimination(const float* eliminated, const float* original, int width, int height,
                               double epsilon) {
    return Verify(eliminated, original, width, height, epsilon);
}

Verification VerifyElimination(const double* eliminated, const double* original, int width, int height,
                               double epsilon) {
    return Verify(eliminated, original, width, height, epsilon);
}
