#pragma once
// The GLSL writer's state and its small helpers, shared by the files that
// write a pass's shaders (writer.cpp: expressions, statements and the
// entry point; writer_intrinsic_calls.cpp: intrinsic calls).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include "writer_matrix.h"
#include "writer_out_args.h"
#include "writer_index_order.h"
#include "writer_inverse_trig.h"
#include "intrinsics.h"
#include "semantics.h"
#include "writer_texture_lookup.h"

#include "writer.h"

namespace hlsl::writer {

// User identifiers cannot meet GLSL keywords, built-ins or our helpers:
// every name gets a prefix (see Encode in writer.cpp).
std::string Encode(const std::string& name);
std::string ScalarName(Base b);
std::string VectorPrefix(Base b);
std::string FloatLiteral(double v);
const Function* Resolve(const Function* f);

class Writer {
public:
    Writer(const Module& m, Diagnostics& d, ShaderStage stage) : m_(m), diag_(d), stage_(stage) {}

    bool Run(const Function& entryDecl, const std::vector<Expr*>& uniformArgs, Loc at, PassDesc& out);

private:
    // ---- names and types ------------------------------------------------
    std::string VarName(const Var* v) {
        if (v->storage == Storage::Global) return "h_" + Encode(v->name);
        std::string name = "l";
        name += std::to_string(v->id);
        name += '_';
        name += Encode(v->name);
        return name;
    }
    std::string FunctionName(const Function* f) {
        return std::string("f") += std::to_string(f->id) + "_" + Encode(f->name);
    }
    std::string StructName(const StructDef* s) {
        auto it = structNames_.find(s);
        if (it != structNames_.end()) return it->second;
        // Appended piece by piece: "s" + std::to_string(...) trips a false
        // -Wrestrict in GCC 12.
        std::string n = "s";
        n += std::to_string(structNames_.size());
        n += '_';
        n += Encode(s->name.empty() ? "anon" : s->name);
        structNames_[s] = n;
        return n;
    }
    static std::string FieldName(const std::string& f) { return "m_" + Encode(f); }
    // Direct3D 9 reads a 2D texture through a 1D sampler, so 1D samplers are
    // sampler2D too; their lookups read the middle row (v = 0.5).
    static std::string SamplerTypeText(int dim) {
        return dim == 3 ? "sampler3D" : dim == 4 ? "samplerCube" : "sampler2D";
    }

    // GLSL type of an HLSL type without its array size. Matrices are kept
    // transposed: HLSL floatRxC is GLSL matRxC, whose column i is row i.
    std::string TypeText(const Type& t) {
        switch (t.base) {
        case Base::Sampler: return SamplerTypeText(t.dim);
        case Base::Struct: return StructName(t.structDef);
        case Base::Void: return "void";
        default: break;
        }
        if (Degenerate(t))
            return t.Count() == 1 ? ScalarName(t.base) : VectorPrefix(t.base) + std::to_string(t.Count());
        if (t.shape == Shape::Matrix)
            return t.rows == t.cols ? "mat" + std::to_string(t.rows)
                                    : "mat" + std::to_string(t.rows) + "x" + std::to_string(t.cols);
        if (t.shape == Shape::Vector && t.cols > 1) return VectorPrefix(t.base) + std::to_string(t.cols);
        return ScalarName(t.base);
    }
    std::string Declaration(const Type& t, const std::string& name) {
        std::string s = TypeText(t) + " " + name;
        if (t.IsArray()) {
            s += '[';
            s += std::to_string(t.arraySize);
            s += ']';
        }
        return s;
    }

    void Fail(Loc at, const std::string& text) {
        diag_.Error(at, code::NotSupported, text);
        ok_ = false;
    }

    // ---- helpers ------------------------------------------------------
    void Helper(const std::string& key, const std::string& code) {
        if (helperKeys_.insert(key).second) helpers_ += code;
    }

    // Component-wise helper of type `t`: the body applies `op` to
    // components named a, b (and c).
    std::string ComponentWise(const std::string& name, const Type& result, const std::vector<Type>& params,
                              const std::string& scalarBody) {
        std::string key = name + ":" + TypeText(result);
        for (const Type& p : params) (key += ',') += TypeText(p);
        if (helperKeys_.count(key)) return name;
        int n = result.Count();
        std::string sig = TypeText(result) + " " + name + "(";
        const char* names[] = {"a", "b", "c"};
        for (size_t i = 0; i < params.size(); ++i)
            sig += (i ? ", " : "") + TypeText(params[i]) + " " + names[i];
        sig += ")";
        std::string body;
        if (n == 1) {
            body = "return " + scalarBody + ";";
        } else {
            // Scalar version first, then the vector one per component.
            Type sr = Type::Scalar(result.base);
            std::vector<Type> sp;
            for (const Type& p : params) sp.push_back(Type::Scalar(p.base));
            ComponentWise(name, sr, sp, scalarBody);
            // A matrix goes element by element: GLSL's m[r][c] is HLSL's (r, c).
            bool matrix = result.shape == Shape::Matrix && !Degenerate(result);
            body = "return " + TypeText(result) + "(";
            for (int i = 0; i < n; ++i) {
                std::string at = matrix ? "[" + std::to_string(i / result.cols) + "][" +
                                              std::to_string(i % result.cols) + "]"
                                        : "[" + std::to_string(i) + "]";
                body += i ? ", " : "";
                body += name + "(";
                for (size_t k = 0; k < params.size(); ++k)
                    body += (k ? ", " : "") + std::string(names[k]) + at;
                body += ")";
            }
            body += ");";
        }
        Helper(key, sig + " { " + body + " }\n");
        return name;
    }

    // Calls helper `name` that returns `body` over parameters a0, a1, ... of
    // the arguments' types: each argument is evaluated once, however often
    // `body` reads it.
    std::string CallWithValues(const std::string& name, const Expr* e, const std::string& body) {
        std::string key = name + ":" + TypeText(e->type), params;
        for (size_t k = 0; k < e->args.size(); ++k) {
            const std::string type = TypeText(e->args[k]->type);
            (key += ',') += type;
            params += (k ? ", " : "") + type + " a" + std::to_string(k);
        }
        Helper(key, TypeText(e->type) + " " + name + "(" + params + ") { return " + body + "; }\n");
        return name + "(" + Args(e) + ")";
    }

    // ---- expressions --------------------------------------------------
    std::string Convert(const std::string& x, const Type& from, const Type& to) {
        if (SameType(from, to)) return x;
        if (!to.IsNumeric()) return x;
        if (from.IsScalarLike() && to.IsScalarLike() && from.base == to.base) return x;
        if (to.IsScalarLike()) return ScalarName(to.base) + "(" + x + ")";
        if (to.shape == Shape::Vector) return TypeText(to) + "(" + x + ")";
        // matrix
        if (from.IsScalarLike()) {
            std::string name = "kd_splat" + std::to_string(to.rows) + "x" + std::to_string(to.cols) +
                               (to.base == Base::Float ? "" : "_" + TypeText(to));
            std::string body = TypeText(to) + "(";
            for (int i = 0; i < to.Count(); ++i) body += i ? ", x" : "x";
            Helper(name, TypeText(to) + " " + name + "(float x) { return " + body + "); }\n");
            return name + "(float(" + x + "))";
        }
        if (from.shape == Shape::Matrix && (Degenerate(from) || Degenerate(to))) {
            std::string name = "kd_truncate_" + TypeText(from) + "_" + TypeText(to) + "_" +
                               std::to_string(to.rows) + "x" + std::to_string(to.cols);
            Helper(name, MatrixTruncateHelper(name, TypeText(to), to, TypeText(from), from));
            return name + "(" + x + ")";
        }
        return TypeText(to) + "(" + x + ")";
    }

    std::string Emit(const Expr* e);
    std::string EmitBinary(const Expr* e);
    std::string EmitConvertingCall(const Expr* e);
    std::string BinaryText(Op op, const std::string& a, const std::string& b, const Type& t);
    std::string EmitIntrinsic(const Expr* e);
    std::string EmitTextureLookup(const Expr* e);
    std::string EmitMember(const Expr* e);
    std::string MemberOfNamed(const Expr& e, const std::string& x);
    std::string Args(const Expr* e, size_t from = 0) {
        std::string s;
        for (size_t i = from; i < e->args.size(); ++i) s += (i > from ? ", " : "") + Emit(e->args[i]);
        return s;
    }

    // A zero of any declarable type: variables without an initialiser start
    // at zero, as static globals do in HLSL.
    std::string Zero(const Type& t) {
        if (t.IsArray()) {
            std::string s = TypeText(t) + "[" + std::to_string(t.arraySize) + "](";
            std::string element = Zero(t.Element());
            for (int i = 0; i < t.arraySize; ++i) s += (i ? ", " : "") + element;
            return s + ")";
        }
        if (t.base == Base::Struct) {
            std::string s = StructName(t.structDef) + "(";
            bool first = true;
            for (const StructField& f : t.structDef->fields) {
                s += (first ? "" : ", ") + Zero(f.type);
                first = false;
            }
            return s + ")";
        }
        return Convert("0", Type::Scalar(Base::Int), t);
    }

    // " = zero;" after a declaration, or a loop for long arrays.
    std::string ZeroFill(const std::string& name, const Type& t, int indent) {
        if (!t.IsArray() || t.arraySize <= 16) return " = " + Zero(t) + ";\n";
        return ";\n" + std::string(static_cast<size_t>(indent), ' ') + "for (int kd_i = 0; kd_i < " +
               std::to_string(t.arraySize) + "; ++kd_i) " + name + "[kd_i] = " + Zero(t.Element()) + ";\n";
    }

    // A static global or static local: a plain global, given its value (or
    // zero) once at the start of the entry point.
    void DeclareStatic(const Var* v, const std::string& name, std::string& globals, std::string& init) {
        globals += Declaration(v->type, name) + ";\n";
        if (v->init)
            init += "    " + name + " = " + Emit(v->init) + ";\n";
        else if (v->type.IsArray() && v->type.arraySize > 16)
            init += ZeroFill(name, v->type, 4).substr(2);
        else
            init += "    " + name + ZeroFill(name, v->type, 4);
    }

    // ---- statements ---------------------------------------------------
    void EmitStmt(const Stmt* s, int indent, std::string& out);
    void EmitBody(const Stmt* s, int indent, std::string& out);
    void SetRegistersRead(std::vector<UniformBinding>& bindings, size_t first);
    std::string UnrollLimit(const Stmt* loop, int indent, std::string& out);
    void EmitLocal(const Var* v, int indent, std::string& out) {
        if (v->isStatic) {  // keeps its value from call to call: a global set once
            staticLocals_.push_back(v);
            return;
        }
        out.append(static_cast<size_t>(indent), ' ');
        out += Declaration(v->type, VarName(v));
        if (v->init)
            out += " = " + Emit(v->init) + ";\n";
        else
            out += ZeroFill(VarName(v), v->type, indent);
    }

    // ---- the steps of Run ----------------------------------------------
    std::string EmitFunctions();
    // writer_globals.cpp
    void EmitGlobals(PassDesc& out, std::string& globals, std::string& init);
    std::string EmitStructs();
    // writer_entry.cpp: the entry point's interface, collected in entry_.
    struct EntryText {
        std::string inputs, outputs;  // declarations of the stage's registers
        std::string pre, call, post;  // main(): before the call, the call, after it
        std::set<std::string> inDecl, outDecl;
        bool wrotePosition = false;
    };
    EntryText entry_;
    std::string Input(const std::string& semantic, const Type& t, Loc where);
    std::string Widen(const std::string& value, const Type& t, bool splat);
    void Output(const std::string& semantic, const Type& t, const std::string& value, Loc where);
    static int RegisterColumns(const Type& t);
    std::string InputRegisters(const std::string& semantic, const Type& t, Loc where);
    void OutputRegisters(const std::string& semantic, const Type& t, const std::string& value, Loc where);
    void DeclareVertexOutputs();
    std::vector<std::string> EmitEntryArguments(const Function& entry, const std::vector<Expr*>& uniformArgs);
    void EmitEntryCall(const Function& entry, const std::vector<std::string>& args);

    // ---- collection ---------------------------------------------------
    void Scan(const Expr* e);
    void Collect();
    std::vector<const Var*> globalQueue_;
    std::vector<const Function*> functionQueue_;

    const Module& m_;
    Diagnostics& diag_;
    bool ok_ = true;
    std::unordered_map<const StructDef*, std::string> structNames_;
    std::unordered_set<std::string> helperKeys_;
    int unrollCounters_ = 0;
    std::string helpers_;
    std::vector<const Function*> order_;  // callees before callers
    std::unordered_set<const Function*> seen_;
    std::unordered_set<const Var*> globalSet_;
    ShaderStage stage_;
    std::unordered_map<const Var*, int> samplerUse_;
    std::vector<const Var*> staticLocals_;
    std::unordered_map<std::string, std::string> wrappers_;  // wrapper code -> its name
};

}  // namespace hlsl::writer
