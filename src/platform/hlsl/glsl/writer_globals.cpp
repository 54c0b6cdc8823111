// The GLSL writer's part for globals: uniforms (with their bindings),
// samplers, statics, and the structs of the module.
#include "writer_class.h"

namespace hlsl {
namespace writer {

namespace {

// One program holds both stages: a uniform both read is bound once.
void AddUniform(PassDesc& out, UniformBinding b) {
    for (const UniformBinding& u : out.uniforms)
        if (u.glslName == b.glslName) return;
    out.uniforms.push_back(std::move(b));
}

}  // namespace

// The globals the entry point reaches: their declarations into `globals`,
// what main() sets up first into `init`, their bindings into `out`.
void Writer::EmitGlobals(PassDesc& out, std::string& globals, std::string& init) {
    const size_t firstBinding = out.uniforms.size();
    for (const TopLevel& item : m_.items) {
        if (item.kind != TopLevel::Kind::Var || !globalSet_.count(item.var)) continue;
        const Var* v = item.var;
        std::string name = VarName(v);
        if (v->type.base == Base::Sampler) {
            if (v->type.IsArray()) {
                Fail(v->loc, "sampler arrays are not supported");
                continue;
            }
            int dim = v->type.dim ? v->type.dim : samplerUse_.count(v) ? samplerUse_[v] : 2;
            if (dim == 1) dim = 2;  // a sampler2D, bound to a 2D texture
            globals += "uniform " + SamplerTypeText(dim) + " " + name + ";\n";
            // The other stage of the pass may use the same sampler already.
            bool bound = false;
            for (const SamplerBinding& b : out.samplers) bound = bound || b.glslName == name;
            if (!bound)
                out.samplers.push_back(
                    SamplerBinding{name, v->name, static_cast<int>(out.samplers.size()), dim});
            continue;
        }
        if (v->type.base == Base::Texture || v->type.base == Base::String) {
            Fail(v->loc, "'" + v->name + "': textures and strings cannot be used in shader code");
            continue;
        }
        if (v->isStatic) {
            DeclareStatic(v, name, globals, init);
            continue;
        }
        if (v->type.base == Base::Struct) {
            // One uniform struct; the application sets it part by part.
            globals += "uniform " + Declaration(v->type, name) + ";\n";
            std::vector<PathStep> path;
            int parts = 0;
            bool supported = true;
            ForEachLeaf(v->type, path, [&](const Type& t, const std::vector<PathStep>& steps) {
                std::string glsl = name;
                for (const PathStep& step : steps) {
                    if (step.field) {
                        glsl += '.';
                        glsl += FieldName(step.field);
                    } else {
                        glsl += '[';
                        glsl += std::to_string(step.index);
                        glsl += ']';
                    }
                }
                const Type e = t.Element();
                if (++parts > kMaxStructParts || !e.IsNumeric() || e.shape == Shape::Matrix ||
                    e.base == Base::Uint) {
                    supported = false;
                    return;
                }
                UniformKind kind = e.base == Base::Float  ? UniformKind::Float
                                   : e.base == Base::Bool ? UniformKind::Bool
                                                          : UniformKind::Int;
                AddUniform(out, UniformBinding{glsl, PathName(v->name, steps), kind});
            });
            if (!supported)
                Fail(v->loc, "'" + v->name +
                                 "': struct parameters with matrix, uint or object members, or more than " +
                                 std::to_string(kMaxStructParts) + " parts, are not supported");
            continue;
        }
        if (Degenerate(v->type) && v->type.rows > 1) {
            Fail(v->loc, "'" + v->name + "': parameters of one column are not supported");
            continue;
        }
        if (v->type.shape == Shape::Matrix && !Degenerate(v->type)) {
            // Uploaded as HLSL lays it out (rows x columns); kept transposed.
            std::string u = "kd_u_" + Encode(v->name);
            Type direct = Type::Matrix(Base::Float, v->type.cols, v->type.rows);
            direct.arraySize = v->type.arraySize;
            globals += "uniform " + Declaration(direct, u) + ";\n" + Declaration(v->type, name) + ";\n";
            if (v->type.IsArray())
                init += "    for (int i = 0; i < " + std::to_string(v->type.arraySize) + "; ++i) " + name +
                        "[i] = transpose(" + u + "[i]);\n";
            else
                init += "    " + name + " = transpose(" + u + ");\n";
            AddUniform(out, UniformBinding{u, v->name, UniformKind::Matrix});
            continue;
        }
        UniformKind kind = v->type.base == Base::Float  ? UniformKind::Float
                           : v->type.base == Base::Bool ? UniformKind::Bool
                                                        : UniformKind::Int;
        if (v->type.base == Base::Uint) {
            // Uploaded with glUniform*i, which needs an int uniform.
            Type it = v->type.WithBase(Base::Int);
            std::string u = "kd_u_" + Encode(v->name);
            globals += "uniform " + Declaration(it, u) + ";\n" + Declaration(v->type, name) + ";\n";
            init += "    " + name + " = " + Convert(u, it, v->type) + ";\n";
            if (v->type.IsArray()) Fail(v->loc, "uint array parameters are not supported");
            AddUniform(out, UniformBinding{u, v->name, UniformKind::Int});
            continue;
        }
        globals += "uniform " + Declaration(v->type, name) + ";\n";
        AddUniform(out, UniformBinding{name, v->name, kind});
    }

    // The reference compiler trims a uniform to what a pixel shader reads;
    // a vertex shader's keep their whole size.
    if (stage_ == ShaderStage::Pixel) SetRegistersRead(out.uniforms, firstBinding);

    for (const Var* v : staticLocals_) {
        std::string name = VarName(v);
        DeclareStatic(v, name, globals, init);
    }

}

std::string Writer::EmitStructs() {
    std::string structs;
    for (const TopLevel& item : m_.items) {
        if (item.kind != TopLevel::Kind::Struct) continue;
        const StructDef* s = item.structDef;
        bool ok = true;
        for (const StructField& f : s->fields)
            if (f.type.IsError()) ok = false;
        if (!ok) continue;
        structs += "struct " + StructName(s) + "\n{\n";
        for (const StructField& f : s->fields)
            structs += "    " + Declaration(f.type, FieldName(f.name)) + ";\n";
        structs += "};\n";
    }

    return structs;
}

}  // namespace writer
}  // namespace hlsl
