// Chooses the vector unit of the blocked elimination at run time, so that
// one binary runs on every x86-64 processor and uses the widest unit there.
#include <cstddef>

#include "cpu/elimination.h"
#include "cpu/elimination_paths.h"

// Baseline is always true; the other two paths are asked of the running processor through the
// compiler's CPU feature check, at run time.
bool EliminationPathSupported(EliminationPath path) {
    switch (path) {
    case EliminationPath::Baseline: return true;
    case EliminationPath::Avx2: return __builtin_cpu_supports("avx2");
    case EliminationPath::Avx512: return __builtin_cpu_supports("avx512f");
    }
    // Reached only by a value outside the three enumerators, which then counts as unsupported.
    return false;
}

EliminationPath BestEliminationPath() {
    // A static local is initialized once, thread-safely, so the processor is queried on the first
    // call only; the widest unit is tried first.
    static const EliminationPath best = [] {
        if (EliminationPathSupported(EliminationPath::Avx512)) return EliminationPath::Avx512;
        if (EliminationPathSupported(EliminationPath::Avx2)) return EliminationPath::Avx2;
        return EliminationPath::Baseline;
    }();
    return best;
}

const char* EliminationPathName(EliminationPath path) {
    switch (path) {
    case EliminationPath::Baseline: return "baseline";
    case EliminationPath::Avx2: return "avx2";
    case EliminationPath::Avx512: return "avx512";
    }
    return "unknown";
}

// One block of pivot rows, never more rows than there are steps.
std::size_t BlockedScratchElements(int width, int height) {
    const int steps = EliminationSteps(width, height);
    // Fewer steps than a block reserve only `steps` rows; a width of zero or less gives no scratch
    // at all.
    const int rows = steps < kBlockPivots ? steps : kBlockPivots;
    return static_cast<std::size_t>(rows) * static_cast<std::size_t>(width > 0 ? width : 0);
}

namespace {

template <class T>
bool RunBlocked(T* data, int width, int height, EliminationPath path, double* scratch, T* multipliers) {
    // Checked first, so an unsupported path returns false even for a matrix with no steps.
    if (!EliminationPathSupported(path)) return false;
    const int steps = EliminationSteps(width, height);
    // Nothing to eliminate: success without touching `data`, so even a float matrix with null
    // scratch passes here.
    if (steps == 0) return true;
    // Returning false leaves `data` untouched, so the caller can fall back to the reference loop.
    if (sizeof(T) == sizeof(float) && !scratch) return false;
    switch (path) {
    case EliminationPath::Baseline: EliminateBlockedBaseline(data, width, height, steps, scratch, multipliers); break;
    case EliminationPath::Avx2: EliminateBlockedAvx2(data, width, height, steps, scratch, multipliers); break;
    case EliminationPath::Avx512: EliminateBlockedAvx512(data, width, height, steps, scratch, multipliers); break;
    }
    return true;
}

}  // namespace

bool EliminateBlocked(float* data, int width, int height, EliminationPath path, double* scratch,
                      float* multipliers) {
    return RunBlocked(data, width, height, path, scratch, multipliers);
}

bool EliminateBlocked(double* data, int width, int height, EliminationPath path, double* multipliers) {
    return RunBlocked(data, width, height, path, nullptr, multipliers);
}
