#include "writer.h"

#include "alpha_test.h"
#include "writer_class.h"
#include "registers_read.h"

namespace hlsl {
namespace writer {

// User identifiers cannot meet GLSL keywords, built-ins or our helpers:
// every name gets a prefix, and '_' becomes "0_" (and '0' before '_' is
// kept apart) so that no name has the reserved "__".
std::string Encode(const std::string& name) {
    std::string s;
    s.reserve(name.size() + 4);
    for (char c : name) {
        if (c == '_')
            s += "0_";
        else if (c == '+')  // a checker-made name (a texture combined with a sampler)
            s += "1_";
        else
            s += c;
    }
    return s;
}

std::string ScalarName(Base b) {
    switch (b) {
    case Base::Bool: return "bool";
    case Base::Int: return "int";
    case Base::Uint: return "uint";
    default: return "float";
    }
}

std::string VectorPrefix(Base b) {
    switch (b) {
    case Base::Bool: return "bvec";
    case Base::Int: return "ivec";
    case Base::Uint: return "uvec";
    default: return "vec";
    }
}

std::string FloatLiteral(double v) {
    float f = static_cast<float>(v);
    if (std::isnan(f)) return "(0.0 / 0.0)";
    if (std::isinf(f)) return f > 0 ? "uintBitsToFloat(0x7f800000u)" : "uintBitsToFloat(0xff800000u)";
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(f));
    std::string s = buf;
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s;
}

// An expression that may be written twice in the GLSL: it has no side
// effects and costs nothing to read again.
bool Repeatable(const Expr* e) {
    switch (e->kind) {
    case ExprKind::Name:
    case ExprKind::IntLit:
    case ExprKind::FloatLit:
    case ExprKind::BoolLit: return true;
    case ExprKind::Member: return Repeatable(e->args[0]);
    case ExprKind::Index: return Repeatable(e->args[0]) && Repeatable(e->args[1]);
    default: return false;
    }
}

const Function* Resolve(const Function* f) {
    return f->definition ? f->definition : f;
}

// Records what an expression reads: globals and called functions.
void Writer::Scan(const Expr* e) {
    if (!e) return;
    if (e->kind == ExprKind::Name && e->var && e->var->storage == Storage::Global)
        globalQueue_.push_back(e->var);
    if (e->kind == ExprKind::Call && e->function) functionQueue_.push_back(Resolve(e->function));
    for (const Expr* a : e->args) Scan(a);
}

// Everything the pass needs: functions callees first (for GLSL's
// declare-before-use) and the globals they read. Work lists rather than
// recursion, so that long chains of calls or initialisers cannot exhaust
// the stack.
void Writer::Collect() {
    while (!functionQueue_.empty() || !globalQueue_.empty()) {
        if (!globalQueue_.empty()) {
            const Var* v = globalQueue_.back();
            globalQueue_.pop_back();
            if (globalSet_.insert(v).second) Scan(v->init);
            continue;
        }
        const Function* root = functionQueue_.back();
        functionQueue_.pop_back();
        std::vector<std::pair<const Function*, size_t>> stack;
        auto push = [&](const Function* f) {
            f = Resolve(f);
            if (!seen_.insert(f).second) return;
            if (!f->body) {
                Fail(f->loc, "'" + f->name + "': function is declared but has no body");
                return;
            }
            stack.push_back({f, 0});
        };
        push(root);
        while (!stack.empty()) {
            const Function* f = stack.back().first;
            size_t i = stack.back().second++;
            if (i < f->callees.size()) {
                push(f->callees[i]);
                continue;
            }
            stack.pop_back();
            for (const Var* v : f->globalsUsed) globalQueue_.push_back(v);
            for (const Var* p : f->params) Scan(p->init);
            order_.push_back(f);
        }
    }
}

std::string Writer::Emit(const Expr* e) {
    switch (e->kind) {
    case ExprKind::IntLit: {
        uint32_t v = static_cast<uint32_t>(e->intValue);
        if (e->type.base == Base::Uint) return std::to_string(v) + "u";
        if (v <= 0x7FFFFFFFu) return std::to_string(v);
        return "int(" + std::to_string(v) + "u)";
    }
    case ExprKind::FloatLit: return FloatLiteral(e->number);
    case ExprKind::BoolLit: return e->intValue ? "true" : "false";
    case ExprKind::Name: return VarName(e->var);
    case ExprKind::Unary: {
        std::string a = Emit(e->args[0]);
        if (e->op == Op::Not && e->type.shape == Shape::Vector && e->type.cols > 1) return "not(" + a + ")";
        return "(" + std::string(Spelling(e->op)) + a + ")";
    }
    case ExprKind::Postfix: return "(" + Emit(e->args[0]) + Spelling(e->op) + ")";
    case ExprKind::Binary: return EmitBinary(e);
    case ExprKind::Assign: {
        const Expr* target = e->args[0];
        if (target->kind == ExprKind::Member && target->args[0]->type.shape == Shape::Matrix &&
            target->swizzle.size() > 1) {  // several elements of a matrix
            const Type& mt = target->args[0]->type;
            std::string name = "kd_put_" + TypeText(mt);
            for (int k : target->swizzle) name += "_" + std::to_string(k);
            Helper(name,
                   MatrixPutHelper(name, TypeText(mt), mt, target->swizzle, TypeText(e->type), e->type));
            return name + "(" + Emit(target->args[0]) + ", " + Emit(e->args[1]) + ")";
        }
        std::string a = Emit(e->args[0]), b = Emit(e->args[1]);
        if (e->op == Op::Assign) return "(" + a + " = " + b + ")";
        Op op = Info(e->op).binary;
        const Type& lhs = e->type;
        const Type& opType = e->args[1]->type;
        bool special = (op == Op::Mul && lhs.shape == Shape::Matrix) ||
                       (opType.base == Base::Int && (op == Op::Div || op == Op::Mod)) ||
                       (op == Op::Mod && opType.base == Base::Float);
        if (!special && opType.base == lhs.base) return "(" + a + " " + Spelling(e->op) + " " + b + ")";
        if (!Repeatable(e->args[0])) {
            // The target is read and written: a helper takes it as inout, so
            // that side effects in it (a[i++]) run once.
            std::string name = "kd_assign" + std::to_string(static_cast<int>(op)) + "_" + TypeText(lhs);
            std::string value = BinaryText(op, Convert("a", lhs, opType), "b", opType);
            Helper(name + ":" + TypeText(opType),
                   TypeText(lhs) + " " + name + "(inout " + TypeText(lhs) + " a, " + TypeText(opType) +
                       " b) { a = " + Convert(value, opType, lhs) + "; return a; }\n");
            return name + "(" + a + ", " + b + ")";
        }
        std::string value = BinaryText(op, Convert(a, lhs, opType), b, opType);
        return "(" + a + " = " + Convert(value, opType, lhs) + ")";
    }
    case ExprKind::Conditional: {
        const Type& t = e->type;
        // A matrix condition stays float (GLSL has no bool matrices).
        std::string f = e->args[0]->type.base == Base::Bool
                            ? ComponentWise("kd_select", t, {e->args[0]->type, t, t}, "a ? b : c")
                            : ComponentWise("kd_fselect", t, {e->args[0]->type, t, t}, "a != 0.0 ? b : c");
        return f + "(" + Args(e) + ")";
    }
    case ExprKind::Call: {
        if (e->intrinsic >= 0) return EmitIntrinsic(e);
        for (const Expr* a : e->args)
            if (a->kind == ExprKind::Convert && a->lvalue) return EmitConvertingCall(e);
        return FunctionName(Resolve(e->function)) + "(" + Args(e) + ")";
    }
    case ExprKind::Construct: {
        if (e->type.IsArray())
            return TypeText(e->type) + "[" + std::to_string(e->type.arraySize) + "](" + Args(e) + ")";
        if (e->type.base == Base::Struct) return StructName(e->type.structDef) + "(" + Args(e) + ")";
        if (e->type.IsScalarLike()) return ScalarName(e->type.base) + "(" + Args(e) + ")";
        // Arguments in their own base: GLSL constructors convert each.
        std::vector<Type> argTypes;
        bool matrixArg = false;
        for (const Expr* a : e->args) {
            argTypes.push_back(a->type);
            matrixArg |= a->type.shape == Shape::Matrix && !Degenerate(a->type);
        }
        if (matrixArg && e->type.shape == Shape::Matrix && !Degenerate(e->type) &&
            !(e->args.size() == 1 && SameType(e->args[0]->type, e->type)))
            return CallWithValues("kd_make_" + TypeText(e->type), e,
                                  MatrixConstructorBody(TypeText(e->type), argTypes));
        return TypeText(e->type) + "(" + Args(e) + ")";
    }
    case ExprKind::Cast:
    case ExprKind::Convert: return Convert(Emit(e->args[0]), e->args[0]->type, e->type);
    case ExprKind::Member: return EmitMember(e);
    case ExprKind::Index: {
        const Expr* row = e->args[0];
        if (row->kind == ExprKind::Index && row->field == 1)  // a[i][j] of a flat array of arrays
            return Emit(row->args[0]) + "[(" + Emit(row->args[1]) + ") * " +
                   std::to_string(row->type.arraySize) + " + (" + Emit(e->args[1]) + ")]";
        if (e->field == 1) {
            Fail(e->loc, "a row of an array of arrays can only be indexed");
            return "0";
        }
        const Type& at = e->args[0]->type;
        if (Degenerate(at) && (at.rows == 1 || at.Count() == 1)) return Emit(e->args[0]);  // the only row
        if (at.shape == Shape::Vector && at.cols == 1) return Emit(e->args[0]);  // a float1 is a float
        const Expr* index = e->args[1];
        bool literal = index->kind == ExprKind::IntLit || index->kind == ExprKind::FloatLit;
        if (!literal && !e->type.IsArray() && HasSideEffects(e->args[0])) {
            const std::string result = TypeText(e->type), indexType = TypeText(index->type);
            Helper("kd_index_first:" + result + "," + indexType + "," + Declaration(at, "b"),
                   IndexFirstHelper("kd_index_first", result, indexType, Declaration(at, "b")));
            return "kd_index_first(" + Emit(index) + ", " + Emit(e->args[0]) + ")";
        }
        return Emit(e->args[0]) + "[" + Emit(index) + "]";
    }
    case ExprKind::Comma: return "(" + Emit(e->args[0]) + ", " + Emit(e->args[1]) + ")";
    default: Fail(e->loc, "this expression cannot be translated"); return "0";
    }
}

// A call with output arguments that convert (Convert nodes marked as
// l-values: the parameter's type, then the cast's, around the target).
std::string Writer::EmitConvertingCall(const Expr* e) {
    const Function* f = Resolve(e->function);
    std::vector<WrappedArgument> parts;
    std::string args, prototype = TypeText(f->returnType) + " " + FunctionName(f) + "(";
    for (size_t i = 0; i < e->args.size(); ++i) {
        const Expr* a = e->args[i];
        const Var* p = f->params[i];
        // (std::string += rather than "x" + std::string: GCC 12 warns wrongly on the latter.)
        std::string x = std::string("x") += std::to_string(i), t = std::string("t") += std::to_string(i);
        std::string dir = p->dir == ParamDir::Out ? "out " : p->dir == ParamDir::InOut ? "inout " : "";
        prototype += (i ? ", " : "") + dir + Declaration(p->type, VarName(p));
        WrappedArgument part;
        if (a->kind == ExprKind::Convert && a->lvalue) {
            const Expr* via = a->args[0];
            const Expr* target = via->kind == ExprKind::Convert && via->lvalue ? via->args[0] : via;
            part.declaration = dir + Declaration(target->type, x);
            part.temporary = Declaration(p->type, t);
            if (p->dir == ParamDir::InOut) part.copyIn = Convert(x, target->type, p->type);
            part.copyOut = Convert(Convert(t, p->type, via->type), via->type, target->type);
            a = target;
        } else {
            part.declaration = dir + Declaration(p->type, x);
        }
        parts.push_back(part);
        args += (i ? ", " : "") + Emit(a);
    }
    // Helpers come before the functions: the wrapper declares its callee.
    Helper("prototype:" + FunctionName(f), prototype + ");\n");
    std::string code = CallWrapper("KD_WRAPPER", TypeText(f->returnType), FunctionName(f), parts);
    auto it = wrappers_.find(code);
    if (it == wrappers_.end()) {
        std::string name = std::string("kd_wrap") += std::to_string(wrappers_.size());
        it = wrappers_.emplace(code, name).first;
        Helper(name, CallWrapper(name, TypeText(f->returnType), FunctionName(f), parts));
    }
    return it->second + "(" + args + ")";
}

std::string Writer::EmitBinary(const Expr* e) {
    return BinaryText(e->op, Emit(e->args[0]), Emit(e->args[1]), e->args[0]->type);
}

// `a op b` with HLSL's meaning, both operands of type `t`.
std::string Writer::BinaryText(Op op, const std::string& a, const std::string& b, const Type& t) {
    bool vector = t.shape == Shape::Vector && t.cols > 1;
    if (KindOf(op) == OpKind::Logical) {
        bool andOp = op == Op::LogicalAnd;
        return ComponentWise(andOp ? "kd_and" : "kd_or", t, {t, t}, andOp ? "a && b" : "a || b") + "(" + a +
               ", " + b + ")";
    }
    if (vector && KindOf(op) == OpKind::Comparison) {
        const char* f = op == Op::Less           ? "lessThan"
                        : op == Op::Greater      ? "greaterThan"
                        : op == Op::LessEqual    ? "lessThanEqual"
                        : op == Op::GreaterEqual ? "greaterThanEqual"
                        : op == Op::Equal        ? "equal"
                                                 : "notEqual";
        return std::string(f) + "(" + a + ", " + b + ")";
    }
    if (op == Op::Mul && t.shape == Shape::Matrix && !Degenerate(t))
        return "matrixCompMult(" + a + ", " + b + ")";
    if (t.base == Base::Int && (op == Op::Div || op == Op::Mod)) {
        // Shader models 2 and 3 keep integers in float registers: the
        // quotient is a float one truncated toward zero, and the remainder
        // is taken in float (16777217 % 10 is 6).
        Helper(
            "kd_idiv",
            "int kd_idiv(int a, int b) { if (b == 0) return -1; return int(trunc(float(a) / float(b))); }\n"
            "int kd_imod(int a, int b) { if (b == 0) return -1; float x = float(a), y = float(b); "
            "return int(x - y * trunc(x / y)); }\n");
        if (op == Op::Div)
            return ComponentWise("kd_div", t, {t, t}, "kd_idiv(a, b)") + "(" + a + ", " + b + ")";
        return ComponentWise("kd_mod", t, {t, t}, "kd_imod(a, b)") + "(" + a + ", " + b + ")";
    }
    if (op == Op::Mod && t.base == Base::Float)
        return ComponentWise("kd_fmod", t, {t, t}, "a - b * trunc(a / b)") + "(" + a + ", " + b + ")";
    return "(" + a + " " + Spelling(op) + " " + b + ")";
}

std::string Writer::EmitMember(const Expr* e) {
    const Expr* src = e->args[0];
    std::string x = Emit(src);
    const Type& st = src->type;
    if (st.base == Base::Struct) return x + "." + FieldName(e->name);
    size_t n = e->swizzle.size();
    if (st.shape == Shape::Matrix && n > 1 && !Repeatable(src)) {
        // Several elements of a computed matrix: a helper takes it as a
        // value, so that it is computed once.
        std::string name = "kd_elements_" + TypeText(st);
        for (int k : e->swizzle) name += "_" + std::to_string(k);
        Helper(name, TypeText(e->type) + " " + name + "(" + TypeText(st) + " m) { return " +
                         MemberOfNamed(*e, "m") + "; }\n");
        return name + "(" + x + ")";
    }
    return MemberOfNamed(*e, x);
}

// The swizzle or member `e` of a value written as `x`.
std::string Writer::MemberOfNamed(const Expr& e, const std::string& x) {
    const Type& st = e.args[0]->type;
    size_t n = e.swizzle.size();
    if (st.shape == Shape::Matrix) {
        std::vector<std::string> parts;
        for (int k : e.swizzle) {
            int r = k / 4, c = k % 4;
            if (!Degenerate(st))
                parts.push_back(x + "[" + std::to_string(r) + "][" + std::to_string(c) + "]");
            else if (st.Count() == 1)
                parts.push_back(x);
            else
                parts.push_back(x + "[" + std::to_string(st.rows == 1 ? c : r) + "]");
        }
        if (n == 1) return parts[0];
        std::string s = TypeText(e.type) + "(";
        for (size_t i = 0; i < n; ++i) s += (i ? ", " : "") + parts[i];
        return s + ")";
    }
    if (st.Count() == 1) {  // scalar or one-component vector: GLSL has no swizzle on it
        if (n == 1) return x;
        return TypeText(e.type) + "(" + x + ")";
    }
    std::string s = x + ".";
    for (int k : e.swizzle) s += "xyzw"[k];
    return s;
}

// For the bindings from `first` on: how many constant registers of their
// variable the shader reads (registers_read.cpp).
void Writer::SetRegistersRead(std::vector<UniformBinding>& bindings, size_t first) {
    std::vector<const Stmt*> bodies;
    std::vector<const Expr*> exprs;
    for (const Function* f : order_) {
        bodies.push_back(f->body);
        for (const Var* p : f->params) exprs.push_back(p->init);
    }
    for (const Var* v : globalSet_) exprs.push_back(v->init);
    std::unordered_map<std::string, int> counts;
    for (size_t i = first; i < bindings.size(); ++i) {
        const std::string name = bindings[i].parameter.substr(0, bindings[i].parameter.find_first_of(".["));
        auto known = counts.find(name);
        if (known == counts.end()) {
            int n = 0;
            for (const Var* v : globalSet_)
                if (v->name == name && v->storage == Storage::Global) n = RegistersRead(*v, bodies, exprs);
            known = counts.emplace(name, n).first;
        }
        bindings[i].registersRead = known->second;
    }
}

// The body of an if: in braces, so that a loop written as several GLSL
// statements (its variable declared before it) stays under the if.
void Writer::EmitBody(const Stmt* s, int indent, std::string& out) {
    if (s->kind == StmtKind::Block) return EmitStmt(s, indent, out);
    std::string pad(static_cast<size_t>(indent), ' ');
    out += pad + "{\n";
    EmitStmt(s, indent + 4, out);
    out += pad + "}\n";
}

// `[unroll(n)]`: Direct3D 9's compiler unrolls n iterations and no more, so
// the loop stops after n whatever its condition says. Declares the counter
// and returns the test to add to the condition ("" without such a limit).
std::string Writer::UnrollLimit(const Stmt* loop, int indent, std::string& out) {
    for (const Attribute& a : loop->attributes) {
        if (a.name != "unroll" || a.args.size() != 1) continue;
        const Expr* n = a.args[0];
        double count = n->kind == ExprKind::IntLit     ? static_cast<double>(n->intValue)
                       : n->kind == ExprKind::FloatLit ? n->number
                                                       : 0;
        if (count < 1 || count > 1e6) return "";
        std::string counter = "kd_unrolled" + std::to_string(unrollCounters_++);
        out += std::string(static_cast<size_t>(indent), ' ') + "int " + counter + " = 0;\n";
        return (loop->kind == StmtKind::Do ? "++" + counter : counter + "++") + " < " +
               std::to_string(static_cast<long long>(count));
    }
    return "";
}

void Writer::EmitStmt(const Stmt* s, int indent, std::string& out) {
    std::string pad(static_cast<size_t>(indent), ' ');
    switch (s->kind) {
    case StmtKind::Empty: break;
    case StmtKind::Block:
        out += pad + "{\n";
        for (const Stmt* b : s->body) EmitStmt(b, indent + 4, out);
        out += pad + "}\n";
        break;
    case StmtKind::Decl:
        for (const Var* v : s->decls) EmitLocal(v, indent, out);
        break;
    case StmtKind::Expr: out += pad + Emit(s->expr) + ";\n"; break;
    case StmtKind::If:
        out += pad + "if (" + Emit(s->expr) + ")\n";
        EmitBody(s->then, indent, out);
        if (s->otherwise) {
            out += pad + "else\n";
            EmitBody(s->otherwise, indent, out);
        }
        break;
    case StmtKind::For: {
        // HLSL keeps the loop variable visible after the loop: declare it before.
        if (s->init) EmitStmt(s->init, indent, out);
        std::string limit = UnrollLimit(s, indent, out);
        std::string condition = s->expr ? Emit(s->expr) : std::string();
        if (!limit.empty()) condition = condition.empty() ? limit : "(" + condition + ") && " + limit;
        out += pad + "for (; " + condition + "; " + (s->step ? Emit(s->step) : std::string()) + ")\n";
        out += pad + "{\n";
        EmitStmt(s->then, indent + 4, out);
        out += pad + "}\n";
        break;
    }
    case StmtKind::While: {
        std::string limit = UnrollLimit(s, indent, out);
        out += pad + "while (" + (limit.empty() ? Emit(s->expr) : "(" + Emit(s->expr) + ") && " + limit) +
               ")\n" + pad + "{\n";
        EmitStmt(s->then, indent + 4, out);
        out += pad + "}\n";
        break;
    }
    case StmtKind::Do: {
        std::string limit = UnrollLimit(s, indent, out);
        out += pad + "do\n" + pad + "{\n";
        EmitStmt(s->then, indent + 4, out);
        out += pad + "} while (" + (limit.empty() ? Emit(s->expr) : "(" + Emit(s->expr) + ") && " + limit) +
               ");\n";
        break;
    }
    case StmtKind::Switch: {
        out += pad + "switch (" + Emit(s->expr) + ")\n" + pad + "{\n";
        for (const Stmt* b : s->body) {
            if (b->kind == StmtKind::Case)
                out += pad + (b->expr ? "case " + std::to_string(static_cast<long long>(b->number)) + ":\n"
                                      : "default:\n");
            else
                EmitStmt(b, indent + 4, out);
        }
        // GLSL wants a statement after the last label.
        if (!s->body.empty() && s->body.back()->kind == StmtKind::Case) out += pad + "    break;\n";
        out += pad + "}\n";
        break;
    }
    case StmtKind::Case: break;  // written with its switch
    case StmtKind::Break: out += pad + "break;\n"; break;
    case StmtKind::Continue: out += pad + "continue;\n"; break;
    case StmtKind::Discard:
        if (stage_ == ShaderStage::Vertex) Fail(s->loc, "discard is only valid in a pixel shader");
        out += pad + "discard;\n";
        break;
    case StmtKind::Return: out += pad + (s->expr ? "return " + Emit(s->expr) + ";\n" : "return;\n"); break;
    }
}

// Writes the pass's shader for this stage, step by step: what the entry
// point reaches, the functions, the globals, the entry point's interface and
// call, the structs, and the whole text.
bool Writer::Run(const Function& entryDecl, const std::vector<Expr*>& uniformArgs, Loc at, PassDesc& out) {
    const Function* entry = Resolve(&entryDecl);
    functionQueue_.push_back(entry);
    for (const Expr* a : uniformArgs) Scan(a);
    Collect();
    if (!ok_) return false;

    // Function bodies first: they decide which helpers are needed.
    const std::string functions = EmitFunctions();
    std::string globals, init;
    EmitGlobals(out, globals, init);
    if (stage_ == ShaderStage::Vertex) DeclareVertexOutputs();
    EmitEntryCall(*entry, EmitEntryArguments(*entry, uniformArgs));
    if (ok_ && stage_ == ShaderStage::Vertex && !entry_.wrotePosition) {
        diag_.Error(at, code::NoPositionOutput,
                    "vertex shader must minimally write all four components of POSITION");
        ok_ = false;
    }
    if (!ok_) return false;

    const std::string structs = EmitStructs();
    if (stage_ == ShaderStage::Pixel && entry_.outDecl.count("kd_TARGET0") && PassRunsAlphaTest(out)) {
        entry_.outputs += AlphaTestDeclarations();
        entry_.post += AlphaTestStatement();
    }

    std::string glsl = "#version 330 core\n";
    glsl += entry_.inputs + entry_.outputs + structs + globals + helpers_ + "\n" + functions;
    glsl += "void main()\n{\n" + init + entry_.pre + entry_.call + entry_.post + "}\n";
    (stage_ == ShaderStage::Vertex ? out.vertexGlsl : out.fragmentGlsl) = std::move(glsl);
    return true;
}

// Every function the entry point reaches, callees first.
std::string Writer::EmitFunctions() {
    std::string functions;
    for (const Function* f : order_) {
        std::string sig = TypeText(f->returnType) + " " + FunctionName(f) + "(";
        for (size_t i = 0; i < f->params.size(); ++i) {
            const Var* p = f->params[i];
            sig += i ? ", " : "";
            sig += p->dir == ParamDir::Out ? "out " : p->dir == ParamDir::InOut ? "inout " : "";
            sig += Declaration(p->type, VarName(p));
        }
        functions += sig;
        functions += ")\n{\n";
        for (const Stmt* b : f->body->body) EmitStmt(b, 4, functions);
        functions += "}\n\n";
    }

    return functions;
}

}  // namespace writer

bool WriteGlsl(const Module& module, ShaderStage stage, const Function& entry,
               const std::vector<Expr*>& uniformArgs, Loc at, Diagnostics& diag, PassDesc& out) {
    return writer::Writer(module, diag, stage).Run(entry, uniformArgs, at, out);
}

}  // namespace hlsl
