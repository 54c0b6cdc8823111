/*
 * Turns intrinsic calls into GLSL text. EmitIntrinsic sends texture lookups to EmitTextureLookup
 * and uses the table row's GLSL spelling when there is one, going through a per-type helper for
 * matrix results. It handles every other intrinsic in a switch, often by adding a helper through
 * Helper and calling it.
 */
#include "writer_class.h"

// Intrinsic calls in the GLSL writer: each from its table row (intrinsics.cpp),
// a helper where GLSL has no match, texture lookups by their form.
namespace hlsl::writer {

namespace {

// An intrinsic's GLSL spelling from its table row applied to argument texts:
// a function name, or a template with $0, $1, $2.
std::string Spell(const char* glsl, const std::vector<std::string>& args) {
    std::string s;
    if (!std::strchr(glsl, '$')) {
        s = std::string(glsl) + "(";
        for (size_t i = 0; i < args.size(); ++i) s += (i ? ", " : "") + args[i];
        return s + ")";
    }
    for (const char* p = glsl; *p; ++p) {
        // Only $0 to $2 that name an existing argument are replaced, and each is wrapped in
        // parentheses to keep its precedence: "$0 * $1" over {a + b, c} gives (a + b) * (c). Any
        // other $ is copied as it is.
        if (*p == '$' && p[1] >= '0' && p[1] <= '2' && static_cast<size_t>(p[1] - '0') < args.size()) {
            s += "(" + args[static_cast<size_t>(p[1] - '0')] + ")";
            ++p;
        } else {
            s += *p;
        }
    }
    return s;
}

bool ReadsAnArgumentTwice(const char* glsl) {
    std::string seen;
    for (const char* p = glsl; *p; ++p)
        if (*p == '$' && p[1]) {
            if (seen.find(p[1]) != std::string::npos) return true;
            seen += p[1];
        }
    return false;
}

}  // namespace

std::string Writer::EmitIntrinsic(const Expr* e) {
    using I = Intrinsic;
    const IntrinsicInfo& info = IntrinsicOf(e->intrinsic);
    I in = info.id;
    const Type& t = e->type;
    auto a = [&](size_t i) { return Emit(e->args[i]); };
    auto texts = [&]() {
        std::vector<std::string> v;
        for (const Expr* x : e->args) v.push_back(Emit(x));
        return v;
    };
    if (info.rule == IntrinsicRule::Texture) return EmitTextureLookup(e);
    if (in == I::Acos || in == I::Asin || in == I::Atan2) Helper("kd_inverse_trig", InverseTrigHelpers());
    if (info.glsl && t.shape == Shape::Matrix && !Degenerate(t) && info.rule != IntrinsicRule::Special) {
        // GLSL's functions take no matrices: a helper applies it row by row
        // (GLSL column by column).
        std::string name = "kd_" + std::string(info.name) + "_" + TypeText(t);
        std::string sig = TypeText(t) + " " + name + "(", body = TypeText(t) + "(";
        for (size_t k = 0; k < e->args.size(); ++k)
            sig += (k ? ", " : "") + TypeText(t) + " a" + std::to_string(k);
        // Each a_k[r] is a GLSL column, which holds HLSL row r, so applying the spelling row by
        // row rebuilds the matrix. For example, two three-row arguments give T(f(a0[0], a1[0]),
        // f(a0[1], a1[1]), f(a0[2], a1[2])).
        for (int r = 0; r < t.rows; ++r) {
            std::vector<std::string> rows;
            for (size_t k = 0; k < e->args.size(); ++k)
                rows.push_back("a" + std::to_string(k) + "[" + std::to_string(r) + "]");
            body += (r ? ", " : "") + Spell(info.glsl, rows);
        }
        Helper(name, sig + ") { return " + body + "); }\n");
        return name + "(" + Args(e) + ")";
    }
    if (info.glsl) {
        std::vector<std::string> params;
        for (size_t k = 0; k < e->args.size(); ++k) params.push_back("a" + std::to_string(k));
        // A template that reads an argument twice is spelled over the parameter names a0, a1, ...
        // and handed to CallWithValues, rather than spelled over the argument texts.
        if (ReadsAnArgumentTwice(info.glsl))
            return CallWithValues("kd_" + std::string(info.name), e, Spell(info.glsl, params));
        return Spell(info.glsl, texts());
    }
    // Past the table rows, only Mul and Transpose accept a matrix result or a matrix first
    // argument.
    bool matrix = t.shape == Shape::Matrix || (!e->args.empty() && e->args[0]->type.shape == Shape::Matrix);
    if (matrix && in != I::Mul && in != I::Transpose) {
        Fail(e->loc, "'" + std::string(info.name) + "' on matrices is not supported");
        return "0";
    }
    switch (in) {
    case I::Sign:
        if (e->args[0]->type.base == Base::Int) return "sign(" + a(0) + ")";
        return Convert("sign(" + a(0) + ")", e->args[0]->type, t);
    // kd_fmod rounds the quotient toward zero, so the result keeps the sign of a: fmod(-5.5, 2) is
    // -5.5 - 2 * trunc(-2.75) = -1.5.
    case I::Fmod: return ComponentWise("kd_fmod", t, {t, t}, "a - b * trunc(a / b)") + "(" + Args(e) + ")";
    case I::Dot: {
        if (e->args[0]->type.Count() == 1) return "(" + a(0) + " * " + a(1) + ")";
        if (t.base == Base::Float) return "dot(" + Args(e) + ")";
        // For int or bool vectors the sum of products is written out over a0 and a1, each read
        // once per column. A three-column pair gives a0[0] * a1[0] + a0[1] * a1[1] + a0[2] *
        // a1[2].
        std::string s;
        for (int i = 0; i < e->args[0]->type.cols; ++i)
            s += (i ? " + " : "") + ("a0[" + std::to_string(i) + "] * a1[") + std::to_string(i) + "]";
        return CallWithValues("kd_dot", e, s);
    }
    case I::All:
    case I::Any: {
        const Type& at = e->args[0]->type;
        if (at.Count() == 1) return "bool(" + a(0) + ")";
        // GLSL's all and any take only bool vectors, so a vector of another base is converted to
        // bool first.
        Type bt = at.WithBase(Base::Bool);
        return std::string(in == I::All ? "all" : "any") + "(" + Convert(a(0), at, bt) + ")";
    }
    case I::Mul: {
        if (e->field == 0) return "(" + a(0) + " * " + a(1) + ")";
        if (e->field == 1) return "dot(" + a(0) + ", " + a(1) + ")";
        const Type& x = e->args[0]->type;
        const Type& y = e->args[1]->type;
        if (Degenerate(x) || Degenerate(y)) {
            // Kept as vectors: a product with a one-long side scales, one with
            // a one-long result is a dot product.
            if (e->field == 4) {
                // The helper name holds both shapes, for example kd_mul_1x3_3x2, so each pair of
                // shapes gets its own helper.
                std::string name = "kd_mul_" + std::to_string(x.rows) + "x" + std::to_string(x.cols) + "_" +
                                   std::to_string(y.rows) + "x" + std::to_string(y.cols);
                Helper(name, MatrixProductHelper(name, TypeText(t), t, TypeText(x), x, TypeText(y), y));
                return name + "(" + a(0) + ", " + a(1) + ")";
            }
            if (t.Count() == 1) return "dot(" + a(0) + ", " + a(1) + ")";
            return "(" + a(0) + " * " + a(1) + ")";
        }
        // Both matrices are stored transposed, so GLSL's y * x yields the transpose of the HLSL
        // product x * y, which is exactly the product's stored form.
        return "(" + a(1) + " * " + a(0) + ")";
    }
    case I::Transpose:
        if (Degenerate(e->args[0]->type)) return a(0);
        return "transpose(" + a(0) + ")";
    case I::Clip: {
        const Type& at = e->args[0]->type;
        // The key holds the argument type, so each argument type adds its own kd_clip overload.
        std::string key = "kd_clip:" + TypeText(at);
        std::string test = at.Count() == 1 ? "x < 0.0" : "any(lessThan(x, " + TypeText(at) + "(0.0)))";
        Helper(key, "void kd_clip(" + TypeText(at) + " x) { if (" + test + ") discard; }\n");
        return "kd_clip(" + a(0) + ")";
    }
    case I::Lit:
        // Returns (1, max(n_l, 0), specular, 1), where the specular term is 0 when either dot
        // product is negative.
        Helper("kd_lit",
               "vec4 kd_lit(float n_l, float n_h, float m) { return vec4(1.0, max(n_l, 0.0), "
               "(n_l < 0.0 || n_h < 0.0) ? 0.0 : pow(n_h, m), 1.0); }\n");
        return "kd_lit(" + Args(e) + ")";
    case I::IsFinite:
        return ComponentWise("kd_isfinite", t, {e->args[0]->type}, "!isinf(a) && !isnan(a)") + "(" + a(0) +
               ")";
    case I::AsFloat: {
        Base from = e->args[0]->type.base;
        return from == Base::Float
                   ? a(0)
                   : (from == Base::Int ? "intBitsToFloat(" : "uintBitsToFloat(") + a(0) + ")";
    }
    case I::AsInt:
    case I::AsUint: {
        Base from = e->args[0]->type.base;
        // From float the bits are reinterpreted; between int and uint the value goes through
        // Convert.
        if (from == Base::Float)
            return (in == I::AsInt ? "floatBitsToInt(" : "floatBitsToUint(") + a(0) + ")";
        return Convert(a(0), e->args[0]->type, t);
    }
    case I::Sincos: {
        // Outputs of another base take the values converted.
        const Type &xt = e->args[0]->type, &st = e->args[1]->type, &ct = e->args[2]->type;
        // The helper key names all three types, so differing output types get separate overloads,
        // each converting sin and cos to its own output type.
        Helper("kd_sincos:" + TypeText(xt) + "," + TypeText(st) + "," + TypeText(ct),
               "void kd_sincos(" + TypeText(xt) + " x, out " + TypeText(st) + " s, out " + TypeText(ct) +
                   " c) { s = " + Convert("sin(x)", xt, st) + "; c = " + Convert("cos(x)", xt, ct) + "; }\n");
        return "kd_sincos(" + Args(e) + ")";
    }
    default: break;
    }
    Fail(e->loc, "'" + std::string(info.name) + "' is not supported");
    return "0";
}

// texND and its forms (texture_lookup.cpp).
std::string Writer::EmitTextureLookup(const Expr* e) {
    const IntrinsicInfo& info = IntrinsicOf(e->intrinsic);
    // A sampler of no declared kind takes the kind of the lookups that use
    // it (function bodies are written before the globals are declared).
    if (e->args[0]->kind == ExprKind::Name && e->args[0]->var) samplerUse_[e->args[0]->var] = info.dimension;
    std::vector<std::string> args;
    for (const Expr* x : e->args) args.push_back(Emit(x));
    TextureLookupText text = WriteTextureLookup(info.dimension, info.form, args);
    if (!text.helperName.empty()) Helper(text.helperName, text.helperCode);
    return text.call;
}

}  // namespace hlsl::writer
