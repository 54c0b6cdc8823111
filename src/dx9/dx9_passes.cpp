/*
 * Shared by the render passes: setting the effect inputs each pass reads, drawing every pass of
 * the current technique, and building screen-space geometry whose half-pixel offset puts each
 * pixel centre on the matching texel centre.
 */
#include "dx9_passes.h"

#include "report/report.h"

bool SetPassInputs(ID3DXEffect* pEffect, const D3DXVECTOR4& color1, IDirect3DTexture9* pTexIn) {
    if (FAILED(pEffect->SetVector(pEffect->GetParameterByName(nullptr, "COLOR1"), &color1))) {
        Error("Error, couldn't SetVector", true, 0);
        return false;
    }
    if (FAILED(pEffect->SetTexture("mytex", pTexIn))) {
        Error("Error, couldn't set in texture", true, 0);
        return false;
    }
    return true;
}

void RunPasses(ID3DXEffect* pEffect, IDirect3DDevice9* pDevice, const _CUVERTEX* vertices,
               UINT primitiveCount) {
    UINT passes = 0;
    // The pass count comes only from a successful Begin.
    if (FAILED(pEffect->Begin(&passes, 0))) return;
    for (UINT pass = 0; pass < passes; ++pass) {
        pEffect->BeginPass(pass);
        pDevice->SetFVF(CUVERTEX_FVF);
        pDevice->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, primitiveCount, vertices, sizeof(_CUVERTEX));
        pEffect->EndPass();
    }
    pEffect->End();
}

// Pixel centres lie at whole coordinates and texel centres at half steps, hence the -0.5: with
// width 4 the quad spans x from -0.5 to 3.5 and u from 0 to 1, so pixel 0 at x = 0 samples u =
// 0.125, the centre of texel 0.
void BuildTargetQuad(_CUVERTEX quad[4], int width, int height) {
    const float right = static_cast<float>(width) - 0.5f;
    const float bottom = static_cast<float>(height) - 0.5f;
    quad[0] = {-0.5f, -0.5f, 0.0f, 1.0f, 0.0f, 0.0f};
    quad[1] = {right, -0.5f, 0.0f, 1.0f, 1.0f, 0.0f};
    quad[2] = {-0.5f, bottom, 0.0f, 1.0f, 0.0f, 1.0f};
    quad[3] = {right, bottom, 0.0f, 1.0f, 1.0f, 1.0f};
}

// The triangle is twice the target's size, with u and v running to 2, so the visible part gets the
// same pixel-to-texel mapping as the quad in one primitive, and the rest is clipped.
void BuildCoverTriangle(_CUVERTEX triangle[3], int width, int height) {
    const float right = 2.0f * (static_cast<float>(width) - 0.5f);
    const float bottom = 2.0f * (static_cast<float>(height) - 0.5f);
    triangle[0] = {-0.5f, -0.5f, 0.0f, 1.0f, 0.0f, 0.0f};
    triangle[1] = {right, -0.5f, 0.0f, 1.0f, 2.0f, 0.0f};
    triangle[2] = {-0.5f, bottom, 0.0f, 1.0f, 0.0f, 2.0f};
}
