#pragma once
// The check of an elimination's result: back-substitution of the eliminated
// system in double, and the scaled residual against the original matrix,
//   r = |Ax - b|inf / (eps (|A|inf |x|inf + |b|inf) n),
// where A is the original n x n coefficient block and b its last column.
// r < 16 passes; x not finite or r not below 16 fails; a matrix that is not
// n x (n + 1) is skipped.
#include <optional>
#include <string>

enum class Verdict { Passed, Failed, Skipped };

struct Verification {
    Verdict verdict = Verdict::Skipped;
    std::optional<double> residual;  // none when skipped or not finite
    std::string reason;              // why, for Failed and Skipped
};

constexpr double kResidualLimit = 16.0;

// Unit roundoff of the precision the section computes in: 2^-24 for float
// (the CPU float and GPU sections), 2^-53 for double.
double UnitRoundoff(const char* precision);

const char* VerdictName(Verdict verdict);

// `eliminated` and `original` are both height rows of width values, row-major.
Verification VerifyElimination(const float* eliminated, const float* original, int width, int height,
                               double epsilon);
Verification VerifyElimination(const double* eliminated, const double* original, int width, int height,
                               double epsilon);
