/*
 * Holds the table of intrinsic rows and the constant folds they point to. Each row gives the name,
 * typing rule, arity, GLSL spelling and an optional fold. The element-wise folds are instances of
 * Wise over a three-argument scalar function, and FoldDot, FoldLength, FoldDistance, FoldNormalize
 * and FoldCross work on whole vectors. Two static_asserts keep the table the same length and order
 * as Intrinsic, so IntrinsicOf indexes it by id, and FindIntrinsic maps a name to that id through
 * a map built on first use.
 */
#include "intrinsics.h"

#include <cmath>
#include <unordered_map>

namespace hlsl {
namespace {

using Args = std::vector<std::vector<double>>;
// Used by Degrees and Radians: radians(180) folds to kPi.
constexpr double kPi = 3.14159265358979323846;

// Element-wise fold of a function of up to three components; the checker
// has converted every argument to the same type.
template <double (*F)(double, double, double)>
bool Wise(const Args& a, std::vector<double>& out) {
    out.clear();
    // Any argument with a different component count than the first makes the fold fail, so the
    // call keeps no constant value.
    for (const auto& x : a)
        if (x.size() != a[0].size()) return false;
    // Missing second and third arguments pass 0, which the one- and two-argument functions ignore.
    // Example: max over {1, 5} and {3, 2} gives {3, 5}.
    for (size_t i = 0; i < a[0].size(); ++i)
        out.push_back(F(a[0][i], a.size() > 1 ? a[1][i] : 0, a.size() > 2 ? a[2][i] : 0));
    return true;
}

double Ceil(double x, double, double) {
    return std::ceil(x);
}
double Cos(double x, double, double) {
    return std::cos(x);
}
double Cosh(double x, double, double) {
    return std::cosh(x);
}
double Exp(double x, double, double) {
    return std::exp(x);
}
double Exp2(double x, double, double) {
    return std::exp2(x);
}
double Floor(double x, double, double) {
    return std::floor(x);
}
double Frac(double x, double, double) {
    // Subtracting the floor keeps the result in [0, 1) for negatives too: frac(-0.25) folds to
    // 0.75.
    return x - std::floor(x);
}
double Log(double x, double, double) {
    return std::log(x);
}
double Log2(double x, double, double) {
    return std::log2(x);
}
double Log10(double x, double, double) {
    return std::log10(x);
}
double Rcp(double x, double, double) {
    // Under IEEE doubles rcp(0) folds to positive infinity.
    return 1.0 / x;
}
double Round(double x, double, double) {
    // Agrees with the roundEven spelling in the table, so a folded 2.5 and one rounded at run time
    // both give 2.
    return std::nearbyint(x);
}  // ties to even
double Rsqrt(double x, double, double) {
    return 1.0 / std::sqrt(x);
}
double Saturate(double x, double, double) {
    // fmax returns the non-NaN operand, so a NaN input folds to 0.
    return std::fmin(1.0, std::fmax(0.0, x));
}
double Sin(double x, double, double) {
    return std::sin(x);
}
double Sinh(double x, double, double) {
    return std::sinh(x);
}
double Sqrt(double x, double, double) {
    return std::sqrt(x);
}
double Trunc(double x, double, double) {
    return std::trunc(x);
}
double Tan(double x, double, double) {
    return std::tan(x);
}
double Tanh(double x, double, double) {
    return std::tanh(x);
}
double Asin(double x, double, double) {
    return std::asin(x);
}
double Acos(double x, double, double) {
    return std::acos(x);
}
double Atan(double x, double, double) {
    return std::atan(x);
}
double Degrees(double x, double, double) {
    return x * 180.0 / kPi;
}
double Radians(double x, double, double) {
    return x * kPi / 180.0;
}
double Abs(double x, double, double) {
    return std::fabs(x);
}
double Max(double x, double y, double) {
    return std::fmax(x, y);
}
double Min(double x, double y, double) {
    return std::fmin(x, y);
}
double Clamp(double x, double lo, double hi) {
    // fmax before fmin: when lo exceeds hi the result is hi.
    return std::fmin(std::fmax(x, lo), hi);
}
double Mad(double x, double y, double z) {
    return x * y + z;
}
double Pow(double x, double y, double) {
    return std::pow(x, y);
}
double Step(double edge, double x, double) {
    // Arguments follow HLSL step(edge, x), the edge first; step(0.5, 0.5) folds to 1.
    return x >= edge ? 1 : 0;
}
double Atan2(double y, double x, double) {
    return std::atan2(y, x);
}
double Fmod(double x, double y, double) {
    return std::fmod(x, y);
}
double Lerp(double x, double y, double s) {
    // x + s(y - x): lerp(2, 6, 0.25) folds to 3.
    return x + s * (y - x);
}
double Ldexp(double x, double e, double) {
    // The exponent goes through exp2, so a non-integer exponent also folds: ldexp(3, 2) is 12.
    return x * std::exp2(e);
}
double Smoothstep(double lo, double hi, double x) {
    // Clamp the position to [0, 1], then apply 3t^2 - 2t^3. Example: lo 0, hi 2, x 1 gives t 0.5
    // and a result of 0.5.
    double t = std::fmin(1.0, std::fmax(0.0, (x - lo) / (hi - lo)));
    return t * t * (3 - 2 * t);
}

double DotOf(const std::vector<double>& a, const std::vector<double>& b) {
    double s = 0;
    // Sums over the shorter of the two lists, so unequal lengths read past neither.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) s += a[i] * b[i];
    return s;
}

bool FoldDot(const Args& a, std::vector<double>& out) {
    out = {DotOf(a[0], a[1])};
    return true;
}

bool FoldLength(const Args& a, std::vector<double>& out) {
    out = {std::sqrt(DotOf(a[0], a[0]))};
    return true;
}

bool FoldDistance(const Args& a, std::vector<double>& out) {
    std::vector<double> d;
    // Component differences, then their length: (3, 4) and (0, 0) give 5.
    for (size_t i = 0; i < a[0].size(); ++i) d.push_back(a[0][i] - a[1][i]);
    out = {std::sqrt(DotOf(d, d))};
    return true;
}

bool FoldNormalize(const Args& a, std::vector<double>& out) {
    double n = std::sqrt(DotOf(a[0], a[0]));
    out.clear();
    // Each component divided by the length: (3, 4) gives (0.6, 0.8).
    for (double x : a[0]) out.push_back(x / n);
    return true;
}

bool FoldCross(const Args& a, std::vector<double>& out) {
    const auto& x = a[0];
    const auto& y = a[1];
    // Reads exactly three components of each argument: (1, 0, 0) and (0, 1, 0) give (0, 0, 1).
    out = {x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]};
    return true;
}

using R = IntrinsicRule;
using I = Intrinsic;
using F = TextureForm;

// Sorted by Intrinsic.
constexpr IntrinsicInfo kTable[] = {
    {I::Abs, "abs", R::NumericWise, 1, "abs", Wise<Abs>},
    {I::Acos, "acos", R::FloatWise, 1, "kd_acos", Wise<Acos>},
    {I::All, "all", R::Special, 1, nullptr, nullptr},
    {I::Any, "any", R::Special, 1, nullptr, nullptr},
    {I::AsFloat, "asfloat", R::Special, 1, nullptr, nullptr},
    {I::AsInt, "asint", R::Special, 1, nullptr, nullptr},
    {I::AsUint, "asuint", R::Special, 1, nullptr, nullptr},
    {I::Asin, "asin", R::FloatWise, 1, "kd_asin", Wise<Asin>},
    {I::Atan, "atan", R::FloatWise, 1, "atan", Wise<Atan>},
    {I::Atan2, "atan2", R::FloatWise, 2, "kd_atan2", Wise<Atan2>},
    {I::Ceil, "ceil", R::FloatWise, 1, "ceil", Wise<Ceil>},
    {I::Clamp, "clamp", R::NumericWise, 3, "clamp", Wise<Clamp>},
    {I::Clip, "clip", R::Special, 1, nullptr, nullptr},
    {I::Cos, "cos", R::FloatWise, 1, "cos", Wise<Cos>},
    {I::Cosh, "cosh", R::FloatWise, 1, "cosh", Wise<Cosh>},
    {I::Cross, "cross", R::Special, 2, "cross", FoldCross},
    {I::D3DColorToUbyte4, "D3DCOLORtoUBYTE4", R::Special, 1, "ivec4(($0).zyxw * 255.001953)", nullptr},
    {I::Ddx, "ddx", R::FloatWise, 1, "dFdx", nullptr},
    {I::Ddy, "ddy", R::FloatWise, 1, "dFdy", nullptr},
    {I::Degrees, "degrees", R::FloatWise, 1, "degrees", Wise<Degrees>},
    {I::Determinant, "determinant", R::Special, 1, "determinant", nullptr},
    {I::Distance, "distance", R::Special, 2, "distance", FoldDistance},
    {I::Dot, "dot", R::Special, 2, nullptr, FoldDot},
    {I::Dst, "dst", R::Special, 2, "vec4(1.0, ($0).y * ($1).y, ($0).z, ($1).w)", nullptr},
    {I::Exp, "exp", R::FloatWise, 1, "exp", Wise<Exp>},
    {I::Exp2, "exp2", R::FloatWise, 1, "exp2", Wise<Exp2>},
    {I::Faceforward, "faceforward", R::VectorWise, 3, "faceforward", nullptr},
    {I::Floor, "floor", R::FloatWise, 1, "floor", Wise<Floor>},
    {I::Fmod, "fmod", R::FloatWise, 2, nullptr, Wise<Fmod>},
    {I::Frac, "frac", R::FloatWise, 1, "fract", Wise<Frac>},
    {I::Fwidth, "fwidth", R::FloatWise, 1, "fwidth", nullptr},
    {I::IsFinite, "isfinite", R::Special, 1, nullptr, nullptr},
    {I::IsInf, "isinf", R::Special, 1, "isinf", nullptr},
    {I::IsNan, "isnan", R::Special, 1, "isnan", nullptr},
    {I::Ldexp, "ldexp", R::FloatWise, 2, "($0 * exp2($1))", Wise<Ldexp>},
    {I::Length, "length", R::Special, 1, "length", FoldLength},
    {I::Lerp, "lerp", R::FloatWise, 3, "mix", Wise<Lerp>},
    {I::Lit, "lit", R::Special, 3, nullptr, nullptr},
    {I::Log, "log", R::FloatWise, 1, "log", Wise<Log>},
    {I::Log10, "log10", R::FloatWise, 1, "(log2($0) * 0.30102999566)", Wise<Log10>},
    {I::Log2, "log2", R::FloatWise, 1, "log2", Wise<Log2>},
    {I::Mad, "mad", R::NumericWise, 3, "($0 * $1 + $2)", Wise<Mad>},
    {I::Max, "max", R::NumericWise, 2, "max", Wise<Max>},
    {I::Min, "min", R::NumericWise, 2, "min", Wise<Min>},
    {I::Modf, "modf", R::Special, 2, "modf", nullptr},
    {I::Mul, "mul", R::Special, 2, nullptr, nullptr},
    {I::Noise, "noise", R::Special, 1, nullptr, nullptr},
    {I::Normalize, "normalize", R::VectorWise, 1, "normalize", FoldNormalize},
    {I::Pow, "pow", R::FloatWise, 2, "pow", Wise<Pow>},
    {I::Radians, "radians", R::FloatWise, 1, "radians", Wise<Radians>},
    {I::Rcp, "rcp", R::FloatWise, 1, "(1.0 / $0)", Wise<Rcp>},
    {I::Reflect, "reflect", R::VectorWise, 2, "reflect", nullptr},
    {I::Refract, "refract", R::Special, 3, "refract", nullptr},
    {I::Round, "round", R::FloatWise, 1, "roundEven", Wise<Round>},
    {I::Rsqrt, "rsqrt", R::FloatWise, 1, "inversesqrt", Wise<Rsqrt>},
    {I::Saturate, "saturate", R::FloatWise, 1, "clamp($0, 0.0, 1.0)", Wise<Saturate>},
    {I::Sign, "sign", R::Special, 1, nullptr, nullptr},
    {I::Sin, "sin", R::FloatWise, 1, "sin", Wise<Sin>},
    {I::Sincos, "sincos", R::Special, 3, nullptr, nullptr},
    {I::Sinh, "sinh", R::FloatWise, 1, "sinh", Wise<Sinh>},
    {I::Smoothstep, "smoothstep", R::FloatWise, 3, "smoothstep", Wise<Smoothstep>},
    {I::Sqrt, "sqrt", R::FloatWise, 1, "sqrt", Wise<Sqrt>},
    {I::Step, "step", R::FloatWise, 2, "step", Wise<Step>},
    {I::Tan, "tan", R::FloatWise, 1, "tan", Wise<Tan>},
    {I::Tanh, "tanh", R::FloatWise, 1, "tanh", Wise<Tanh>},
    {I::Transpose, "transpose", R::Special, 1, nullptr, nullptr},
    {I::Trunc, "trunc", R::FloatWise, 1, "trunc", Wise<Trunc>},
    {I::Tex1D, "tex1D", R::Texture, 2, nullptr, nullptr, 1, F::Plain},
    {I::Tex1DBias, "tex1Dbias", R::Texture, 2, nullptr, nullptr, 1, F::Bias},
    {I::Tex1DGrad, "tex1Dgrad", R::Texture, 4, nullptr, nullptr, 1, F::Grad},
    {I::Tex1DLod, "tex1Dlod", R::Texture, 2, nullptr, nullptr, 1, F::Lod},
    {I::Tex1DProj, "tex1Dproj", R::Texture, 2, nullptr, nullptr, 1, F::Proj},
    {I::Tex2D, "tex2D", R::Texture, 2, nullptr, nullptr, 2, F::Plain},
    {I::Tex2DBias, "tex2Dbias", R::Texture, 2, nullptr, nullptr, 2, F::Bias},
    {I::Tex2DGrad, "tex2Dgrad", R::Texture, 4, nullptr, nullptr, 2, F::Grad},
    {I::Tex2DLod, "tex2Dlod", R::Texture, 2, nullptr, nullptr, 2, F::Lod},
    {I::Tex2DProj, "tex2Dproj", R::Texture, 2, nullptr, nullptr, 2, F::Proj},
    {I::Tex3D, "tex3D", R::Texture, 2, nullptr, nullptr, 3, F::Plain},
    {I::Tex3DBias, "tex3Dbias", R::Texture, 2, nullptr, nullptr, 3, F::Bias},
    {I::Tex3DGrad, "tex3Dgrad", R::Texture, 4, nullptr, nullptr, 3, F::Grad},
    {I::Tex3DLod, "tex3Dlod", R::Texture, 2, nullptr, nullptr, 3, F::Lod},
    {I::Tex3DProj, "tex3Dproj", R::Texture, 2, nullptr, nullptr, 3, F::Proj},
    {I::TexCube, "texCUBE", R::Texture, 2, nullptr, nullptr, 4, F::Plain},
    {I::TexCubeBias, "texCUBEbias", R::Texture, 2, nullptr, nullptr, 4, F::Bias},
    {I::TexCubeGrad, "texCUBEgrad", R::Texture, 4, nullptr, nullptr, 4, F::Grad},
    {I::TexCubeLod, "texCUBElod", R::Texture, 2, nullptr, nullptr, 4, F::Lod},
    {I::TexCubeProj, "texCUBEproj", R::Texture, 2, nullptr, nullptr, 4, F::Proj},
};
// Evaluated at compile time: row i must carry Intrinsic i, so a row out of place fails the build
// instead of making IntrinsicOf return the wrong row.
constexpr bool InEnumOrder() {
    for (int i = 0; i < static_cast<int>(Intrinsic::Count); ++i)
        if (static_cast<int>(kTable[i].id) != i) return false;
    return true;
}
// With InEnumOrder, an equal length means each Intrinsic below Count has exactly one row.
static_assert(sizeof(kTable) / sizeof(kTable[0]) == static_cast<size_t>(Intrinsic::Count));
static_assert(InEnumOrder(), "kTable rows must follow the order of Intrinsic");

}  // namespace

int FindIntrinsic(const std::string& name) {
    // Built once on the first call; a function-local static is initialised once even across
    // threads. Keys are compared exactly, so the lookup is case sensitive.
    static const std::unordered_map<std::string, int> map = [] {
        std::unordered_map<std::string, int> m;
        for (int i = 0; i < static_cast<int>(Intrinsic::Count); ++i) m[kTable[i].name] = i;
        return m;
    }();
    auto it = map.find(name);
    // The value is the row index, which equals the Intrinsic value because of the asserts above.
    return it == map.end() ? -1 : it->second;
}

const IntrinsicInfo& IntrinsicOf(int id) {
    // No range check: id must be a found index (not -1) or an Intrinsic below Count.
    return kTable[id];
}

}  // namespace hlsl
