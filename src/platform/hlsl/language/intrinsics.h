#pragma once
// The intrinsic functions: one table row each, read by the checker (how a
// call is typed), the GLSL writer (how it is spelled) and the constant
// evaluator (its value when every argument is constant).
#include <cstdint>
#include <string>
#include <vector>

namespace hlsl {

enum class Intrinsic : int {
    Abs,
    Acos,
    All,
    Any,
    AsFloat,
    AsInt,
    AsUint,
    Asin,
    Atan,
    Atan2,
    Ceil,
    Clamp,
    Clip,
    Cos,
    Cosh,
    Cross,
    D3DColorToUbyte4,
    Ddx,
    Ddy,
    Degrees,
    Determinant,
    Distance,
    Dot,
    Dst,
    Exp,
    Exp2,
    Faceforward,
    Floor,
    Fmod,
    Frac,
    Fwidth,
    IsFinite,
    IsInf,
    IsNan,
    Ldexp,
    Length,
    Lerp,
    Lit,
    Log,
    Log10,
    Log2,
    Mad,
    Max,
    Min,
    Modf,
    Mul,
    Noise,
    Normalize,
    Pow,
    Radians,
    Rcp,
    Reflect,
    Refract,
    Round,
    Rsqrt,
    Saturate,
    Sign,
    Sin,
    Sincos,
    Sinh,
    Smoothstep,
    Sqrt,
    Step,
    Tan,
    Tanh,
    Transpose,
    Trunc,
    Tex1D,
    Tex1DBias,
    Tex1DGrad,
    Tex1DLod,
    Tex1DProj,
    Tex2D,
    Tex2DBias,
    Tex2DGrad,
    Tex2DLod,
    Tex2DProj,
    Tex3D,
    Tex3DBias,
    Tex3DGrad,
    Tex3DLod,
    Tex3DProj,
    TexCube,
    TexCubeBias,
    TexCubeGrad,
    TexCubeLod,
    TexCubeProj,
    Count
};

// How the checker types a call.
enum class IntrinsicRule : uint8_t {
    FloatWise,    // every argument converted to their common shape as float; result that type
    VectorWise,   // the same, but no matrices
    NumericWise,  // common shape, int kept (bool becomes int)
    Texture,      // a texture lookup: sampler kind, coordinate size and form from the row
    Special,      // typed by the checker's own code for this intrinsic
};

// Constant folding over whole arguments (components row-major); false when
// the value cannot be folded.
using IntrinsicFold = bool (*)(const std::vector<std::vector<double>>& args, std::vector<double>& out);

enum class TextureForm : uint8_t { Plain, Bias, Grad, Lod, Proj };

struct IntrinsicInfo {
    Intrinsic id;
    const char* name;
    IntrinsicRule rule;
    uint8_t arity;  // arguments of the element-wise rules
    // GLSL: a function of the same meaning ("mix"), or a template in which
    // $0, $1, $2 stand for the arguments ("clamp($0, 0.0, 1.0)"). Null: the
    // writer's own code spells it.
    const char* glsl;
    IntrinsicFold fold;     // null: not folded
    uint8_t dimension = 0;  // Texture: 1, 2, 3, or 4 for a cube
    TextureForm form = TextureForm::Plain;
};

// -1 when `name` is no intrinsic.
int FindIntrinsic(const std::string& name);
const IntrinsicInfo& IntrinsicOf(int id);
inline const IntrinsicInfo& IntrinsicOf(Intrinsic id) {
    return IntrinsicOf(static_cast<int>(id));
}

}  // namespace hlsl
