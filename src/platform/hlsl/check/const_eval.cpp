// Constant folding for array sizes and the initial values of parameters.
#include <cmath>
#include <cstdint>

#include "checker.h"
#include "intrinsics.h"

namespace hlsl {
namespace {

double ToBase(double v, Base b) {
    switch (b) {
    case Base::Bool: return v != 0 ? 1 : 0;
    case Base::Int:
        if (std::isnan(v)) return 0;
        return static_cast<double>(
            static_cast<int32_t>(std::fmax(-2147483648.0, std::fmin(2147483647.0, std::trunc(v)))));
    case Base::Uint:
        if (std::isnan(v)) return 0;
        if (v < 0)
            return static_cast<double>(
                static_cast<uint32_t>(static_cast<int32_t>(std::fmax(v, -2147483648.0))));
        return std::fmin(4294967295.0, std::trunc(v));
    case Base::Float: return static_cast<double>(static_cast<float>(v));
    default: return v;
    }
}

// Components of a value of `from` converted to `to` (splat or truncation).
bool ConvertValues(const Type& from, const Type& to, std::vector<double>& v) {
    if (!to.IsNumeric() || !from.IsNumeric()) return SameType(from, to);
    std::vector<double> out;
    if (v.size() == 1) {
        out.assign(static_cast<size_t>(to.Count()), v[0]);
    } else if (from.shape == Shape::Matrix && to.shape == Shape::Matrix) {
        for (int r = 0; r < to.rows; ++r)
            for (int c = 0; c < to.cols; ++c) out.push_back(v[static_cast<size_t>(r * from.cols + c)]);
    } else {
        if (static_cast<int>(v.size()) < to.Count()) return false;
        out.assign(v.begin(), v.begin() + to.Count());
    }
    for (double& x : out) x = ToBase(x, to.base);
    v = std::move(out);
    return true;
}

}  // namespace

bool Checker::ConstValue(const Expr* e, std::vector<double>& out) const {
    out.clear();
    const Type& t = e->type;
    if (t.IsError()) return false;
    switch (e->kind) {
    case ExprKind::IntLit:
        out.push_back(t.base == Base::Uint
                          ? static_cast<double>(e->intValue)
                          : static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(e->intValue))));
        return true;
    case ExprKind::BoolLit: out.push_back(static_cast<double>(e->intValue)); return true;
    case ExprKind::FloatLit: out.push_back(ToBase(e->number, Base::Float)); return true;
    case ExprKind::Name: {
        // Folded when the constant was declared, so a long chain of
        // constants costs no recursion here.
        const Var* v = e->var;
        if (!v || !v->hasConstValue) return false;
        out = v->constValue;
        return true;
    }
    case ExprKind::Convert:
    case ExprKind::Cast:
        if (!ConstValue(e->args[0], out)) return false;
        return ConvertValues(e->args[0]->type, t, out);
    case ExprKind::Construct: {
        std::vector<double> part;
        for (const Expr* a : e->args) {
            if (!ConstValue(a, part)) return false;
            if (t.IsNumeric())
                for (double& x : part) x = ToBase(x, t.base);
            out.insert(out.end(), part.begin(), part.end());
        }
        return true;
    }
    case ExprKind::Unary: {
        if (e->op == Op::Increment || e->op == Op::Decrement || !ConstValue(e->args[0], out)) return false;
        for (double& x : out) {
            if (e->op == Op::Sub) x = ToBase(-x, t.base);
            if (e->op == Op::Not) x = x == 0;
            if (e->op == Op::BitNot)
                x = t.base == Base::Uint ? static_cast<double>(~static_cast<uint32_t>(x))
                                         : static_cast<double>(~static_cast<int32_t>(x));
        }
        return true;
    }
    case ExprKind::Binary: {
        std::vector<double> b;
        if (!ConstValue(e->args[0], out) || !ConstValue(e->args[1], b) || out.size() != b.size())
            return false;
        Base opBase = e->args[0]->type.base;
        for (size_t i = 0; i < out.size(); ++i) {
            double x = out[i], y = b[i], r = 0;
            int64_t xi = static_cast<int64_t>(x), yi = static_cast<int64_t>(y);
            switch (e->op) {
            case Op::Add: r = x + y; break;
            case Op::Sub: r = x - y; break;
            case Op::Mul: r = x * y; break;
            case Op::Div: {
                if (opBase != Base::Float && y == 0) return false;
                // Integers are floats in shader models 2 and 3.
                double q = static_cast<float>(x) / static_cast<float>(y);
                r = opBase == Base::Float ? q : std::trunc(q);
                break;
            }
            case Op::Mod:
                if (y == 0) return false;
                r = std::fmod(static_cast<float>(x), static_cast<float>(y));
                break;
            case Op::Less: r = x < y; break;
            case Op::Greater: r = x > y; break;
            case Op::LessEqual: r = x <= y; break;
            case Op::GreaterEqual: r = x >= y; break;
            case Op::Equal: r = x == y; break;
            case Op::NotEqual: r = x != y; break;
            case Op::LogicalAnd: r = x != 0 && y != 0; break;
            case Op::LogicalOr: r = x != 0 || y != 0; break;
            case Op::BitAnd: r = static_cast<double>(xi & yi); break;
            case Op::BitOr: r = static_cast<double>(xi | yi); break;
            case Op::BitXor: r = static_cast<double>(xi ^ yi); break;
            case Op::ShiftLeft:
                r = yi < 0 || yi > 31
                        ? 0
                        : static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(xi) << yi));
                break;
            case Op::ShiftRight: r = yi < 0 || yi > 31 ? 0 : static_cast<double>(xi >> yi); break;
            default: return false;
            }
            out[i] = ToBase(r, t.base);
        }
        return true;
    }
    case ExprKind::Call: {
        if (e->intrinsic < 0 || !IntrinsicOf(e->intrinsic).fold) return false;
        std::vector<std::vector<double>> args(e->args.size());
        for (size_t i = 0; i < args.size(); ++i)
            if (!ConstValue(e->args[i], args[i])) return false;
        if (!IntrinsicOf(e->intrinsic).fold(args, out) || static_cast<int>(out.size()) != t.Count())
            return false;
        for (double& x : out) x = ToBase(x, t.base);
        return true;
    }
    case ExprKind::Conditional: {
        std::vector<double> c, a, b;
        if (!ConstValue(e->args[0], c) || !ConstValue(e->args[1], a) || !ConstValue(e->args[2], b))
            return false;
        if (c.size() != a.size() || a.size() != b.size()) return false;
        for (size_t i = 0; i < c.size(); ++i) out.push_back(c[i] != 0 ? a[i] : b[i]);
        return true;
    }
    case ExprKind::Member: {
        const Type& st = e->args[0]->type;
        if (e->swizzle.empty()) return false;
        std::vector<double> src;
        if (!ConstValue(e->args[0], src)) return false;
        for (int k : e->swizzle) {
            size_t i = st.shape == Shape::Matrix ? static_cast<size_t>((k / 4) * st.cols + k % 4)
                                                 : static_cast<size_t>(k);
            if (i >= src.size()) return false;
            out.push_back(src[i]);
        }
        return true;
    }
    default: return false;
    }
}

namespace {

// A checked function that reads no global but static consts and calls only
// such functions: its result depends on its arguments alone.
bool ReadsArgumentsOnly(const Function* f, int depth) {
    f = f->definition ? f->definition : f;
    if (!f->checked || !f->body || depth > 64) return false;
    for (const Var* g : f->globalsUsed)
        if (!g->isStatic || !g->isConst) return false;
    for (const Function* callee : f->callees)
        if (!ReadsArgumentsOnly(callee, depth + 1)) return false;
    return true;
}

}  // namespace

bool Checker::ConstantWhenInlined(const Expr* e) const {
    std::vector<double> ignored;
    if (ConstValue(e, ignored)) return true;
    switch (e->kind) {
    case ExprKind::Call:
        if (e->function && !ReadsArgumentsOnly(e->function, 0)) return false;
        if (!e->function && (e->intrinsic < 0 || IntrinsicOf(e->intrinsic).rule == IntrinsicRule::Texture))
            return false;
        break;
    case ExprKind::Unary:
        if (e->op == Op::Increment || e->op == Op::Decrement) return false;
        break;
    case ExprKind::Binary:
    case ExprKind::Conditional:
    case ExprKind::Construct:
    case ExprKind::Cast:
    case ExprKind::Convert:
    case ExprKind::Member:
    case ExprKind::Index:
    case ExprKind::InitList: break;
    default: return false;
    }
    for (const Expr* a : e->args)
        if (!ConstantWhenInlined(a)) return false;
    return true;
}

}  // namespace hlsl
