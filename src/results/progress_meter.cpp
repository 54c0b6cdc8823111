/*
 * Estimates how far a section has got and shows it as one redrawn line on standard error. The work
 * fraction comes from the pivot step, weighted by operation counts or taken as linear, and
 * ProgressLine turns it into a remaining-time estimate. ProgressMeter runs a printer thread
 * between Start and Stop, which must bracket the BeginIteration calls. The measured code only
 * stores the atomic iteration and the global pivot step, and the printer reads both without a
 * lock.
 */
#include "results/progress_meter.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "results/flop_count.h"
#include "progress/pivot_progress.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kRedrawPeriod = std::chrono::milliseconds(100);
constexpr double kShowAfterSeconds = 1.0;

// Uses the raw descriptor and writes again for whatever a partial write left. An error or a
// zero-byte write gives up silently, so a broken terminal never stops the run.
void WriteToError(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(STDERR_FILENO, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

double EliminationWorkDone(int width, int height, int step) {
    const int64_t total = EliminationFlops(width, height);
    if (total <= 0 || step <= 0) return 0.0;
    // Operations of the steps from `step` on, as if the matrix began there.
    const int64_t left = EliminationFlops(width - step, height - step);
    // The done share is the total minus the operations of the remaining smaller matrix, over the
    // total; a remainder at least as large as the total counts as nothing done.
    return left >= total ? 0.0 : static_cast<double>(total - left) / static_cast<double>(total);
}

double SectionWorkDone(const ProgressView& view, int step) {
    const int steps = view.height > 1 ? view.height - 1 : 0;
    if (!view.elimination || steps == 0 || step <= 0) return 0.0;
    // Each step costs the same here, so with 9 steps, step 3 gives 3 / 9 = 0.333.
    if (view.constantStepWork) return step >= steps ? 1.0 : static_cast<double>(step) / steps;
    return EliminationWorkDone(view.width, view.height, step);
}

std::string ProgressLine(const ProgressView& view, int iteration, int step, double elapsedSeconds) {
    const int steps = view.height > 1 ? view.height - 1 : 0;
    // Clamps the stored step so neither the shown step nor the fraction passes the last step.
    if (step > steps) step = steps;
    const double within = SectionWorkDone(view, step);
    // Example: iteration 1 (the second) of 4 with half its steps done gives 1.5 / 4 = 0.375. After
    // 3 s elapsed, remaining is 3 * 0.625 / 0.375 = 5 s.
    const double done = (iteration + within) / (view.iterations > 0 ? view.iterations : 1);
    char text[256];
    int length = std::snprintf(text, sizeof text, "%s  iteration %d of %d", view.name.c_str(), iteration + 1,
                               view.iterations);
    // snprintf returns the length it wanted, so a truncated text would push text + length past the
    // buffer; appending happens only while the text still fits.
    if (view.elimination && length > 0 && length < static_cast<int>(sizeof text))
        length += std::snprintf(text + length, sizeof text - length, "  pivot step %d of %d", step, steps);
    if (length > 0 && length < static_cast<int>(sizeof text)) {
        // With nothing done yet there is no rate, so only the elapsed time is shown, avoiding a
        // division by zero.
        if (done > 0.0)
            std::snprintf(text + length, sizeof text - length, "  elapsed %.1f s  remaining %.1f s",
                          elapsedSeconds, elapsedSeconds * (1.0 - done) / done);
        else
            std::snprintf(text + length, sizeof text - length, "  elapsed %.1f s", elapsedSeconds);
    }
    return text;
}

void ProgressMeter::Start(const ProgressView& view) {
    // Returns without a thread when one is already running or stderr is no terminal.
    // BeginIteration and Stop then stay harmless, since Stop returns on a thread that is not
    // joinable.
    if (printer_.joinable() || !isatty(STDERR_FILENO)) return;
    view_ = view;
    stopping_ = false;
    // Resets the iteration and the pivot step before the thread exists, so its first line never
    // shows the previous section's values.
    iteration_.store(0, std::memory_order_relaxed);
    NotePivotStep(0);
    printer_ = std::thread([this] { PrintLoop(); });
}

void ProgressMeter::BeginIteration(int index) {
    iteration_.store(index, std::memory_order_relaxed);
    NotePivotStep(0);
}

void ProgressMeter::Stop() {
    if (!printer_.joinable()) return;
    {
        // stopping_ is set under the mutex so the waiting printer cannot check the predicate and
        // then sleep past the change.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    printer_.join();
}

void ProgressMeter::PrintLoop() {
    const Clock::time_point start = Clock::now();
    bool shown = false;
    std::unique_lock<std::mutex> lock(mutex_);
    // The wait returns true only once stopping_ is set; each 100 ms timeout draws one line
    // instead.
    while (!wake_.wait_for(lock, kRedrawPeriod, [this] { return stopping_; })) {
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        // Nothing is drawn during the first second, so short sections leave no trace on the
        // terminal.
        if (elapsed < kShowAfterSeconds) continue;
        const int iteration = iteration_.load(std::memory_order_relaxed);
        const int step = gPivotStep.load(std::memory_order_relaxed);
        // The carriage return goes back to the start of the line and the trailing erase clears
        // what a longer previous line left.
        std::string line(1, '\r');
        line += ProgressLine(view_, iteration, step, elapsed);
        line += "\x1b[K";
        WriteToError(line);
        shown = true;
    }
    // Erases the line only when one was drawn, so a short section writes nothing at all.
    if (shown) WriteToError("\r\x1b[K");
}
