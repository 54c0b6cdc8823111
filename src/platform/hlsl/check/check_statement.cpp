// Statements: conditions, loops, switches, returns.
#include <algorithm>

#include "checker.h"
#include "checker_helpers.h"

namespace hlsl {

// Searches every nested statement, through blocks, switch bodies and both branches of an if, for a
// for, while or do loop. Any loop counts, even one that ends, so a function whose body has one is
// excused from the missing-return error.
bool ContainsLoop(const Stmt* s) {
    if (!s) return false;
    if (s->kind == StmtKind::For || s->kind == StmtKind::While || s->kind == StmtKind::Do) return true;
    for (const Stmt* b : s->body)
        if (ContainsLoop(b)) return true;
    return ContainsLoop(s->then) || ContainsLoop(s->otherwise);
}

namespace {

// A break in `s` that leaves the switch around it (not one of an inner loop
// or switch).
bool BreaksOut(const Stmt* s) {
    // Stops at inner loops and switches, because a break inside them ends that construct, not the
    // switch being tested.
    if (!s) return false;
    switch (s->kind) {
    case StmtKind::Break: return true;
    case StmtKind::For:
    case StmtKind::While:
    case StmtKind::Do:
    case StmtKind::Switch: return false;
    default: break;
    }
    for (const Stmt* b : s->body)
        if (BreaksOut(b)) return true;
    return BreaksOut(s->then) || BreaksOut(s->otherwise);
}

// 1 or 0 for a condition that is a literal (`if (1)`, `if (false)`), -1
// for any other.
int LiteralTruth(const Expr* e) {
    while (e->kind == ExprKind::Convert) e = e->args[0];
    if (e->kind == ExprKind::IntLit || e->kind == ExprKind::BoolLit) return e->intValue != 0;
    if (e->kind == ExprKind::FloatLit) return e->number != 0;
    return -1;
}

// Whether control never runs past the end of `s` (within a switch).
bool Leaves(const Stmt* s) {
    if (!s) return false;
    // A block leaves as soon as any one statement leaves, since what follows is unreachable. Loops
    // and other kinds never count, even when their body leaves.
    if (s->kind == StmtKind::Break || s->kind == StmtKind::Continue || AlwaysReturns(s)) return true;
    if (s->kind == StmtKind::Block) {
        for (const Stmt* b : s->body)
            if (Leaves(b)) return true;
        return false;
    }
    if (s->kind == StmtKind::If) {
        int truth = LiteralTruth(s->expr);
        if (truth >= 0) return Leaves(truth ? s->then : s->otherwise);
        // With a non-literal condition, both branches must leave and an else must exist; an if
        // without an else can always fall past its end.
        return s->otherwise && Leaves(s->then) && Leaves(s->otherwise);
    }
    return false;
}

}  // namespace

// Return and discard end a path; a block returns when any statement in it returns.
bool AlwaysReturns(const Stmt* s) {
    if (!s) return false;
    switch (s->kind) {
    case StmtKind::Switch: {
        // Every label falls through to the end: with a default, no break
        // and a returning last statement, every way returns.
        bool hasDefault = false;
        for (const Stmt* b : s->body) {
            // A case label with no expression is default.
            if (b->kind == StmtKind::Case && !b->expr) hasDefault = true;
            if (BreaksOut(b)) return false;
        }
        // For example, `switch (x) { case 0: default: return 1; }` has a default, no break and a
        // returning last statement, so it counts as returning.
        return hasDefault && !s->body.empty() && AlwaysReturns(s->body.back());
    }
    case StmtKind::Return:
    case StmtKind::Discard: return true;
    case StmtKind::Block:
        for (const Stmt* b : s->body)
            if (AlwaysReturns(b)) return true;
        return false;
    case StmtKind::If: {
        int truth = LiteralTruth(s->expr);
        // With a literal condition only the taken branch matters: `if (0) return 1;` looks at the
        // missing else and so does not return.
        if (truth >= 0) return AlwaysReturns(truth ? s->then : s->otherwise);
        return AlwaysReturns(s->then) && AlwaysReturns(s->otherwise);
    }
    default: return false;
    }
}

// Takes any one-component type and coerces it to bool; an operand that already has the error type
// is passed through, so no second message is raised.
Expr* Checker::Condition(Expr* e) {
    e = CheckExpr(e);
    if (e->type.IsError()) return e;
    if (!e->type.IsOneComponent()) {
        Error(e->loc, code::CannotConvert, "cannot convert from '" + TypeName(e->type) + "' to 'bool'");
        return Fail(e);
    }
    return Coerce(e, Type::Scalar(Base::Bool));
}

// A loop body: `continue` there belongs to the loop, even inside a switch
// around the loop.
void Checker::CheckLoopBody(Stmt* body) {
    // The flag is saved and restored, so that after the loop a switch around it again rejects
    // continue.
    bool outerSwitch = inSwitch_;
    inSwitch_ = false;
    ++loops_;
    CheckStmt(body);
    --loops_;
    inSwitch_ = outerSwitch;
}

// The iterations of `for (i = a; i < b; ++i)` and its variants (other
// comparisons, decrements, steps of a constant) when the bounds are
// constant and the body leaves i alone; -1 when unknown. Counting stops
// past `limit`.
long Checker::ForIterations(const Stmt* s, long limit) const {
    // Strips conversion nodes, so a coerced condition or bound still shows its name or literal.
    auto unwrap = [](const Expr* e) {
        while (e && e->kind == ExprKind::Convert) e = e->args[0];
        return e;
    };
    const Var* var = nullptr;
    std::vector<double> start, bound, step;
    // Two start forms are read: one declaration with an initializer, or an assignment to a name;
    // both need a single constant start value.
    if (s->init && s->init->kind == StmtKind::Decl && s->init->decls.size() == 1 && s->init->decls[0]->init) {
        var = s->init->decls[0];
        if (!ConstValue(var->init, start)) return -1;
    } else if (s->init && s->init->kind == StmtKind::Expr && s->init->expr->kind == ExprKind::Assign &&
               s->init->expr->op == Op::Assign && s->init->expr->args[0]->kind == ExprKind::Name) {
        var = s->init->expr->args[0]->var;
        if (!ConstValue(s->init->expr->args[1], start)) return -1;
    }
    const Expr* cond = unwrap(s->expr);
    const Expr* inc = s->step;
    if (!var || !cond || !inc || start.size() != 1 || cond->kind != ExprKind::Binary ||
        KindOf(cond->op) != OpKind::Comparison)
        return -1;
    const Expr* left = unwrap(cond->args[0]);
    if (left->kind != ExprKind::Name || left->var != var || !ConstValue(cond->args[1], bound) ||
        bound.size() != 1)
        return -1;
    double delta = 0;
    // The step must write the loop variable itself, by ++, --, += or -= with one constant.
    bool onVar = !inc->args.empty() && inc->args[0]->kind == ExprKind::Name && inc->args[0]->var == var;
    if (onVar && (inc->kind == ExprKind::Unary || inc->kind == ExprKind::Postfix) &&
        (inc->op == Op::Increment || inc->op == Op::Decrement))
        delta = inc->op == Op::Increment ? 1 : -1;
    else if (onVar && inc->kind == ExprKind::Assign &&
             (inc->op == Op::AddAssign || inc->op == Op::SubAssign) && ConstValue(inc->args[1], step) &&
             step.size() == 1)
        delta = inc->op == Op::AddAssign ? step[0] : -step[0];
    else
        return -1;
    std::unordered_set<const Var*> written;
    CollectWritten(s->then, written);
    // If the body writes the variable, the count cannot be known, so -1 is returned.
    if (written.count(var)) return -1;
    double i = start[0], b = bound[0];
    long n = 0;
    auto holds = [&]() {
        switch (cond->op) {
        case Op::Less: return i < b;
        case Op::LessEqual: return i <= b;
        case Op::Greater: return i > b;
        case Op::GreaterEqual: return i >= b;
        case Op::NotEqual: return i != b;
        default: return i == b;
        }
    };
    // Simulates the loop. `i = 0; i < 10; i += 3` visits 0, 3, 6 and 9, giving 4. A loop that
    // never ends, such as `i != 5` stepping by 2 from 0, or a step of 0, stops once n passes limit
    // and returns limit + 1.
    for (; holds() && n <= limit; ++n) i += delta;
    return n;
}

// [unroll] without a count unrolls a loop of fewer than 1024 iterations
// only.
void Checker::CheckUnroll(const Stmt* s) {
    constexpr long kUnrollLimit = 1024;
    for (const Attribute& a : s->attributes) {
        // Only a bare [unroll] is judged; [unroll(n)] sets its own count and is skipped.
        if (a.name != "unroll" || !a.args.empty()) continue;
        long n = ForIterations(s, kUnrollLimit);
        // -1 (unknown) raises nothing; a loop of exactly 1024 iterations already fails.
        if (n >= kUnrollLimit)
            Error(s->loc, code::UnrollFailed,
                  "unable to unroll loop, loop does not appear to terminate in a timely manner (" +
                      std::to_string(n) +
                      " iterations), use the [unroll(n)] attribute to force an exact number");
    }
}

void Checker::CheckAttributes(std::vector<Attribute>& attributes) {
    // Unknown attributes are ignored, but their arguments must be valid
    // expressions.
    for (Attribute& a : attributes)
        for (Expr*& x : a.args) x = CheckExpr(x);
}

void Checker::CheckStmt(Stmt* s) {
    CheckAttributes(s->attributes);
    switch (s->kind) {
    case StmtKind::Empty: break;
    case StmtKind::Block:
        // A block opens its own scope, so its declarations end with it.
        scopes_.emplace_back();
        for (Stmt* b : s->body) CheckStmt(b);
        scopes_.pop_back();
        break;
    case StmtKind::Decl:
        for (Var* v : s->decls) CheckVar(v);
        break;
    case StmtKind::Expr: s->expr = CheckExpr(s->expr); break;
    case StmtKind::If:
        s->expr = Condition(s->expr);
        CheckStmt(s->then);
        if (s->otherwise) CheckStmt(s->otherwise);
        break;
    case StmtKind::For:
        // The loop variable stays visible after the loop, as in HLSL.
        if (s->init) CheckStmt(s->init);
        if (s->expr) s->expr = Condition(s->expr);
        if (s->step) s->step = CheckExpr(s->step);
        CheckLoopBody(s->then);
        // Runs after the body is checked, as ForIterations reads the resolved variables of the
        // condition, step and body.
        CheckUnroll(s);
        break;
    case StmtKind::While:
    case StmtKind::Do:
        s->expr = Condition(s->expr);
        CheckLoopBody(s->then);
        break;
    case StmtKind::Switch: {
        s->expr = CheckExpr(s->expr);
        // A scalar-like expression is coerced to int; any other type is reported but the labels
        // are still checked.
        if (!s->expr->type.IsError() && !s->expr->type.IsScalarLike()) {
            Error(s->expr->loc, code::CannotConvert, "switch statement expression must resolve to a scalar");
        } else if (!s->expr->type.IsError()) {
            s->expr = Coerce(s->expr, Type::Scalar(Base::Int), true);
        }
        // Label values seen so far, kept to find duplicates.
        std::vector<double> seen;
        bool hasDefault = false;
        scopes_.emplace_back();
        ++switches_;
        bool outerSwitch = inSwitch_;
        inSwitch_ = true;
        // Shader models 2 and 3 let a label fall through only when it has
        // no statements of its own.
        // A statement that always leaves ends the label's run.
        bool statements = false, left = false;
        for (Stmt* b : s->body) {
            if (b->kind != StmtKind::Case) {
                CheckStmt(b);
                statements = true;
                left = left || Leaves(b);
                continue;
            }
            // Checked when the next label appears: `case 0: x = 1; case 1:` is an error, while
            // `case 0: case 1:` shares statements and is allowed. The last label's run is never
            // checked this way.
            if (statements && !left)
                Error(b->loc, code::Syntax, "a case with statements must end with break or return");
            statements = left = false;
            // A label that is the switch's last element has nothing to run.
            if (b == s->body.back())
                Error(b->loc, code::Syntax, "a case label must be followed by a statement");
            if (!b->expr) {
                if (hasDefault) Error(b->loc, code::DuplicateCase, "multiple default labels in switch");
                hasDefault = true;
                continue;
            }
            Loc start = StartLoc(b->expr);
            b->expr = CheckExpr(b->expr);
            // Float labels are refused before the coercion to int, which would otherwise truncate
            // them.
            if (!b->expr->type.IsError() && b->expr->type.base == Base::Float) {
                Error(start, code::NotLiteral, "case label must be an integer literal expression");
                continue;
            }
            b->expr = Coerce(b->expr, Type::Scalar(Base::Int), true);
            std::vector<double> v;
            if (b->expr->type.IsError()) continue;
            // The label must fold to exactly one constant value.
            if (!ConstValue(b->expr, v) || v.size() != 1) {
                Error(start, code::NotLiteral, "case label must be a literal expression");
            } else if (std::find(seen.begin(), seen.end(), v[0]) != seen.end()) {
                Error(b->loc, code::DuplicateCase,
                      "duplicate case " + std::to_string(static_cast<long long>(v[0])));
            } else {
                seen.push_back(v[0]);
                // The folded value is stored on the label.
                b->number = v[0];
            }
        }
        --switches_;
        inSwitch_ = outerSwitch;
        scopes_.pop_back();
        break;
    }
    case StmtKind::Case: break;  // checked with its switch
    case StmtKind::Break:
        // Counters, not the switch flag, decide here: a break may end either a loop or a switch.
        if (loops_ == 0 && switches_ == 0)
            Error(s->loc, code::Syntax, "break must be inside a loop or a switch");
        break;
    case StmtKind::Continue:
        if (loops_ == 0)
            Error(s->loc, code::Syntax, "continue must be inside a loop");
        else if (inSwitch_)
            Error(s->loc, code::ContinueInSwitch, "continue cannot be used in a switch");
        break;
    case StmtKind::Discard:
        if (switches_ > 0) Error(s->loc, code::Syntax, "discard is not allowed inside a switch");
        break;
    case StmtKind::Return: {
        // A return outside any function is held to a void return type.
        Type want = current_ ? current_->returnType : Type::Scalar(Base::Void);
        if (s->expr) {
            s->expr = CheckExpr(s->expr);
            // A value in a void function is reported and left uncoerced; otherwise it is coerced
            // to the return type.
            if (want.base == Base::Void)
                Error(s->loc, code::CannotConvert, "void functions cannot return a value");
            else
                s->expr = Coerce(s->expr, want);
        } else if (want.base != Base::Void && !want.IsError()) {
            Error(s->loc, code::MissingReturn, "function must return a value");
        }
        break;
    }
    }
}

}  // namespace hlsl
