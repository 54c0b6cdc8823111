#pragma once
// Entry points of the blocked elimination, one build per vector unit. Only
// the dispatcher calls them, and only on a processor that has the unit.
// `steps` comes from EliminationSteps; `scratch` holds BlockedScratchElements
// doubles (used by the float instance only); `multipliers` as in
// elimination.h, or null.

// Pivots applied to a row per pass: 32 pivot rows of a 2000-column matrix
// stay in the second-level cache.
constexpr int kBlockPivots = 32;

void EliminateBlockedBaseline(float* data, int width, int height, int steps, double* scratch,
                              float* multipliers);
void EliminateBlockedBaseline(double* data, int width, int height, int steps, double* scratch,
                              double* multipliers);
void EliminateBlockedAvx2(float* data, int width, int height, int steps, double* scratch,
                          float* multipliers);
void EliminateBlockedAvx2(double* data, int width, int height, int steps, double* scratch,
                          double* multipliers);
void EliminateBlockedAvx512(float* data, int width, int height, int steps, double* scratch,
                            float* multipliers);
void EliminateBlockedAvx512(double* data, int width, int height, int steps, double* scratch,
                            double* multipliers);

// The teamwork elimination splits each pivot block in two parts that many
// threads can share without changing any element's operations:
// FinishBlockRows...: the block's rows right of the block, in columns
// [from, to), given the factors from the block's own columns
// (factors[r - k0] for row r); float pivots are widened into `scratch`.
// UpdateRowsBelow...: rows [firstRow, endRow) below the block, once the
// block's rows are finished in every column.
void FinishBlockRowsRightBaseline(float* data, int width, int k0, int k1, int from, int to,
                                  const double (*factors)[kBlockPivots], double* scratch);
void FinishBlockRowsRightBaseline(double* data, int width, int k0, int k1, int from, int to,
                                  const double (*factors)[kBlockPivots], double* scratch);
void FinishBlockRowsRightAvx2(float* data, int width, int k0, int k1, int from, int to,
                              const double (*factors)[kBlockPivots], double* scratch);
void FinishBlockRowsRightAvx2(double* data, int width, int k0, int k1, int from, int to,
                              const double (*factors)[kBlockPivots], double* scratch);
void FinishBlockRowsRightAvx512(float* data, int width, int k0, int k1, int from, int to,
                                const double (*factors)[kBlockPivots], double* scratch);
void FinishBlockRowsRightAvx512(double* data, int width, int k0, int k1, int from, int to,
                                const double (*factors)[kBlockPivots], double* scratch);
void UpdateRowsBelowBaseline(float* data, int width, int k0, int k1, int firstRow, int endRow,
                             const double* scratch, float* multipliers);
void UpdateRowsBelowBaseline(double* data, int width, int k0, int k1, int firstRow, int endRow,
                             const double* scratch, double* multipliers);
void UpdateRowsBelowAvx2(float* data, int width, int k0, int k1, int firstRow, int endRow,
                         const double* scratch, float* multipliers);
void UpdateRowsBelowAvx2(double* data, int width, int k0, int k1, int firstRow, int endRow,
                         const double* scratch, double* multipliers);
void UpdateRowsBelowAvx512(float* data, int width, int k0, int k1, int firstRow, int endRow,
                           const double* scratch, float* multipliers);
void UpdateRowsBelowAvx512(double* data, int width, int k0, int k1, int firstRow, int endRow,
                           const double* scratch, double* multipliers);
