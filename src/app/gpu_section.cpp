// GPU elimination section: "DX9:" and the timed Render loop. Render returns
// after Present, which waits for the card, so the time covers the passes.
#include "dx9/dx9_gpgpu.h"
#include "run_configuration.h"
#include "gpu_section.h"
#include "timed_section.h"

void PrepareGpuSection(DX9gpgpu& gpu, const RunContext& run) {
    gpu.InitDirect3D(run.hWnd);
    gpu.LogInfo();
    gpu.InputData(fileNameIn, false, 0.0, 0.0);
    UpdateWindow(run.hWnd);
}

void RunDx9Section(const RunContext& run) {
    DX9gpgpu gpu;
    RunTimedSection(
        gpu, {"DX9", "float", SectionWork::Elimination, true}, "DX9:\n",
        [&](DX9gpgpu& b) { PrepareGpuSection(b, run); },
        [&](DX9gpgpu& b) { b.Render(run.headerWidth, run.headerHeight); });
}
