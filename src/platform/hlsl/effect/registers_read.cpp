/*
 * Counts how many Direct3D 9 constant registers of a uniform the shader code reaches. Walk visits
 * every statement and expression. Each Name, Member or Index chain rooted at the uniform goes
 * through Resolve, which turns it into a Part, and LastOf gives the last register that Part
 * covers. RegistersRead keeps the highest such register and caps it at the RegisterCount of the
 * whole uniform. An access Resolve cannot pin to a constant register falls back to its enclosing
 * part, so the count grows to cover all of that part.
 */
#include "registers_read.h"

#include <algorithm>

namespace hlsl {
namespace {

// A part of a uniform: where it starts and its type. A row of a
// column-major matrix lies across registers, one per component.
struct Part {
    // Register offset from the uniform's first register.
    int first = 0;
    Type type;
    // Layout of `type` when it is a matrix, used when counting its registers.
    bool rowMajor = false;
    // Set when the part is one row of a column-major matrix, which spans type.cols registers
    // starting at `first`.
    bool rowAcross = false;
};

// Peels conversions and casts and accepts an int or float literal (a float is truncated) only
// within [0, 65536); anything else is treated as a variable index.
bool ConstantIndex(const Expr* e, int& k) {
    while (e->kind == ExprKind::Convert || e->kind == ExprKind::Cast) e = e->args[0];
    if (e->kind == ExprKind::IntLit)
        k = static_cast<int>(e->intValue);
    else if (e->kind == ExprKind::FloatLit)
        k = static_cast<int>(e->number);
    else
        return false;
    return k >= 0 && k < 65536;
}

// The variable at the base of a member/index chain, or null when the chain does not start at a
// name.
const Var* RootOf(const Expr* e) {
    while (e->kind == ExprKind::Member || e->kind == ExprKind::Index) e = e->args[0];
    return e->kind == ExprKind::Name ? e->var : nullptr;
}

// Only a column-major matrix with more than one row and more than one column has its rows spread
// across registers.
bool AcrossColumns(const Type& t, bool rowMajor) {
    return t.shape == Shape::Matrix && !rowMajor && t.rows > 1 && t.cols > 1;
}

// Resolves the base first and then narrows it by this member or index, so an access it cannot
// narrow keeps the base's whole span.
Part Resolve(const Expr* e) {
    if (e->kind == ExprKind::Name) return {0, e->var->type, e->var->rowMajor, false};
    Part b = Resolve(e->args[0]);
    const Type& t = b.type;
    if (e->kind == ExprKind::Member) {
        // Fields lie one after another, each counted with rowMajor false: in struct { float4x4 m;
        // float4 c; } a read of .c starts at first + 4.
        if (t.base == Base::Struct && !t.IsArray() && t.structDef && e->field >= 0 &&
            e->field < static_cast<int>(t.structDef->fields.size())) {
            int offset = 0;
            for (int i = 0; i < e->field; ++i)
                offset += RegisterCount(t.structDef->fields[size_t(i)].type, false);
            return {b.first + offset, t.structDef->fields[size_t(e->field)].type, false, false};
        }
        // A swizzle on an array, or a member that is neither a valid field nor a swizzle, keeps
        // the whole base.
        if (e->swizzle.empty() || t.IsArray()) return b;
        int last = 0;
        for (int c : e->swizzle) {
            // For a matrix swizzle, c / 4 picks the register of a row-major matrix and c % 4 that
            // of a column-major one, so c = 9 lands in register 2 or 1. On a row of a column-major
            // matrix each component is its own register, so .yz reaches first + 2. A plain vector
            // swizzle stays in register 0.
            if (t.shape == Shape::Matrix && !b.rowAcross)
                last = std::max(last, t.rows == 1               ? 0
                                      : b.rowMajor              ? c / 4
                                      : AcrossColumns(t, false) ? c % 4
                                                                : 0);
            else if (b.rowAcross)
                last = std::max(last, c);
        }
        return {b.first + last, Type::Scalar(Base::Float), false, false};
    }
    // Index; a[i][j] of a flat array of arrays goes to element i * m + j.
    const Expr* row = e->args[0];
    // field == 1 marks the inner index of a flat array of arrays. For float4 a[3][2], arrayInner
    // is 2, so a[2][1] goes to element 2 * 2 + 1 = 5, which is register first + 5.
    if (row->kind == ExprKind::Index && row->field == 1) {
        Part flat = Resolve(row->args[0]);
        int i = 0, j = 0;
        if (!flat.type.IsArray() || !ConstantIndex(row->args[1], i) || !ConstantIndex(e->args[1], j))
            return flat;
        Type element = flat.type.Element();
        return {flat.first + (i * flat.type.arrayInner + j) * RegisterCount(element, flat.rowMajor), element,
                flat.rowMajor, false};
    }
    int k = 0;
    bool constant = ConstantIndex(e->args[1], k);
    if (t.IsArray()) {
        // A variable index, an inner index, or an array of arrays indexed only once keeps the
        // whole array.
        if (!constant || e->field == 1 || t.arrayInner > 0) return b;
        Type element = t.Element();
        return {b.first + k * RegisterCount(element, b.rowMajor), element, b.rowMajor, false};
    }
    // Row k of a row-major matrix is register first + k.
    if (t.shape == Shape::Matrix && b.rowMajor && t.rows > 1) {
        if (!constant) return b;
        return {b.first + k, Type::Vector(t.base, t.cols), true, false};
    }
    // The index value is not needed here: every row of a column-major matrix touches the same cols
    // registers, so only rowAcross is set.
    if (AcrossColumns(t, b.rowMajor)) return {b.first, Type::Vector(t.base, t.cols), false, true};
    // Component k of a row spread across registers is register first + k; a variable index keeps
    // the whole row.
    if (b.rowAcross && constant) return {b.first + k, Type::Scalar(t.base), false, false};
    if (b.rowAcross) return b;
    // Indexing a vector, or a matrix that fits one register, stays in that register.
    return {b.first, Type::Scalar(t.base), false, false};
}

// A row spread across registers ends at first + cols - 1; any other part covers at least one
// register.
int LastOf(const Part& p) {
    if (p.rowAcross) return p.first + p.type.cols - 1;
    return p.first + std::max(1, RegisterCount(p.type, p.rowMajor)) - 1;
}

struct Walk {
    const Var& v;
    // Stays -1 until an access rooted at v is found.
    int last = -1;

    void Expression(const Expr* e) {
        if (!e) return;
        if ((e->kind == ExprKind::Name || e->kind == ExprKind::Member || e->kind == ExprKind::Index) &&
            RootOf(e) == &v) {
            last = std::max(last, LastOf(Resolve(e)));
            // Only the index expressions inside the chain are walked further, since they may read
            // v themselves (a[a[0]]). Recursing into the chain's base would count the bare name as
            // a read of the whole value.
            for (const Expr* x = e; x->kind != ExprKind::Name; x = x->args[0])
                if (x->kind == ExprKind::Index) Expression(x->args[1]);
            return;
        }
        for (const Expr* a : e->args) Expression(a);
    }

    // Visits every child slot; the early return skips slots that are null.
    void Statement(const Stmt* s) {
        if (!s) return;
        Expression(s->expr);
        Expression(s->step);
        Statement(s->init);
        Statement(s->then);
        Statement(s->otherwise);
        for (const Stmt* b : s->body) Statement(b);
        for (const Var* d : s->decls) Expression(d->init);
    }
};

}  // namespace

// A float3x4 takes 4 registers column-major and 3 row-major, and float4 a[3] takes 3. Struct
// members are always counted as column-major.
int RegisterCount(const Type& t, bool rowMajor) {
    if (t.IsArray()) return RegisterCount(t.Element(), rowMajor) * std::max(1, t.arraySize);
    if (t.base == Base::Struct && t.structDef) {
        int n = 0;
        for (const StructField& f : t.structDef->fields) n += RegisterCount(f.type, false);
        return n;
    }
    if (t.shape == Shape::Matrix) return rowMajor ? t.rows : t.rows == 1 ? 1 : t.cols;
    return 1;
}

int RegistersRead(const Var& v, const std::vector<const Stmt*>& bodies,
                  const std::vector<const Expr*>& exprs) {
    Walk walk{v};
    for (const Stmt* s : bodies) walk.Statement(s);
    for (const Expr* e : exprs) walk.Expression(e);
    const int whole = RegisterCount(v.type, v.rowMajor);
    // When no access is found, last stays -1 and the whole count is returned; otherwise it is last
    // + 1, capped at the whole. A column-major float4x4 read only as m[0][0] gives 1.
    return walk.last < 0 ? whole : std::min(whole, walk.last + 1);
}

}  // namespace hlsl
