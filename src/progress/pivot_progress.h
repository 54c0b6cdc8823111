#pragma once
// The pivot step the running elimination has reached, for the progress line
// of results mode. Kernels store it with a relaxed atomic store (a plain
// move on x86-64) once per step or block; only the progress printer reads it.
// NotePivotStep has internal linkage: the per-vector-unit builds of the
// kernel may include it without exporting anything.
#include <atomic>

extern std::atomic<int> gPivotStep;

static inline void NotePivotStep(int step) {
    gPivotStep.store(step, std::memory_order_relaxed);
}
