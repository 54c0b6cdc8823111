// Statements, blocks and the attributes before them.
#include "parser_class.h"

namespace hlsl {
namespace parsing {

// ---- statements ----------------------------------------------------
// block := '{' { statement } '}'
Stmt* Parser::Block() {
    // An Abort thrown inside one statement is caught here, and parsing goes on at the next
    // statement after SyncStatement. When stop_ is set, as the nesting guard does, the Abort is
    // rethrown so the whole parse unwinds.
    Depth d(*this);
    Stmt* s = m_.NewStmt(StmtKind::Block, Tok().loc);
    Expect("{");
    while (!Accept("}")) {
        if (AtEnd()) Fail(Tok(), "expected '}'");
        try {
            s->body.push_back(Statement());
        } catch (Abort&) {
            if (stop_) throw;
            SyncStatement();
        }
    }
    return s;
}

// attributes := { '[' ident [ '(' assignment { ',' assignment } ')' ] ']' }
std::vector<Attribute> Parser::Attributes() {
    std::vector<Attribute> list;
    // This is the location of the first '[', where any conflict between attributes is reported.
    Loc start = Tok().loc;
    auto has = [&](const char* name) {
        for (const Attribute& a : list)
            if (a.name == name) return true;
        return false;
    };
    // Only '[' followed by an identifier starts an attribute. A statement starting with "["
    // followed by another token is left to the statement grammar.
    while (Is("[") && Tok(1).kind == TokKind::Ident) {
        Attribute a{Tok(1).text, Tok(1).loc, {}};
        p_ += 2;
        if (Accept("(")) {
            do {
                a.args.push_back(Assignment());
            } while (Accept(","));
            Expect(")");
        }
        Expect("]");
        // A repeated attribute is reported, yet both copies are kept in the list.
        if (has(a.name.c_str())) diag_.Error(a.loc, code::Syntax, "'" + a.name + "': attribute given twice");
        list.push_back(std::move(a));
    }
    // Conflicts are checked once the whole list has been read, so order does not matter:
    // "[loop][unroll] for ..." is reported at the first '['.
    if ((has("unroll")) && (has("loop") || has("fastopt")))
        diag_.Error(start, code::ConflictingAttributes, "can't use loop and unroll attributes together");
    if (has("branch") && has("flatten"))
        diag_.Error(start, code::ConflictingAttributes, "can't use branch and flatten attributes together");
    return list;
}

// This function decides between declaration and expression by looking ahead only; it consumes no
// tokens.
bool Parser::IsDeclarationStart() const {
    const Token& t = Tok();
    if (t.kind != TokKind::Ident) return false;
    if (kModifiers.count(t.text)) return true;
    if (!IsTypeName(t)) return false;
    if (Is("(", 1)) return false;  // float4(...) starts an expression
    // "Matrix m;" declares; "Matrix = 2;" assigns to a variable of that name.
    if (IsTypeWordInOtherCase(t.text) && !types_.count(t.text))
        return Tok(1).kind == TokKind::Ident || Is("<", 1);
    // A local variable may take a struct or typedef name; then the name
    // starts an expression, as a declaration has a name after its type.
    Type builtin;
    // A builtin type or 'struct' always starts a declaration here. A struct or typedef name does
    // so only when an identifier follows it, as in "S v;".
    return BuiltinType(t.text, builtin) || t.text == "struct" || Tok(1).kind == TokKind::Ident;
}

// statement := attributes ( block | if | for | while | do | 'break' ';' | 'continue' ';'
//            | 'return' [expr] ';' | 'discard' ';' | ';' | declaration ';' | expr ';' )
Stmt* Parser::Statement() {
    // Every statement may take attributes, blocks and empty statements included. They are attached
    // after the statement is parsed.
    std::vector<Attribute> attributes = Attributes();
    Stmt* s = UnattributedStatement();
    s->attributes = std::move(attributes);
    return s;
}

Stmt* Parser::UnattributedStatement() {
    const Token& t = Tok();
    Loc at = t.loc;
    // A block returns before this function's guard, since Block keeps its own, so a block counts
    // one level, not two.
    if (t.Is("{")) return Block();
    Depth d(*this);
    if (Accept(";")) return m_.NewStmt(StmtKind::Empty, at);
    if (t.kind == TokKind::Ident) {
        if (t.text == "if") {
            // if := 'if' '(' expr ')' statement [ 'else' statement ]
            ++p_;
            Stmt* s = m_.NewStmt(StmtKind::If, at);
            Expect("(");
            s->expr = Expression();
            Expect(")");
            // The inner Statement call takes an 'else' first, so in "if (a) if (b) x; else y;" the
            // else belongs to the inner if.
            s->then = Statement();
            if (IsId("else")) {
                ++p_;
                s->otherwise = Statement();
            }
            return s;
        }
        if (t.text == "for") {
            // for := 'for' '(' ( declaration | [expr] ) ';' [expr] ';' [expr] ')' statement
            ++p_;
            Stmt* s = m_.NewStmt(StmtKind::For, at);
            Expect("(");
            // The init part may be a declaration or an expression, without attributes. Any of the
            // three parts may be empty, leaving its field unset.
            if (!Is(";")) s->init = SimpleStatement();
            Expect(";");
            if (!Is(";")) s->expr = Expression();
            Expect(";");
            if (!Is(")")) s->step = Expression();
            Expect(")");
            s->then = Statement();
            return s;
        }
        if (t.text == "while") {
            // while := 'while' '(' expr ')' statement
            ++p_;
            Stmt* s = m_.NewStmt(StmtKind::While, at);
            Expect("(");
            s->expr = Expression();
            Expect(")");
            s->then = Statement();
            return s;
        }
        if (t.text == "do") {
            // do := 'do' statement 'while' '(' expr ')' ';'
            ++p_;
            Stmt* s = m_.NewStmt(StmtKind::Do, at);
            s->then = Statement();
            if (!IsId("while")) Fail(Tok(), "expected 'while'");
            ++p_;
            Expect("(");
            s->expr = Expression();
            Expect(")");
            Expect(";");
            return s;
        }
        if (t.text == "break" || t.text == "continue" || t.text == "discard") {
            ++p_;
            Stmt* s = m_.NewStmt(t.text == "break"      ? StmtKind::Break
                                 : t.text == "continue" ? StmtKind::Continue
                                                        : StmtKind::Discard,
                                 at);
            Expect(";");
            return s;
        }
        if (t.text == "switch") {
            // switch := 'switch' '(' expr ')' '{' { ('case' expr | 'default') ':' | statement } '}'
            ++p_;
            Stmt* s = m_.NewStmt(StmtKind::Switch, at);
            Expect("(");
            s->expr = Expression();
            Expect(")");
            Expect("{");
            while (!Accept("}")) {
                if (AtEnd()) Fail(Tok(), "expected '}'");
                // Labels become separate Case statements in a flat body, without holding the
                // statements that follow them. "case 1: x; break;" gives {Case(1), Expr x, Break},
                // and 'default' leaves expr unset.
                if (IsId("case") || IsId("default")) {
                    Stmt* label = m_.NewStmt(StmtKind::Case, Tok().loc);
                    if (Next().text == "case") label->expr = Expression();
                    Expect(":");
                    s->body.push_back(label);
                } else {
                    s->body.push_back(Statement());
                }
            }
            return s;
        }
        if (t.text == "return") {
            ++p_;
            Stmt* s = m_.NewStmt(StmtKind::Return, at);
            if (!Is(";")) s->expr = Expression();
            Expect(";");
            return s;
        }
    }
    // Every other start, such as "++i" or "(a)", ends up here and must end with ';'.
    Stmt* s = SimpleStatement();
    Expect(";");
    return s;
}

// simple_statement := { modifier } type declarator { ',' declarator } | expr
Stmt* Parser::SimpleStatement() {
    Loc at = Tok().loc;
    if (IsDeclarationStart()) {
        Stmt* s = m_.NewStmt(StmtKind::Decl, at);
        Modifiers mods = ParseModifiers();
        // These modifiers are reported, but the declaration is still read.
        if (mods.in || mods.out || mods.isUniform)
            diag_.Error(mods.at, code::Syntax, "'in', 'out' and 'uniform' are not for local variables");
        Type type = ModifiedType(mods);
        do {
            // Each declarator shares the same type and modifiers, so "float a = 1, b[2];" yields
            // two decls of type float.
            s->decls.push_back(Declarator(type, mods, Storage::Local));
        } while (Accept(","));
        return s;
    }
    Stmt* s = m_.NewStmt(StmtKind::Expr, at);
    s->expr = Expression();
    return s;
}

}  // namespace parsing
}  // namespace hlsl
