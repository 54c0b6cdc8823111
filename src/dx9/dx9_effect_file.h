#pragma once
// Loading kordane02_DX9.fx onto a device.
#include "dx9_gpgpu.h"

// Compiles kordane02_DX9.fx on pDevice and returns the effect. A failure ends
// the run through Error: with the compiler's messages, shown literally, when
// it gave any, else with "Error, couldn't create effect from file ...".
ID3DXEffect* LoadEffectFile(IDirect3DDevice9* pDevice);
