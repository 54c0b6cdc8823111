#pragma once
// The check of an elimination's result. The elimination does not pivot, so
// its rounding errors grow with the terms l_ik u_kj it adds up rather than
// with the input's norm, and the check measures them on that scale (see
// "The verdict" in the README). With M = [A b] the original n x (n + 1)
// system, U and c the eliminated upper triangle and last column, L the unit
// lower triangle of the multipliers, x the back-substituted solution and z a
// fixed vector of random signs:
//
//   backward error       max_i |b - Ax|_i / (sqrt(n) u s_i),
//                        s_i^2 = sum_k l_ik^2 (sum_j (u_kj x_j)^2 + c_k^2)
//   factorization error  max_i |Mz - L([U c]z)|_i / (sqrt(n) u t_i),
//                        t_i^2 = sum_k l_ik^2 (sum_j u_kj^2 + c_k^2)
//
// Both sums over k include k = i with l_ii = 1. PASSED when both are below
// kVerdictLimit; FAILED when either is not, or x is not finite; SKIPPED
// when the matrix is not n x (n + 1) or there are no multipliers. The
// scaled residual of HPL, computed alongside, is reported for comparison
// and does not decide.
//
// Multipliers refitted to a result (the card's, see
// cpu/elimination_multipliers.h) come with a spread and the size of their
// terms: each l_ik^2 above becomes l_ik^2 + spread_ik^2, and the
// factorization error also covers the cells below the diagonal, which hold
// what the elimination left of each eliminated value:
// |e_ik| / (sqrt(n) u terms_ik).
#include <optional>
#include <string>

enum class Verdict { Passed, Failed, Skipped };

struct Verification {
    Verdict verdict = Verdict::Skipped;
    // HPL's |Ax - b|inf / (u (|A|inf |x|inf + |b|inf) n); none when skipped or not finite.
    std::optional<double> residual;
    std::optional<double> backwardError;
    std::optional<double> factorizationError;
    // max |U| / max |A|: how far the elimination's values grew.
    std::optional<double> growth;
    std::string reason;  // why, for Failed and Skipped
};

// The constant lambda of the probabilistic bound lambda sqrt(n) u.
constexpr double kVerdictLimit = 16.0;

// Unit roundoff of the precision the section computes in: 2^-24 for float
// (the CPU float and GPU sections), 2^-53 for double.
double UnitRoundoff(const char* precision);

const char* VerdictName(Verdict verdict);

// `eliminated` and `original` are both height rows of width values,
// row-major; `multipliers` is packed by rows as the elimination kernels keep
// them (MultiplierRowStart in cpu/elimination.h; null: skipped), and so are
// `spread` and `terms` (both null for the multipliers the elimination
// itself kept).
Verification VerifyElimination(const float* eliminated, const float* original, const float* multipliers,
                               int width, int height, double unitRoundoff, const float* spread = nullptr,
                               const float* terms = nullptr);
Verification VerifyElimination(const double* eliminated, const double* original, const double* multipliers,
                               int width, int height, double unitRoundoff, const double* spread = nullptr,
                               const double* terms = nullptr);
