#pragma once
#include <cstddef>

class WorkerTeam;

// Forward phase of Gaussian elimination without pivoting, in place on a
// row-major matrix of `height` rows and `width` columns (row stride `width`).
//
// Every element follows the same sequence of operations in every kernel:
// at pivot step i, factor = data[r][i] / data[i][i] and then
// data[r][c] = data[r][c] - data[i][c] * factor for c >= i, worked in double
// with one rounding to T per stored value and no fused multiply-add. The
// kernels differ only in the order in which independent elements are
// visited, so they agree bit for bit.

// Every kernel can also keep the factors, the multipliers of L, where
// `multipliers` is not null: row r's factors of pivots 0 .. r - 1 from
// MultiplierRowStart(r) on, height (height - 1) / 2 elements in all. Each
// is stored where the kernel computes it; nothing else changes.
inline std::size_t MultiplierRowStart(int row) {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(row > 0 ? row - 1 : 0) / 2;
}

// Number of pivot steps: height - 1, but never a step without a column, so
// that a matrix narrower than height - 1 columns is never read outside.
int EliminationSteps(int width, int height);

// The loop as the algorithm is stated: for each pivot all factors into
// `factor` (height elements), then every row below the pivot.
void EliminateReference(float* data, int width, int height, float* factor, float* multipliers = nullptr);
void EliminateReference(double* data, int width, int height, double* factor, double* multipliers = nullptr);

// The vector units the blocked kernel is built for. Baseline is plain
// x86-64 (SSE2); the others are chosen only where the processor has them.
enum class EliminationPath { Baseline = 0, Avx2 = 1, Avx512 = 2 };
constexpr int kEliminationPathCount = 3;

bool EliminationPathSupported(EliminationPath path);
// The widest path this processor supports, detected once.
EliminationPath BestEliminationPath();
const char* EliminationPathName(EliminationPath path);

// Cache-blocked elimination with the same result as EliminateReference.
// A float matrix needs BlockedScratchElements(width, height) doubles of
// `scratch` (its pivot rows are widened there once per block); a double
// matrix needs none. Returns false, leaving `data` untouched, when the path is not
// supported here or the float scratch is missing.
std::size_t BlockedScratchElements(int width, int height);
bool EliminateBlocked(float* data, int width, int height, EliminationPath path, double* scratch,
                      float* multipliers = nullptr);
bool EliminateBlocked(double* data, int width, int height, EliminationPath path, double* multipliers = nullptr);

// The blocked elimination shared among the members of `team`: the result of
// EliminateBlocked, bit for bit, whatever the team's size. Same scratch
// and failures as EliminateBlocked.
bool EliminateBlockedTeam(float* data, int width, int height, EliminationPath path, double* scratch,
                          WorkerTeam& team, float* multipliers = nullptr);
bool EliminateBlockedTeam(double* data, int width, int height, EliminationPath path, WorkerTeam& team,
                          double* multipliers = nullptr);
