// Effect syntax: annotations, state blocks, techniques and passes.
#include "parser_class.h"

namespace hlsl {
namespace parsing {

// declarator_states := '{' ( { state } | state_list ) '}'
// state_list := '{' { state } '}' { ',' '{' { state } '}' }   (one per sampler of an array)
// state := ident [ '[' integer ']' ] '=' expr ';'
// A state block after a declarator (`float a { ... };`, Direct3D 10's
// `sampler s { ... };`) is checked for its syntax and otherwise ignored.
void Parser::SkipStateBlock(const Var& v) {
    Expect("{");
    if (!Is("{")) {
        StateEntries();
        return;
    }
    // One block per element: only for a one-dimensional sampler array.
    if (v.type.base != Base::Sampler || !v.arraySize || v.arrayInner) Fail(Tok(), "expected state name");
    int blocks = 0;
    do {
        Expect("{");
        StateEntries();
        ++blocks;
    } while (Accept(","));
    const Token& end = Tok();
    Expect("}");
    if (v.arraySize->kind == ExprKind::IntLit && static_cast<uint64_t>(blocks) != v.arraySize->intValue)
        Fail(end, "one state block per array element expected");
}

// The states of one block up to and with its '}'.
void Parser::StateEntries() {
    while (!Accept("}")) {
        if (AtEnd()) Fail(Tok(), "expected '}'");
        if (Tok().kind != TokKind::Ident) Fail(Tok(), "expected state name");
        ++p_;
        if (Accept("[")) {
            if (Tok().kind != TokKind::IntLit) Fail(Tok(), "expected an integer literal");
            ++p_;
            Expect("]");
        }
        Expect("=");
        const Token& at = Tok();
        if (IsTypeName(at) && !Is("(", 1)) Fail(at, "expected state value");
        Expr* value = Expression();
        if (value->kind == ExprKind::Call || (value->kind == ExprKind::Cast && !value->type.IsNumeric()))
            Fail(at, "expected state value");
        Expect(";");
    }
}

// annotations := '<' { [modifiers] type annotation { ',' annotation } ';' } '>'
// annotation := ident [ '[' [expr] ']' ] '=' initializer
// Checked for what the reference compiler refuses and otherwise ignored:
// a local variable takes none, each needs a value that does not read
// another annotation, and one name once per list.
void Parser::Annotations(bool allowed) {
    if (!Is("<")) return;
    ++p_;
    std::vector<std::string> names;
    std::function<void(const Expr*)> readsAnnotation = [&](const Expr* e) {
        if (e->kind == ExprKind::Name && std::find(names.begin(), names.end(), e->name) != names.end())
            diag_.Error(e->loc, code::Undeclared, "undeclared identifier '" + e->name + "'");
        for (const Expr* a : e->args) readsAnnotation(a);
    };
    if (!allowed && !Is(">")) {
        diag_.Error(Tok().loc, code::Syntax, "local variables take no annotations");
        while (!Accept(">")) {
            if (AtEnd()) Fail(Tok(), "expected '>' closing the annotations");
            ++p_;
        }
        return;
    }
    while (!Accept(">")) {
        if (AtEnd()) Fail(Tok(), "expected '>' closing the annotations");
        Modifiers mods = ParseModifiers();
        if (mods.isStatic || mods.isUniform || mods.in || mods.out)
            diag_.Error(mods.at, code::Syntax, "annotations take no storage modifiers");
        if (Tok().IsIdent("struct") && (Is("{", 1) || Is("{", 2))) Fail(Tok(), "expected annotation type");
        ModifiedType(mods);
        do {
            Loc at = Tok().loc;
            std::string name = ExpectIdent();
            if (std::find(names.begin(), names.end(), name) != names.end())
                diag_.Error(at, code::Redefinition, "'" + name + "': redefinition");
            if (Accept("[") && !Accept("]")) {
                Expression();
                Expect("]");
            }
            names.push_back(name);
            if (Is(";")) {
                diag_.Error(Tok().loc, code::Syntax, "'" + name + "': an annotation needs a value");
                continue;
            }
            Expect("=");
            readsAnnotation(Initializer());
        } while (Accept(","));
        Expect(";");
    }
}

// state_block := '{' { state } '}'
std::vector<StateAssignment> Parser::StateBlock() {
    std::vector<StateAssignment> states;
    Expect("{");
    while (!Accept("}")) {
        if (AtEnd()) Fail(Tok(), "expected '}'");
        states.push_back(State());
    }
    return states;
}

// state := ident [ '[' int ']' ] '=' state_value ';'
// state_value := '<' ident '>' | '(' ident ')' | 'compile' profile ident '(' [args] ')'
//              | 'NULL' | ident | ['-'] number | 'true' | 'false'
StateAssignment Parser::State() {
    StateAssignment s;
    s.loc = Tok().loc;
    s.name = ExpectIdent();
    if (Accept("[")) {
        const Token& n = Tok();
        if (n.kind != TokKind::IntLit) Fail(n, "expected state index");
        s.index = static_cast<int>(std::strtol(n.text.c_str(), nullptr, 0));
        ++p_;
        Expect("]");
    }
    Expect("=");
    s.valueLoc = Tok().loc;
    if (Accept("<")) {
        s.valueKind = StateAssignment::Value::Ref;
        s.valueLoc = Tok().loc;
        s.ident = ExpectIdent();
        Expect(">");
    } else if (Accept("(")) {
        s.valueKind = StateAssignment::Value::Ref;
        s.valueLoc = Tok().loc;
        s.ident = ExpectIdent();
        Expect(")");
    } else if (IsKeyword("compile")) {
        ++p_;
        s.valueKind = StateAssignment::Value::Compile;
        s.profile = ExpectIdent();
        s.valueLoc = Tok().loc;
        s.entry = ExpectIdent();
        Expect("(");
        if (!Accept(")")) {
            do {
                s.args.push_back(Assignment());
            } while (Accept(","));
            Expect(")");
        }
    } else if (IsKeyword("null")) {
        ++p_;
        s.valueKind = StateAssignment::Value::Null;
    } else if (Tok().kind == TokKind::Ident) {
        s.valueKind = StateAssignment::Value::Ident;
        s.ident = Next().text;
    } else {
        bool negative = Accept("-");
        const Token& n = Tok();
        if (n.kind != TokKind::IntLit && n.kind != TokKind::FloatLit) Fail(n, "expected state value");
        ++p_;
        s.valueKind = StateAssignment::Value::Number;
        s.number = n.kind == TokKind::IntLit ? static_cast<double>(std::strtoull(n.text.c_str(), nullptr, 0))
                                             : std::strtod(n.text.c_str(), nullptr);
        if (negative) s.number = -s.number;
    }
    // flags := value { '|' ( ident | integer ) }
    while ((s.valueKind == StateAssignment::Value::Ident || s.valueKind == StateAssignment::Value::Number) &&
           Accept("|")) {
        if (Tok().kind != TokKind::Ident && Tok().kind != TokKind::IntLit)
            Fail(Tok(), "expected state value");
        s.orTerms.push_back(Next().text);
    }
    Expect(";");
    return s;
}

// technique := ('technique' | 'technique9' | ...) [ident] [annotations] '{' { pass } '}'
// pass := 'pass' [ident] [annotations] state_block
void Parser::TechniqueDecl() {
    ++p_;
    Technique tech;
    tech.loc = Tok().loc;
    if (Tok().kind == TokKind::Ident) tech.name = Next().text;
    Annotations();
    Expect("{");
    while (!Accept("}")) {
        if (!IsKeyword("pass")) Fail(Tok(), "expected 'pass'");
        ++p_;
        Pass pass;
        pass.loc = Tok().loc;
        if (Tok().kind == TokKind::Ident) pass.name = Next().text;
        Annotations();
        pass.states = StateBlock();
        tech.passes.push_back(std::move(pass));
    }
    m_.techniques.push_back(std::move(tech));
}

}  // namespace parsing
}  // namespace hlsl
