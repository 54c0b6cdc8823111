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

bool Writer::Run(const Function& entryDecl, const std::vector<Expr*>& uniformArgs, Loc at, PassDesc& out) {
    const Function* entry = Resolve(&entryDecl);
    functionQueue_.push_back(entry);
    for (const Expr* a : uniformArgs) Scan(a);
    Collect();
    if (!ok_) return false;

    // Function bodies first: they decide which helpers are needed.
    std::string functions;
    for (const Function* f : order_) {
        std::string sig = TypeText(f->returnType) + " " + FunctionName(f) + "(";
        for (size_t i = 0; i < f->params.size(); ++i) {
            const Var* p = f->params[i];
            sig += i ? ", " : "";
            sig += p->dir == ParamDir::Out ? "out " : p->dir == ParamDir::InOut ? "inout " : "";
            sig += Declaration(p->type, VarName(p));
        }
        functions += sig + ")\n{\n";
        for (const Stmt* b : f->body->body) EmitStmt(b, 4, functions);
        functions += "}\n\n";
    }

    // Globals: uniforms, samplers, statics.
    std::string globals, init;
    // One program holds both stages: a uniform both read is bound once.
    auto addUniform = [&](UniformBinding b) {
        for (const UniformBinding& u : out.uniforms)
            if (u.glslName == b.glslName) return;
        out.uniforms.push_back(std::move(b));
    };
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
                addUniform(UniformBinding{glsl, PathName(v->name, steps), kind});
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
            addUniform(UniformBinding{u, v->name, UniformKind::Matrix});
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
            addUniform(UniformBinding{u, v->name, UniformKind::Int});
            continue;
        }
        globals += "uniform " + Declaration(v->type, name) + ";\n";
        addUniform(UniformBinding{name, v->name, kind});
    }

    // The reference compiler trims a uniform to what a pixel shader reads;
    // a vertex shader's keep their whole size.
    if (stage_ == ShaderStage::Pixel) SetRegistersRead(out.uniforms, firstBinding);

    for (const Var* v : staticLocals_) {
        std::string name = VarName(v);
        DeclareStatic(v, name, globals, init);
    }

    // Entry: inputs from the vertex stage, outputs to render targets.
    std::string call, post, inputs, outputs, pre;
    std::set<std::string> inDecl, outDecl;
    auto input = [&](const std::string& semantic, const Type& t, Loc where) -> std::string {
        Semantic s = ParseSemantic(semantic);
        std::string src;
        Type from = Type::Vector(Base::Float, 4);
        if (stage_ == ShaderStage::Vertex) {
            int location = AttributeLocation(s);
            if (location >= 0) {
                src = "kd_in_" + s.name + std::to_string(s.index);
                if (inDecl.insert(src).second)
                    inputs += "layout(location = " + std::to_string(location) + ") in vec4 " + src + ";\n";
            } else if (IsUnfedVertexUsage(s)) {
                diag_.Warning(where, code::NotSupported,
                              "vs input '" + semantic +
                                  "' is in no vertex format the stand-in draws: it reads (0, 0, 0, 1)");
                src = "vec4(0.0, 0.0, 0.0, 1.0)";
            } else {
                diag_.Error(where, code::InvalidInputSemantic,
                            "invalid vs input semantic '" + semantic + "'");
                ok_ = false;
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
        if (stage_ == ShaderStage::Pixel && src.rfind("kd_", 0) == 0) {
            if (inDecl.insert(src).second) inputs += "in vec4 " + src + ";\n";
            Helper("kd_centred", kCentredInputGlsl);
            src = "kd_centred(" + src + ")";
        }
        if (!t.IsNumeric() || (t.shape == Shape::Matrix && !Degenerate(t))) {
            Fail(where, "input of type '" + TypeName(t) + "' is not supported");
            return "0";
        }
        return Convert(src, from, t);
    };
    // A value as a vec4 register: missing components as Direct3D fills them.
    auto widen = [&](const std::string& value, const Type& t, bool splat) {
        std::string v = Convert(value, t, t.WithBase(Base::Float));
        int n = t.Count();
        if (n == 1) return splat ? "vec4(" + v + ")" : "vec4(" + v + ", 0.0, 0.0, 1.0)";
        if (n == 2) return "vec4(" + v + ", 0.0, 1.0)";
        if (n == 3) return "vec4(" + v + ", 1.0)";
        return v;
    };
    bool wrotePosition = false;
    auto output = [&](const std::string& semantic, const Type& t, const std::string& value, Loc where) {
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
                Helper("kd_position", "vec4 kd_position(vec4 p) { return vec4(p.x + p.w * kd_pixelSize.x * " +
                                          shift + ", -p.y + p.w * kd_pixelSize.y * " + shift +
                                          ", 2.0 * p.z - p.w, p.w); }\n");
                post += "    gl_Position = kd_position(" + widen(value, t, false) + ");\n";
                wrotePosition = true;
            } else if ((s.name == "TEXCOORD" && s.index < 8) || (s.name == "COLOR" && s.index < 2) ||
                       (s.name == "FOG" && s.index == 0)) {
                post += "    kd_" + s.name + std::to_string(s.index) + " = " + widen(value, t, false) + ";\n";
            } else if (s.name == "PSIZE" && s.index == 0) {
                post += "    gl_PointSize = " + Convert(value, t, Type::Scalar(Base::Float)) + ";\n";
            } else {
                diag_.Error(where, code::MissingOutputSemantic,
                            "invalid vs output semantic '" + semantic + "'");
                ok_ = false;
            }
            return;
        }
        if ((s.name == "COLOR" || s.name == "SV_TARGET") && s.index < 4) {
            // Named apart from the kd_COLORn inputs; bound by location.
            std::string dst = "kd_TARGET" + std::to_string(s.index);
            if (outDecl.insert(dst).second)
                outputs += "layout(location = " + std::to_string(s.index) + ") out vec4 " + dst + ";\n";
            post += "    " + dst + " = " + widen(value, t, true) + ";\n";
        } else if (s.name == "DEPTH" || s.name == "SV_DEPTH") {
            post += "    gl_FragDepth = " + Convert(value, t, Type::Scalar(Base::Float)) + ";\n";
        } else {
            diag_.Error(where, code::MissingOutputSemantic, "invalid ps output semantic '" + semantic + "'");
            ok_ = false;
        }
    };
    // A matrix takes one register per column from its semantic's index on
    // (Direct3D 9 packs matrices column by column), an array one register
    // (or one per column) per element.
    auto columnsOf = [&](const Type& t) {
        return t.shape == Shape::Matrix && !Degenerate(t) ? int(t.cols) : 0;
    };
    auto inputRegisters = [&](const std::string& semantic, const Type& t, Loc where) {
        auto part = [&](const Type& pt, int first) {
            if (!columnsOf(pt)) return input(ShiftSemantic(semantic, first), pt, where);
            const Type column = Type::Vector(pt.base, pt.rows);
            std::string s = TypeText(pt) + "(";
            for (int r = 0; r < pt.rows; ++r)
                for (int c = 0; c < pt.cols; ++c)
                    s += (r || c ? ", " : "") + input(ShiftSemantic(semantic, first + c), column, where) +
                         "[" + std::to_string(r) + "]";
            return s + ")";
        };
        if (!t.IsArray()) return part(t, 0);
        const Type e = t.Element();
        std::string s = TypeText(e) + "[" + std::to_string(t.arraySize) + "](";
        for (int i = 0; i < t.arraySize; ++i) s += (i ? ", " : "") + part(e, i * std::max(1, columnsOf(e)));
        return s + ")";
    };
    auto outputRegisters = [&](const std::string& semantic, const Type& t, const std::string& value,
                               Loc where) {
        auto part = [&](const Type& pt, const std::string& v, int first) {
            if (!columnsOf(pt)) return output(ShiftSemantic(semantic, first), pt, v, where);
            const Type column = Type::Vector(pt.base, pt.rows);
            for (int c = 0; c < pt.cols; ++c) {
                std::string text = TypeText(column) + "(";
                for (int r = 0; r < pt.rows; ++r) text += (r ? ", " : "") + MatrixElement(v, pt, r, c);
                output(ShiftSemantic(semantic, first + c), column, text + ")", where);
            }
        };
        if (!t.IsArray()) return part(t, value, 0);
        const Type e = t.Element();
        for (int i = 0; i < t.arraySize; ++i)
            part(e, value + "[" + std::to_string(i) + "]", i * std::max(1, columnsOf(e)));
    };
    if (stage_ == ShaderStage::Vertex) {
        // Every register the pixel stage may read; unwritten ones read
        // (0, 0, 0, 1), but the diffuse colour white, as without a shader.
        outputs += "uniform vec2 kd_pixelSize;\n";
        for (const char* name : {"TEXCOORD", "COLOR", "FOG"})
            for (int i = 0; i < (name[0] == 'T' ? 8 : name[0] == 'C' ? 2 : 1); ++i) {
                std::string v = "kd_" + std::string(name) + std::to_string(i);
                outputs += "out vec4 " + v + ";\n";
                pre += "    " + v + (v == "kd_COLOR0" ? " = vec4(1.0);\n" : " = vec4(0.0, 0.0, 0.0, 1.0);\n");
            }
        pre += "    gl_Position = vec4(0.0, 0.0, 0.0, 1.0);\n";
    }

    size_t nextUniform = 0;
    std::vector<std::string> args;
    for (const Var* p : entry->params) {
        std::string pn = VarName(p);
        if (p->isUniform) {
            if (nextUniform < uniformArgs.size()) args.push_back(Emit(uniformArgs[nextUniform++]));
            continue;
        }
        bool isStruct = p->type.base == Base::Struct && !p->type.IsArray();
        if (p->dir == ParamDir::Out || p->dir == ParamDir::InOut) {
            pre += "    " + Declaration(p->type, pn) + ";\n";
            if (p->dir == ParamDir::InOut && !p->semantic.empty())
                pre += "    " + pn + " = " + inputRegisters(p->semantic, p->type, p->loc) + ";\n";
            args.push_back(pn);
            if (isStruct) {
                for (const StructField& f : p->type.structDef->fields) {
                    if (f.semantic.empty()) {
                        diag_.Error(
                            f.loc, code::MissingOutputSemantic,
                            "'" + entry->name + "': output member '" + f.name + "' missing semantics");
                        ok_ = false;
                    } else {
                        outputRegisters(f.semantic, f.type, pn + "." + FieldName(f.name), f.loc);
                    }
                }
            } else if (p->semantic.empty()) {
                diag_.Error(p->loc, code::MissingOutputSemantic,
                            "'" + entry->name + "': output parameter '" + p->name + "' missing semantics");
                ok_ = false;
            } else {
                outputRegisters(p->semantic, p->type, pn, p->loc);
            }
            continue;
        }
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
                    s += inputRegisters(f.semantic, f.type, f.loc);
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
        args.push_back(inputRegisters(p->semantic, p->type, p->loc));
    }
    call = FunctionName(entry) + "(";
    for (size_t i = 0; i < args.size(); ++i) call += (i ? ", " : "") + args[i];
    call += ")";
    if (entry->returnType.base == Base::Void) {
        call = "    " + call + ";\n";
    } else if (entry->returnType.base == Base::Struct && !entry->returnType.IsArray()) {
        call = "    " + TypeText(entry->returnType) + " kd_result = " + call + ";\n";
        for (const StructField& f : entry->returnType.structDef->fields) {
            if (f.semantic.empty()) {
                diag_.Error(f.loc, code::MissingOutputSemantic,
                            "'" + entry->name + "': output member '" + f.name + "' missing semantics");
                ok_ = false;
            } else {
                outputRegisters(f.semantic, f.type, "kd_result." + FieldName(f.name), f.loc);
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
        std::string savedPost = post;
        post.clear();
        outputRegisters(entry->semantic, entry->returnType, r, entry->loc);
        post = savedPost + post;
    }
    if (ok_ && stage_ == ShaderStage::Vertex && !wrotePosition) {
        diag_.Error(at, code::NoPositionOutput,
                    "vertex shader must minimally write all four components of POSITION");
        ok_ = false;
    }
    if (!ok_) return false;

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

    if (stage_ == ShaderStage::Pixel && outDecl.count("kd_TARGET0") && PassRunsAlphaTest(out)) {
        outputs += AlphaTestDeclarations();
        post += AlphaTestStatement();
    }

    std::string glsl = "#version 330 core\n";
    glsl += inputs + outputs + structs + globals + helpers_ + "\n" + functions;
    glsl += "void main()\n{\n" + init + pre + call + post + "}\n";
    (stage_ == ShaderStage::Vertex ? out.vertexGlsl : out.fragmentGlsl) = std::move(glsl);
    return true;
}

}  // namespace writer

bool WriteGlsl(const Module& module, ShaderStage stage, const Function& entry,
               const std::vector<Expr*>& uniformArgs, Loc at, Diagnostics& diag, PassDesc& out) {
    return writer::Writer(module, diag, stage).Run(entry, uniformArgs, at, out);
}

}  // namespace hlsl
