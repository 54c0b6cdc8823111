// Methods of texture objects, as shader models 2 and 3 take them:
// `t.Sample(s, uv)` reads texture t with the states of sampler s. Direct3D
// 9 has no separate textures and samplers, so each pair becomes a sampler
// of its own (named "s+t", which no variable can be), with s's states and
// t as its texture; the methods become the texND lookups on it.
#include <algorithm>

#include "checker.h"
#include "checker_helpers.h"
#include "intrinsics.h"
#include "states.h"

namespace hlsl {

Var* Checker::CombinedSampler(Var* texture, Var* sampler) {
    std::string name = sampler->name;
    (name += '+') += texture->name;
    if (Var* v = FindGlobal(name)) return v;
    Var* v = m_.NewVar();
    v->name = name;
    v->loc = sampler->loc;
    v->type = Type::Scalar(Base::Sampler);
    v->type.dim = texture->type.dim;
    v->storage = Storage::Global;
    v->hasSamplerState = true;
    for (const StateAssignment& a : sampler->samplerStates)
        if (Lower(a.name) != "texture") v->samplerStates.push_back(a);
    StateAssignment t;
    t.name = "Texture";
    t.loc = sampler->loc;
    t.valueKind = StateAssignment::Value::Ident;
    t.ident = texture->name;
    v->samplerStates.push_back(t);
    scopes_[0][name] = v;
    combinedSamplers_.push_back(v);  // among the globals once the items are checked
    return v;
}

// Sample(s, uv), SampleLevel(s, uv, lod), SampleBias(s, uv, bias),
// SampleGrad(s, uv, ddx, ddy) on a uniform (global, not static) texture of
// a known kind with a uniform sampler.
Expr* Checker::CheckMethodCall(Expr* e) {
    std::string method = e->name.substr(1);
    // The texture and the sampler are read through the pair, not by
    // themselves: a name checked here only is no global the shader reads.
    size_t used = current_ ? current_->globalsUsed.size() : 0;
    auto unread = [&]() {
        if (current_) current_->globalsUsed.resize(std::min(used, current_->globalsUsed.size()));
    };
    Expr* object = e->args[0] = CheckExpr(e->args[0]);
    if (object->type.IsError()) return Fail(e);
    // A static texture set from a uniform one is that texture.
    if (object->kind == ExprKind::Name && object->var->isStatic && object->var->storage == Storage::Global &&
        object->var->init && object->var->init->kind == ExprKind::Name)
        object = object->var->init;
    auto global = [](const Expr* x, Base base) {
        return x->kind == ExprKind::Name && x->var && x->var->storage == Storage::Global &&
               !x->var->isStatic && x->type.base == base && !x->type.IsArray();
    };
    if (!global(object, Base::Texture) || object->type.dim == 0) {
        Error(e->loc, code::NotSupported,
              Quote(method) + ": methods are supported on uniform textures of a declared kind only");
        return Fail(e);
    }
    int dim = object->type.dim;
    size_t extra = method == "Sample" ? 0 : method == "SampleGrad" ? 2 : 1;
    if ((method != "Sample" && method != "SampleLevel" && method != "SampleBias" && method != "SampleGrad") ||
        e->args.size() != 3 + extra) {
        Error(e->loc, code::NoMatchingFunction,
              Quote(method) + ": no matching " + std::to_string(e->args.size() - 1) + " parameter method");
        return Fail(e);
    }
    Expr* sampler = e->args[1] = CheckExpr(e->args[1]);
    if (sampler->type.IsError()) return Fail(e);
    unread();
    if (!global(sampler, Base::Sampler)) {
        Error(sampler->loc, code::NotSupported, Quote(method) + ": the sampler must be a uniform sampler");
        return Fail(e);
    }
    Var* combined = CombinedSampler(object->var, sampler->var);
    Expr* s = m_.NewExpr(ExprKind::Name, sampler->loc);
    s->name = combined->name;
    static const char* const kNames[] = {"", "tex1D", "tex2D", "tex3D", "texCUBE"};
    std::string lookup = kNames[dim];
    std::vector<Expr*> args{s, e->args[2]};
    if (method == "SampleGrad") {
        lookup += "grad";
        args.push_back(e->args[3]);
        args.push_back(e->args[4]);
    } else if (method != "Sample") {
        // The bias or level goes in w of a float4 coordinate.
        lookup += method == "SampleLevel" ? "lod" : "bias";
        int n = dim == 1 ? 1 : dim == 2 ? 2 : 3;
        Expr* uv = m_.NewExpr(ExprKind::Cast, e->args[2]->loc);
        uv->type = Type::Vector(Base::Float, n);
        uv->args = {e->args[2]};
        Expr* c = m_.NewExpr(ExprKind::Construct, e->loc);
        c->type = Type::Vector(Base::Float, 4);
        c->args = {uv};
        for (int i = n; i < 3; ++i) {
            Expr* zero = m_.NewExpr(ExprKind::FloatLit, e->loc);
            zero->type = Type::Scalar(Base::Float);
            c->args.push_back(zero);
        }
        c->args.push_back(e->args[3]);
        args = {s, c};
    }
    e->name = lookup;
    e->args = args;
    return CheckCall(e);
}

}  // namespace hlsl
