#pragma once
// The Direct3D 9 stand-in's device that the cases draw on, made as the
// program makes its own.
#include <string>

#include "com_ref.h"
#include "d3d9.h"

namespace hlsltest {

struct DrawDevice {
    ComRef<IDirect3D9> d3d;
    ComRef<IDirect3DDevice9> device;
    std::string renderer;  // the adapter's description
};

// Opens a device on the adapter that KORDANE_ADAPTER names, as the program
// does; without the variable on Mesa's software device when there is one
// (the cases compare bit patterns, and a GPU on the developer's machine must
// not change them), else on adapter 0. On failure returns false and says
// why in `error`.
bool OpenDrawDevice(DrawDevice& out, std::string& error);

}  // namespace hlsltest
