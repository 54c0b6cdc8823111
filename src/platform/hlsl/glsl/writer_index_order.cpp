/*
 * Decides when the evaluation order of an index expression can show, and writes the helper that
 * makes GLSL evaluate the index before the base.
 */
#include "writer_index_order.h"

namespace hlsl {

bool HasSideEffects(const Expr* e) {
    if (!e) return false;
    switch (e->kind) {
    case ExprKind::Assign:
    case ExprKind::Postfix: return true;
    case ExprKind::Unary:
        if (e->op == Op::Increment || e->op == Op::Decrement) return true;
        break;
    case ExprKind::Call:
        // A negative intrinsic index marks a call of a function of the effect, which may change
        // state.
        if (e->intrinsic < 0) return true;
        break;
    default: break;
    }
    for (const Expr* a : e->args)
        if (HasSideEffects(a)) return true;
    return false;
}

std::string IndexFirstHelper(const std::string& name, const std::string& resultText,
                             const std::string& indexText, const std::string& baseDeclaration) {
    return resultText + " " + name + "(" + indexText + " i, " + baseDeclaration + ") { return b[i]; }\n";
}

}  // namespace hlsl
