// Functions: declarations and overloads, calls and their resolution, recursion.
#include <algorithm>

#include "checker.h"
#include "checker_helpers.h"
#include "intrinsics.h"

namespace hlsl {

// How well an argument fits a parameter when overloads compete, ranked as
// the reference compiler ranks it: coarser than the conversion itself. A
// scalar and a one-component vector, or a vector and a matrix of as many
// components, fit alike; an unsuffixed int literal fits int and uint alike;
// a vector narrowed to a one-row or one-column matrix is a narrowing like
// any other (every narrowing ranks the same, however much it drops).
Checker::Conv Checker::OverloadFit(const Expr* arg, const Type& param) const {
    const Type& from = arg->type;
    Conv c = Classify(from, param);
    if (c == Conv::Impossible && AggregatesAgree(from, param)) return Conv::Promote;
    bool numeric = from.IsNumeric() && param.IsNumeric();
    if (c == Conv::Promote && numeric && from.Count() == param.Count()) {
        bool literalInt = arg->kind == ExprKind::IntLit && from.base == Base::Int && param.base == Base::Uint;
        if (from.base == param.base || literalInt) return Conv::Exact;
    }
    if (c == Conv::Impossible && numeric && from.base == param.base && param.Count() < from.Count() &&
        (from.shape == Shape::Matrix) != (param.shape == Shape::Matrix)) {
        const Type& m = from.shape == Shape::Matrix ? from : param;
        if (m.rows == 1 || m.cols == 1) return Conv::Truncate;
    }
    return c;
}

Expr* Checker::CheckCall(Expr* e) {
    if (e->name.size() > 1 && e->name[0] == '.') return CheckMethodCall(e);
    // As parsed: an output argument may be a cast, which checking the
    // argument as a value turns into a conversion.
    std::vector<Expr*> written;
    for (Expr* a : e->args) written.push_back(CopyCastTarget(a));
    for (Expr*& a : e->args) a = CheckExpr(a);
    for (Expr* a : e->args)
        if (a->type.IsError()) return Fail(e);
    auto it = functions_.find(e->name);
    if (it == functions_.end()) {
        if (FindIntrinsic(e->name) >= 0) return CheckIntrinsic(e);
        Error(e->loc, code::Undeclared, "undeclared identifier '" + e->name + "'");
        return Fail(e);
    }
    Function* best = nullptr;
    int bestScore = 1 << 30;
    bool ambiguous = false;
    for (Function* f : it->second) {
        size_t required = 0;
        while (required < f->params.size() && !f->params[required]->init) ++required;
        if (e->args.size() < required || e->args.size() > f->params.size()) continue;
        int score = 0;
        bool ok = true;
        for (size_t i = 0; i < e->args.size() && ok; ++i) {
            Conv c = OverloadFit(e->args[i], f->params[i]->type);
            if (c == Conv::Impossible) ok = false;
            if (f->params[i]->dir != ParamDir::In && c != Conv::Exact && c != Conv::Promote) ok = false;
            // Fewer narrowings first, then fewer splats, then fewer
            // promotions: one narrowing loses to any number of splats.
            score += c == Conv::Truncate ? 10000 : c == Conv::Splat ? 100 : c == Conv::Promote ? 1 : 0;
        }
        if (!ok) continue;
        if (score < bestScore) {
            best = f;
            bestScore = score;
            ambiguous = false;
        } else if (score == bestScore) {
            ambiguous = true;
        }
    }
    if (!best) {
        Error(e->loc, code::NoMatchingFunction,
              Quote(e->name) + ": no matching " + std::to_string(e->args.size()) + " parameter function");
        return Fail(e);
    }
    if (ambiguous) {
        Error(e->loc, code::AmbiguousCall, Quote(e->name) + ": ambiguous function call");
        return Fail(e);
    }
    for (size_t i = 0; i < best->params.size(); ++i) {
        Var* p = best->params[i];
        if (i >= e->args.size()) {
            e->args.push_back(p->init);
            continue;
        }
        if (p->dir != ParamDir::In) {
            e->args[i] = OutArgument(written[i], e->args[i], *p);
            if (e->args[i]->type.IsError()) return Fail(e);
            continue;
        }
        e->args[i] = Coerce(e->args[i], p->type);
    }
    e->function = best;
    e->type = best->returnType;
    if (current_ &&
        std::find(current_->callees.begin(), current_->callees.end(), best) == current_->callees.end())
        current_->callees.push_back(best);
    return e;
}

void Checker::CheckFunction(Function* f) {
    CheckAttributes(f->attributes);
    // Parameters' array sizes and defaults are checked at global scope.
    for (Var* p : f->params) {
        SizeAndRefuseUnstorable(p, "parameters");
        if (p->init) p->init = CheckInitializer(p->init, p->type);
        if (p->type.base == Base::Texture || p->type.base == Base::String) {
            Error(p->loc, code::NotSupported,
                  "'" + p->name + "': texture and string parameters are not supported");
            p->type = Type{};
        }
        if (p->type.base == Base::Sampler && p->dir != ParamDir::In) {
            Error(p->loc, code::NotSupported, "'" + p->name + "': samplers cannot be output parameters");
            p->type = Type{};
        }
    }
    if (scopes_.size() == 1 && scopes_[0].count(f->name))
        Error(f->loc, code::Redefinition, "'" + f->name + "': redefinition");
    if (f->returnType.base == Base::Sampler || f->returnType.base == Base::Texture ||
        f->returnType.base == Base::String) {
        Error(f->loc, code::NotSupported,
              "'" + f->name + "': functions cannot return samplers, textures or strings");
        f->returnType = Type{};
    }

    // Overloads: same parameter types name the same function.
    std::vector<Function*>& list = functions_[f->name];
    Function* same = nullptr;
    for (Function* g : list) {
        if (g->params.size() != f->params.size()) continue;
        bool eq = true;
        for (size_t i = 0; i < f->params.size() && eq; ++i)
            eq = SameType(g->params[i]->type, f->params[i]->type);
        if (eq) same = g;
    }
    if (same) {
        if (same->body && f->body) {
            Error(f->loc, code::Redefinition, "'" + f->name + "': function already has a body");
            return;
        }
        if (!SameType(same->returnType, f->returnType)) {
            Error(f->loc, code::Redefinition, "'" + f->name + "': redefinition with a different return type");
            return;
        }
        if (f->body) same->definition = f;
    } else {
        list.push_back(f);
    }
    if (!f->body) return;

    current_ = f;
    scopes_.emplace_back();
    for (Var* p : f->params) Declare(p);
    for (Stmt* b : f->body->body) CheckStmt(b);
    scopes_.pop_back();
    current_ = nullptr;
    if (f->returnType.base != Base::Void && !f->returnType.IsError() && !AlwaysReturns(f->body) &&
        !ContainsLoop(f->body))
        Error(f->loc, code::MissingReturn, "'" + f->name + "': function must return a value");
    f->checked = true;
}

void Checker::CheckRecursion() {
    // Iterative depth-first search over the call graph; a back edge is recursion.
    std::unordered_map<Function*, int> state;  // 1 on stack, 2 done
    auto resolve = [](Function* f) { return f->definition ? f->definition : f; };
    for (Function& root : m_.functions) {
        if (state[&root]) continue;
        std::vector<std::pair<Function*, size_t>> stack{{&root, 0}};
        state[&root] = 1;
        while (!stack.empty()) {
            auto& [f, i] = stack.back();
            Function* body = resolve(f);
            if (i < body->callees.size()) {
                Function* g = resolve(body->callees[i++]);
                int& st = state[g];
                if (st == 1) {
                    Error(g->loc, code::Recursion, "'" + g->name + "': recursive functions are not allowed");
                    st = 2;
                } else if (st == 0) {
                    st = 1;
                    stack.push_back({g, 0});
                }
            } else {
                state[f] = 2;
                state[body] = 2;
                stack.pop_back();
            }
        }
    }
}

}  // namespace hlsl
