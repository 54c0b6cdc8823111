#pragma once
// One timed section in results mode: its samples, its verification and its
// progress line, handed to the run's results when the section ends. Outside
// results mode the recorder is inactive and does nothing.
#include <optional>

#include "results/interval_clock.h"
#include "results/progress_meter.h"
#include "results/section_record.h"

class SectionRecorder {
public:
    explicit SectionRecorder(const SectionTag& tag);
    SectionRecorder(const SectionRecorder&) = delete;
    SectionRecorder& operator=(const SectionRecorder&) = delete;

    bool Active() const { return active_; }
    // Whether the section's result is checked (elimination sections).
    bool Verifies() const { return active_ && record_.tag.work == SectionWork::Elimination; }
    // The unit roundoff of the section's precision.
    double Epsilon() const;

    void BeginIteration(int index);
    void AddSample(const IntervalStamp& before, const IntervalStamp& after, std::optional<double> gpuMs);
    void SetVerification(Verification verification);
    // Stops the progress line and adds the record to the run's results.
    void Finish();

private:
    bool active_ = false;
    SectionRecord record_;
    ProgressMeter progress_;
};
