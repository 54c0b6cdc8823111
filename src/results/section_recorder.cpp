/*
 * Collects one timed section's samples and verification, and drives its progress line from the
 * first iteration. The recorder is active only in results mode for a named tag; inactive, every
 * call returns at once. Finish hands the record to the session and deactivates, so a second call
 * adds nothing.
 */
#include "results/section_recorder.h"

#include "run_configuration.h"
#include "results/results_session.h"

// A section without a name is not recorded.
SectionRecorder::SectionRecorder(const SectionTag& tag)
    : active_(ResultsMode() && tag.section && *tag.section) {
    if (!active_) return;
    record_.tag = tag;
    record_.width = ResultsMatrixWidth();
    record_.height = ResultsMatrixHeight();
}

double SectionRecorder::Epsilon() const {
    return UnitRoundoff(record_.tag.precision);
}

void SectionRecorder::BeginIteration(int index) {
    if (!active_) return;
    // The progress line starts with iteration 0, using the run's configured iteration count.
    if (index == 0) {
        ProgressView view;
        view.name = RunName(record_);
        view.iterations = computeIter;
        view.width = record_.width;
        view.height = record_.height;
        view.elimination = record_.tag.work == SectionWork::Elimination;
        // Card sections draw the whole matrix at every pivot step, so their step work is counted
        // as constant.
        view.constantStepWork = record_.tag.gpu;
        progress_.Start(view);
    }
    progress_.BeginIteration(index);
}

void SectionRecorder::AddSample(const IntervalStamp& before, const IntervalStamp& after,
                                std::optional<double> gpuMs) {
    if (!active_) return;
    Sample sample;
    // Stamp differences in nanoseconds become milliseconds: 2,500,000 ns is 2.5 ms.
    sample.realMs = static_cast<double>(after.realNs - before.realNs) * 1e-6;
    sample.cpuMs = static_cast<double>(after.cpuNs - before.cpuNs) * 1e-6;
    sample.gpuMs = gpuMs;
    record_.samples.push_back(sample);
}

void SectionRecorder::SetVerification(Verification verification) {
    if (active_) record_.verification = std::move(verification);
}

void SectionRecorder::Finish() {
    // The meter is stopped before the active check; Stop on a meter that never started returns at
    // once.
    progress_.Stop();
    if (!active_) return;
    AddSectionRecord(std::move(record_));
    active_ = false;
}
