// Aggregate values: initialiser lists flattened and rebuilt into arrays,
// structs, vectors and matrices, and casts that convert such values
// component by component.
#include <algorithm>

#include "checker.h"
#include "checker_helpers.h"

namespace hlsl {

namespace {

// Numeric components of a type; -1 when it holds objects.
int NumericComponents(const Type& t) {
    if (t.IsArray()) {
        int n = NumericComponents(t.Element());
        return n < 0 ? -1 : n * t.arraySize;
    }
    if (t.base == Base::Struct && t.structDef) {
        int n = 0;
        for (const StructField& f : t.structDef->fields) {
            int k = NumericComponents(f.type);
            if (k < 0) return -1;
            n += k;
        }
        return n;
    }
    return t.IsNumeric() ? t.Count() : -1;
}

// Whether evaluating `e` does more than read values: a call of a function
// of the effect, an assignment, an increment.
bool HasSideEffects(const Expr* e) {
    if ((e->kind == ExprKind::Call && e->intrinsic < 0) || e->kind == ExprKind::Assign ||
        e->kind == ExprKind::Postfix ||
        (e->kind == ExprKind::Unary && (e->op == Op::Increment || e->op == Op::Decrement)))
        return true;
    for (const Expr* a : e->args)
        if (HasSideEffects(a)) return true;
    return false;
}

// The base of each numeric component of a value, in memory order.
void ComponentBases(const Type& t, std::vector<Base>& out) {
    std::vector<PathStep> path;
    ForEachLeaf(t, path, [&](const Type& leaf, const std::vector<PathStep>&) {
        size_t n =
            static_cast<size_t>(leaf.Element().Count()) * static_cast<size_t>(std::max(1, leaf.arraySize));
        out.insert(out.end(), n, leaf.base);
    });
}

}  // namespace

// Arrays and structs convert into each other without a cast when their
// components agree one by one in number and base type.
bool AggregatesAgree(const Type& from, const Type& to) {
    bool aggregates =
        (from.IsArray() || from.base == Base::Struct) && (to.IsArray() || to.base == Base::Struct);
    if (!aggregates || NumericComponents(from) <= 0 || NumericComponents(to) != NumericComponents(from))
        return false;
    std::vector<Base> a, b;
    ComponentBases(from, a);
    ComponentBases(to, b);
    return a == b;
}

Expr* Checker::AggregateConvert(Expr* e, const Type& to) {
    if (!AggregatesAgree(e->type, to)) return nullptr;
    std::vector<Expr*> leaves;
    ScalarParts(e, leaves);
    size_t next = 0;
    int used = 0;
    bool ok = true;
    Expr* built = BuildFromLeaves(leaves, next, used, to, e->loc, ok);
    return ok ? built : nullptr;
}

// ---- casts -------------------------------------------------------------

Expr* Checker::CheckCast(Expr* e) {
    e->args[0] = CheckExpr(e->args[0]);
    Expr* a = e->args[0];
    if (a->type.IsError()) return Fail(e);
    if (e->type.shape == Shape::Matrix && e->type.base != Base::Float) {
        Error(e->loc, code::NotSupported, "non-float matrices are not supported");
        return Fail(e);
    }
    if ((e->type.base == Base::Struct || e->type.IsArray()) && a->type.IsScalarLike())
        return Splat(a, e->type);
    if (e->type.IsArray() && e->type.Element().IsScalarLike() && a->type.IsNumeric() &&
        a->type.shape == Shape::Vector && a->type.cols == e->type.arraySize) {
        // (int[4])v: the components of a vector as an array.
        Expr* c = m_.NewExpr(ExprKind::Construct, e->loc);
        c->type = e->type;
        for (int i = 0; i < a->type.cols; ++i) {
            Expr* index = m_.NewExpr(ExprKind::IntLit, e->loc);
            index->type = Type::Scalar(Base::Int);
            index->intValue = static_cast<uint64_t>(i);
            Expr* part = m_.NewExpr(ExprKind::Index, e->loc);
            part->args = {a, index};
            part->type = Type::Scalar(a->type.base);
            c->args.push_back(Coerce(part, e->type.Element(), true));
        }
        return c;
    }
    if (Classify(a->type, e->type) == Conv::Impossible) {
        // Component by component between arrays, structs, vectors and
        // matrices: the source's components in order, as many as needed.
        // The counts must match for a matrix of several rows as the target
        // or one of several rows and columns as the source.
        int need = NumericComponents(e->type), have = NumericComponents(a->type);
        const Type &to = e->type, &from = a->type;
        bool exact = (to.shape == Shape::Matrix && !to.IsArray() && to.rows > 1) ||
                     (from.shape == Shape::Matrix && !from.IsArray() && from.rows > 1 && from.cols > 1);
        if (need > 0 && (have == need || (have > need && !exact)) && !a->type.IsScalarLike()) {
            std::vector<Expr*> leaves;
            ScalarParts(a, leaves);
            leaves.resize(static_cast<size_t>(need));
            size_t next = 0;
            int used = 0;
            bool ok = true;
            Expr* built = BuildFromLeaves(leaves, next, used, e->type, e->loc, ok);
            if (ok) return built;
        }
    }
    Expr* c = Coerce(a, e->type, true);
    if (c->type.IsError()) return Fail(e);
    if (c == a && !SameType(a->type, e->type)) return Wrap(a, e->type);
    return c;
}

// (S)0: every component of a struct or array set from one scalar.
Expr* Checker::Splat(Expr* scalar, const Type& to) {
    if (to.IsNumeric()) return Coerce(scalar, to, true);
    Expr* c = m_.NewExpr(ExprKind::Construct, scalar->loc);
    c->type = to;
    if (to.IsArray()) {
        for (int i = 0; i < to.arraySize; ++i) c->args.push_back(Splat(scalar, to.Element()));
    } else if (to.base == Base::Struct) {
        for (const StructField& f : to.structDef->fields) c->args.push_back(Splat(scalar, f.type));
    } else {
        Error(scalar->loc, code::CannotConvert,
              "cannot convert from '" + TypeName(scalar->type) + "' to '" + TypeName(to) + "'");
        return Fail(c);
    }
    for (Expr* a : c->args)
        if (a->type.IsError()) return Fail(c);
    return c;
}

// ---- initialisers -----------------------------------------------------

// An array or struct in a list gives its components one by one, when
// reading it once per component changes nothing.
void Checker::Flatten(Expr* list, std::vector<Expr*>& leaves) {
    for (Expr* a : list->args) {
        if (a->kind == ExprKind::InitList) {
            Flatten(a, leaves);
            continue;
        }
        Expr* leaf = CheckExpr(a);
        if ((leaf->type.IsArray() || leaf->type.base == Base::Struct) && NumericComponents(leaf->type) > 0 &&
            !HasSideEffects(leaf))
            ScalarParts(leaf, leaves);
        else
            leaves.push_back(leaf);
    }
}

// Builds a value of type `to` from the flattened leaves of an initialiser
// list; `used` counts the components of leaves[next] already taken.
Expr* Checker::BuildFromLeaves(std::vector<Expr*>& leaves, size_t& next, int& used, const Type& to, Loc at,
                               bool& ok) {
    if (to.IsArray() || to.base == Base::Struct) {
        Expr* c = m_.NewExpr(ExprKind::Construct, at);
        c->type = to;
        if (to.IsArray()) {
            for (int i = 0; i < to.arraySize && ok; ++i)
                c->args.push_back(BuildFromLeaves(leaves, next, used, to.Element(), at, ok));
        } else {
            for (const StructField& f : to.structDef->fields)
                if (ok) c->args.push_back(BuildFromLeaves(leaves, next, used, f.type, at, ok));
        }
        return c;
    }
    if (next < leaves.size() && used == 0 && !leaves[next]->type.IsNumeric()) {
        Expr* leaf = Coerce(leaves[next++], to);
        ok = ok && !leaf->type.IsError();
        return leaf;
    }
    if (!to.IsNumeric()) {
        ok = false;
        return m_.NewExpr(ExprKind::Error, at);
    }
    int need = to.Count();
    std::vector<Expr*> parts;
    while (need > 0) {
        if (next >= leaves.size() || !leaves[next]->type.IsNumeric()) {
            ok = false;
            return m_.NewExpr(ExprKind::Error, at);
        }
        Expr* leaf = leaves[next];
        int have = leaf->type.Count() - used;
        if (have > need || used > 0) {
            // An element that spans two variables gives each its components.
            std::vector<Expr*> parts;
            ScalarParts(leaf, parts);
            leaves.erase(leaves.begin() + static_cast<long>(next));
            leaves.insert(leaves.begin() + static_cast<long>(next), parts.begin(), parts.end());
            used = 0;
            continue;
        }
        parts.push_back(leaf);
        need -= have;
        ++next;
    }
    if (parts.size() == 1) return Coerce(parts[0], to, true);
    Expr* c = m_.NewExpr(ExprKind::Construct, at);
    c->type = to;
    c->args = parts;
    return c;
}

// The scalar components of a value, in memory order, each as an expression
// that reads it (the value's expression is read once per component).
void Checker::ScalarParts(Expr* e, std::vector<Expr*>& out) {
    const Type& t = e->type;
    auto index = [&](Expr* of, int i, const Type& type) {
        Expr* at = m_.NewExpr(ExprKind::IntLit, e->loc);
        at->type = Type::Scalar(Base::Int);
        at->intValue = static_cast<uint64_t>(i);
        Expr* x = m_.NewExpr(ExprKind::Index, e->loc);
        x->args = {of, at};
        x->type = type;
        x->lvalue = of->lvalue;
        return x;
    };
    if (t.IsArray()) {
        if (t.arrayInner > 0) {  // a flat array of arrays: one row at a time
            Type row = t.Element();
            row.arraySize = t.arrayInner;
            for (int i = 0; i < t.arraySize / t.arrayInner; ++i) {
                Expr* r = index(e, i, row);
                r->field = 1;
                ScalarParts(r, out);
            }
            return;
        }
        for (int i = 0; i < t.arraySize; ++i) ScalarParts(index(e, i, t.Element()), out);
        return;
    }
    if (t.base == Base::Struct && t.structDef) {
        for (size_t i = 0; i < t.structDef->fields.size(); ++i) {
            const StructField& f = t.structDef->fields[i];
            Expr* m = m_.NewExpr(ExprKind::Member, e->loc);
            m->args = {e};
            m->name = f.name;
            m->field = static_cast<int>(i);
            m->type = f.type;
            m->lvalue = e->lvalue;
            ScalarParts(m, out);
        }
        return;
    }
    if (!t.IsNumeric() || t.Count() == 1) {
        out.push_back(e);
        return;
    }
    if (t.shape == Shape::Matrix) {
        for (int r = 0; r < t.rows; ++r) {
            Expr* row = index(e, r, Type::Vector(t.base, t.cols));
            if (t.cols == 1)
                out.push_back(row);
            else
                for (int c = 0; c < t.cols; ++c) out.push_back(index(row, c, Type::Scalar(t.base)));
        }
        return;
    }
    for (int i = 0; i < t.cols; ++i) out.push_back(index(e, i, Type::Scalar(t.base)));
}

Expr* Checker::CheckInitializer(Expr* init, const Type& to) {
    if (init->kind != ExprKind::InitList) return Coerce(CheckExpr(init), to);
    std::vector<Expr*> leaves;
    Flatten(init, leaves);
    return InitializerFromLeaves(init, leaves, to);
}

Expr* Checker::InitializerFromLeaves(Expr* init, std::vector<Expr*>& leaves, const Type& to) {
    for (Expr* l : leaves)
        if (l->type.IsError()) return Fail(init);
    size_t next = 0;
    int used = 0;
    bool ok = true;
    Expr* built = BuildFromLeaves(leaves, next, used, to, init->loc, ok);
    if (ok && next != leaves.size()) ok = false;
    if (!ok) {
        Error(init->loc, code::CannotConvert, "initializer does not match type '" + TypeName(to) + "'");
        return Fail(init);
    }
    return built;
}

}  // namespace hlsl
