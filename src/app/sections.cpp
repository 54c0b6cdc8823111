// The sections of a run, in their fixed order whatever the order of the
// keywords: DX9, the DX10 / FireStream / CUDA notices, CPU, CPU2, CPUMT,
// CPU2MT, PRECCOMP, MULMAT.
#include <cstdio>

#include "cpu/cpu_gpgpu.h"
#include "cpu/thread_count.h"
#include "cpu/worker_team.h"
#include "run_configuration.h"
#include "comparison_schedules.h"
#include "gpu_section.h"
#include "report.h"
#include "sections.h"
#include "timed_section.h"

namespace {

void WriteNotice(const char* title, const char* text) {
    OutputNote(title);
    OutputNote(text);
}

// A CPU section; `compute` is the measured call on the loaded back-end.
template <class T, class Compute>
void RunCpuSection(const SectionTag& tag, const char* title, Compute compute) {
    CPUgpgpu<T> cpu;
    RunTimedSection(
        cpu, tag, title,
        [](CPUgpgpu<T>& b) {
            b.LogInfo();
            b.InputData(fileNameIn, false);
        },
        compute);
}

template <class T>
void RunCpuSection(const SectionTag& tag, const char* title) {
    RunCpuSection<T>(tag, title, [](CPUgpgpu<T>& b) { b.Compute(); });
}

// A CPU section shared by a team of threads. The team starts with the
// section, before anything is timed, and the title and the results name
// how many threads it got; `titleFormat` takes that count.
template <class T>
void RunCpuTeamSection(SectionTag tag, const char* titleFormat) {
    WorkerTeam team(SectionThreadCount());
    char title[64];
    std::snprintf(title, sizeof title, titleFormat, team.Size());
    tag.threads = team.Size();
    tag.threaded = true;
    RunCpuSection<T>(tag, title, [&team](CPUgpgpu<T>& b) { b.Compute(team); });
}

}  // namespace

void RunSections(const RunContext& run) {
    if (computeStyle & STYLE_DX9) RunDx9Section(run);
    if (computeStyle & STYLE_DX10) WriteNotice("DX10:\n", "  not compiled for use.\n\n\n");
    if (computeStyle & STYLE_FSTR) WriteNotice("FireStream:\n", "  not supported (yet).\n\n\n");
    if (computeStyle & STYLE_CUDA) WriteNotice("CUDA:\n", "  not supported (yet).\n\n\n");
    if (computeStyle & STYLE_CPU) RunCpuSection<float>({"CPU", "float"}, "CPU:\n");
    if (computeStyle & STYLE_CPU2) RunCpuSection<double>({"CPU2", "double"}, "CPU (double prec):\n");
    if (computeStyle & STYLE_CPUMT) RunCpuTeamSection<float>({"CPUMT", "float"}, "CPU (%d threads):\n");
    if (computeStyle & STYLE_CPU2MT)
        RunCpuTeamSection<double>({"CPU2MT", "double"}, "CPU (double prec, %d threads):\n");
    if (computeStyle & STYLE_PRECCOMP) RunPrecisionComparison(run);
    if (computeStyle & STYLE_MULMAT) RunMulMatComparison(run);
}
