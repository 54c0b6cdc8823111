// The blocked elimination shared by a team of threads. Each pivot block is
// worked in three steps:
//   1. the block's rows in the block's own columns (a small triangle),
//      which gives their factors;
//   2. the block's rows right of the block, in column chunks;
//   3. the rows below the block, in batches of rows.
// Steps 2 and 3 are phases of tasks that members claim from counters; a
// phase begins when every task of the one before is done. Step 1 of the
// next block is the lookahead task of phase 3: it updates that block's rows
// with this block and then works their triangle, while the other tasks
// take the rows further down. Members wait for work to be done, never for
// each other to arrive, so a thread that the system runs late (or not at
// all) only gives its share to the others.
//
// Whoever works an element, it meets the same pivots in the same order
// with the same factors as in the single-thread kernel, so the result is
// bit for bit the same for every team size.
#include <atomic>
#include <cstddef>
#include <memory>
#include <new>

#include "cpu/elimination.h"
#include "cpu/elimination_paths.h"
#include "cpu/elimination_step.h"
#include "cpu/worker_team.h"
#include "progress/pivot_progress.h"

namespace {

// Columns of a chunk are a multiple of the widest register tile.
constexpr int kChunkAlign = 16;
// Rows of a batch: one row group of the kernel.
constexpr int kBatchRows = 4;

// The two entry points of one vector path.
template <class T>
struct PathKernels {
    void (*finishRight)(T*, int, int, int, int, int, const double (*)[kBlockPivots], double*);
    void (*rowsBelow)(T*, int, int, int, int, int, const double*, T*);
};

template <class T>
PathKernels<T> KernelsFor(EliminationPath path) {
    using Finish = void (*)(T*, int, int, int, int, int, const double(*)[kBlockPivots], double*);
    using Below = void (*)(T*, int, int, int, int, int, const double*, T*);
    switch (path) {
    case EliminationPath::Avx2:
        return {static_cast<Finish>(FinishBlockRowsRightAvx2), static_cast<Below>(UpdateRowsBelowAvx2)};
    case EliminationPath::Avx512:
        return {static_cast<Finish>(FinishBlockRowsRightAvx512), static_cast<Below>(UpdateRowsBelowAvx512)};
    case EliminationPath::Baseline: break;
    }
    return {static_cast<Finish>(FinishBlockRowsRightBaseline), static_cast<Below>(UpdateRowsBelowBaseline)};
}

// Step 1: rows k0 + 1 .. k1 - 1 in columns [k0, k1), pivot by pivot;
// factors[r - k0][i - k0] is the factor of row r for pivot i.
template <class T>
void BlockTriangle(T* a, std::size_t w, int k0, int k1, double (*factors)[kBlockPivots], T* multipliers) {
    for (int r = k0 + 1; r < k1; ++r) {
        T* row = a + static_cast<std::size_t>(r) * w;
        for (int i = k0; i < r; ++i) {
            const T* pivotRow = a + static_cast<std::size_t>(i) * w;
            const double f = EliminationFactor(row[i], pivotRow[i]);
            factors[r - k0][i - k0] = f;
            if (multipliers) multipliers[MultiplierRowStart(r) + i] = static_cast<T>(f);
            UpdateRowSpan(row, pivotRow, f, i, k1);
        }
    }
}

int DivideUp(int a, int b) {
    return (a + b - 1) / b;
}

// One count, on a cache line of its own.
struct alignas(64) Counter {
    std::atomic<int> value{0};
};

// The counts of one phase: its tasks done, whether its lookahead task is
// taken, and the claims on each member's own tasks.
struct PhaseCounts {
    Counter* at;
    Counter& Done() const { return at[0]; }
    Counter& Lookahead() const { return at[1]; }
    Counter& Claims(int owner) const { return at[2 + owner]; }
};

// Polls before a member that waits for a phase sleeps (tens of
// microseconds; a phase's last task takes about that long).
constexpr int kSpinsBeforeSleep = 4000;

void CompleteTask(const PhaseCounts& phase, int tasks) {
    if (phase.Done().value.fetch_add(1, std::memory_order_acq_rel) + 1 == tasks)
        phase.Done().value.notify_all();
}

// Returns once all `tasks` of the phase are done; what they wrote is
// visible after.
void AwaitPhase(const PhaseCounts& phase, int tasks) {
    std::atomic<int>& count = phase.Done().value;
    int done = count.load(std::memory_order_acquire);
    for (int spin = 0; done != tasks && spin < kSpinsBeforeSleep; ++spin) {
        __builtin_ia32_pause();
        done = count.load(std::memory_order_acquire);
    }
    while (done != tasks) {
        count.wait(done, std::memory_order_acquire);
        done = count.load(std::memory_order_acquire);
    }
}

template <class T>
struct TeamElimination {
    T* a;
    int width;
    int height;
    int steps;
    double* scratch;
    T* multipliers;  // null: not kept
    PathKernels<T> path;
    int members;
    Counter* counts;  // two phases per block, CountsPerPhase each
    double factors[kBlockPivots][kBlockPivots];

    static int CountsPerPhase(int members) { return members + 2; }
    PhaseCounts Phase(int index) const {
        return {counts + static_cast<std::size_t>(index) * static_cast<std::size_t>(CountsPerPhase(members))};
    }
    int BlockEnd(int k0) const { return steps - k0 > kBlockPivots ? k0 + kBlockPivots : steps; }

    // Step 2 of block [k0, k1): column chunks right of the block, taken by
    // whoever comes.
    void FinishRightInChunks(int k0, int k1, const PhaseCounts& phase) {
        const int span = width - k1;
        const int chunk = DivideUp(DivideUp(span, members == 1 ? 1 : members * 4), kChunkAlign) * kChunkAlign;
        const int tasks = chunk > 0 ? DivideUp(span, chunk) : 0;
        std::atomic<int>& claims = phase.Claims(0).value;
        for (int t = claims.fetch_add(1, std::memory_order_relaxed); t < tasks;
             t = claims.fetch_add(1, std::memory_order_relaxed)) {
            const int from = k1 + t * chunk;
            const int to = span - t * chunk > chunk ? from + chunk : width;
            path.finishRight(a, width, k0, k1, from, to, factors, scratch);
            CompleteTask(phase, tasks);
        }
        AwaitPhase(phase, tasks);
    }

    // Step 3 of block [k0, k1). Its lookahead task is step 1 of the next
    // block. The rows below come in batches of whole row groups; batch g
    // (rows from g * batch) belongs to member g % members in every block,
    // so a member keeps meeting the rows it left in its cache. A member
    // works its own batches first and then takes what is left of the
    // others'.
    void RowsBelow(int k0, int k1, const PhaseCounts& phase, int member) {
        const bool next = k1 < steps;
        const int k2 = next ? BlockEnd(k1) : k1;
        const int batch = members == 1 ? height : kBatchRows;
        const int firstBatch = k2 / batch;
        const int lastBatch = (height - 1) / batch;
        const int tasks = lastBatch - firstBatch + 1 + (next ? 1 : 0);
        if (next && phase.Lookahead().value.exchange(1, std::memory_order_relaxed) == 0) {
            path.rowsBelow(a, width, k0, k1, k1, k2, scratch, multipliers);
            BlockTriangle(a, static_cast<std::size_t>(width), k1, k2, factors, multipliers);
            CompleteTask(phase, tasks);
        }
        for (int k = 0; k < members; ++k) {
            const int owner = (member + k) % members;
            const int first = firstBatch + ((owner - firstBatch % members) + members) % members;
            std::atomic<int>& claims = phase.Claims(owner).value;
            for (int j = claims.fetch_add(1, std::memory_order_relaxed); first + j * members <= lastBatch;
                 j = claims.fetch_add(1, std::memory_order_relaxed)) {
                const int g = first + j * members;
                const int row = g * batch > k2 ? g * batch : k2;
                path.rowsBelow(a, width, k0, k1, row, height - g * batch > batch ? (g + 1) * batch : height,
                               scratch, multipliers);
                CompleteTask(phase, tasks);
            }
        }
        AwaitPhase(phase, tasks);
    }

    void operator()(int member) {
        for (int k0 = 0, block = 0; k0 < steps; k0 += kBlockPivots, ++block) {
            if (member == 0) NotePivotStep(k0);  // one writer for the progress line
            const int k1 = BlockEnd(k0);
            FinishRightInChunks(k0, k1, Phase(2 * block));
            RowsBelow(k0, k1, Phase(2 * block + 1), member);
        }
    }
};

template <class T>
bool RunTeam(T* data, int width, int height, EliminationPath path, double* scratch, WorkerTeam& team,
             T* multipliers) {
    if (!EliminationPathSupported(path)) return false;
    const int steps = EliminationSteps(width, height);
    if (steps == 0) return true;
    if (sizeof(T) == sizeof(float) && !scratch) return false;
    const int members = team.Size();
    const std::size_t phases = 2 * static_cast<std::size_t>(DivideUp(steps, kBlockPivots));
    const std::size_t countsPerPhase = static_cast<std::size_t>(TeamElimination<T>::CountsPerPhase(members));
    std::unique_ptr<Counter[]> counts(new (std::nothrow) Counter[phases * countsPerPhase]);
    if (!counts) return false;
    TeamElimination<T> work{data,    width,        height,       steps, scratch, multipliers,
                            KernelsFor<T>(path), members, counts.get(), {}};
    BlockTriangle(data, static_cast<std::size_t>(width), 0, work.BlockEnd(0), work.factors, multipliers);
    team.Run(work);
    return true;
}

}  // namespace

bool EliminateBlockedTeam(float* data, int width, int height, EliminationPath path, double* scratch,
                          WorkerTeam& team, float* multipliers) {
    return RunTeam(data, width, height, path, scratch, team, multipliers);
}

bool EliminateBlockedTeam(double* data, int width, int height, EliminationPath path, WorkerTeam& team,
                          double* multipliers) {
    return RunTeam(data, width, height, path, nullptr, team, multipliers);
}
