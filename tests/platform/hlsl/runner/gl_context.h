#pragma once
// A headless OpenGL 3.3 core context on one of the Direct3D 9 stand-in's
// adapters, made as the stand-in makes its own.
#include <string>

namespace hlsltest {

// Makes a GL 3.3 core context current on this thread, on the adapter that
// KORDANE_ADAPTER names as it does for the program; without the variable on
// Mesa's software device when there is one (the cases compare bit patterns,
// and a GPU on the developer's machine must not change them), else on
// adapter 0. On failure returns false and says why in `error`.
bool CreateHeadlessContext(std::string& renderer, std::string& error);

}  // namespace hlsltest
