#pragma once
// The timed section protocol, for any back-end that offers OutputData
// (file, precision) and ReloadData: the title, the back-end's preparation,
// then computeIter timed calls of its compute operation. Only the compute
// call lies inside the measured interval.
//
// In results mode the section named by its SectionTag also reads the
// precise clocks inside the tick-counter bracket, takes the card's pass time
// after the call, and checks the last result before the reload; all of it
// outside the interval. A section joins results mode by passing its tag.
// Every back-end answers results mode's three questions (backend_results.h);
// one that does not fails to compile.
#include <windows.h>

#include <cstdint>

#include "backend_results.h"
#include "run_configuration.h"
#include "report.h"
#include "results/section_recorder.h"

// The tick count, an unsigned 32-bit count widened without sign.
inline int64_t ReadTicks() {
    return static_cast<int64_t>(static_cast<uint64_t>(GetTickCount()));
}

// `prepare(backend)` does what comes between the title and the loop
// (InitDirect3D, LogInfo, InputData, UpdateWindow on the GPU; LogInfo and
// InputData on the CPU); `compute(backend)` is the measured operation.
// `readTicks` reads the clock; tests hand in a clock of their own.
template <class Backend, class Prepare, class Compute, class Clock = int64_t (*)()>
void RunTimedSection(Backend& backend, const SectionTag& tag, const char* title, Prepare prepare,
                     Compute compute, Clock readTicks = ReadTicks) {
    OutputNote(title);
    prepare(backend);
    SectionRecorder recorder(tag);
    const bool recording = recorder.Active();
    if (recording) PrepareBackendResults(backend, recorder.Verifies());
    for (int i = 0; i < computeIter; ++i) {
        bool last = i == computeIter - 1;
        recorder.BeginIteration(i);
        int64_t t0 = readTicks();
        IntervalStamp before = recording ? StampBefore() : IntervalStamp{};
        compute(backend);
        IntervalStamp after = recording ? StampAfter() : IntervalStamp{};
        int64_t t1 = readTicks();
        if (recording) {
            std::optional<double> gpuMs;
            gpuMs = BackendPassTimeMs(backend);
            recorder.AddSample(before, after, gpuMs);
        }
        if (i == 0 || last) backend.OutputData(fileNameOut, nullptr);
        OutputTime(t0, t1, last);
        if (last && recorder.Verifies()) recorder.SetVerification(VerifyBackend(backend, recorder.Epsilon()));
        backend.ReloadData();
    }
    recorder.Finish();
}

// A section that results mode does not record.
template <class Backend, class Prepare, class Compute, class Clock = int64_t (*)()>
void RunTimedSection(Backend& backend, const char* title, Prepare prepare, Compute compute,
                     Clock readTicks = ReadTicks) {
    RunTimedSection(backend, SectionTag{}, title, prepare, compute, readTicks);
}
