#pragma once
// What results mode keeps of one timed section: its name, the matrix size,
// one sample per iteration and the verification of the last result.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "results/verification.h"

enum class SectionWork { Elimination, MulMat };

// How a timed section appears in the results. A section joins results mode
// by handing its tag to RunTimedSection.
struct SectionTag {
    const char* section = "";         // "CPU", "CPU2", "DX9", "MULMAT_CPU", ...
    const char* precision = "float";  // "float" or "double"
    SectionWork work = SectionWork::Elimination;
    bool gpu = false;       // passes on the card: bytes_per_second and gpu_time
    int threads = 1;        // above 1: "/threads:N" in the name
    bool threaded = false;  // a multi-threaded section: "/threads:N" even for one thread
};

struct Sample {
    double realMs = 0.0;
    double cpuMs = 0.0;
    std::optional<double> gpuMs;  // none when the card gave no time
};

struct SectionRecord {
    SectionTag tag;
    int width = 0;
    int height = 0;
    std::vector<Sample> samples;
    std::optional<Verification> verification;  // elimination sections only
};

// "<SECTION>/<precision>/<width>x<height>", with "/threads:N" above one
// thread and for every multi-threaded section.
std::string RunName(const SectionRecord& record);
// Whether the wall-clock time of a sample is shorter than the card's own
// time for it: the timed interval ended before the card had finished, which
// a driver whose completion wait returns early can cause.
bool EndedBeforeCard(const Sample& sample);
// Exact operation count of one iteration.
int64_t SectionFlops(const SectionRecord& record);
// Bytes the card's passes read and write in one iteration (GPU sections).
double SectionPassBytes(const SectionRecord& record);
