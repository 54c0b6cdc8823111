// Types, struct bodies and declaration modifiers.
#include "parser_class.h"

namespace hlsl {
namespace parsing {

// ---- types ---------------------------------------------------------
bool Parser::IsTypeName(const Token& t) const {
    // struct and typedef names count only once their definition has been parsed, because types_
    // fills as parsing goes. The bare word 'struct' also counts, as it starts an inline struct
    // type.
    Type ignored;
    return t.kind == TokKind::Ident &&
           (BuiltinType(t.text, ignored) || types_.count(t.text) || t.text == "struct");
}

// type := builtin | struct_name | typedef_name | 'vector' '<' scalar ',' n '>'
//       | 'matrix' '<' scalar ',' n ',' n '>' | 'struct' struct_body | 'struct' struct_name
Type Parser::ParseType() {
    const Token& t = Tok();
    if (t.kind != TokKind::Ident) Fail(t, "expected type");
    // "struct Name" not followed by '{' refers to an existing struct. Its entry must be a struct,
    // not an array, whose definition has that very name, so "struct Alias" naming a typedef is
    // refused.
    if (t.text == "struct" && Tok(1).kind == TokKind::Ident && !Is("{", 2)) {
        auto it = types_.find(Tok(1).text);
        if (it == types_.end() || it->second.base != Base::Struct || it->second.IsArray() ||
            it->second.structDef->name != Tok(1).text)
            Fail(Tok(1), "expected struct name");
        p_ += 2;
        return it->second;
    }
    if (t.text == "struct") return Type{Base::Struct, Shape::Scalar, 1, 1, 0, StructBody()};
    // Only with '<' following are these read as templates. "matrix<float, 3, 4>" gives
    // Type::Matrix(Float, 3, 4), where the element must be a scalar builtin and each count 1 to 4.
    if ((t.text == "vector" || t.text == "matrix") && Is("<", 1)) {
        bool matrix = t.text == "matrix";
        p_ += 2;
        Type scalar;
        if (Tok().kind != TokKind::Ident || !BuiltinType(Tok().text, scalar) || scalar.shape != Shape::Scalar)
            Fail(Tok(), "expected scalar type");
        ++p_;
        Expect(",");
        int r = SmallInt();
        int c = 0;
        if (matrix) {
            Expect(",");
            c = SmallInt();
        }
        Expect(">");
        return matrix ? Type::Matrix(scalar.base, r, c) : Type::Vector(scalar.base, r);
    }
    // A typedef may take an object type's other spelling ("sTring").
    auto it = types_.find(t.text);
    // types_ is searched before the builtins, so its entry wins for a name both spell.
    if (it != types_.end()) {
        ++p_;
        return it->second;
    }
    Type type;
    if (!BuiltinType(t.text, type)) Fail(t, "expected type");
    ++p_;
    return type;
}

// small_int := '1' | '2' | '3' | '4'
int Parser::SmallInt() {
    const Token& t = Tok();
    // Only a one-character literal is accepted, so "04" and "0x2" are refused even though their
    // values are in range.
    if (t.kind != TokKind::IntLit || t.text.size() != 1 || t.text[0] < '1' || t.text[0] > '4')
        Fail(t, "expected 1 to 4");
    ++p_;
    return t.text[0] - '0';
}

// struct_body := [ident] '{' { field_decl } '}'
// field_decl := { modifier } type ident { '[' expr ']' } [':' semantic] ';'
const StructDef* Parser::StructBody() {
    ++p_;  // 'struct'

    // The definition joins the module before its fields are read. Its name enters types_ only
    // after the closing '}', so a field cannot name the struct being defined.
    m_.structs.emplace_back();
    StructDef* s = &m_.structs.back();
    s->loc = Tok().loc;
    if (Tok().kind == TokKind::Ident) {
        s->name = Next().text;
        // A name already taken is reported, yet the assignment after the body replaces the old
        // entry.
        if (types_.count(s->name))
            diag_.Error(s->loc, code::Redefinition, "'" + s->name + "': type redefinition");
    }
    Expect("{");
    while (!Accept("}")) {
        if (AtEnd()) Fail(Tok(), "expected '}'");
        Type ft = ModifiedType(ParseModifiers());
        do {
            StructField f;
            f.loc = Tok().loc;
            f.name = ExpectIdent();
            f.type = ft;
            // A field takes up to two dimensions, whose sizes are kept as unevaluated expressions.
            if (Accept("[")) {
                f.arraySize = Expression();
                Expect("]");
                if (Accept("[")) {
                    f.arrayInner = Expression();
                    Expect("]");
                }
            }
            if (Accept(":")) f.semantic = ExpectIdent();
            // A duplicate field name is reported, but the field is still added.
            for (const StructField& other : s->fields)
                if (other.name == f.name)
                    diag_.Error(f.loc, code::Redefinition, "'" + f.name + "': redefinition");
            s->fields.push_back(std::move(f));
        } while (Accept(","));
        Expect(";");
    }
    if (!s->name.empty()) types_[s->name] = Type{Base::Struct, Shape::Scalar, 1, 1, 0, s};
    // Named and anonymous structs both get an item, in source order.
    hlsl::TopLevel item{TopLevel::Kind::Struct};
    item.structDef = s;
    m_.items.push_back(item);
    return s;
}

// modifiers := { 'uniform' | 'static' | 'const' | 'in' | 'out' | 'inout' | 'row_major' | ... }
Modifiers Parser::ParseModifiers() {
    Modifiers mods;
    std::unordered_set<std::string> seen;
    mods.at = Tok().loc;
    // A repeat is reported each time it occurs. "inout" sets both in and out. With "row_major
    // column_major", the second is reported, and column_major is kept.
    while (Tok().kind == TokKind::Ident && kModifiers.count(Tok().text)) {
        mods.any = true;
        if (!seen.insert(Tok().text).second)
            diag_.Error(Tok().loc, code::Syntax, "'" + Tok().text + "': duplicate modifier");
        Loc here = Tok().loc;
        const std::string& s = Next().text;
        if (s == "uniform") mods.isUniform = true;
        if (s == "static") mods.isStatic = true;
        if (s == "const") mods.isConst = true;
        if (s == "in") mods.in = true;
        if (s == "out") mods.out = true;
        if (s == "inout") mods.in = mods.out = true;
        if (s == "row_major" || s == "column_major") {
            if (!mods.majority.empty() && mods.majority != s)
                diag_.Error(here, code::Syntax, "row_major and column_major exclude each other");
            mods.majority = s;
            mods.majorityAt = here;
        }
    }
    return mods;
}

// The type after a declaration's modifiers. A majority modifier is for
// a matrix only (not a vector, a struct nor an array type), and cannot
// change the one a typedef fixed.
Type Parser::ModifiedType(const Modifiers& mods) {
    auto fixed = typedefMajority_.find(Tok().text);
    std::string inherited = fixed == typedefMajority_.end() ? "" : fixed->second;
    std::string latent = LatentMajority();
    Type type = ParseType();
    typeMajority_ = !mods.majority.empty() ? mods.majority : !inherited.empty() ? inherited : latent;
    // Only an explicit majority is checked against the type.
    if (mods.majority.empty()) return type;
    if (type.shape != Shape::Matrix || type.IsArray() || !type.IsNumeric())
        diag_.Error(mods.majorityAt, code::Syntax, "'" + mods.majority + "' is only for matrix types");
    else if (!inherited.empty() && inherited != mods.majority)
        diag_.Error(mods.majorityAt, code::Syntax,
                    "'" + mods.majority + "' conflicts with the type's own '" + inherited + "'");
    return type;
}

// The majority `#pragma pack_matrix` gives the declarations here; empty
// before the first such pragma.
std::string Parser::LatentMajority() const {
    std::string m;
    // The list is scanned in order, and the last entry at or before p_ wins. With (10, row_major)
    // and (50, column_major), a type at token 30 gets row_major, and one at token 60 gets
    // column_major.
    for (const auto& [at, majority] : packMatrix_)
        if (at <= p_) m = majority;
    return m;
}

}  // namespace parsing
}  // namespace hlsl
