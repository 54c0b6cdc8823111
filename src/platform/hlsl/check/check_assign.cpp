// Assignments and their targets. Besides plain l-values, shader models 2
// and 3 take a cast on the left of '=': `(float2) v = x` assigns the first
// two components of v, `(int4) v = x` converts x to int4 and stores it in
// the float4 v, `(float2x3) m = x` assigns the upper-left corner of m. Only
// the outermost cast's base type converts the value.
#include "checker.h"
#include "checker_helpers.h"

namespace hlsl {

namespace {

// Whether the target of an assignment is a cast, or a swizzle of one.
bool HasCast(const Expr* e) {
    for (; e; e = e->args.empty() ? nullptr : e->args[0]) {
        if (e->kind == ExprKind::Cast) return true;
        if (e->kind != ExprKind::Member) return false;
    }
    return false;
}

// Several elements of a matrix: written through a helper, never by an
// operator that reads them too.
bool MatrixParts(const Expr* e) {
    return e->kind == ExprKind::Member && e->args[0]->type.shape == Shape::Matrix && e->swizzle.size() > 1;
}

bool ReadsUniform(const Expr* e) {
    if (e->kind == ExprKind::Name && e->var && e->var->storage == Storage::Global && !e->var->isStatic)
        return true;
    for (const Expr* a : e->args)
        if (ReadsUniform(a)) return true;
    return false;
}

// A component of a vector or matrix (not an array element) chosen by a
// value that reads a uniform: shader models 2 and 3 cannot address the
// components of a register, and no unrolling makes such an index constant.
const Expr* UniformComponentIndex(const Expr* e) {
    for (; e && (e->kind == ExprKind::Member || e->kind == ExprKind::Index); e = e->args[0])
        if (e->kind == ExprKind::Index && e->args[0]->type.IsNumeric() && ReadsUniform(e->args[1]))
            return e->args[1];
    return nullptr;
}

}  // namespace

Expr* Checker::CheckAssign(Expr* e) {
    Expr*& a = e->args[0];
    Expr*& b = e->args[1];
    if (HasCast(a)) return CheckCastAssign(e);
    a = CheckExpr(a);
    b = CheckExpr(b);
    if (a->type.IsError() || b->type.IsError()) return Fail(e);
    if (!a->lvalue) {
        Error(StartLoc(a), code::ConstLValue, Quote(Spelling(e->op)) + ": l-value specifies const object");
        return Fail(e);
    }
    if (const Expr* index = UniformComponentIndex(a)) {
        Error(StartLoc(index), code::NotAddressable,
              "array reference cannot be used as an l-value; not natively addressable");
        return Fail(e);
    }
    if (e->op != Op::Assign && MatrixParts(a)) {
        Error(e->loc, code::NotSupported,
              Quote(Spelling(e->op)) + " on several elements of a matrix is not supported");
        return Fail(e);
    }
    if (e->op != Op::Assign) {
        Op op = Info(e->op).binary;
        Type t = Common(a->type, b->type, e->loc, Spelling(e->op), true);
        if (t.IsError()) return Fail(e);
        if ((KindOf(op) == OpKind::Bitwise && (t.base == Base::Float)) || a->type.base == Base::Bool) {
            Error(e->loc, code::CannotConvert,
                  Quote(Spelling(e->op)) + ": no operator for '" + TypeName(a->type) + "'");
            return Fail(e);
        }
        if (a->type.shape == Shape::Matrix && (a->type.base != Base::Float || op == Op::Mod)) {
            Error(e->loc, code::NotSupported, Quote(Spelling(e->op)) + " on matrices is not supported");
            return Fail(e);
        }
        // a op= b is a = (type of a)(a op b): the operation runs in the
        // common base (int += float adds in float), in the shape of a.
        Base opBase = KindOf(op) == OpKind::Bitwise && t.base == Base::Bool ? Base::Int : t.base;
        b = Coerce(b, a->type.WithBase(opBase));
        e->type = a->type;
        return e;
    }
    b = Coerce(b, a->type);
    e->type = a->type;
    return e;
}

// The part of the l-value `target` that a cast to `view` names: all of it
// when both have as many components, else its first components (a vector)
// or its upper-left corner (a matrix), as a swizzle. Null when the view
// does not fit in the target.
Expr* Checker::CastView(Expr* target, const Type& view, Loc at) {
    const Type& t = target->type;
    if (!t.IsNumeric() || !view.IsNumeric()) return nullptr;
    if (view.Count() == t.Count()) return target;
    if (view.Count() > t.Count()) return nullptr;
    Expr* m = m_.NewExpr(ExprKind::Member, at);
    m->args = {target};
    m->lvalue = target->lvalue;
    if (t.shape == Shape::Matrix) {
        int rows = view.shape == Shape::Matrix ? view.rows : 1,
            cols = view.shape == Shape::Matrix ? view.cols : view.Count();
        if (rows > t.rows || cols > t.cols) return nullptr;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) m->swizzle.push_back(r * 4 + c);
        m->type = rows > 1 && cols > 1 ? Type::Matrix(t.base, rows, cols) : Type::Vector(t.base, rows * cols);
    } else {
        for (int i = 0; i < view.Count(); ++i) m->swizzle.push_back(i);
        m->type = Type::Vector(t.base, view.Count());
    }
    if (m->type.Count() == 1) m->type = Type::Scalar(t.base);
    // A view of a swizzle is a shorter swizzle of the same value.
    if (target->kind == ExprKind::Member && !target->swizzle.empty()) {
        for (int& k : m->swizzle)
            k = target->swizzle[static_cast<size_t>(t.shape == Shape::Matrix ? k / 4 * t.cols + k % 4 : k)];
        m->args = {target->args[0]};
    }
    return m;
}

// The l-value that a target with casts names, checked; `ok` false after an
// error.
Expr* Checker::CastTarget(Expr* e, bool& ok) {
    if (e->kind == ExprKind::Cast) {
        Expr* inner = CastTarget(e->args[0], ok);
        if (!ok) return inner;
        Expr* view = CastView(inner, e->type, e->loc);
        if (!view) {
            Error(e->loc, code::CannotConvert,
                  "cannot assign through a cast from '" + TypeName(inner->type) + "' to '" +
                      TypeName(e->type) + "'");
            ok = false;
            return inner;
        }
        return view;
    }
    if (e->kind == ExprKind::Member && HasCast(e->args[0])) {
        Expr* inner = CastTarget(e->args[0], ok);
        if (!ok) return inner;
        e->args[0] = inner;
        e = ResolveMember(e);
        if (e->type.IsError()) {
            ok = false;
            return e;
        }
        // A swizzle of a vector swizzle is one swizzle of the vector.
        if (inner->kind == ExprKind::Member && !inner->swizzle.empty() &&
            inner->args[0]->type.shape != Shape::Matrix) {
            for (int& k : e->swizzle) k = inner->swizzle[static_cast<size_t>(k)];
            e->args[0] = inner->args[0];
        }
        return e;
    }
    e = CheckExpr(e);
    ok = !e->type.IsError();
    return e;
}

Expr* Checker::CheckCastAssign(Expr* e) {
    Expr*& a = e->args[0];
    Expr*& b = e->args[1];
    const Expr* outer = a;
    while (outer->kind != ExprKind::Cast) outer = outer->args[0];
    Base base = outer->type.base;
    const Expr* top = a;
    bool ok = true;
    a = CastTarget(a, ok);
    b = CheckExpr(b);
    if (!ok || b->type.IsError()) return Fail(e);
    if (!a->lvalue) {
        Error(StartLoc(a), code::ConstLValue, Quote(Spelling(e->op)) + ": l-value specifies const object");
        return Fail(e);
    }
    if (e->op != Op::Assign || a->type.base == Base::Struct || a->type.IsArray()) {
        Error(e->loc, code::NotSupported, "this assignment through a cast is not supported");
        return Fail(e);
    }
    // The value takes the outermost cast's type (or, under a swizzle, the
    // swizzle's shape in that cast's base), then the target's own.
    Type want = top->kind == ExprKind::Cast ? top->type : a->type.WithBase(base);
    b = Coerce(Coerce(b, want), a->type, true);
    e->type = a->type;
    return e;
}

// A copy of the casts and swizzles on the way to the l-value of a target
// with casts (the l-value itself is shared); other expressions as they are.
Expr* Checker::CopyCastTarget(Expr* e) {
    if (!HasCast(e)) return e;
    Expr* copy = m_.NewExpr(e->kind, e->loc);
    *copy = *e;
    copy->args[0] = CopyCastTarget(e->args[0]);
    return copy;
}

// The argument of an output (or in-out) parameter: a writable l-value of
// the parameter's type, or one of another type with as many components
// (the value converts on the way in and out, as an assignment would), or a
// cast of one (assigned as through a cast on the left of '='). A converted
// argument is a chain of Convert nodes marked as l-values: parameter type,
// the cast's type when there is one, then the target.
Expr* Checker::OutArgument(Expr* written, Expr* checked, const Var& param) {
    Expr* target = checked;
    Type via = checked->type;
    if (HasCast(written)) {
        const Expr* outer = written;
        while (outer->kind != ExprKind::Cast) outer = outer->args[0];
        bool ok = true;
        target = CastTarget(written, ok);
        if (!ok) return Fail(target);
        via = written->kind == ExprKind::Cast ? written->type : target->type.WithBase(outer->type.base);
    }
    if (!target->lvalue) {
        Error(StartLoc(target), code::ConstLValue,
              "'" + param.name + "': output parameter needs a writable argument");
        return Fail(target);
    }
    const Type& t = target->type;
    if (SameType(t, param.type) && via.base == t.base) return target;
    if (!t.IsNumeric() || !param.type.IsNumeric() || !via.IsNumeric() || via.Count() != param.type.Count() ||
        (t.shape == Shape::Matrix && t.base != Base::Float)) {
        Error(
            checked->loc, code::CannotConvert,
            "cannot convert output parameter from '" + TypeName(param.type) + "' to '" + TypeName(via) + "'");
        return Fail(target);
    }
    auto link = [&](Expr* from, const Type& type) {
        Expr* c = m_.NewExpr(ExprKind::Convert, from->loc);
        c->args = {from};
        c->type = type;
        c->lvalue = true;
        return c;
    };
    Expr* chain = SameType(via, t) ? target : link(target, via);
    return link(chain, param.type);
}

}  // namespace hlsl
