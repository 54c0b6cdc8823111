#pragma once
// Drawing the passes of a technique over the target: the pass inputs, the
// pass loop and the screen-space geometry.
#include "dx9_gpgpu.h"

// Sets COLOR1 and the input texture "mytex" of the passes to come. A refusal
// ends the run through Error ("couldn't SetVector", "couldn't set in
// texture"); false then.
bool SetPassInputs(ID3DXEffect* pEffect, const D3DXVECTOR4& color1, IDirect3DTexture9* pTexIn);

// Runs every pass of the effect's current technique, drawing
// primitiveCount triangles of the strip `vertices` in each. When Begin fails
// the pass count is unknown, so no pass runs.
void RunPasses(ID3DXEffect* pEffect, IDirect3DDevice9* pDevice, const _CUVERTEX* vertices,
               UINT primitiveCount);

// The screen-aligned quad over a width x height target: pixel (x, y) gets
// the centre of texel (x, y) of a width x height texture.
void BuildTargetQuad(_CUVERTEX quad[4], int width, int height);

// One triangle that covers the whole width x height target.
void BuildCoverTriangle(_CUVERTEX triangle[3], int width, int height);
