// Division by a value known to be zero. The reference compiler folds
// variables that are never written after their initialisation (and static
// globals that are never written, which hold zero or their initial value)
// into constants, and refuses a division or a remainder whose divisor then
// has a zero component. Only straight-line code of the functions that a
// pass runs is looked at: a division under a condition might never run.
#include <algorithm>
#include <functional>
#include <unordered_set>

#include "checker.h"

namespace hlsl {

namespace {

const Var* Root(const Expr* e) {
    while ((e->kind == ExprKind::Member || e->kind == ExprKind::Index) && !e->args.empty()) e = e->args[0];
    return e->kind == ExprKind::Name ? e->var : nullptr;
}

// Every variable that an expression or statement may write: assigned,
// incremented, or handed to a call (which may take it as an output).
void CollectWritten(const Expr* e, std::unordered_set<const Var*>& written) {
    if (!e) return;
    bool writes = e->kind == ExprKind::Assign || e->kind == ExprKind::Postfix ||
                  (e->kind == ExprKind::Unary && (e->op == Op::Increment || e->op == Op::Decrement));
    if (writes && !e->args.empty()) written.insert(Root(e->args[0]));
    if (e->kind == ExprKind::Call)
        for (const Expr* a : e->args) written.insert(Root(a));
    for (const Expr* a : e->args) CollectWritten(a, written);
}

}  // namespace

void CollectWritten(const Stmt* s, std::unordered_set<const Var*>& written) {
    if (!s) return;
    CollectWritten(s->expr, written);
    CollectWritten(s->step, written);
    CollectWritten(s->init, written);
    CollectWritten(s->then, written);
    CollectWritten(s->otherwise, written);
    for (const Stmt* b : s->body) CollectWritten(b, written);
    for (const Var* v : s->decls) CollectWritten(v->init, written);
}

namespace {

const Function* Body(const Function* f) {
    return f->definition ? f->definition : f;
}

}  // namespace

void Checker::CheckDivisionsByZero() {
    std::unordered_set<const Var*> written;
    for (const Function& f : m_.functions) CollectWritten(f.body, written);

    // Fold the variables that keep their first value, in source order so
    // that one may be initialised from another; undone at the end.
    std::vector<Var*> folded;
    for (Var& v : m_.vars) {
        if (v.hasConstValue || written.count(&v) || !v.type.IsNumeric()) continue;
        bool local = v.storage == Storage::Local && v.init;
        bool staticGlobal = v.storage == Storage::Global && v.isStatic;
        if (!local && !staticGlobal) continue;
        if (!v.init)
            v.constValue.assign(static_cast<size_t>(v.type.Count()), 0.0);
        else if (!ConstValue(v.init, v.constValue))
            continue;
        v.hasConstValue = true;
        folded.push_back(&v);
    }

    std::vector<const Function*> run;
    auto add = [&](const Function* f) {
        f = Body(f);
        if (f->body && std::find(run.begin(), run.end(), f) == run.end()) run.push_back(f);
    };
    for (const Technique& t : m_.techniques)
        for (const Pass& p : t.passes)
            for (const Function* entry : {p.pixel.entry, p.vertex.entry})
                if (entry) add(entry);
    for (size_t i = 0; i < run.size(); ++i)
        for (const Function* g : run[i]->callees) add(g);

    std::function<void(const Expr*)> visit = [&](const Expr* e) {
        if (!e) return;
        bool divides = (e->kind == ExprKind::Binary && (e->op == Op::Div || e->op == Op::Mod)) ||
                       (e->kind == ExprKind::Assign && (e->op == Op::DivAssign || e->op == Op::ModAssign));
        std::vector<double> divisor;
        if (divides && ConstValue(e->args[1], divisor) &&
            std::find(divisor.begin(), divisor.end(), 0.0) != divisor.end())
            Error(e->loc, code::DivisionByZero, "division by zero");
        if (e->kind == ExprKind::Conditional) return visit(e->args[0]);
        for (const Expr* a : e->args) visit(a);
    };
    for (const Function* f : run)
        for (const Stmt* s : f->body->body) {
            visit(s->kind == StmtKind::Expr || s->kind == StmtKind::Return ? s->expr : nullptr);
            for (const Var* v : s->decls) visit(v->init);
        }

    for (Var* v : folded) {
        v->hasConstValue = false;
        v->constValue.clear();
    }
}

}  // namespace hlsl
