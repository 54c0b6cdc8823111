#pragma once
// What the HLSL effect compiler hands to the Direct3D 9 stand-in: the effect's
// parameters, samplers, techniques and passes, each pass with a GLSL 330 core
// fragment shader and the bindings its uniforms and samplers need. No GL here.
//
// Contract between the generated fragment shaders and the vertex stage (the
// stand-in's fixed one for pre-transformed vertices, or the pass's own):
//   inputs   in vec4 kd_TEXCOORD0 .. kd_TEXCOORD7  (TEXCOORDn; unused ones are (0,0,0,1))
//            in vec4 kd_COLOR0, kd_COLOR1          (diffuse (1,1,1,1), specular (0,0,0,0))
//            in vec4 kd_FOG0                       (FOG; zero without a vertex shader)
//   outputs  layout(location = n) out vec4 kd_TARGETn  (render target n; COLORn semantic)
// A pass without a pixel shader samples its stage-0 texture through
// `uniform sampler kd_stage0` at unit 0, and `uniform float kd_stage0Missing`
// (0 unless set) is 1 when the stage has no texture to sample.
// The pixel shader of a pass that names AlphaTestEnable ends with the alpha
// test when it writes kd_TARGET0 (alpha_test.h): `uniform int kd_alphaTest`
// (D3DCMP_*, 0 for none, the default) and `uniform float kd_alphaRef` (the
// reference / 255).
// ps_3_0's VPOS is gl_FragCoord.xy - 0.5: the pixel's column and memory row,
// (0, 0) at the top left as the stand-in stores rows. A POSITION input reads
// zero; before ps_3_0 the checker refuses to read it (X4502).
//
// A pass's own vertex shader (vertexGlsl) writes those kd_TEXCOORDn,
// kd_COLORn and kd_FOG0 by output semantic and gl_Position from POSITION, turned from
// Direct3D's conventions (depth 0..1, row 0 at the top, pixel centres on
// integers) to GL's with `uniform vec2 kd_pixelSize`, which the stand-in sets
// to (1 / width, 1 / height) of the render target; the shader moves by
// kPixelCentreShift of that, a little under half a pixel. Its inputs are vec4
// attributes at these locations by semantic:
//   POSITION 0, BLENDWEIGHT 1, BLENDINDICES 2, NORMAL 3, COLOR0 4, COLOR1 5,
//   TANGENT 6, BINORMAL 7, TEXCOORD0..7 8..15, PSIZE 16, FOG 17
// Attributes the vertex format lacks read GL's default (0, 0, 0, 1); so do
// the other usage indices (NORMAL1, COLOR2, ...), which no vertex format
// carries and which get no location (the compiler warns). An input or output
// that is a matrix or an array takes consecutive registers from its semantic
// on: one per matrix column (Direct3D 9 packs matrices column by column),
// one per element (float3x3 : TEXCOORD3 is TEXCOORD3, 4 and 5).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hlsl/diagnostic.h"

namespace hlsl {

// Direct3D 9 puts pixel centres on whole screen coordinates and GL on
// halves, so positions move right and down by this many pixels on their way
// to GL. A whole half pixel would put every edge with whole coordinates (a
// quad over the whole target among them) exactly on GL pixel centres, where
// each driver breaks the tie its own way (softpipe drops the first column,
// llvmpipe keeps it). 1/256 pixel less, one step of the usual 8-bit subpixel
// grid, keeps edges off the centres and gives the pixels on a top or left
// edge to the primitive, as Direct3D's top-left rule does. Texture
// coordinates at the pixel centres move by 1/256 pixel with it.
inline constexpr float kPixelCentreShift = 0.5f - 1.0f / 256.0f;
// The same in clip space per kd_pixelSize (1 / width): 2 * kPixelCentreShift.
inline constexpr const char* kPixelCentreShiftGlsl = "0.9921875";
static_assert(2 * kPixelCentreShift == 0.9921875f, "kPixelCentreShiftGlsl must say 2 * kPixelCentreShift");
// A pixel shader reads its interpolated inputs through kd_centred, which
// takes that 1/256 pixel back: exact for the inputs of screen-aligned
// primitives, which vary linearly across the screen, and to first order for
// the others. kd_TEXCOORD0 at texel (x, y) of a quad over the target is then
// ((x + 0.5) / W, (y + 0.5) / H), as Direct3D gives it.
inline constexpr const char* kCentredInputGlsl =
    "vec4 kd_centred(vec4 v) { return v - (dFdx(v) + dFdy(v)) * 0.00390625; }\n";
static_assert(0.5f - kPixelCentreShift == 0.00390625f, "kCentredInputGlsl must take back 0.5 - kPixelCentreShift");

enum class ParameterType { Float, Int, Bool, Texture, Sampler };

// A global that the application can set (uniform, non-static).
struct ParameterDesc {
    std::string name;
    ParameterType type = ParameterType::Float;
    int rows = 1;  // float4: 1 x 4; float4x4: 4 x 4; scalar: 1 x 1
    int columns = 1;
    int arraySize = 0;  // 0: not an array
    // A matrix declared row_major (or under `#pragma pack_matrix(row_major)`):
    // Direct3D 9's constant registers hold it row by row instead of column
    // by column. The value is row-major either way.
    bool rowMajor = false;
    std::string semantic;
    // Register reservation, `register(c3)`: "c3" (`register(c1[2])` too; for
    // a part of a struct, the whole variable's); empty when none.
    std::string reg;
    // Initial value, row-major, rows x columns x max(arraySize, 1) numbers;
    // empty when the declaration has no initialiser (the value is then zero).
    std::vector<float> initialValue;
};

enum class Filter { None, Point, Linear, Anisotropic };
enum class Address { Wrap, Mirror, Clamp, Border, MirrorOnce };

// A sampler_state block; defaults are Direct3D 9's.
struct SamplerDesc {
    std::string name;
    std::string texture;  // name of the texture parameter it reads; empty when none
    Filter minFilter = Filter::Point;
    Filter magFilter = Filter::Point;
    Filter mipFilter = Filter::None;
    Address addressU = Address::Wrap;
    Address addressV = Address::Wrap;
    Address addressW = Address::Wrap;
    uint32_t borderColor = 0;  // D3DCOLOR, ARGB
};

// A render state of a pass: canonical lower-case Direct3D 9 name without the
// D3DRS_ prefix ("cullmode", "zenable", "alphablendenable", ...) and its
// numeric Direct3D 9 value (CullMode = None gives 1).
struct RenderState {
    std::string name;
    uint32_t value = 0;
    // Set from a parameter (`AlphaRef = (ref);`): the parameter's name, whose
    // value when the pass begins is the state's (`value` is its initial one).
    std::string parameter;
};

// How the stand-in uploads one uniform of a pass.
//   Float, Int, Bool: glUniform{columns}{f,i}v with max(arraySize,1) elements (Bool as int)
//   Matrix: glUniformMatrix{columns}x{rows}fv, transpose GL_TRUE, row-major values
enum class UniformKind { Float, Int, Bool, Matrix };

struct UniformBinding {
    std::string glslName;   // name in the pass's GLSL
    std::string parameter;  // ParameterDesc::name whose current value it takes
    UniformKind kind = UniformKind::Float;
    // How many of the parameter's variable's constant registers (Direct3D
    // 9's layout, registers_read.h), from its first, the pixel shader that
    // bound it reads; 0 when unknown or bound by a vertex shader.
    int registersRead = 0;
};

struct SamplerBinding {
    std::string glslName;  // sampler uniform in the pass's GLSL
    std::string sampler;   // SamplerDesc::name
    int unit = 0;          // texture unit the stand-in binds it to
    // Kind of the GLSL sampler: 2 sampler2D (also for 1D samplers, which
    // read a 2D texture), 3 sampler3D, 4 samplerCube (declared, or taken
    // from the lookups that use it).
    int dimension = 2;
};

struct PassDesc {
    std::string name;
    std::string fragmentGlsl;  // complete "#version 330 core" source
    std::string vertexGlsl;    // the pass's vertex shader; empty: the fixed vertex stage
    std::vector<UniformBinding> uniforms;
    std::vector<SamplerBinding> samplers;
    std::vector<RenderState> renderStates;
};

struct TechniqueDesc {
    std::string name;
    std::vector<PassDesc> passes;
};

struct Effect {
    std::vector<ParameterDesc> parameters;  // declaration order
    std::vector<SamplerDesc> samplers;
    std::vector<TechniqueDesc> techniques;  // declaration order
};

struct CompileResult {
    std::optional<Effect> effect;  // empty when any error was reported
    std::vector<Diagnostic> diagnostics;
};

// Reads an included file; returns false when it cannot.
using FileReader = std::function<bool(const std::string& path, std::string& contents)>;

// Reads a file from disk.
bool ReadFileFromDisk(const std::string& path, std::string& contents);

// Compiles effect source `source`, named `fileName` in diagnostics and used
// to resolve #include "..." relative to it. The compile runs on a thread of
// its own with a large stack (readFile is called there); the caller waits.
CompileResult CompileEffect(std::string_view source, const std::string& fileName,
                            const FileReader& readFile = ReadFileFromDisk);

}  // namespace hlsl
