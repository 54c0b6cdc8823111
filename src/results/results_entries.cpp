/*
 * Builds the benchmarks array of the results: one iteration entry per sample of each record, then,
 * with two or more samples, one aggregate entry per statistic. Measure turns a sample into times
 * and derived rates, and AddMeasures writes the fields both entry kinds share. Number turns every
 * non-finite value into JSON null.
 */
#include "results/results_entries.h"

#include <cmath>

#include "results/statistics.h"

namespace {

using Json = nlohmann::ordered_json;

// What one iteration measured, as the entries report it.
struct Measures {
    double realMs = 0.0;
    double cpuMs = 0.0;
    double gflops = 0.0;
    double bytesPerSecond = 0.0;
    std::optional<double> gpuMs;
};

// A ratio that JSON can hold: null for a division by a zero time.
Json Number(double value) {
    // A zero time makes a rate infinite, and 0 / 0 makes it NaN; neither fits in JSON, so both
    // become null.
    return std::isfinite(value) ? Json(value) : Json(nullptr);
}
Json Number(const std::optional<double>& value) {
    return value ? Number(*value) : Json(nullptr);
}

Measures Measure(const SectionRecord& record, const Sample& sample) {
    Measures m;
    m.realMs = sample.realMs;
    m.cpuMs = sample.cpuMs;
    // Flops over the milliseconds times 1e6. Example: 2e9 flops in 500 ms gives 2e9 / 5e8 = 4
    // GFLOPS.
    m.gflops = static_cast<double>(SectionFlops(record)) / (sample.realMs * 1e6);
    // Bytes over the time in seconds. Example: 1.2e8 bytes in 100 ms gives 1.2e9 bytes per second.
    m.bytesPerSecond = SectionPassBytes(record) / (sample.realMs * 1e-3);
    m.gpuMs = sample.gpuMs;
    return m;
}

void AddMeasures(Json& entry, const SectionRecord& record, const Measures& m) {
    entry["real_time"] = Number(m.realMs);
    entry["cpu_time"] = Number(m.cpuMs);
    entry["time_unit"] = "ms";
    entry["section"] = record.tag.section;
    entry["precision"] = record.tag.precision;
    entry["width"] = record.width;
    entry["height"] = record.height;
    entry["flops"] = SectionFlops(record);
    entry["GFLOPS"] = Number(m.gflops);
    // Only sections on the card get the pass traffic and the card's own time.
    if (record.tag.gpu) {
        entry["bytes_per_second"] = Number(m.bytesPerSecond);
        entry["gpu_time"] = Number(m.gpuMs);
    }
    if (record.verification) {
        const Verification& v = *record.verification;
        entry["residual"] = Number(v.residual);
        entry["backward_error"] = Number(v.backwardError);
        entry["factorization_error"] = Number(v.factorizationError);
        entry["growth"] = Number(v.growth);
        entry["verdict"] = VerdictName(v.verdict);
        // A reason is written only for FAILED and SKIPPED verdicts.
        if (v.verdict != Verdict::Passed) entry["verdict_reason"] = v.reason;
    }
}

Json IterationEntry(const SectionRecord& record, std::size_t index) {
    Json entry;
    const std::string name = RunName(record);
    entry["name"] = name;
    entry["run_name"] = name;
    entry["run_type"] = "iteration";
    entry["repetitions"] = record.samples.size();
    entry["repetition_index"] = index;
    entry["threads"] = record.tag.threads;
    entry["iterations"] = 1;
    AddMeasures(entry, record, Measure(record, record.samples[index]));
    // Flags a sample whose wall-clock time is shorter than the card's time for it.
    if (EndedBeforeCard(record.samples[index]))
        entry["timing_warning"] = "real_time is shorter than gpu_time: the timed interval ended before the card had finished";
    return entry;
}

Json AggregateEntry(const SectionRecord& record, Statistic statistic) {
    // Each statistic is taken over the per-sample figures, so the mean GFLOPS is the mean of the
    // ratios, not flops over the mean time.
    std::vector<double> real, cpu, gflops, bytes, gpu;
    for (const Sample& sample : record.samples) {
        const Measures m = Measure(record, sample);
        real.push_back(m.realMs);
        cpu.push_back(m.cpuMs);
        gflops.push_back(m.gflops);
        bytes.push_back(m.bytesPerSecond);
        if (m.gpuMs) gpu.push_back(*m.gpuMs);
    }
    Measures m;
    m.realMs = Aggregate(statistic, real);
    m.cpuMs = Aggregate(statistic, cpu);
    m.gflops = Aggregate(statistic, gflops);
    m.bytesPerSecond = Aggregate(statistic, bytes);
    // A GPU time only when every iteration has one.
    if (gpu.size() == record.samples.size()) m.gpuMs = Aggregate(statistic, gpu);

    Json entry;
    const std::string runName = RunName(record);
    entry["name"] = runName + "_" + StatisticName(statistic);
    entry["run_name"] = runName;
    entry["run_type"] = "aggregate";
    entry["repetitions"] = record.samples.size();
    entry["threads"] = record.tag.threads;
    entry["aggregate_name"] = StatisticName(statistic);
    entry["aggregate_unit"] = statistic == Statistic::Cv ? "percentage" : "time";
    entry["iterations"] = 1;
    AddMeasures(entry, record, m);
    return entry;
}

}  // namespace

nlohmann::ordered_json BenchmarkEntries(const std::vector<SectionRecord>& records) {
    Json entries = Json::array();
    for (const SectionRecord& record : records) {
        for (std::size_t i = 0; i < record.samples.size(); ++i) entries.push_back(IterationEntry(record, i));
        // A record with a single sample gets no aggregates, and one with no samples gets no
        // entries at all.
        if (record.samples.size() > 1)
            for (Statistic statistic : kStatistics) entries.push_back(AggregateEntry(record, statistic));
    }
    return entries;
}
