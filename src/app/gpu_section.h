#pragma once
// The timed GPU elimination section, and the set-up that every timed GPU
// section shares.
#include "dx9/dx9_gpgpu.h"
#include "run_context.h"

void RunDx9Section(const RunContext& run);
// The set-up of a timed GPU section: device, adapter line, matrix upload.
void PrepareGpuSection(DX9gpgpu& gpu, const RunContext& run);
