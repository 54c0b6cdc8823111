// The GLSL writer's part for the entry point: its parameters and return
// value read from and written to the stage's registers by semantic, and the
// call in main().
#include "writer_class.h"

#include "hlsl/glsl_interface.h"
#include "semantics.h"

namespace hlsl {
namespace writer {

// The value of an input register as type t.
std::string Writer::Input(const std::string& semantic, const Type& t, Loc where) {
    // Each source starts as a vec4 (`from`) and is converted to `t` at the end. Vertex-stage
    // inputs come from attributes at the location AttributeLocation gives. Pixel-stage inputs come
    // from the registers the vertex stage writes or from GL built-ins.
    Semantic s = ParseSemantic(semantic);
    std::string src;
    Type from = Type::Vector(Base::Float, 4);
    if (stage_ == ShaderStage::Vertex) {
        // A negative location means the semantic has no attribute slot. Such a usage either reads
        // the constant below with a warning, or is rejected.
        int location = AttributeLocation(s);
        if (location >= 0) {
            src = "kd_in_" + s.name + std::to_string(s.index);
            // inDecl keeps each attribute declared once, even when several parameters or matrix
            // columns read it. For example, a semantic parsed as TEXCOORD with index 1 becomes
            // "kd_in_TEXCOORD1".
            if (entry_.inDecl.insert(src).second)
                entry_.inputs += "layout(location = " + std::to_string(location) + ") in vec4 " + src + ";\n";
        } else if (IsUnfedVertexUsage(s)) {
            diag_.Warning(where, code::NotSupported,
                          "vs input '" + semantic +
                              "' is in no vertex format the stand-in draws: it reads (0, 0, 0, 1)");
            src = "vec4(0.0, 0.0, 0.0, 1.0)";
        } else {
            diag_.Error(where, code::InvalidInputSemantic,
                        "invalid vs input semantic '" + semantic + "'");
            ok_ = false;
            // Returning "0" keeps the generated text well-formed while ok_ carries the failure;
            // the other error returns do the same.
            return "0";
        }
    } else if (s.name == "TEXCOORD" && s.index < 8)
        src = "kd_TEXCOORD" + std::to_string(s.index);
    else if (s.name == "COLOR" && s.index < 2)
        src = "kd_COLOR" + std::to_string(s.index);
    else if (s.name == "VPOS")
        src = "vec4(gl_FragCoord.xy - vec2(0.5), 0.0, 0.0)";
    else if (s.name == "SV_POSITION")
        src = "gl_FragCoord";
    else if (s.name == "VFACE")
        src = "vec4(gl_FrontFacing ? 1.0 : -1.0)";
    else if (s.name == "FOG" && s.index == 0)
        src = "kd_FOG0";
    // Vertex outputs in a structure shared with the vertex shader; the
    // pixel stage has no such registers and reads zero.
    else if ((s.name == "POSITION" || s.name == "PSIZE") && s.index == 0)
        src = "vec4(0.0)";
    else {
        diag_.Error(where, code::InvalidInputSemantic, "invalid ps input semantic '" + semantic + "'");
        ok_ = false;
        return "0";
    }
    // Only the kd_ registers (TEXCOORDn, COLORn, FOG0) are declared as pixel `in` variables and
    // wrapped in kd_centred; built-in sources are used as they are. Declaring on first read means
    // only registers the shader reads appear in its inputs.
    if (stage_ == ShaderStage::Pixel && src.rfind("kd_", 0) == 0) {
        if (entry_.inDecl.insert(src).second) entry_.inputs += "in vec4 " + src + ";\n";
        Helper("kd_centred", kCentredInputGlsl);
        src = "kd_centred(" + src + ")";
    }
    // A matrix that is not degenerate only reaches here when read directly; InputRegisters splits
    // it into column vectors first.
    if (!t.IsNumeric() || (t.shape == Shape::Matrix && !Degenerate(t))) {
        Fail(where, "input of type '" + TypeName(t) + "' is not supported");
        return "0";
    }
    // Conversion from vec4 shortens by constructor. For example, a float2 `t` gives "vec2(src)",
    // which takes the first two components.
    return Convert(src, from, t);
}

// A value as a vec4 register: missing components as Direct3D fills them.
std::string Writer::Widen(const std::string& value, const Type& t, bool splat) {
    // The value goes to a float base first, so int and bool values fit a vec4. Components are then
    // filled as Direct3D fills them: n=1 gives (x,0,0,1), or (x,x,x,x) with splat; n=2 gives
    // (x,y,0,1); n=3 gives (x,y,z,1).
    std::string v = Convert(value, t, t.WithBase(Base::Float));
    int n = t.Count();
    if (n == 1) return splat ? "vec4(" + v + ")" : "vec4(" + v + ", 0.0, 0.0, 1.0)";
    if (n == 2) return "vec4(" + v + ", 0.0, 1.0)";
    if (n == 3) return "vec4(" + v + ", 1.0)";
    return v;
}

// Writes `value` of type t to the output register of `semantic`.
void Writer::Output(const std::string& semantic, const Type& t, const std::string& value, Loc where) {
    Semantic s = ParseSemantic(semantic);
    if (!t.IsNumeric() || (t.shape == Shape::Matrix && !Degenerate(t))) {
        Fail(where, "output of type '" + TypeName(t) + "' is not supported");
        return;
    }
    if (stage_ == ShaderStage::Vertex) {
        if ((s.name == "POSITION" || s.name == "SV_POSITION") && s.index == 0) {
            // Direct3D's clip space to GL's: depth 0..1 to -1..1, y down
            // the target's rows, pixel centres on integers.
            // (kPixelCentreShift says why not a whole half pixel.)
            const std::string shift = kPixelCentreShiftGlsl;
            // The transform works on p before the divide by w, so offsets are scaled by p.w. Depth
            // maps from Direct3D's 0..w to GL's -w..w as 2z - w; for example, p=(0,0,0.5,1) gives
            // z=0. The helper key makes the function emitted once.
            Helper("kd_position", "vec4 kd_position(vec4 p) { return vec4(p.x + p.w * kd_pixelSize.x * " +
                                      shift + ", -p.y + p.w * kd_pixelSize.y * " + shift +
                                      ", 2.0 * p.z - p.w, p.w); }\n");
            entry_.post += "    gl_Position = kd_position(" + Widen(value, t, false) + ");\n";
            entry_.wrotePosition = true;
        } else if ((s.name == "TEXCOORD" && s.index < 8) || (s.name == "COLOR" && s.index < 2) ||
                   (s.name == "FOG" && s.index == 0)) {
            // The name must match the outputs DeclareVertexOutputs declares; for example,
            // TEXCOORD3 writes kd_TEXCOORD3.
            entry_.post += "    kd_" + s.name + std::to_string(s.index) + " = " + Widen(value, t, false) + ";\n";
        } else if (s.name == "PSIZE" && s.index == 0) {
            // float(...) of a vector takes its first component in GLSL.
            entry_.post += "    gl_PointSize = " + Convert(value, t, Type::Scalar(Base::Float)) + ";\n";
        } else {
            diag_.Error(where, code::MissingOutputSemantic,
                        "invalid vs output semantic '" + semantic + "'");
            ok_ = false;
        }
        return;
    }
    // Up to four colour targets are allowed, each bound to the location equal to its semantic
    // index.
    if ((s.name == "COLOR" || s.name == "SV_TARGET") && s.index < 4) {
        // Named apart from the kd_COLORn inputs; bound by location.
        std::string dst = "kd_TARGET" + std::to_string(s.index);
        if (entry_.outDecl.insert(dst).second)
            entry_.outputs += "layout(location = " + std::to_string(s.index) + ") out vec4 " + dst + ";\n";
        entry_.post += "    " + dst + " = " + Widen(value, t, true) + ";\n";
    } else if (s.name == "DEPTH" || s.name == "SV_DEPTH") {
        // Depth is scalar; like PSIZE, it takes the first component of a vector value.
        entry_.post += "    gl_FragDepth = " + Convert(value, t, Type::Scalar(Base::Float)) + ";\n";
    } else {
        diag_.Error(where, code::MissingOutputSemantic, "invalid ps output semantic '" + semantic + "'");
        ok_ = false;
    }
}

// A matrix takes one register per column from its semantic's index on
// (Direct3D 9 packs matrices column by column), an array one register
// (or one per column) per element.
int Writer::RegisterColumns(const Type& t) {
    // Callers use max(1, this) as the register stride of an array element. For example, float4x3
    // m[2] starts element 1 three registers after element 0.
    return t.shape == Shape::Matrix && !Degenerate(t) ? int(t.cols) : 0;
}

std::string Writer::InputRegisters(const std::string& semantic, const Type& t, Loc where) {
    // `part` reads one value whose first register is at offset `first`. For a matrix, column c
    // comes from register first+c as a vector of `rows` components. The constructor takes element
    // (r,c) as column c's [r], in row-major order, matching the transposed GLSL layout. For
    // example, float2x3 reads three vec2 registers.
    auto part = [&](const Type& pt, int first) {
        if (!RegisterColumns(pt)) return Input(ShiftSemantic(semantic, first), pt, where);
        const Type column = Type::Vector(pt.base, pt.rows);
        std::string s = TypeText(pt) + "(";
        for (int r = 0; r < pt.rows; ++r)
            for (int c = 0; c < pt.cols; ++c)
                s += (r || c ? ", " : "") + Input(ShiftSemantic(semantic, first + c), column, where) +
                     "[" + std::to_string(r) + "]";
        return s + ")";
    };
    if (!t.IsArray()) return part(t, 0);
    const Type e = t.Element();
    std::string s = TypeText(e) + "[" + std::to_string(t.arraySize) + "](";
    // For example, float2 a[3] on TEXCOORD1 reads TEXCOORD1, TEXCOORD2 and TEXCOORD3.
    for (int i = 0; i < t.arraySize; ++i) s += (i ? ", " : "") + part(e, i * std::max(1, RegisterColumns(e)));
    return s + ")";
}

void Writer::OutputRegisters(const std::string& semantic, const Type& t, const std::string& value, Loc where) {
    // This mirrors InputRegisters. Each matrix column c is gathered with MatrixElement and written
    // to register first+c.
    auto part = [&](const Type& pt, const std::string& v, int first) {
        if (!RegisterColumns(pt)) return Output(ShiftSemantic(semantic, first), pt, v, where);
        const Type column = Type::Vector(pt.base, pt.rows);
        for (int c = 0; c < pt.cols; ++c) {
            std::string text = TypeText(column) + "(";
            for (int r = 0; r < pt.rows; ++r) text += (r ? ", " : "") + MatrixElement(v, pt, r, c);
            Output(ShiftSemantic(semantic, first + c), column, text + ")", where);
        }
    };
    // Array elements are addressed as value[i], each starting at i times the element's register
    // stride.
    if (!t.IsArray()) return part(t, value, 0);
    const Type e = t.Element();
    for (int i = 0; i < t.arraySize; ++i)
        part(e, value + "[" + std::to_string(i) + "]", i * std::max(1, RegisterColumns(e)));
}

// Every register the pixel stage may read; unwritten ones read
// (0, 0, 0, 1), but the diffuse colour white, as without a shader.
void Writer::DeclareVertexOutputs() {
    // This uniform feeds kd_position's pixel-centre shift.
    entry_.outputs += std::string("uniform vec2 ") + kPixelSizeUniform + ";\n";
    // The counts are 8 TEXCOORD, 2 COLOR and 1 FOG, which are the registers the pixel stage's
    // Input accepts. The defaults go into `pre`, so a register the entry point never writes in
    // `post` keeps its default.
    for (const char* name : {"TEXCOORD", "COLOR", "FOG"})
        for (int i = 0; i < (name[0] == 'T' ? 8 : name[0] == 'C' ? 2 : 1); ++i) {
            std::string v = "kd_" + std::string(name) + std::to_string(i);
            entry_.outputs += "out vec4 " + v + ";\n";
            entry_.pre += "    " + v + (v == "kd_COLOR0" ? " = vec4(1.0);\n" : " = vec4(0.0, 0.0, 0.0, 1.0);\n");
        }
    // The default keeps gl_Position defined even when no POSITION output is written.
    entry_.pre += "    gl_Position = vec4(0.0, 0.0, 0.0, 1.0);\n";
}

// The entry point's arguments: uniform arguments, inputs read from their
// registers, outputs declared and later written to theirs.
std::vector<std::string> Writer::EmitEntryArguments(const Function& entryFunction,
                                                    const std::vector<Expr*>& uniformArgs) {
    // Arguments follow parameter order. Uniform parameters take the compile arguments one by one,
    // in order.
    const Function* entry = &entryFunction;
    size_t nextUniform = 0;
    std::vector<std::string> args;
    for (const Var* p : entry->params) {
        std::string pn = VarName(p);
        if (p->isUniform) {
            if (nextUniform < uniformArgs.size()) args.push_back(Emit(uniformArgs[nextUniform++]));
            continue;
        }
        bool isStruct = p->type.base == Base::Struct && !p->type.IsArray();
        // An out or inout parameter becomes a local declared before the call and passed by name.
        // Its register writes are queued in `post`, so they run after the call has filled it. An
        // inout parameter with a semantic is first loaded from its input registers.
        if (p->dir == ParamDir::Out || p->dir == ParamDir::InOut) {
            entry_.pre += "    " + Declaration(p->type, pn) + ";\n";
            if (p->dir == ParamDir::InOut && !p->semantic.empty())
                entry_.pre += "    " + pn + " = " + InputRegisters(p->semantic, p->type, p->loc) + ";\n";
            args.push_back(pn);
            // A struct parameter is written member by member; each member needs its own semantic.
            if (isStruct) {
                for (const StructField& f : p->type.structDef->fields) {
                    if (f.semantic.empty()) {
                        diag_.Error(
                            f.loc, code::MissingOutputSemantic,
                            "'" + entry->name + "': output member '" + f.name + "' missing semantics");
                        ok_ = false;
                    } else {
                        OutputRegisters(f.semantic, f.type, pn + "." + FieldName(f.name), f.loc);
                    }
                }
            } else if (p->semantic.empty()) {
                diag_.Error(p->loc, code::MissingOutputSemantic,
                            "'" + entry->name + "': output parameter '" + p->name + "' missing semantics");
                ok_ = false;
            } else {
                OutputRegisters(p->semantic, p->type, pn, p->loc);
            }
            continue;
        }
        // An input struct is built by constructor from each member's registers. A member without a
        // semantic gets "0", which keeps the constructor's argument count.
        if (isStruct) {
            std::string s = StructName(p->type.structDef) + "(";
            bool first = true;
            for (const StructField& f : p->type.structDef->fields) {
                if (!first) s += ", ";
                first = false;
                if (f.semantic.empty()) {
                    diag_.Error(f.loc, code::MissingInputSemantic,
                                "'" + entry->name + "': input member '" + f.name + "' missing semantics");
                    ok_ = false;
                    s += "0";
                } else {
                    s += InputRegisters(f.semantic, f.type, f.loc);
                }
            }
            args.push_back(s + ")");
            continue;
        }
        if (p->semantic.empty()) {
            diag_.Error(p->loc, code::MissingInputSemantic,
                        "'" + entry->name + "': input parameter '" + p->name + "' missing semantics");
            ok_ = false;
            continue;
        }
        args.push_back(InputRegisters(p->semantic, p->type, p->loc));
    }
    return args;
}

// The call in main(), and the return value written to its registers.
void Writer::EmitEntryCall(const Function& entryFunction, const std::vector<std::string>& args) {
    const Function* entry = &entryFunction;
    std::string call = FunctionName(entry) + "(";
    for (size_t i = 0; i < args.size(); ++i) call += (i ? ", " : "") + args[i];
    call += ")";
    // A void entry point is called as a plain statement.
    if (entry->returnType.base == Base::Void) {
        call = "    " + call + ";\n";
    } else if (entry->returnType.base == Base::Struct && !entry->returnType.IsArray()) {
        // A struct result is kept in kd_result, and each member is written to its own semantic's
        // registers.
        call = "    " + TypeText(entry->returnType) + " kd_result = " + call + ";\n";
        for (const StructField& f : entry->returnType.structDef->fields) {
            if (f.semantic.empty()) {
                diag_.Error(f.loc, code::MissingOutputSemantic,
                            "'" + entry->name + "': output member '" + f.name + "' missing semantics");
                ok_ = false;
            } else {
                OutputRegisters(f.semantic, f.type, "kd_result." + FieldName(f.name), f.loc);
            }
        }
    } else if (entry->semantic.empty()) {
        diag_.Error(entry->loc, code::MissingOutputSemantic,
                    "'" + entry->name + "': function return value missing semantics");
        ok_ = false;
    } else {
        std::string r = "kd_result";
        std::string decl = "    " + Declaration(entry->returnType, r) + " = " + call + ";\n";
        call = decl;
        // The return value's register writes are placed after those already queued in `post` for
        // out parameters.
        std::string savedPost = entry_.post;
        entry_.post.clear();
        OutputRegisters(entry->semantic, entry->returnType, r, entry->loc);
        entry_.post = savedPost + entry_.post;
    }
    // entry_.call is the text main() places between `pre` and `post`.
    entry_.call = call;
}

}  // namespace writer
}  // namespace hlsl
