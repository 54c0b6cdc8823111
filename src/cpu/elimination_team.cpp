// The blocked elimination shared by a team of threads. Each pivot block is
// worked in three phases:
//   1. member 0: the block's rows in the block's own columns (a small
//      triangle), which gives their factors;
//   2. everyone: the block's rows right of the block, in column chunks;
//   3. everyone: the rows below the block, in batches of rows.
// Chunks and batches are handed out as members ask for them, so a member
// that the system delays does not hold the others up. Whoever works an
// element, it meets the same pivots in the same order with the same
// factors as in the single-thread kernel, so the result is bit for bit the
// same for every team size.
#include <atomic>
#include <cstddef>

#include "cpu/elimination.h"
#include "cpu/elimination_paths.h"
#include "cpu/elimination_step.h"
#include "cpu/worker_team.h"
#include "results/pivot_progress.h"

namespace {

// Columns of a chunk are a multiple of the widest register tile.
constexpr int kChunkAlign = 16;
// Rows of a batch: two row groups of the kernel.
constexpr int kBatchRows = 8;

template <class T>
struct PathPhases {
    void (*finishRight)(T*, int, int, int, int, int, const double (*)[kBlockPivots], double*);
    void (*rowsBelow)(T*, int, int, int, int, int, const double*);
};

template <class T>
PathPhases<T> PhasesFor(EliminationPath path) {
    using Finish = void (*)(T*, int, int, int, int, int, const double (*)[kBlockPivots], double*);
    using Below = void (*)(T*, int, int, int, int, int, const double*);
    switch (path) {
        case EliminationPath::Avx2:
            return {static_cast<Finish>(FinishBlockRowsRightAvx2), static_cast<Below>(UpdateRowsBelowAvx2)};
        case EliminationPath::Avx512:
            return {static_cast<Finish>(FinishBlockRowsRightAvx512), static_cast<Below>(UpdateRowsBelowAvx512)};
        case EliminationPath::Baseline: break;
    }
    return {static_cast<Finish>(FinishBlockRowsRightBaseline), static_cast<Below>(UpdateRowsBelowBaseline)};
}

// Phase 1: rows k0 + 1 .. k1 - 1 in columns [k0, k1), pivot by pivot;
// factors[r - k0][i - k0] is the factor of row r for pivot i.
template <class T>
void BlockTriangle(T* a, std::size_t w, int k0, int k1, double (*factors)[kBlockPivots]) {
    for (int r = k0 + 1; r < k1; ++r) {
        T* row = a + static_cast<std::size_t>(r) * w;
        for (int i = k0; i < r; ++i) {
            const T* pivotRow = a + static_cast<std::size_t>(i) * w;
            const double f = EliminationFactor(row[i], pivotRow[i]);
            factors[r - k0][i - k0] = f;
            UpdateRowSpan(row, pivotRow, f, i, k1);
        }
    }
}

int DivideUp(int a, int b) { return (a + b - 1) / b; }

template <class T>
struct TeamElimination {
    T* a;
    int width;
    int height;
    int steps;
    double* scratch;
    PathPhases<T> phases;
    WorkerTeam* team;
    double factors[kBlockPivots][kBlockPivots];
    std::atomic<int> nextChunk{0};
    std::atomic<int> nextBatch{0};

    int BlockEnd(int k0) const { return steps - k0 > kBlockPivots ? k0 + kBlockPivots : steps; }

    // Phase 2 of block [k0, k1): column chunks right of the block.
    void FinishRightInChunks(int k0, int k1, int members) {
        const int span = width - k1;
        const int chunks = members == 1 ? 1 : members * 4;
        const int chunk = DivideUp(DivideUp(span, chunks), kChunkAlign) * kChunkAlign;
        if (chunk == 0) return;
        for (int c = nextChunk.fetch_add(1, std::memory_order_relaxed); c * chunk < span;
             c = nextChunk.fetch_add(1, std::memory_order_relaxed)) {
            const int from = k1 + c * chunk;
            const int to = span - c * chunk > chunk ? from + chunk : width;
            phases.finishRight(a, width, k0, k1, from, to, factors, scratch);
        }
    }

    // Phase 3 of block [k0, k1): rows [first, height) in batches.
    void RowsBelowInBatches(int k0, int k1, int first, int members) {
        const int batch = members == 1 ? height - first : kBatchRows;
        if (batch <= 0) return;
        for (int row = first + nextBatch.fetch_add(1, std::memory_order_relaxed) * batch; row < height;
             row = first + nextBatch.fetch_add(1, std::memory_order_relaxed) * batch) {
            const int end = height - row > batch ? row + batch : height;
            phases.rowsBelow(a, width, k0, k1, row, end, scratch);
        }
    }

    // Phase 1 runs ahead: in phase 3 of a block, member 0 first finishes the
    // next block's rows and works that block's triangle, while the others
    // take the rows further down. Two barriers per block instead of three.
    void operator()(int member) {
        const std::size_t w = static_cast<std::size_t>(width);
        const int members = team->Size();
        if (member == 0) BlockTriangle(a, w, 0, BlockEnd(0), factors);
        team->Sync();
        for (int k0 = 0; k0 < steps; k0 += kBlockPivots) {
            const int k1 = BlockEnd(k0);
            if (member == 0) {
                NotePivotStep(k0);  // one writer for the progress line
                nextBatch.store(0, std::memory_order_relaxed);
            }
            FinishRightInChunks(k0, k1, members);
            team->Sync();

            int shared = k1;
            if (k1 < steps) {
                shared = BlockEnd(k1);
                if (member == 0) {
                    phases.rowsBelow(a, width, k0, k1, k1, shared, scratch);
                    BlockTriangle(a, w, k1, shared, factors);
                    nextChunk.store(0, std::memory_order_relaxed);
                }
            }
            RowsBelowInBatches(k0, k1, shared, members);
            team->Sync();
        }
    }
};

template <class T>
bool RunTeam(T* data, int width, int height, EliminationPath path, double* scratch, WorkerTeam& team) {
    if (!EliminationPathSupported(path)) return false;
    const int steps = EliminationSteps(width, height);
    if (steps == 0) return true;
    if (sizeof(T) == sizeof(float) && !scratch) return false;
    TeamElimination<T> work{data, width, height, steps, scratch, PhasesFor<T>(path), &team, {}};
    team.Run(work);
    return true;
}

}  // namespace

bool EliminateBlockedTeam(float* data, int width, int height, EliminationPath path, double* scratch,
                          WorkerTeam& team) {
    return RunTeam(data, width, height, path, scratch, team);
}

bool EliminateBlockedTeam(double* data, int width, int height, EliminationPath path, WorkerTeam& team) {
    return RunTeam(data, width, height, path, nullptr, team);
}
