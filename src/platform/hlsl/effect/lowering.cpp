// Lowering: the checked module to the effect description.
#include "lowering.h"

#include "fixed_function.h"
#include "writer.h"
#include "states.h"

namespace hlsl {
namespace {

// Holds references to the module, checker and diagnostics, so one Builder lives only for a single
// LowerEffect call.
class Builder {
public:
    Builder(const Module& m, const Checker& c, Diagnostics& d) : m_(m), checker_(c), diag_(d) {}

    // Globals are lowered before any technique so that effect.samplers is complete when PassOf
    // hands it to the fixed-function pixel writer. Techniques keep their source order.
    Effect Run() {
        Effect effect;
        for (const TopLevel& item : m_.items)
            if (item.kind == TopLevel::Kind::Var) Global(*item.var, effect);
        for (const Technique& t : m_.techniques) effect.techniques.push_back(TechniqueOf(t, effect));
        return effect;
    }

private:
    // Static, error-typed and string globals add nothing, and a struct is split into one parameter
    // per leaf. A base not listed in the switch returns before a parameter is added.
    void Global(const Var& v, Effect& effect) {
        if (v.isStatic || v.type.IsError() || v.type.base == Base::String) return;
        if (v.type.base == Base::Struct) {
            StructParts(v, effect);
            return;
        }
        ParameterDesc p;
        p.name = v.name;
        p.semantic = v.semantic;
        p.reg = v.reg;
        p.arraySize = v.type.arraySize;
        switch (v.type.base) {
        case Base::Float: p.type = ParameterType::Float; break;
        case Base::Int:
        // Signed and unsigned integers are both described as Int.
        case Base::Uint: p.type = ParameterType::Int; break;
        case Base::Bool: p.type = ParameterType::Bool; break;
        case Base::Texture: p.type = ParameterType::Texture; break;
        case Base::Sampler: p.type = ParameterType::Sampler; break;
        default: return;
        }
        // Rows, columns and initial values are filled only for numeric values and arrays of them;
        // textures and samplers keep the defaults.
        if (v.type.IsNumeric() || (v.type.IsArray() && v.type.Element().IsNumeric())) {
            p.rows = v.type.rows;
            p.columns = v.type.cols;
            // The row-major flag is dropped for anything that is not a matrix.
            p.rowMajor = v.rowMajor && v.type.shape == Shape::Matrix;
            if (v.init) {
                std::vector<double> values;
                // A non-constant initializer is reported, yet the parameter is still added, with
                // no initial value.
                if (!checker_.ConstValue(v.init, values)) {
                    diag_.Error(v.init->loc, code::NotLiteral,
                                "'" + v.name + "': initial value must be a literal expression");
                } else {
                    for (double d : values) p.initialValue.push_back(static_cast<float>(d));
                }
            }
        }
        // A sampler global yields both a SamplerDesc and a Sampler parameter with the same name.
        if (v.type.base == Base::Sampler) effect.samplers.push_back(SamplerOf(v));
        effect.parameters.push_back(std::move(p));
    }

    // A struct parameter is described part by part ("Lights[0].pos"), each
    // part with its share of the initial value.
    void StructParts(const Var& v, Effect& effect) {
        std::vector<double> values;
        if (v.init && !checker_.ConstValue(v.init, values)) {
            diag_.Error(v.init->loc, code::NotLiteral,
                        "'" + v.name + "': initial value must be a literal expression");
            return;
        }
        size_t next = 0;
        std::vector<PathStep> path;
        int parts = 0;
        // Leaves arrive in ForEachLeaf order, and the initial values are consumed in that same
        // order through `next`.
        ForEachLeaf(v.type, path, [&](const Type& t, const std::vector<PathStep>& steps) {
            const Type e = t.Element();
            // parts is counted before the numeric test, so non-numeric leaves also count toward
            // kMaxStructParts. Skipped leaves consume no values.
            if (++parts > kMaxStructParts || !e.IsNumeric()) return;
            ParameterDesc p;
            p.name = PathName(v.name, steps);
            p.reg = v.reg;
            p.type = e.base == Base::Float  ? ParameterType::Float
                     : e.base == Base::Bool ? ParameterType::Bool
                                            : ParameterType::Int;
            p.rows = e.rows;
            p.columns = e.cols;
            p.arraySize = t.arraySize;
            // A leaf with arraySize 2 takes twice e.Count() values; a leaf with arraySize 0 still
            // takes e.Count().
            size_t count = static_cast<size_t>(e.Count()) * static_cast<size_t>(std::max(1, t.arraySize));
            for (size_t i = 0; i < count && next < values.size(); ++i)
                p.initialValue.push_back(static_cast<float>(values[next++]));
            // A leaf the remaining values cannot fill ends with none, though the values it took
            // stay consumed. Without an initializer, values is empty and nothing is cleared.
            if (!values.empty() && p.initialValue.size() != count) p.initialValue.clear();
            effect.parameters.push_back(std::move(p));
        });
    }

    // The checker has reported every bad sampler state; here they apply.
    SamplerDesc SamplerOf(const Var& v) {
        SamplerDesc s;
        s.name = v.name;
        for (const StateAssignment& a : v.samplerStates) {
            // The texture state names another global rather than a value ApplySamplerState can
            // resolve, so it is handled here, with the name compared case-insensitively.
            if (Lower(a.name) == "texture") {
                const Var* t =
                    a.valueKind == StateAssignment::Value::Ref || a.valueKind == StateAssignment::Value::Ident
                        ? checker_.FindGlobal(a.ident)
                        : nullptr;
                // A name that is not a texture global leaves s.texture unset.
                if (t && t->type.base == Base::Texture) s.texture = t->name;
                continue;
            }
            std::string error;
            ApplySamplerState(a, s, error);
        }
        return s;
    }

    TechniqueDesc TechniqueOf(const Technique& t, Effect& effect) {
        TechniqueDesc td;
        td.name = t.name;
        for (const Pass& p : t.passes) td.passes.push_back(PassOf(p, effect));
        return td;
    }

    PassDesc PassOf(const Pass& p, Effect& effect) {
        PassDesc pd;
        pd.name = p.name;
        for (const StateAssignment& a : p.states) {
            RenderState rs;
            std::string error;
            // Only render states are lowered; shader, ignored and unknown names are skipped.
            if (PassStateClass(a.name) != StateClass::Render) continue;
            // A state bound to a parameter records that parameter's name. Otherwise a constant
            // value is resolved, and a state that resolves to neither is dropped.
            if (checker_.ParameterState(a, rs)) {
                rs.parameter = a.ident;
                pd.renderStates.push_back(rs);
            } else if (RenderStateValue(a, rs, error)) {
                pd.renderStates.push_back(rs);
            }
        }
        // GLSL is written only while no error has been reported, counting errors from globals and
        // earlier passes. A pass with no pixel entry gets the fixed-function pixel output, built
        // from the samplers lowered in Run.
        if (p.pixel.entry && diag_.ErrorCount() == 0)
            WriteGlsl(m_, ShaderStage::Pixel, *p.pixel.entry, p.pixel.args, p.pixel.state->valueLoc, diag_,
                      pd);
        else if (!p.pixel.entry)
            WriteFixedFunctionPixel(p, checker_, effect.samplers, pd);
        // A pass without a vertex entry gets no vertex output here.
        if (p.vertex.entry && diag_.ErrorCount() == 0)
            WriteGlsl(m_, ShaderStage::Vertex, *p.vertex.entry, p.vertex.args, p.vertex.state->valueLoc,
                      diag_, pd);
        return pd;
    }

    const Module& m_;
    const Checker& checker_;
    Diagnostics& diag_;
};

}  // namespace

Effect LowerEffect(const Module& module, const Checker& checker, Diagnostics& diag) {
    return Builder(module, checker, diag).Run();
}

}  // namespace hlsl
