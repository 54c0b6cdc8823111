/*
 * Type-checks the parsed module. Run walks the top-level items in order over a stack of scopes
 * whose first entry is the global scope, then adds the samplers made for texture methods, and then
 * checks recursion, the technique passes and, when there are no errors, divisions by zero.
 * Expressions are checked bottom up through CheckExpr, which dispatches on the node kind; each
 * check sets the node's type and l-value flag and replaces its operands with converted ones.
 * Coerce asks Classify which conversion applies and wraps the operand in a Convert node when it is
 * not exact, while Common picks the result type of binary operators and ?:. A failed check returns
 * Fail(e), and an empty Type{} marks an error, which callers pass upward without reporting it
 * again.
 */
#include "checker.h"

#include <algorithm>
#include <functional>

#include "checker_helpers.h"
#include "intrinsics.h"
#include "states.h"

namespace hlsl {

// Follows the leftmost operand of binary, assignment, member, index, postfix, conditional and
// comma nodes down to where the expression's text begins; for `a.x += b` it goes Assign, then
// Member, then Name, and gives a's location, so errors point at the start of the expression and
// not at its operator.
Loc StartLoc(const Expr* e) {
    while (!e->args.empty() &&
           (e->kind == ExprKind::Binary || e->kind == ExprKind::Assign || e->kind == ExprKind::Member ||
            e->kind == ExprKind::Index || e->kind == ExprKind::Postfix || e->kind == ExprKind::Conditional ||
            e->kind == ExprKind::Comma))
        e = e->args[0];
    return e->loc;
}

namespace {

// Orders the numeric bases for a common type: bool < int < uint < float, so int with uint gives
// uint and int with float gives float; any other base ranks -1 and loses to every numeric one.
int Rank(Base b) {
    switch (b) {
    case Base::Bool: return 0;
    case Base::Int: return 1;
    case Base::Uint: return 2;
    case Base::Float: return 3;
    default: return -1;
    }
}

bool IsComparison(Op op) {
    return KindOf(op) == OpKind::Comparison;
}
bool IsBitwise(Op op) {
    return KindOf(op) == OpKind::Bitwise;
}

// `.xyzw`/`.rgba` on a vector or scalar of `count` components.
bool VectorSwizzle(const std::string& s, int count, std::vector<int>& out) {
    // A swizzle has one to four letters, so an empty name or `.xyzwx` fails before any letter is
    // read.
    if (s.empty() || s.size() > 4) return false;
    static const std::string xyzw = "xyzw", rgba = "rgba";
    // The set is chosen by the first letter only, so mixing the sets fails: in "xg" the 'g' is not
    // found in "xyzw".
    const std::string* set = xyzw.find(s[0]) != std::string::npos ? &xyzw : &rgba;
    for (char c : s) {
        size_t i = set->find(c);
        // Letters past the value's size are refused: on a float2 "z" has index 2, which is not
        // below 2; a scalar counts as one component, so "x" and "xxxx" pass.
        if (i == std::string::npos || static_cast<int>(i) >= count) return false;
        out.push_back(static_cast<int>(i));
    }
    return true;
}

// `._m00_m01` (zero-based) or `._11_12` (one-based) on a rows x cols matrix.
bool MatrixSwizzle(const std::string& s, int rows, int cols, std::vector<int>& out) {
    size_t i = 0;
    int first = -1;  // the form of the first part; the others must match it
    while (i < s.size()) {
        if (s[i] != '_') return false;
        ++i;
        int base = 1;
        if (i < s.size() && s[i] == 'm') {
            base = 0;
            ++i;
        }
        if (first >= 0 && base != first) return false;
        first = base;
        if (i + 2 > s.size()) return false;
        // Two characters are read as digits; any non-digit falls outside the range test below, as
        // in "_1a", where 'a' - '0' - 1 is 48.
        int r = s[i] - '0' - base, c = s[i + 1] - '0' - base;
        if (r < 0 || r >= rows || c < 0 || c >= cols) return false;
        // Each element is stored as a flat index on a four-column layout whatever the matrix's
        // width: `_m12` and `_23` both give 1 * 4 + 2 = 6.
        out.push_back(r * 4 + c);
        i += 2;
    }
    // An empty name yields no parts and fails, and so do more than four parts, the most a vector
    // result can hold.
    return !out.empty() && out.size() <= 4;
}

// Used to refuse writes through a swizzle that names a component twice, such as `.xx`.
bool HasRepeats(const std::vector<int>& v) {
    for (size_t i = 0; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j)
            if (v[i] == v[j]) return true;
    return false;
}

// Whether one matrix fits in the other (the choice of ?: truncates only so).
bool FitsIn(const Type& a, const Type& b) {
    // For 2x2 and 3x3 one fits inside the other; for 2x3 and 3x2 neither does, and ?: refuses
    // them.
    return (a.rows <= b.rows && a.cols <= b.cols) || (b.rows <= a.rows && b.cols <= a.cols);
}

// A one-component matrix as a scalar, to be splatted.
bool OneByOne(const Type& t) {
    // A 1x1 matrix counts as a single value, so Common and ?: spread it like a scalar.
    return t.shape == Shape::Matrix && t.Count() == 1;
}

// A vector and a matrix combine component by component when the matrix
// has one row or one column (the shorter side is truncated), or when both
// have as many components; the result is a vector.
bool VectorLikeWith(const Type& a, const Type& b) {
    // Examples: float3 with float1x4 has one row and gives a vector of min(3, 4) = 3; float4 with
    // float2x2 has equal counts and gives float4; float3 with float2x2 is refused.
    const Type& m = a.shape == Shape::Matrix ? a : b;
    const Type& v = a.shape == Shape::Matrix ? b : a;
    // A 1x1 matrix is left to the one-component rule in Common, which spreads it instead.
    if (m.shape != Shape::Matrix || v.shape != Shape::Vector || m.Count() == 1) return false;
    return m.rows == 1 || m.cols == 1 || m.Count() == v.Count();
}

}  // namespace

// ---- conversions ------------------------------------------------------

Checker::Conv Checker::Classify(const Type& from, const Type& to) const {
    // An operand that already failed classifies as exact, so no second diagnostic is made for it.
    if (from.IsError() || to.IsError()) return Conv::Exact;
    // Arrays convert only to an identical array type, never by component.
    if (from.IsArray() || to.IsArray()) return SameType(from, to) ? Conv::Exact : Conv::Impossible;
    if (from.base == Base::Struct || to.base == Base::Struct)
        return from.structDef == to.structDef && from.base == to.base ? Conv::Exact : Conv::Impossible;
    if (!from.IsNumeric() || !to.IsNumeric()) return from.base == to.base ? Conv::Exact : Conv::Impossible;
    bool sameBase = from.base == to.base;
    // A one-component source needs only a promotion to reach another one-component type with a
    // different base or shape, and is spread (Splat) into anything larger.
    if (from.IsOneComponent()) {
        if (to.IsOneComponent()) return sameBase && from.shape == to.shape ? Conv::Exact : Conv::Promote;
        return Conv::Splat;
    }
    // A matrix and a vector of as many components convert row by row.
    if (from.shape != to.shape && !to.IsScalarLike() && from.Count() == to.Count()) return Conv::Promote;
    if (from.shape == Shape::Vector) {
        if (to.IsScalarLike()) return Conv::Truncate;
        // A vector truncates into a shorter one-row matrix, not a column.
        if (to.shape == Shape::Matrix)
            return to.rows == 1 && to.cols < from.cols ? Conv::Truncate : Conv::Impossible;
        if (to.cols == from.cols) return sameBase ? Conv::Exact : Conv::Promote;
        // float4 to float3 truncates; float2 to float3 is impossible.
        return to.cols < from.cols ? Conv::Truncate : Conv::Impossible;
    }
    // matrix
    if (to.IsScalarLike()) return Conv::Truncate;
    // A one-row or one-column matrix truncates into a shorter vector.
    if (to.shape == Shape::Vector)
        return (from.rows == 1 || from.cols == 1) && to.cols < from.Count() ? Conv::Truncate
                                                                            : Conv::Impossible;
    if (to.shape != Shape::Matrix) return Conv::Impossible;
    if (to.rows == from.rows && to.cols == from.cols) return sameBase ? Conv::Exact : Conv::Promote;
    // float4x4 to float3x3 truncates; float2x3 to float3x2 is impossible because the rows would
    // grow.
    return to.rows <= from.rows && to.cols <= from.cols ? Conv::Truncate : Conv::Impossible;
}

Expr* Checker::Wrap(Expr* e, const Type& to) {
    // The Convert node carries the target type; CheckExpr returns Convert nodes as they are, so a
    // wrapped operand is not checked again.
    Expr* c = m_.NewExpr(ExprKind::Convert, e->loc);
    c->args = {e};
    c->type = to;
    return c;
}

Expr* Checker::Coerce(Expr* e, const Type& to, bool explicitCast) {
    if (e->type.IsError() || to.IsError()) return e;
    Conv c = Classify(e->type, to);
    // Only implicit conversions try AggregateConvert, and only once Classify has found no direct
    // conversion.
    if (c == Conv::Impossible && !explicitCast)
        if (Expr* built = AggregateConvert(e, to)) return built;
    if (c == Conv::Impossible) {
        Error(e->loc, code::CannotConvert,
              "cannot " + std::string(explicitCast ? "convert" : "implicitly convert") + " from '" +
                  TypeName(e->type) + "' to '" + TypeName(to) + "'");
        return Fail(e);
    }
    // Truncation warns only when implicit; an explicit cast truncates silently.
    if (c == Conv::Truncate && !explicitCast)
        diag_.Warning(e->loc, code::Truncation, "implicit truncation of vector type");
    // An exact match returns the node itself, so no Convert node is added.
    if (c == Conv::Exact) return e;
    return Wrap(e, to);
}

Type Checker::Common(const Type& a, const Type& b, Loc at, const char* op, bool vectorWithMatrix) {
    if (a.IsError() || b.IsError()) return Type{};
    if (!a.IsNumeric() || !b.IsNumeric()) {
        Error(at, code::CannotConvert,
              Quote(op) + ": no operator for '" + TypeName(a) + "' and '" + TypeName(b) + "'");
        return Type{};
    }
    // The higher-ranked base wins; on a tie a's base is used, which is the same base anyway.
    Base base = Rank(a.base) >= Rank(b.base) ? a.base : b.base;
    Type t;
    // If either side has one component, the other side's type is taken; when both do, a plain
    // scalar `a` is kept, so float + float1 and float1 + float both give float.
    if (a.IsOneComponent() && (b.IsOneComponent() ? a.shape != Shape::Scalar : true))
        t = b;
    else if (b.IsOneComponent())
        t = a;
    else if (a.shape == Shape::Vector && b.shape == Shape::Vector)
        t = Type::Vector(base, std::min(a.cols, b.cols));
    else if (a.shape == Shape::Matrix && b.shape == Shape::Matrix)
        t = Type::Matrix(base, std::min(a.rows, b.rows), std::min(a.cols, b.cols));
    else if (vectorWithMatrix && VectorLikeWith(a, b))
        t = Type::Vector(base, std::min(a.Count(), b.Count()));
    else {
        Error(at, code::CannotConvert,
              Quote(op) + ": cannot combine '" + TypeName(a) + "' and '" + TypeName(b) + "'");
        return Type{};
    }
    // The shape chosen above keeps its size, but its base is replaced by the winning base.
    t.base = base;
    return t;
}

// ---- expressions ------------------------------------------------------

Var* Checker::FindGlobal(const std::string& name) const {
    // Before Run opens the global scope there is nothing to find.
    if (scopes_.empty()) return nullptr;
    auto it = scopes_[0].find(name);
    return it == scopes_[0].end() ? nullptr : it->second;
}

Expr* Checker::CheckExpr(Expr* e) {
    switch (e->kind) {
    case ExprKind::Error: return Fail(e);
    case ExprKind::IntLit:
    case ExprKind::FloatLit:
    case ExprKind::BoolLit:
    // Literals are returned as they are, with no further check.
    case ExprKind::StringLit: return e;
    case ExprKind::Name: return CheckName(e);
    case ExprKind::Unary:
    case ExprKind::Postfix: return CheckUnary(e);
    case ExprKind::Binary: return CheckBinary(e);
    case ExprKind::Assign: return CheckAssign(e);
    case ExprKind::Conditional: return CheckConditional(e);
    case ExprKind::Call: return CheckCall(e);
    case ExprKind::Construct: return CheckConstruct(e);
    case ExprKind::Cast: return CheckCast(e);
    case ExprKind::Member: return CheckMember(e);
    case ExprKind::Index: return CheckIndex(e);
    case ExprKind::Convert: return e;
    case ExprKind::Comma:
        // Both sides are checked, and the comma's value and type are the right side's.
        e->args[0] = CheckExpr(e->args[0]);
        e->args[1] = CheckExpr(e->args[1]);
        e->type = e->args[1]->type;
        return e;
    case ExprKind::InitList:
        Error(e->loc, code::Syntax, "syntax error: unexpected initializer list");
        return Fail(e);
    }
    return Fail(e);
}

Expr* Checker::CheckName(Expr* e) {
    Var* v = nullptr;
    // Scopes are searched from the innermost outward, and the search stops at the first match, so
    // locals hide globals.
    for (size_t i = scopes_.size(); i-- > 0 && !v;) {
        auto it = scopes_[i].find(e->name);
        if (it != scopes_[i].end()) v = it->second;
    }
    uint32_t constant = 0;
    // A Direct3D state constant name is taken only outside functions and only when no variable of
    // that name exists.
    if (!v && !current_ && D3DStateConstant(e->name, constant)) {
        // dword _SrcBlend = D3DBLEND_INVSRCALPHA;
        e->kind = ExprKind::IntLit;
        e->intValue = constant;
        e->number = constant;
        e->type = Type::Scalar(Base::Int);
        return e;
    }
    if (!v) {
        Error(e->loc, code::Undeclared, "undeclared identifier '" + e->name + "'");
        return Fail(e);
    }
    e->var = v;
    e->type = v->type;
    v->used = true;
    if (v->storage == Storage::Global) {
        // A global is assignable only when it is static and not const; uniform globals are
        // read-only.
        e->lvalue = v->isStatic && !v->isConst;
        // Each global is recorded once per function, in the order it is first read; the
        // texture-method check trims this list back so that the texture and sampler names it
        // checks do not stay in it.
        if (current_ && std::find(current_->globalsUsed.begin(), current_->globalsUsed.end(), v) ==
                            current_->globalsUsed.end())
            current_->globalsUsed.push_back(v);
    } else {
        e->lvalue = !v->isConst;
    }
    return e;
}

Expr* Checker::CheckUnary(Expr* e) {
    Expr*& a = e->args[0];
    a = CheckExpr(a);
    if (a->type.IsError()) return Fail(e);
    Op op = e->op;
    if (!a->type.IsNumeric()) {
        Error(e->loc, code::CannotConvert,
              Quote(Spelling(op)) + ": no operator for '" + TypeName(a->type) + "'");
        return Fail(e);
    }
    if (op == Op::Not) {
        // `!` converts its operand to bool of the same shape, so `!float3` gives bool3.
        a = Coerce(a, a->type.WithBase(Base::Bool));
        e->type = a->type;
    } else if (op == Op::BitNot) {
        if (a->type.base == Base::Float) {
            Error(e->loc, code::CannotConvert, "'~': int or unsigned int type required");
            return Fail(e);
        }
        // `~` accepts int and uint; a bool operand becomes int first.
        if (a->type.base == Base::Bool) a = Coerce(a, a->type.WithBase(Base::Int));
        e->type = a->type;
    } else if (op == Op::Increment || op == Op::Decrement) {
        // ++ and -- need a writable operand, and the error points at the operand's start.
        if (!a->lvalue) {
            Error(StartLoc(a), code::ConstLValue, Quote(Spelling(op)) + ": l-value specifies const object");
            return Fail(e);
        }
        if (a->type.base == Base::Bool) {
            Error(e->loc, code::CannotConvert, Quote(Spelling(op)) + ": no operator for 'bool'");
            return Fail(e);
        }
        e->type = a->type;
    } else {
        // Unary minus or plus on bool gives int, as arithmetic on bools does.
        if (a->type.base == Base::Bool) a = Coerce(a, a->type.WithBase(Base::Int));
        e->type = a->type;
    }
    // Checked on the result, so for instance `!` on a float matrix, which yields a bool matrix, is
    // refused here.
    if (e->type.shape == Shape::Matrix && e->type.base != Base::Float) {
        Error(e->loc, code::NotSupported, "non-float matrices are not supported");
        return Fail(e);
    }
    return e;
}

Expr* Checker::CheckBinary(Expr* e) {
    Expr*& a = e->args[0];
    Expr*& b = e->args[1];
    // Both operands are checked before either failure is looked at, so errors in both sides are
    // reported.
    a = CheckExpr(a);
    b = CheckExpr(b);
    Op op = e->op;
    // Vectors may combine with one-row, one-column or equal-sized matrices here.
    Type t = Common(a->type, b->type, e->loc, Spelling(op), true);
    if (t.IsError()) return Fail(e);
    if (KindOf(op) == OpKind::Logical) {
        // Logical operators keep the common shape with a bool base.
        t.base = Base::Bool;
    } else if (IsComparison(op)) {
        // operands in their common type, result bool of the same shape
    } else if (IsBitwise(op)) {
        if (t.base == Base::Float) {
            Error(e->loc, code::CannotConvert, Quote(Spelling(op)) + ": int or unsigned int type required");
            return Fail(e);
        }
        // Bitwise operators on bools work on ints: true | false has type int.
        if (t.base == Base::Bool) t.base = Base::Int;
    } else if (t.base == Base::Bool) {
        // Arithmetic on bools is done in int, so true + true is int.
        t.base = Base::Int;
    }
    // Matrices take only float arithmetic; comparisons and % on matrices are refused whatever
    // their base.
    if (t.shape == Shape::Matrix && (t.base != Base::Float || IsComparison(op) || op == Op::Mod)) {
        Error(e->loc, code::NotSupported,
              Quote(Spelling(op)) + " on '" + TypeName(t) + "' matrices is not supported");
        return Fail(e);
    }
    a = Coerce(a, t);
    b = Coerce(b, t);
    // Comparisons convert their operands to the common type but give bool of the same shape.
    e->type = IsComparison(op) ? t.WithBase(Base::Bool) : t;
    return e;
}

Expr* Checker::CheckConditional(Expr* e) {
    for (Expr*& a : e->args) a = CheckExpr(a);
    Expr*& c = e->args[0];
    Expr*& x = e->args[1];
    Expr*& y = e->args[2];
    if (c->type.IsError() || x->type.IsError() || y->type.IsError()) return Fail(e);
    if (!c->type.IsNumeric()) {
        Error(c->loc, code::CannotConvert, "cannot convert from '" + TypeName(c->type) + "' to 'bool'");
        return Fail(e);
    }
    // Non-numeric values are refused either way: different types get a mismatch error, and equal
    // ones an unsupported error.
    if (!x->type.IsNumeric() || !y->type.IsNumeric()) {
        if (!SameType(x->type, y->type) || !c->type.IsScalarLike()) {
            Error(e->loc, code::CannotConvert,
                  "'?:': cannot choose between '" + TypeName(x->type) + "' and '" + TypeName(y->type) + "'");
            return Fail(e);
        }
        Error(e->loc, code::NotSupported, "'?:' on '" + TypeName(x->type) + "' is not supported");
        return Fail(e);
    }
    // Two matrix values must nest, so float2x3 with float3x2 is refused before Common would shrink
    // them to float2x2.
    if (x->type.shape == Shape::Matrix && y->type.shape == Shape::Matrix && !FitsIn(x->type, y->type)) {
        Error(e->loc, code::CannotConvert,
              "'?:': cannot combine '" + TypeName(x->type) + "' and '" + TypeName(y->type) + "'");
        return Fail(e);
    }
    Type t = Common(x->type, y->type, e->loc, "?:", true);
    if (t.IsError()) return Fail(e);
    // The condition has the shape of the result, or one of the two is a
    // scalar (the other's shape wins), or a vector meets a one-row matrix
    // of as many components (the result keeps the values' shape).
    const Type& ct = c->type;
    Type shape = t;
    // One-component values with a wider condition take the condition's shape: `bool3 ? 1.0 : 0.0`
    // gives float3.
    if (t.Count() == 1 && ct.Count() != 1) {
        shape = ct.WithBase(t.base);
        if (OneByOne(t)) {
            // A 1x1 matrix value is made a scalar first so that it spreads to the condition's
            // shape.
            x = Coerce(x, Type::Scalar(t.base), true);
            y = Coerce(y, Type::Scalar(t.base), true);
        }
    } else if (ct.Count() != 1) {
        // Otherwise the condition must have the result's exact shape, or be a vector matching a
        // one-row matrix of as many components: a bool3 condition with float1x3 values gives
        // float1x3.
        bool same = ct.shape == t.shape && ct.rows == t.rows && ct.cols == t.cols;
        bool rowVector =
            ct.Count() == t.Count() && ct.shape != t.shape &&
            ((ct.shape == Shape::Matrix && ct.rows == 1) || (t.shape == Shape::Matrix && t.rows == 1));
        if (!same && !rowVector) {
            Error(e->loc, code::CannotConvert,
                  "'?:': cannot combine '" + TypeName(ct) + "' and '" + TypeName(t) + "'");
            return Fail(e);
        }
    }
    if (shape.shape == Shape::Matrix && shape.base != Base::Float) {
        Error(e->loc, code::NotSupported, "'?:' on non-float matrices is not supported");
        return Fail(e);
    }
    // A 1x1 matrix condition with a wider result becomes a scalar, so it spreads.
    if (OneByOne(ct) && shape.Count() != 1) c = Coerce(c, Type::Scalar(ct.base), true);
    // GLSL has no bool matrices: a matrix condition is tested against zero.
    c = Coerce(c,
               shape.WithBase(shape.shape == Shape::Matrix && shape.rows > 1 && shape.cols > 1 ? Base::Float
                                                                                               : Base::Bool));
    // Both values take the final shape, so a scalar value spreads to the condition's vector shape.
    x = Coerce(x, shape);
    y = Coerce(y, shape);
    e->type = shape;
    return e;
}

Expr* Checker::CheckConstruct(Expr* e) {
    Type t = e->type;
    // Every argument is checked before any failure is looked at.
    for (Expr*& a : e->args) a = CheckExpr(a);
    for (Expr* a : e->args)
        if (a->type.IsError()) return Fail(e);
    if (!t.IsNumeric()) {
        Error(e->loc, code::ConstructorArity, Quote(TypeName(t)) + " has no constructor");
        return Fail(e);
    }
    if (t.shape == Shape::Matrix && t.base != Base::Float) {
        Error(e->loc, code::NotSupported, "non-float matrices are not supported");
        return Fail(e);
    }
    // Arrays and structs give their components one by one.
    std::vector<Expr*> args;
    // Each array or struct argument is replaced by its scalar parts, so a struct of two float2
    // fields counts as four components.
    for (Expr* a : e->args) {
        if (a->type.IsArray() || a->type.base == Base::Struct)
            ScalarParts(a, args);
        else
            args.push_back(a);
    }
    e->args = args;
    int count = 0;
    for (Expr* a : e->args) {
        if (!a->type.IsNumeric()) {
            Error(a->loc, code::CannotConvert,
                  "cannot convert from '" + TypeName(a->type) + "' to '" + TypeName(t) + "'");
            return Fail(e);
        }
        count += a->type.Count();
    }
    // The components must add up exactly: float4(float2, float, float) has 4 and passes, while
    // float4(float3, float2) has 5 and fails, as does float4(1.0) with 1.
    if (count != t.Count()) {
        Error(e->loc, code::ConstructorArity, "incorrect number of arguments to numeric-type constructor");
        return Fail(e);
    }
    // A single argument of the right size becomes an explicit cast: float4(m) on a float2x2 is a
    // promotion, and float4(v) on a float4 returns v itself.
    if (e->args.size() == 1) return Coerce(e->args[0], t, true);
    return e;
}

Expr* Checker::CheckMember(Expr* e) {
    Expr*& a = e->args[0];
    a = CheckExpr(a);
    return ResolveMember(e);
}

// `.name` on an already checked value: a struct field or a swizzle.
Expr* Checker::ResolveMember(Expr* e) {
    Expr* a = e->args[0];
    e->swizzle.clear();  // a target through a cast is resolved again
    Type t = a->type;
    if (t.IsError()) return Fail(e);
    auto invalid = [&]() {
        Error(e->loc, code::InvalidSubscript, "invalid subscript '" + e->name + "'");
        return Fail(e);
    };
    if (t.IsArray()) return invalid();
    if (t.base == Base::Struct) {
        const StructDef* s = t.structDef;
        for (size_t i = 0; i < s->fields.size(); ++i) {
            if (s->fields[i].name == e->name) {
                e->field = static_cast<int>(i);
                e->type = s->fields[i].type;
                // A field is writable exactly when the struct value is.
                e->lvalue = a->lvalue;
                return e;
            }
        }
        return invalid();
    }
    if (!t.IsNumeric()) return invalid();
    bool ok = t.shape == Shape::Matrix ? MatrixSwizzle(e->name, t.rows, t.cols, e->swizzle)
                                       : VectorSwizzle(e->name, t.Count(), e->swizzle);
    if (!ok) return invalid();
    int n = static_cast<int>(e->swizzle.size());
    // One component gives a scalar: `v.x` is float and `m._m00_m11` is float2.
    e->type = n == 1 ? Type::Scalar(t.base) : Type::Vector(t.base, n);
    // `v.xy = ...` is writable, while `v.xx` is not, because it names x twice.
    e->lvalue = a->lvalue && !HasRepeats(e->swizzle);
    return e;
}

Expr* Checker::CheckIndex(Expr* e) {
    Expr*& a = e->args[0];
    Expr*& i = e->args[1];
    a = CheckExpr(a);
    i = CheckExpr(i);
    if (a->type.IsError() || i->type.IsError()) return Fail(e);
    Type t = a->type;
    int size = 0;
    // An array of arrays is stored flat: `float a[2][3]` has arraySize 6 and arrayInner 3, so
    // `a[i]` is a row of 3 with the bound 6 / 3 = 2, and field 1 marks it as a row.
    if (t.IsArray() && t.arrayInner > 0) {
        // One row of a flat array of arrays: indexed again, never used whole.
        e->type = t.Element();
        e->type.arraySize = t.arrayInner;
        e->field = 1;
        size = t.arraySize / t.arrayInner;
    } else if (t.IsArray()) {
        e->type = t.Element();
        size = t.arraySize;
    } else if (t.IsNumeric() && t.shape == Shape::Vector) {
        e->type = Type::Scalar(t.base);
        size = t.cols;
    } else if (t.IsNumeric() && t.shape == Shape::Matrix) {
        // Indexing a matrix gives one row, a vector of cols components, bounded by the number of
        // rows.
        e->type = Type::Vector(t.base, t.cols);
        size = t.rows;
    } else {
        Error(e->loc, code::InvalidSubscript, "invalid subscript: '" + TypeName(t) + "' cannot be indexed");
        return Fail(e);
    }
    // Only a numeric scalar index is accepted; vector indexes are refused.
    if (!i->type.IsNumeric() || i->type.shape != Shape::Scalar) {
        Error(i->loc, code::InvalidIndexType,
              "invalid type for index - index must be a scalar, or a vector with the correct number of "
              "dimensions");
        return Fail(e);
    }
    // The cast is explicit, so a float index becomes int without a truncation warning.
    i = Coerce(i, Type::Scalar(Base::Int), true);
    std::vector<double> v;
    // Only constant indexes are bounds-checked: with float4 v, `v[4]` is an error, while `v[i]`
    // passes.
    if (ConstValue(i, v) && v.size() == 1 && (v[0] < 0 || v[0] >= size)) {
        Error(i->loc, code::ArrayBounds, "array index out of bounds");
        return Fail(e);
    }
    e->lvalue = a->lvalue;
    return e;
}

// ---- declarations and statements --------------------------------------

int Checker::ArraySize(Expr* e) {
    // Returns 0 on any failure, and callers treat 0 as an unusable size.
    e = CheckExpr(e);
    std::vector<double> v;
    if (e->type.IsError()) return 0;
    if (!e->type.IsScalarLike() || !ConstValue(e, v) || v.size() != 1) {
        Error(e->loc, code::CannotConvert, "array dimensions must be literal scalar expressions");
        return 0;
    }
    // A size must be a constant from 1 to 65536; `float a[0]` is refused here.
    if (v[0] < 1 || v[0] > 65536) {
        Error(e->loc, code::CannotConvert, "array dimension must be between 1 and 65536");
        return 0;
    }
    return static_cast<int>(v[0]);
}

// Only the innermost scope is searched, so a local may shadow an outer name; at global scope a
// name also clashes with a function. On a clash the first declaration stays.
void Checker::Declare(Var* v) {
    auto& scope = scopes_.back();
    if (scope.count(v->name) || (scopes_.size() == 1 && functions_.count(v->name))) {
        Error(v->loc, code::Redefinition, "'" + v->name + "': redefinition");
        return;
    }
    scope[v->name] = v;
}

void Checker::SizeArray(Var* v) {
    if (!v->arraySize) return;
    // A missing second size counts as 1: `[2][3]` gives 6 elements with arrayInner 3, and `[4]`
    // gives 4 with arrayInner 0.
    const int n = ArraySize(v->arraySize), m = v->arrayInner ? ArraySize(v->arrayInner) : 1;
    v->type.arraySize = n * m;
    v->type.arrayInner = v->arrayInner ? m : 0;
    // If either size failed, the whole variable gets the error type.
    if (n == 0 || m == 0) v->type = Type{};
}

void Checker::SizeAndRefuseUnstorable(Var* v, const char* what) {
    SizeArray(v);
    // `what` completes the message, such as "void variables are not allowed".
    if (v->type.base == Base::Void) {
        Error(v->loc, code::CannotConvert, "'" + v->name + "': void " + what + " are not allowed");
        v->type = Type{};
    }
    if (v->type.shape == Shape::Matrix && v->type.base != Base::Float) {
        Error(v->loc, code::NotSupported, "'" + v->name + "': non-float matrices are not supported");
        v->type = Type{};
    }
}

void Checker::CheckVar(Var* v) {
    SizeAndRefuseUnstorable(v, "variables");
    if (v->storage == Storage::Local &&
        (v->type.base == Base::Sampler || v->type.base == Base::Texture || v->type.base == Base::String)) {
        Error(v->loc, code::NotSupported,
              "'" + v->name + "': local sampler, texture and string variables are not supported");
        v->type = Type{};
    }
    if (v->init) {
        if (v->init->kind == ExprKind::InitList) {
            std::vector<Expr*> leaves;
            Flatten(v->init, leaves);
            if (v->unsizedArray) {
                int comps = 0;
                for (Expr* l : leaves) comps += l->type.IsNumeric() ? l->type.Count() : 1;
                int per = v->type.IsNumeric() ? v->type.Count() : 1;
                // The components are divided by components per element, rounded up: `float2 b[] =
                // {1, 2, 3}` has 3 components, 2 per element, so (3 + 1) / 2 = 2 elements, and at
                // least 1.
                v->type.arraySize = std::max(1, (comps + per - 1) / std::max(1, per));
            }
            if (!v->type.IsError()) v->init = InitializerFromLeaves(v->init, leaves, v->type);
        } else if (!v->type.IsError()) {
            // An unsuffixed decimal literal of 2^31 or more is a negative
            // int, which has no uint value where integers are floats.
            std::function<bool(const Expr*)> wide = [&](const Expr* e) {
                return e->wideDecimal || std::any_of(e->args.begin(), e->args.end(), wide);
            };
            // The error is reported, but checking of the initializer still goes on.
            if (v->type.base == Base::Uint && wide(v->init))
                Error(StartLoc(v->init), code::CannotConvert,
                      "'" + v->name + "': uint values must be positive");
            v->init = CheckExpr(v->init);
            if (v->unsizedArray && v->init->type.IsArray()) {
                // With `float4 b[] = a;` the new array takes a's size before the conversion below.
                v->type.arraySize = v->init->type.arraySize;  // `float4 b[] = a;`: a's size
            } else if (v->unsizedArray && !v->init->type.IsError()) {
                Error(StartLoc(v->init), code::CannotConvert,
                      "'" + v->name + "': an array of implicit size needs an initializer list or an array");
                v->type = Type{};
            }
            // The initializer is converted to the declared type, so its size must now match.
            v->init = Coerce(v->init, v->type);
        }
    } else if (v->unsizedArray) {
        Error(v->loc, code::CannotConvert, "'" + v->name + "': array dimensions must be given");
        v->type = Type{};
    }
    // A constant value is kept only for const locals and static const globals; non-static globals
    // are uniforms, whose values come from outside the shader.
    if (v->isConst && v->init && !v->init->type.IsError() &&
        (v->storage == Storage::Local || (v->storage == Storage::Global && v->isStatic)))
        v->hasConstValue = ConstValue(v->init, v->constValue);
    if (v->isStatic && v->storage == Storage::Local && v->init && !v->init->type.IsError()) {
        // A static local is set once, so its initializer must be constant once calls are inlined.
        if (!ConstantWhenInlined(v->init))
            Error(v->init->loc, code::NotLiteral,
                  "'" + v->name + "': initial value must be a literal expression");
    }
    if (v->isConst && !v->init && v->storage == Storage::Local)
        Error(v->loc, code::ConstLValue, "'" + v->name + "': const variable needs an initializer");
    // Declared last, after the initializer has been checked, so in `float x = x;` the right side
    // cannot see the new x.
    Declare(v);
}

void Checker::CheckStruct(StructDef* s) {
    for (StructField& f : s->fields) {
        if (f.type.base == Base::Struct && f.type.structDef) {
            // A struct is one level deeper than its deepest struct field; past 16 the field
            // becomes an error and the depth is reset to 1, so outer structs do not report again.
            s->depth = std::max(s->depth, f.type.structDef->depth + 1);
            if (s->depth > 16) {
                Error(f.loc, code::LimitExceeded, "'" + f.name + "': structs nested too deeply");
                f.type = Type{};
                s->depth = 1;
            }
        }
        if (f.arraySize) {
            int m = f.arrayInner ? ArraySize(f.arrayInner) : 1;
            // A failed size on either side makes the product 0, and the field becomes an error.
            f.type.arraySize = ArraySize(f.arraySize) * m;
            f.type.arrayInner = f.arrayInner ? m : 0;
            if (f.type.arraySize == 0) f.type = Type{};
        }
        if (f.type.base == Base::Sampler || f.type.base == Base::Texture || f.type.base == Base::Void ||
            (f.type.shape == Shape::Matrix && f.type.base != Base::Float)) {
            Error(f.loc, code::NotSupported, "'" + f.name + "': this member type is not supported");
            f.type = Type{};
        }
    }
}

void Checker::Run() {
    scopes_.clear();
    // Cleared so that each run starts with only the global scope and no combined samplers.
    combinedSamplers_.clear();
    scopes_.emplace_back();
    std::vector<std::string> registers;
    for (TopLevel& item : m_.items) {
        // Stops once the diagnostics are full, leaving later items unchecked.
        if (diag_.Full()) break;
        switch (item.kind) {
        case TopLevel::Kind::Struct: CheckStruct(item.structDef); break;
        case TopLevel::Kind::Var: {
            Var* v = item.var;
            if (v->type.base == Base::String) {
                // Strings (and lists of them) are for the application; only
                // their syntax matters here.
                std::vector<Expr*> leaves;
                if (v->init && v->init->kind == ExprKind::InitList)
                    Flatten(v->init, leaves);
                else if (v->init)
                    leaves.push_back(CheckExpr(v->init));
                for (Expr* l : leaves)
                    if (!l->type.IsError() && l->type.base != Base::String)
                        Error(l->loc, code::CannotConvert,
                              "cannot convert from '" + TypeName(l->type) + "' to 'string'");
                // The initializers are dropped once checked, and an unsized string array takes the
                // count of its initializers, at least 1.
                if (v->unsizedArray) v->type.arraySize = std::max<int>(1, static_cast<int>(leaves.size()));
                v->init = nullptr;
                Declare(v);
                break;
            }
            CheckVar(v);
            // One list of registers is shared by all globals, so clashes between them can be
            // found.
            CheckRegister(*v, registers);
            // sampler_state belongs only on sampler variables, and only then are its states
            // checked.
            if (v->hasSamplerState && v->type.base != Base::Sampler)
                Error(v->loc, code::CannotConvert,
                      "'" + v->name + "': sampler_state needs a sampler variable");
            else if (v->hasSamplerState)
                CheckSamplerStates(*v);
            break;
        }
        case TopLevel::Kind::Function: CheckFunction(item.function); break;
        }
    }
    // Samplers made for texture objects become globals after the others.
    for (Var* v : combinedSamplers_) {
        TopLevel item{TopLevel::Kind::Var};
        item.var = v;
        m_.items.push_back(item);
    }
    // Recursion is checked only after every function has been seen.
    CheckRecursion();
    for (Technique& t : m_.techniques)
        for (Pass& p : t.passes) {
            if (diag_.Full()) return;
            CheckPass(p);
        }
    // Divisions by zero are looked for only when no errors were found, since they rely on a fully
    // checked tree.
    if (diag_.ErrorCount() == 0) CheckDivisionsByZero();
}

}  // namespace hlsl
