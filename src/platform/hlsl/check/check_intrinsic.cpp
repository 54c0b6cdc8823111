// The checker's typing of intrinsic calls, by the rule of each one's table row.
#include "checker.h"

#include <algorithm>

#include "checker_helpers.h"
#include "intrinsics.h"

namespace hlsl {

Expr* Checker::CheckIntrinsic(Expr* e) {
    using I = Intrinsic;
    int id = FindIntrinsic(e->name);
    e->intrinsic = id;
    const IntrinsicInfo& info = IntrinsicOf(id);
    I in = info.id;
    std::vector<Expr*>& a = e->args;
    size_t n = a.size();
    auto noMatch = [&]() {
        Error(e->loc, code::NoMatchingFunction,
              Quote(e->name) + ": no matching " + std::to_string(n) + " parameter intrinsic function");
        return Fail(e);
    };
    auto numeric = [&]() {
        for (Expr* x : a)
            if (!x->type.IsNumeric()) return false;
        return true;
    };
    // Element-wise: common type of all arguments, optionally forced to float.
    auto shapeIn = [&](Shape shape) {
        for (Expr* x : a)
            if (x->type.shape == shape) return true;
        return false;
    };
    auto elementwise = [&](size_t count, bool toFloat, bool matrices) -> Expr* {
        // Intrinsics without a matrix form take no matrix, not even a float1x1.
        if (n != count || !numeric() || (!matrices && shapeIn(Shape::Matrix))) return noMatch();
        // With a matrix, the others are matrices or true scalars: even a
        // one-component vector does not stretch to a matrix.
        if (shapeIn(Shape::Matrix) && shapeIn(Shape::Vector)) return noMatch();
        Type t = a[0]->type;
        if (t.IsScalarLike()) t = Type::Scalar(t.base);
        for (size_t i = 1; i < n; ++i) {
            t = Common(t, a[i]->type, e->loc, e->name.c_str());
            if (t.IsError()) return Fail(e);
        }
        if (toFloat || t.base == Base::Bool) t.base = toFloat ? Base::Float : Base::Int;
        if (t.shape == Shape::Matrix && !matrices) return noMatch();
        for (Expr*& x : a) x = Coerce(x, t);
        e->type = t;
        return e;
    };
    // Every argument converted to `arg`; the result is `result`.
    auto fixedShape = [&](size_t count, const Type& arg, const Type& result) -> Expr* {
        if (n != count || !numeric() || shapeIn(Shape::Matrix)) return noMatch();
        for (Expr*& x : a) x = Coerce(x, arg);
        e->type = result;
        return e;
    };
    auto floatVector = [&](Expr*& x) {
        Type t = x->type;
        if (t.shape == Shape::Matrix) return false;
        x = Coerce(x, t.WithBase(Base::Float));
        return true;
    };

    switch (info.rule) {
    case IntrinsicRule::FloatWise: return elementwise(info.arity, true, true);
    case IntrinsicRule::VectorWise: return elementwise(info.arity, true, false);
    case IntrinsicRule::NumericWise: return elementwise(info.arity, false, true);
    case IntrinsicRule::Texture: return CheckTextureLookup(e);
    case IntrinsicRule::Special: break;
    }
    switch (in) {
    case I::Sign:
        if (!elementwise(1, false, true)->type.IsError()) e->type.base = Base::Int;
        return e;
    case I::Dot:
    case I::Distance:
        if (elementwise(2, in == I::Distance, false)->type.IsError()) return e;
        e->type = Type::Scalar(e->type.base);
        return e;
    case I::Length:
        if (n != 1 || !numeric() || !floatVector(a[0])) return noMatch();
        e->type = Type::Scalar(Base::Float);
        return e;
    case I::All:
    case I::Any:
        if (n != 1 || !numeric()) return noMatch();
        e->type = Type::Scalar(Base::Bool);
        return e;
    case I::Cross: return fixedShape(2, Type::Vector(Base::Float, 3), Type::Vector(Base::Float, 3));
    case I::D3DColorToUbyte4: return fixedShape(1, Type::Vector(Base::Float, 4), Type::Vector(Base::Int, 4));
    case I::Dst:
        // Four-component vectors or scalars; no float1, no matrix of four.
        for (Expr* x : a)
            if (x->type.shape == Shape::Matrix || (x->type.shape == Shape::Vector && x->type.cols != 4))
                return noMatch();
        return fixedShape(2, Type::Vector(Base::Float, 4), Type::Vector(Base::Float, 4));
    case I::Lit:
        if (n != 3 || !numeric() || !a[0]->type.IsScalarLike() || !a[1]->type.IsScalarLike() ||
            !a[2]->type.IsScalarLike())
            return noMatch();
        for (Expr*& x : a) x = Coerce(x, Type::Scalar(Base::Float));
        e->type = Type::Vector(Base::Float, 4);
        return e;
    case I::Noise:
        Error(e->loc, code::NoiseNotSupported,
              "'noise': cannot map expression to pixel shader instruction set");
        return Fail(e);
    case I::Clip:
        if (n != 1 || !numeric() || !floatVector(a[0])) return noMatch();
        e->type = Type::Scalar(Base::Void);
        return e;
    case I::Transpose:
        // A scalar is its own transpose; a vector is not a matrix.
        if (n == 1 && numeric() && a[0]->type.shape == Shape::Scalar) return a[0];
        if (n != 1 || !numeric() || a[0]->type.shape != Shape::Matrix) return noMatch();
        a[0] = Coerce(a[0], a[0]->type.WithBase(Base::Float));
        e->type = Type::Matrix(Base::Float, a[0]->type.cols, a[0]->type.rows);
        return e;
    case I::Mul: return CheckMul(e);
    case I::IsNan:
    case I::IsInf:
    case I::IsFinite:
        if (!elementwise(1, true, false)->type.IsError()) e->type.base = Base::Bool;
        return e;
    case I::Determinant: {
        // A scalar is its own determinant; a matrix that is not square
        // gives that of its largest upper-left square.
        if (n != 1 || !numeric() || a[0]->type.shape == Shape::Vector) return noMatch();
        int k = std::min(a[0]->type.rows, a[0]->type.cols);
        if (k == 1) return Coerce(a[0], Type::Scalar(Base::Float), true);
        a[0] = Coerce(a[0], Type::Matrix(Base::Float, k, k), true);
        e->type = Type::Scalar(Base::Float);
        return e;
    }
    case I::AsFloat:
    case I::AsInt:
    case I::AsUint: {
        if (n != 1 || !numeric() || a[0]->type.shape == Shape::Matrix || a[0]->type.base == Base::Bool)
            return noMatch();
        Type t = a[0]->type.IsScalarLike() ? Type::Scalar(a[0]->type.base) : a[0]->type;
        a[0] = Coerce(a[0], t);
        e->type = t.WithBase(in == I::AsFloat ? Base::Float : in == I::AsInt ? Base::Int : Base::Uint);
        return e;
    }
    case I::Refract: {
        if (n != 3 || !numeric() || shapeIn(Shape::Matrix)) return noMatch();
        Type t = Common(a[0]->type, a[1]->type, e->loc, "refract");
        if (t.IsError() || t.shape == Shape::Matrix) return noMatch();
        t.base = Base::Float;
        a[0] = Coerce(a[0], t);
        a[1] = Coerce(a[1], t);
        a[2] = Coerce(a[2], Type::Scalar(Base::Float));
        e->type = t;
        return e;
    }
    case I::Sincos:
    case I::Modf: {
        size_t outs = in == I::Sincos ? 2 : 1;
        if (n != outs + 1 || !numeric() || a[0]->type.shape == Shape::Matrix) return noMatch();
        Type t = a[0]->type.IsScalarLike() ? Type::Scalar(Base::Float) : a[0]->type.WithBase(Base::Float);
        a[0] = Coerce(a[0], t);
        for (size_t i = 1; i < n; ++i) {
            if (!a[i]->lvalue) {
                Error(StartLoc(a[i]), code::ConstLValue,
                      Quote(e->name) + ": output argument must be writable");
                return Fail(e);
            }
            // sincos stores into outputs of any numeric base (converted);
            // modf's whole part has the argument's type.
            bool sameBase = a[i]->type.base == t.base || (in == I::Sincos && a[i]->type.IsNumeric());
            if (!(SameType(a[i]->type.WithBase(t.base), t) ||
                  (a[i]->type.IsScalarLike() && t.IsScalarLike())) ||
                !sameBase || a[i]->type.shape == Shape::Matrix)
                return noMatch();
        }
        e->type = in == I::Sincos ? Type::Scalar(Base::Void) : t;
        return e;
    }
    default: break;
    }
    return noMatch();
}

// mul(x, y): scalar times anything, vector dot vector, row vector times
// matrix, matrix times column vector, matrix product. The inner sizes may
// differ: the longer side is truncated, with X3206.
Expr* Checker::CheckMul(Expr* e) {
    std::vector<Expr*>& a = e->args;
    if (a.size() != 2 || !a[0]->type.IsNumeric() || !a[1]->type.IsNumeric()) {
        Error(e->loc, code::NoMatchingFunction,
              "'mul': no matching " + std::to_string(a.size()) + " parameter intrinsic function");
        return Fail(e);
    }
    Type x = a[0]->type, y = a[1]->type;
    // float1 and float1x1 are a vector and a matrix here, not scalars.
    if (x.shape == Shape::Scalar || y.shape == Shape::Scalar) {
        e->field = 0;  // scalar times anything
        Type t = (x.IsScalarLike() ? y : x).WithBase(Base::Float);
        if (t.IsScalarLike()) t = Type::Scalar(Base::Float);
        a[0] = Coerce(a[0], x.IsScalarLike() ? Type::Scalar(Base::Float) : t);
        a[1] = Coerce(a[1], y.IsScalarLike() ? Type::Scalar(Base::Float) : t);
        e->type = t;
    } else if (x.shape == Shape::Vector && y.shape == Shape::Vector) {
        e->field = 1;  // dot product
        int k = std::min(x.cols, y.cols);
        a[0] = Coerce(a[0], Type::Vector(Base::Float, k));
        a[1] = Coerce(a[1], Type::Vector(Base::Float, k));
        e->type = Type::Scalar(Base::Float);
    } else if (x.shape == Shape::Vector) {  // row vector times matrix
        e->field = 2;
        int k = std::min<int>(x.cols, y.rows);
        a[0] = Coerce(a[0], Type::Vector(Base::Float, k));
        a[1] = Coerce(a[1], Type::Matrix(Base::Float, k, y.cols));
        e->type = Type::Vector(Base::Float, y.cols);
    } else if (y.shape == Shape::Vector) {  // matrix times column vector
        e->field = 3;
        int k = std::min<int>(x.cols, y.cols);
        a[0] = Coerce(a[0], Type::Matrix(Base::Float, x.rows, k));
        a[1] = Coerce(a[1], Type::Vector(Base::Float, k));
        e->type = Type::Vector(Base::Float, x.rows);
    } else {
        e->field = 4;
        int k = std::min(x.cols, y.rows);
        a[0] = Coerce(a[0], Type::Matrix(Base::Float, x.rows, k));
        a[1] = Coerce(a[1], Type::Matrix(Base::Float, k, y.cols));
        e->type = Type::Matrix(Base::Float, x.rows, y.cols);
    }
    for (Expr* x2 : a)
        if (x2->type.IsError()) return Fail(e);
    return e;
}

// texND(s, coord), the bias/lod/proj forms with a float4 coordinate, and
// the grad form (also texND with four arguments). The sampler must be of the
// lookup's kind or of no declared kind.
Expr* Checker::CheckTextureLookup(Expr* e) {
    const IntrinsicInfo* info = &IntrinsicOf(e->intrinsic);
    std::vector<Expr*>& a = e->args;
    size_t n = a.size();
    if (info->form == TextureForm::Plain && n == 4) {
        e->intrinsic += static_cast<int>(Intrinsic::Tex2DGrad) - static_cast<int>(Intrinsic::Tex2D);
        info = &IntrinsicOf(e->intrinsic);
    }
    bool ok = n == info->arity && a[0]->type.base == Base::Sampler && !a[0]->type.IsArray() &&
              (a[0]->type.dim == 0 || a[0]->type.dim == info->dimension);
    for (size_t i = 1; ok && i < n; ++i) ok = a[i]->type.IsNumeric() && a[i]->type.shape != Shape::Matrix;
    if (!ok) {
        Error(e->loc, code::NoMatchingFunction,
              Quote(e->name) + ": no matching " + std::to_string(n) + " parameter intrinsic function");
        return Fail(e);
    }
    if (const Var* v = a[0]->kind == ExprKind::Name ? a[0]->var : nullptr;
        v && v->storage == Storage::Global) {
        if (v->isStatic) {
            Error(a[0]->loc, code::CannotConvert, "'" + v->name + "': a static sampler cannot be sampled");
            return Fail(e);
        }
        // A sampler declared without a kind takes the kind of its lookups:
        // 2D (tex1D reads a 2D texture too), 3D or cube, one of them.
        int kind = info->dimension == 1 ? 2 : info->dimension;
        auto [use, first] = samplerKinds_.emplace(v, kind);
        if (v->type.dim == 0 && !first && use->second != kind) {
            Error(e->loc, code::NoMatchingFunction,
                  Quote(e->name) + ": sampler '" + v->name + "' is already read as another kind of texture");
            return Fail(e);
        }
    }
    int size = info->dimension == 4 ? 3 : info->dimension;
    bool four =
        info->form == TextureForm::Bias || info->form == TextureForm::Lod || info->form == TextureForm::Proj;
    a[1] = Coerce(
        a[1], size == 1 && !four ? Type::Scalar(Base::Float) : Type::Vector(Base::Float, four ? 4 : size));
    for (size_t i = 2; i < n; ++i)
        a[i] = Coerce(a[i], size == 1 ? Type::Scalar(Base::Float) : Type::Vector(Base::Float, size));
    e->type = Type::Vector(Base::Float, 4);
    return e;
}

}  // namespace hlsl
