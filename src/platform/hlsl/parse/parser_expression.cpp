// Expressions, by precedence climbing.
#include "parser_class.h"

namespace hlsl {
namespace parsing {

// ---- expressions ---------------------------------------------------
// expr := assignment { ',' assignment }
Expr* Parser::Expression() {
    Expr* e = Assignment();
    while (Is(",")) {
        Expr* c = m_.NewExpr(ExprKind::Comma, Next().loc);
        c->args = {e, Assignment()};
        e = Sized(c);
    }
    return e;
}

// assignment := conditional [ assign_op assignment ]
Expr* Parser::Assignment() {
    // Parentheses, index brackets and argument lists all reach this function again through
    // Expression or Arguments. This guard therefore counts one level per nested bracket, and one
    // per '=' in a chain such as "a = b = c".
    Depth d(*this);
    Expr* lhs = Conditional();
    Op op = OpOf(Tok());
    // The right side calls Assignment again, so assignment is right-associative: "a = b = c"
    // becomes Assign(a, Assign(b, c)). This function does not check whether the left side can be
    // assigned to.
    if (KindOf(op) == OpKind::Assign) {
        Expr* e = m_.NewExpr(ExprKind::Assign, Next().loc);
        e->op = op;
        e->args = {lhs, Assignment()};
        return Sized(e);
    }
    return lhs;
}

// conditional := binary [ '?' expr ':' assignment ]
Expr* Parser::Conditional() {
    Expr* c = Binary(1);
    if (Is("?")) {
        // The middle operand is a full Expression, so it may contain a comma. The last operand
        // goes down to Assignment, so "c ? a : b = x" gives Conditional(c, a, Assign(b, x)). A
        // chain like "c1 ? a : c2 ? b : d" nests into the last operand.
        Expr* e = m_.NewExpr(ExprKind::Conditional, Next().loc);
        Expr* a = Expression();
        Expect(":");
        Expr* b = Assignment();
        e->args = {c, a, b};
        return Sized(e);
    }
    return c;
}

// binary(n) := unary { op_of_precedence_at_least_n binary(precedence + 1) }
// precedence, low to high: || && | ^ & (== !=) (< > <= >=) (<< >>) (+ -) (* / %)
Expr* Parser::Binary(int minPrec) {
    Expr* lhs = Unary();
    while (true) {
        Op op = OpOf(Tok());
        // A precedence of 0 ends the loop for any token that is not a binary operator. For "a - b
        // - c", the right side Binary(p + 1) stops at the second '-', giving (a - b) - c. For "a +
        // b * c", the '*' ranks above p + 1, so b * c groups first.
        int p = Info(op).precedence;
        if (p == 0 || p < minPrec) return lhs;
        Expr* e = m_.NewExpr(ExprKind::Binary, Next().loc);
        e->op = op;
        e->args = {lhs, Binary(p + 1)};
        lhs = Sized(e);
    }
}

// unary := ('+' | '-' | '!' | '~' | '++' | '--') unary | '(' type [ '[' integer ']' ] ')' unary | postfix
Expr* Parser::Unary() {
    const Token& t = Tok();
    Op op = OpOf(t);
    // Add and Sub are binary operators, so they are let in here by name as unary plus and minus.
    // The node keeps the same Op, and its kind Unary tells the two uses apart.
    if (op == Op::Add || op == Op::Sub || KindOf(op) == OpKind::Unary) {
        Depth d(*this);
        ++p_;
        Expr* e = m_.NewExpr(ExprKind::Unary, t.loc);
        e->op = op;
        e->args = {Unary()};
        return Sized(e);
    }
    // A '(' before a type name is tried as a cast. If no ')' follows the type, p_ goes back to
    // save and the '(' is read by Postfix and Primary. For "(float2(1, 2)).x", ParseType reads
    // float2, then sees '(', so the parser backtracks.
    if (t.Is("(") && IsTypeName(Tok(1))) {
        size_t save = p_;
        ++p_;
        Type type = ParseType();
        // '(' type '[' integer ']' ')': a cast to an array
        if (Is("[") && Tok(1).kind == TokKind::IntLit && Is("]", 2)) {
            // Only one dimension is read, from the literal's text by atoi. For "(float[3]) x" the
            // type gets arraySize 3, and the three tokens '[', '3' and ']' are skipped.
            type.arraySize = std::atoi(Tok(1).text.c_str());
            if (type.arraySize <= 0 || type.arraySize > 4096) Fail(Tok(1), "invalid array size");
            p_ += 3;
        }
        if (Accept(")")) {
            // The cast counts as a nesting level only once its ')' has been found, so an attempt
            // that backtracks adds none.
            Depth d(*this);
            Expr* e = m_.NewExpr(ExprKind::Cast, t.loc);
            e->type = type;
            e->args = {Unary()};
            return Sized(e);
        }
        p_ = save;
    }
    return Postfix();
}

// postfix := primary { '[' expr ']' | '.' ident [ arguments ] | '++' | '--' }
// `x.name(args)` is a method call: a Call named ".name" with x first.
Expr* Parser::Postfix() {
    Expr* e = Primary();
    while (true) {
        const Token& t = Tok();
        if (t.Is("[")) {
            ++p_;
            Expr* i = m_.NewExpr(ExprKind::Index, t.loc);
            i->args = {e, Expression()};
            Expect("]");
            e = Sized(i);
        } else if (t.Is(".")) {
            ++p_;
            // The name is at Tok() and the '(' at Tok(1), since the '.' was already taken.
            // "t.Sample(s, uv)" becomes a Call named ".Sample" with args {t, s, uv}, located at
            // the name.
            bool method = Is("(", 1);
            Expr* mbr = m_.NewExpr(method ? ExprKind::Call : ExprKind::Member, Tok().loc);
            std::string name = ExpectIdent();
            mbr->name = method ? std::string(1, '.') + name : std::move(name);
            mbr->args = {e};
            if (method) Arguments(mbr);
            e = Sized(mbr);
        } else if (t.Is("++") || t.Is("--")) {
            ++p_;
            Expr* pf = m_.NewExpr(ExprKind::Postfix, t.loc);
            pf->op = t.Is("++") ? Op::Increment : Op::Decrement;
            pf->args = {e};
            e = Sized(pf);
        } else {
            return e;
        }
    }
}

// arguments := '(' [ assignment { ',' assignment } ] ')'
void Parser::Arguments(Expr* call) {
    Expect("(");
    if (Accept(")")) return;
    do {
        // Arguments are appended after whatever args the call already holds, such as the object of
        // a method call. Each argument is one Assignment, so a comma ends it.
        call->args.push_back(Assignment());
    } while (Accept(","));
    Expect(")");
}

// primary := int | float | 'true' | 'false' | ident [ arguments ] | type arguments
//          | '(' expr ')'
Expr* Parser::Primary() {
    const Token& t = Tok();
    if (t.kind == TokKind::IntLit) {
        ++p_;
        Expr* e = m_.NewExpr(ExprKind::IntLit, t.loc);
        char* end = nullptr;
        errno = 0;
        // Base 0 reads decimal, 0x hex and leading-0 octal text, and leaves end at the suffix.
        // errno is cleared first so that an old ERANGE is not taken for an overflow here.
        e->intValue = std::strtoull(t.text.c_str(), &end, 0);
        bool isUnsigned = false;
        for (; *end; ++end) {
            if (*end == 'u' || *end == 'U')
                isUnsigned = true;
            else if (*end != 'l' && *end != 'L') {
                Error(t.loc, "syntax error: invalid integer literal '" + t.text + "'");
                break;
            }
        }
        // A value above 32 bits is reported and replaced by 0, and so is an overflow of strtoull
        // itself.
        if (errno == ERANGE || e->intValue > 0xFFFFFFFFull) {
            Error(t.loc, "integer literal '" + t.text + "' is too large");
            e->intValue = 0;
        }
        e->type = Type::Scalar(isUnsigned ? Base::Uint : Base::Int);
        // This flag marks a decimal literal without 'u' that only fits 32 bits unsigned, such as
        // "3000000000". Hex and octal text such as "0xFFFFFFFF" starts with '0' and is longer than
        // one character, so it never sets the flag.
        e->wideDecimal =
            !isUnsigned && e->intValue > 0x7FFFFFFFull && !(t.text.size() > 1 && t.text[0] == '0');
        return e;
    }
    if (t.kind == TokKind::FloatLit) {
        ++p_;
        Expr* e = m_.NewExpr(ExprKind::FloatLit, t.loc);
        char* end = nullptr;
        e->number = std::strtod(t.text.c_str(), &end);
        // One suffix letter is skipped. Anything after it is reported, but the value strtod read
        // is kept, and the type is Float whatever the suffix.
        if (*end == 'f' || *end == 'F' || *end == 'h' || *end == 'H' || *end == 'l' || *end == 'L') ++end;
        if (*end) Error(t.loc, "syntax error: invalid number '" + t.text + "'");
        e->type = Type::Scalar(Base::Float);
        return e;
    }
    if (t.kind == TokKind::String) {
        ++p_;
        Expr* e = m_.NewExpr(ExprKind::StringLit, t.loc);
        e->name = t.text;
        e->type = Type::Scalar(Base::String);
        return e;
    }
    if (t.IsIdent("true") || t.IsIdent("false")) {
        ++p_;
        Expr* e = m_.NewExpr(ExprKind::BoolLit, t.loc);
        e->intValue = t.text == "true";
        e->type = Type::Scalar(Base::Bool);
        return e;
    }
    if (t.Is("(")) {
        ++p_;
        // The inner node is returned with no node of its own, so parentheses leave no trace in the
        // tree.
        Expr* e = Expression();
        Expect(")");
        return e;
    }
    if (t.kind == TokKind::Ident) {
        // 'struct' is excluded here, so it goes on to be read as a plain name. ParseType reads the
        // whole type, including a "vector<float, 3>" template, before the '(' is required.
        if (IsTypeName(t) && t.text != "struct" && (Is("(", 1) || Is("<", 1))) {
            Expr* e = m_.NewExpr(ExprKind::Construct, t.loc);
            e->type = ParseType();
            if (!Is("(")) Fail(Tok(), "expected '(' after type");
            Arguments(e);
            return Sized(e);
        }
        ++p_;
        if (Is("(")) {
            Expr* e = m_.NewExpr(ExprKind::Call, t.loc);
            e->name = t.text;
            Arguments(e);
            return Sized(e);
        }
        Expr* e = m_.NewExpr(ExprKind::Name, t.loc);
        e->name = t.text;
        return e;
    }
    // Fail does not return, so no value is returned after it.
    Fail(t, "expected expression");
}

}  // namespace parsing
}  // namespace hlsl
