/*
 * Renders the standard-output summary of results mode. For each record with samples, SectionLine
 * reports the median wall-clock time and the GFLOP/s it gives, and TimingWarning may add a line
 * when samples ended before the card. ResultsSummary then counts the verdicts of the verified
 * sections. AnyVerdictFailed is the check behind the exit code.
 */
#include "results/results_summary.h"

#include <cmath>
#include <cstdio>

#include "results/statistics.h"

namespace {

std::string SectionLine(const SectionRecord& record) {
    std::vector<double> times;
    for (const Sample& s : record.samples) times.push_back(s.realMs);
    // GFLOP/s comes from the median time. Example: 2e9 flops at a median of 250 ms gives 2e9 /
    // 2.5e8 = 8.
    const double median = Aggregate(Statistic::Median, times);
    const double gflops = static_cast<double>(SectionFlops(record)) / (median * 1e6);
    // The larger of the two figures decides the verdict.
    char error[32] = "-";
    const char* verdict = "-";
    if (record.verification) {
        const Verification& v = *record.verification;
        if (v.backwardError && v.factorizationError)
            std::snprintf(error, sizeof error, "%.3g", std::fmax(*v.backwardError, *v.factorizationError));
        verdict = VerdictName(v.verdict);
    }
    char line[256];
    std::snprintf(line, sizeof line, "%-34s median %12.3f ms %10.3f GFLOP/s  error %-9s %s\n",
                  RunName(record).c_str(), median, gflops, error, verdict);
    return line;
}

// A warning under the section's line when some iterations ended before the
// card had finished: their times are too short, whatever the driver says.
std::string TimingWarning(const SectionRecord& record) {
    size_t early = 0;
    // Counts the samples whose wall-clock time is shorter than the card's own time.
    for (const Sample& s : record.samples) early += EndedBeforeCard(s) ? 1 : 0;
    if (early == 0) return "";
    char line[256];
    std::snprintf(line, sizeof line,
                  "warning: %s: %zu of %zu iterations took less wall-clock time than the card's own time; "
                  "the driver ended the timed interval early, so their times are too short\n",
                  RunName(record).c_str(), early, record.samples.size());
    return line;
}

}  // namespace

std::string ResultsSummary(const std::vector<SectionRecord>& records) {
    std::string text;
    int passed = 0, failed = 0, skipped = 0;
    for (const SectionRecord& record : records) {
        // A record without samples gets no line, but its verdict is still counted below.
        if (!record.samples.empty()) text += SectionLine(record) + TimingWarning(record);
        // Sections without a verification count as no check at all.
        if (!record.verification) continue;
        switch (record.verification->verdict) {
        case Verdict::Passed: ++passed; break;
        case Verdict::Failed: ++failed; break;
        case Verdict::Skipped: ++skipped; break;
        }
    }
    char line[128];
    std::snprintf(line, sizeof line, "%d checks: %d passed, %d failed, %d skipped\n",
                  passed + failed + skipped, passed, failed, skipped);
    return text + line;
}

bool AnyVerdictFailed(const std::vector<SectionRecord>& records) {
    for (const SectionRecord& record : records)
        if (record.verification && record.verification->verdict == Verdict::Failed) return true;
    return false;
}
