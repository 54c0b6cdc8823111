#pragma once
// The interface between the GLSL that the effect compiler writes and the
// code that draws with it: the uniform names the drawing side sets, and the
// vertex stage under every pass without a vertex shader of its own. Owned
// by the compiler; the Direct3D 9 stand-in, the HLSL test runner and the
// benchmarks' bare-GL paths all read it from here. No GL types: the
// compiler does not depend on GL.
//
// The fixed vertex stage: attribute 0 is the position already in GL clip
// space (the stand-in maps Direct3D's pre-transformed vertices there),
// attribute 1 the texture coordinate (u, v). Its outputs are the
// pixel-shader inputs by semantic, kd_TEXCOORD0 to 7, kd_COLOR0 and 1 and
// kd_FOG0: TEXCOORD0 carries (u, v, 0, 1); the inputs the vertices do not
// carry get what Direct3D 9 gives them: (0, 0, 0, 1) for the other texture
// coordinates, white for COLOR0 and zero for COLOR1 and FOG.

namespace hlsl {

// Uniforms of the generated shaders that the drawing side sets.
inline constexpr const char* kAlphaTestUniform = "kd_alphaTest";          // int: D3DCMP_*, 0 for none
inline constexpr const char* kAlphaRefUniform = "kd_alphaRef";            // float: AlphaRef / 255
inline constexpr const char* kPixelSizeUniform = "kd_pixelSize";          // vec2: 1 / target size
inline constexpr const char* kStageZeroMissingUniform = "kd_stage0Missing";  // float: 1 without a texture

inline constexpr unsigned kPositionAttribute = 0;  // vec4, clip space
inline constexpr unsigned kTexCoordAttribute = 1;  // vec2

inline constexpr const char* kFixedVertexProgram = R"(#version 330 core
layout(location = 0) in vec4 kd_Position;
layout(location = 1) in vec2 kd_TexCoord;
out vec4 kd_TEXCOORD0;
out vec4 kd_TEXCOORD1;
out vec4 kd_TEXCOORD2;
out vec4 kd_TEXCOORD3;
out vec4 kd_TEXCOORD4;
out vec4 kd_TEXCOORD5;
out vec4 kd_TEXCOORD6;
out vec4 kd_TEXCOORD7;
out vec4 kd_COLOR0;
out vec4 kd_COLOR1;
out vec4 kd_FOG0;
void main() {
    gl_Position = kd_Position;
    kd_TEXCOORD0 = vec4(kd_TexCoord, 0.0, 1.0);
    kd_TEXCOORD1 = vec4(0.0, 0.0, 0.0, 1.0);
    kd_TEXCOORD2 = kd_TEXCOORD1;
    kd_TEXCOORD3 = kd_TEXCOORD1;
    kd_TEXCOORD4 = kd_TEXCOORD1;
    kd_TEXCOORD5 = kd_TEXCOORD1;
    kd_TEXCOORD6 = kd_TEXCOORD1;
    kd_TEXCOORD7 = kd_TEXCOORD1;
    kd_COLOR0 = vec4(1.0);
    kd_COLOR1 = vec4(0.0);
    kd_FOG0 = vec4(0.0);
}
)";

}  // namespace hlsl
