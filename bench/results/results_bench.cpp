// Figures of results mode on the CPU float section: the time of the call
// that the tick counter brackets, read with a nanosecond clock in place of
// the tick counter, with results mode off ("plain") or on ("json"); and in
// json mode the time of the verification next to one elimination.
//
//   kordane_results_bench plain|json SIZE ITERATIONS FOLDER
//
// Prints "other_threads_cpu_ms: ..." (the processor time of the process's
// other threads over the section: the progress printer), "intervals_ms: ..."
// and "thread_cpu_ms: ..." (wall clock and this
// thread's processor time, one per iteration) and, in json mode,
// "verify_ms: ..." and "verify_thread_cpu_ms: ..." (the median of five
// checks of one eliminated matrix).
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cpu/cpu_gpgpu.h"
#include "run_configuration.h"
#include "results/interval_clock.h"
#include "results/results_session.h"
#include "timed_section.h"

namespace {

int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Processor time of this thread: on a busy machine it leaves out the time
// spent waiting for a processor, which the wall clock counts.
int64_t ThreadCpuNs() {
    return ReadClockNs(CLOCK_THREAD_CPUTIME_ID);
}

// A random matrix as the program generates one, with a fixed seed.
void WriteInput(int height) {
    std::FILE* f = std::fopen("input.txt", "w");
    if (!f) {
        std::perror("input.txt");
        std::exit(1);
    }
    std::srand(12345u);
    std::fprintf(f, "%d %d\n", height + 1, height);
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c <= height; ++c) std::fprintf(f, "%d ", std::rand() % 32768 * 1000 / 32767 + 1);
        std::fprintf(f, "\n");
    }
    std::fclose(f);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
}

template <class Clock, class F>
double MedianMs(Clock clock, F work, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const int64_t t0 = clock();
        work();
        times.push_back(static_cast<double>(clock() - t0) * 1e-6);
    }
    return Median(times);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 || (std::strcmp(argv[1], "plain") != 0 && std::strcmp(argv[1], "json") != 0)) {
        std::fprintf(stderr, "usage: %s plain|json SIZE ITERATIONS FOLDER\n", argv[0]);
        return 2;
    }
    const bool json = std::strcmp(argv[1], "json") == 0;
    const int size = std::atoi(argv[2]);
    computeIter = std::atoi(argv[3]);
    if (chdir(argv[4]) != 0) {
        std::perror(argv[4]);
        return 1;
    }
    WriteInput(size);
    std::snprintf(fileNameIn, TEXT_BUFFER_SIZE, "%s", "input.txt");
    std::snprintf(fileNameOut, TEXT_BUFFER_SIZE, "%s", "output.txt");
    if (json) {
        ResultsOptions options;
        options.jsonRequested = true;
        options.jsonFile = "bench.json";
        StartResults(options);
    }
    SetResultsMatrixSize(size + 1, size);

    // Processor time of the other threads of the process (the progress
    // printer) over the whole section.
    const int64_t processBefore = ReadClockNs(CLOCK_PROCESS_CPUTIME_ID), threadBefore = ThreadCpuNs();
    std::vector<int64_t> stamps, cpuStamps;
    stamps.reserve(2 * static_cast<std::size_t>(computeIter));
    cpuStamps.reserve(2 * static_cast<std::size_t>(computeIter));
    {
        CPUgpgpu<float> cpu;
        RunTimedSection(
            cpu, SectionTag{"CPU", "float"}, "CPU:\n",
            [](CPUgpgpu<float>& b) {
                b.LogInfo();
                b.InputData(fileNameIn, false);
            },
            [](CPUgpgpu<float>& b) { b.Compute(); },
            [&stamps, &cpuStamps] {
                // Around the call: wall clock innermost.
                if (stamps.size() % 2 == 0) {
                    cpuStamps.push_back(ThreadCpuNs());
                    stamps.push_back(NowNs());
                } else {
                    stamps.push_back(NowNs());
                    cpuStamps.push_back(ThreadCpuNs());
                }
                return int64_t{0};
            });
    }
    const int64_t otherThreadsNs =
        (ReadClockNs(CLOCK_PROCESS_CPUTIME_ID) - processBefore) - (ThreadCpuNs() - threadBefore);
    std::printf("other_threads_cpu_ms: %.6f\n", otherThreadsNs * 1e-6);
    std::printf("intervals_ms:");
    for (std::size_t i = 0; i + 1 < stamps.size(); i += 2)
        std::printf(" %.6f", (stamps[i + 1] - stamps[i]) * 1e-6);
    std::printf("\nthread_cpu_ms:");
    for (std::size_t i = 0; i + 1 < cpuStamps.size(); i += 2)
        std::printf(" %.6f", (cpuStamps[i + 1] - cpuStamps[i]) * 1e-6);
    std::printf("\n");

    if (json) {
        FinishResults(false, nullptr);
        CPUgpgpu<float> cpu;
        cpu.InputData(fileNameIn, false);
        cpu.KeepMultipliers();
        cpu.Compute();
        auto verify = [&] { (void)VerifyBackend(cpu, UnitRoundoff("float")); };
        std::printf("verify_ms: %.6f\n", MedianMs(NowNs, verify, 5));
        std::printf("verify_thread_cpu_ms: %.6f\n", MedianMs(ThreadCpuNs, verify, 5));
    }
    return 0;
}
