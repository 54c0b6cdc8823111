#pragma once
// The progress line of results mode: while a section runs longer than about
// a second, one line on standard error (a terminal only) with the section,
// the iteration, the pivot step, the elapsed and the remaining time. A
// printer thread of its own draws it at most ten times a second from what
// the section loop and the kernels store; the measured work only stores.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "results/section_record.h"

struct ProgressView {
    std::string name;
    int iterations = 1;
    int width = 0;
    int height = 0;
    bool elimination = true;
    // Every pivot step costs the same: the DX9 section draws the whole
    // matrix at each one, where the CPU's steps shrink with the matrix.
    bool constantStepWork = false;
};

// Fraction of one iteration's work done once `step` pivot steps are done,
// weighted by the operations of each step (0 to 1).
double EliminationWorkDone(int width, int height, int step);

// Fraction of one iteration's work done once `step` pivot steps are done,
// as the view's section spends its work.
double SectionWorkDone(const ProgressView& view, int step);

// The text of the line (without the carriage return and erase).
std::string ProgressLine(const ProgressView& view, int iteration, int step, double elapsedSeconds);

class ProgressMeter {
public:
    ProgressMeter() = default;
    ProgressMeter(const ProgressMeter&) = delete;
    ProgressMeter& operator=(const ProgressMeter&) = delete;
    ~ProgressMeter() { Stop(); }

    // Starts the printer when standard error is a terminal.
    void Start(const ProgressView& view);
    // Iteration `index` begins (outside the measured interval).
    void BeginIteration(int index);
    // Stops the printer and erases the line.
    void Stop();

private:
    void PrintLoop();

    ProgressView view_;
    std::thread printer_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::atomic<int> iteration_{0};
};
