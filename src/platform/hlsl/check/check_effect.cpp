// The checker's part for effects: sampler states, register reservations,
// and the passes (states, profiles, entry points, compile arguments).
#include "checker.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "checker_helpers.h"
#include "fixed_function.h"
#include "states.h"

namespace hlsl {

void Checker::CheckSamplerStates(const Var& v) {
    SamplerDesc scratch;
    for (const StateAssignment& a : v.samplerStates) {
        if (Lower(a.name) == "texture") {
            using V = StateAssignment::Value;
            if (a.valueKind == V::Null) continue;
            Var* t = a.valueKind == V::Ref || a.valueKind == V::Ident ? FindGlobal(a.ident) : nullptr;
            if (a.valueKind != V::Ref && a.valueKind != V::Ident)
                Error(a.valueLoc, code::CannotConvert, "Texture needs a texture variable");
            else if (!t)
                Error(a.valueLoc, code::Undeclared, "undeclared identifier '" + a.ident + "'");
            else if (t->type.base != Base::Texture || t->type.IsArray())
                Error(a.valueLoc, code::CannotConvert, "'" + a.ident + "' is not a texture");
            continue;
        }
        std::string error;
        if (!ApplySamplerState(a, scratch, error))
            Error(error.rfind("unrecognized", 0) == 0 ? a.loc : a.valueLoc, code::Syntax, error);
    }
}

// register(xN) of a global: c for numbers (b also for bool), s or t for
// samplers, t for textures; a constant register reserved by one variable.
void Checker::CheckRegister(Var& v, std::vector<std::string>& taken) {
    if (v.reg.empty() || v.type.IsError()) return;
    // A register group letter, its number (none: 0) and, ignored, letters
    // after the number: c, c3, c1xyz.
    std::string r = Lower(v.reg);
    size_t digits = 1;
    while (digits < r.size() && r[digits] >= '0' && r[digits] <= '9') ++digits;
    bool wellFormed =
        !r.empty() && std::isalpha(static_cast<unsigned char>(r[0])) && (digits > 1 || r.size() == 1);
    for (size_t i = digits; i < r.size(); ++i)
        wellFormed = wellFormed && std::isalpha(static_cast<unsigned char>(r[i]));
    bool shortened = digits < r.size() || digits == 1;
    r = r.substr(0, digits);
    if (r.size() == 1) r += '0';
    char kind = r[0];
    Base b = v.type.base;
    bool fits = b == Base::Sampler   ? (kind == 's' || kind == 't')
                : b == Base::Texture ? kind == 't'
                : b == Base::Bool    ? (kind == 'c' || kind == 'b')
                                     : kind == 'c';
    if (!wellFormed || !fits) {
        Error(v.regLoc, code::InvalidRegister, "invalid register '" + v.reg + "' for '" + v.name + "'");
        return;
    }
    if (shortened) v.reg = r;  // as the application sees it: c for c0, c1xyz for c1
    if (v.regOffset) {
        // c0[n] names c<n>: a constant offset, truncated, never below c0.
        v.regOffset = CheckExpr(v.regOffset);
        std::vector<double> offset;
        double number = -1;
        if (ConstValue(v.regOffset, offset) && offset.size() == 1)
            number = std::atof(r.c_str() + 1) + std::trunc(offset[0]);
        if (!(number >= 0 && number <= 1e6)) {
            Error(v.regOffset->loc, code::InvalidRegister, "invalid register offset for '" + v.name + "'");
            return;
        }
        r = std::string(1, kind) + std::to_string(static_cast<long long>(number));
        v.reg = r;
    }
    // Samplers of different passes may share a sampler register.
    if (kind == 'c' && std::find(taken.begin(), taken.end(), r) != taken.end()) {
        Error(v.regLoc, code::InvalidRegister, "register '" + v.reg + "' is already reserved");
        return;
    }
    taken.push_back(r);
}

// ---- passes -------------------------------------------------------------

// A render state set from a scalar parameter, `AlphaTestEnable = (AlphaTest);`:
// the state takes the parameter's initial value.
bool Checker::ParameterState(const StateAssignment& a, RenderState& state) const {
    if (a.valueKind != StateAssignment::Value::Ref) return false;
    const Var* v = FindGlobal(a.ident);
    if (!v || v->type.IsError() || !v->type.IsScalarLike()) return false;
    std::vector<double> value;
    StateAssignment number = a;
    number.valueKind = StateAssignment::Value::Number;
    number.number = v->init && ConstValue(v->init, value) && value.size() == 1 ? value[0] : 0;
    std::string error;
    return RenderStateValue(number, state, error);
}

namespace {

// The ps_4_0_level_9_x and vs_4_0_level_9_x profiles are shader model 2
// for Direct3D 11 on hardware of Direct3D 9's level.
bool IsPixelProfile(const std::string& p) {
    return p == "ps_2_0" || p == "ps_2_a" || p == "ps_2_b" || p == "ps_3_0" ||
           p.rfind("ps_4_0_level_9_", 0) == 0;
}

bool IsVertexProfile(const std::string& p) {
    return p == "vs_1_1" || p == "vs_2_0" || p == "vs_2_a" || p == "vs_3_0" ||
           p.rfind("vs_4_0_level_9_", 0) == 0;
}

// Whether `e` is an input of `entry` (a varying parameter or a member of
// one), and the semantic it carries: the parameter's own, or that of the
// innermost structure member that has one.
bool InputOf(const Expr* e, const Function* entry, std::string& semantic) {
    if (e->kind == ExprKind::Name) {
        const Var* v = e->var;
        if (!v || v->storage != Storage::Param || v->isUniform || v->dir == ParamDir::Out ||
            std::find(entry->params.begin(), entry->params.end(), v) == entry->params.end())
            return false;
        semantic = v->semantic;
        return true;
    }
    if (e->kind != ExprKind::Member || e->field < 0 || !e->args[0]->type.structDef) return false;
    if (!InputOf(e->args[0], entry, semantic)) return false;
    const std::string& own = e->args[0]->type.structDef->fields[static_cast<size_t>(e->field)].semantic;
    if (!own.empty()) semantic = own;
    return true;
}

// The position inputs: POSITION, which a pixel shader before ps_3_0 may
// declare (in a structure shared with the vertex shader) but not read, and
// VPOS, which only ps_3_0 has.
bool IsPositionSemantic(const std::string& semantic) {
    std::string s = Lower(semantic);
    if (!s.empty() && s.back() == '0') s.pop_back();
    return s == "position" || s == "vpos";
}

template <typename Visit>
void VisitExprs(const Expr* e, const Visit& visit) {
    if (!e) return;
    visit(e);
    for (const Expr* a : e->args) VisitExprs(a, visit);
}

template <typename Visit>
void VisitExprs(const Stmt* s, const Visit& visit) {
    if (!s) return;
    for (const Stmt* b : s->body) VisitExprs(b, visit);
    for (const Var* v : s->decls) VisitExprs(v->init, visit);
    VisitExprs(s->expr, visit);
    VisitExprs(s->init, visit);
    VisitExprs(s->step, visit);
    VisitExprs(s->then, visit);
    VisitExprs(s->otherwise, visit);
}

}  // namespace

// Reads of POSITION or VPOS in a pixel entry of a profile before ps_3_0.
// A plain assignment to such an input is no read; reads in called
// functions (the input passed on whole) are not followed.
void Checker::CheckPixelInputs(const Function* entry, const std::string& profile) {
    entry = entry->definition ? entry->definition : entry;
    const Expr* written = nullptr;  // visited right after its assignment
    VisitExprs(entry->body, [&](const Expr* e) {
        bool isWritten = e == written;
        if (e->kind == ExprKind::Assign && e->op == Op::Assign) written = e->args[0];
        std::string semantic;
        if (isWritten || !InputOf(e, entry, semantic) || !IsPositionSemantic(semantic)) return;
        Error(e->loc, code::InvalidInputSemantic,
              "invalid " + profile + " input semantic '" + semantic +
                  "': the pixel position can be read from VPOS in ps_3_0 only");
    });
}

// The global shader variable that `PixelShader = (ps);` names.
const StateAssignment* Checker::ShaderVar(const StateAssignment& ref) {
    for (const StateAssignment& v : m_.shaderVars)
        if (v.name == ref.ident) return &v;
    Error(ref.valueLoc, code::Undeclared, "undeclared identifier '" + ref.ident + "'");
    return nullptr;
}

void Checker::CheckPass(Pass& p) {
    const StateAssignment* pixel = nullptr;
    bool badRef = false;
    for (const StateAssignment& state : p.states) {
        const StateAssignment* value = &state;
        if (PassStateClass(state.name) == StateClass::Shader &&
            state.valueKind == StateAssignment::Value::Ref)
            value = ShaderVar(state);
        if (!value) {
            badRef = true;
            continue;
        }
        const StateAssignment& a = *value;
        switch (PassStateClass(state.name)) {
        case StateClass::Shader:
            if (Lower(state.name) == "pixelshader") {
                pixel = &a;
            } else if (a.valueKind == StateAssignment::Value::Compile) {
                if (!IsVertexProfile(a.profile))
                    Error(a.valueLoc, code::NotSupported,
                          "'" + a.profile +
                              "': unsupported vertex shader profile (vs_1_1, vs_2_0, vs_2_a, vs_3_0)");
                else
                    CheckPassShader(a, p.vertex);
            } else if (a.valueKind != StateAssignment::Value::Null) {
                Error(a.valueLoc, code::NotSupported,
                      "VertexShader needs 'compile vs_2_0 function(...)' or NULL");
            }
            break;
        case StateClass::Render: {
            RenderState rs;
            std::string error;
            if (!ParameterState(a, rs) && !RenderStateValue(a, rs, error))
                Error(a.valueLoc, code::Syntax, error);
            break;
        }
        case StateClass::Ignored: break;
        case StateClass::Unknown:
            Error(a.loc, code::Syntax, "unrecognized effect state '" + a.name + "'");
            break;
        }
    }
    if (badRef) return;
    if (!pixel || pixel->valueKind == StateAssignment::Value::Null) {
        // The fixed-function stage (fixed_function.cpp) blends stage 0 by
        // Direct3D 9's defaults; other blending it does not do.
        for (const StateAssignment& a : p.states) {
            if (FixedFunctionApplies(a)) continue;
            std::string name = a.name;
            if (a.index >= 0) ((name += '[') += std::to_string(a.index)) += ']';
            diag_.Warning(a.loc, code::NotSupported,
                          "'" + name +
                              "' is not applied: the fixed-function pixel stage blends only the texture of "
                              "stage 0 with the diffuse colour");
        }
        return;
    }
    if (pixel->valueKind != StateAssignment::Value::Compile) {
        Error(pixel->valueLoc, code::NotSupported, "PixelShader needs 'compile ps_2_0 function(...)'");
        return;
    }
    if (!IsPixelProfile(pixel->profile)) {
        Error(pixel->valueLoc, code::NotSupported,
              "'" + pixel->profile + "': unsupported pixel shader profile (ps_2_0, ps_2_a, ps_2_b, ps_3_0)");
        return;
    }
    if (CheckPassShader(*pixel, p.pixel) && pixel->profile != "ps_3_0")
        CheckPixelInputs(p.pixel.entry, pixel->profile);
}

// Finds the entry point of `compile profile f(args)` among the overloads of
// f by its number of uniform parameters, and checks the arguments.
bool Checker::CheckPassShader(const StateAssignment& a, PassShader& out) {
    auto it = functions_.find(a.entry);
    if (it == functions_.end() || it->second.empty()) {
        Error(a.valueLoc, code::EntryNotFound, "'" + a.entry + "': entrypoint not found");
        return false;
    }
    // Uniform parameters the arguments leave out take their default values;
    // an overload that needs none of them is the better match.
    auto fits = [&](const Function* f, bool exact) {
        size_t given = 0;
        for (const Var* v : f->params) {
            if (!v->isUniform) continue;
            if (given == a.args.size() && (exact || !v->init)) return false;
            given += given < a.args.size();
        }
        return given == a.args.size();
    };
    Function* entry = nullptr;
    for (bool exact : {true, false}) {
        for (Function* f : it->second) {
            if (!fits(f, exact)) continue;
            if (entry) {
                Error(a.valueLoc, code::AmbiguousCall, "'" + a.entry + "': ambiguous entrypoint");
                return false;
            }
            entry = f;
        }
        if (entry) break;
    }
    if (!entry) {
        Error(a.valueLoc, code::NoMatchingFunction,
              "'" + a.entry + "': no matching entrypoint for " + std::to_string(a.args.size()) +
                  " uniform arguments");
        return false;
    }
    current_ = nullptr;
    while (scopes_.size() > 1) scopes_.pop_back();
    size_t next = 0;
    for (const Var* v : entry->params) {
        if (!v->isUniform) continue;
        out.args.push_back(next < a.args.size() ? Coerce(CheckExpr(a.args[next++]), v->type) : v->init);
    }
    out.state = &a;
    out.entry = entry;
    return true;
}

}  // namespace hlsl
