#pragma once
// Draws a run of a case through the Direct3D 9 stand-in's own effect and
// device objects, as the program draws: a screen-aligned quad of
// pre-transformed vertices (or, for a pass with its own vertex shader, a quad
// in clip space), parameters and textures set through the effect.
#include <string>
#include <vector>

#include "case_file.h"
#include "d3d9.h"
#include "hlsl/effect.h"

namespace hlsltest {

// Draws run.technique (all passes, or run.pass) into a run.width x run.height
// A32B32G32R32F target that holds run.initialImage (or run.clear) before the
// first pass, and reads it back, row 0 first, four floats per texel.
// Returns false with a message on any set-up failure.
bool DrawRun(IDirect3DDevice9* device, const hlsl::Effect& effect, const Run& run, std::vector<float>& pixels,
             std::string& error);

}  // namespace hlsltest
