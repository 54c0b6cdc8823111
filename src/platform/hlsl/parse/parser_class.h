#pragma once
// The parser's state and its grammar functions, shared by the parser_*.cpp
// files that hold the grammar of one part of the language each.
#include "parser.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace hlsl {

namespace parsing {

inline bool EqualsLower(const std::string& text, const char* lower) {
    size_t i = 0;
    for (; i < text.size() && lower[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != lower[i]) return false;
    return i == text.size() && !lower[i];
}

inline const std::unordered_set<std::string> kModifiers = {
    "uniform",      "static", "const",   "extern",          "volatile", "shared",     "row_major",
    "column_major", "inline", "precise", "nointerpolation", "linear",   "centroid",   "noperspective",
    "in",           "out",    "inout",   "snorm",           "unorm",    "groupshared"};

struct Modifiers {
    bool isUniform = false, isStatic = false, isConst = false, in = false, out = false;
    bool any = false;
    Loc at;                // the first modifier
    std::string majority;  // "row_major", "column_major" or empty
    Loc majorityAt;
};

struct Abort {};

class Parser {
public:
    Parser(const std::vector<Token>& t, Module& m, Diagnostics& d) : t_(t), m_(m), diag_(d) {}
    void SetPackMatrix(std::vector<std::pair<size_t, std::string>> list) { packMatrix_ = std::move(list); }

    bool Run();

private:
    // ---- tokens --------------------------------------------------------
    const Token& Tok(size_t ahead = 0) const {
        size_t i = p_ + ahead;
        return i < t_.size() ? t_[i] : t_.back();
    }
    bool AtEnd() const { return Tok().kind == TokKind::End; }
    bool Is(const char* p, size_t ahead = 0) const { return Tok(ahead).Is(p); }
    bool IsId(const char* s, size_t ahead = 0) const { return Tok(ahead).IsIdent(s); }
    // Effect keywords (technique, pass, compile, NULL, sampler_state, ...)
    // are read in any case, as effect authors write them; `lower` is the
    // keyword in lower case.
    bool IsKeyword(const char* lower, size_t ahead = 0) const {
        const Token& t = Tok(ahead);
        return t.kind == TokKind::Ident && EqualsLower(t.text, lower);
    }
    const Token& Next() {
        const Token& t = Tok();
        if (!AtEnd()) ++p_;
        return t;
    }
    bool Accept(const char* p) {
        if (Is(p)) {
            ++p_;
            return true;
        }
        return false;
    }
    void Expect(const char* p) {
        if (!Accept(p)) Fail(Tok(), std::string("expected '") + p + "'");
    }
    std::string ExpectIdent() {
        if (Tok().kind != TokKind::Ident) Fail(Tok(), "expected identifier");
        return Next().text;
    }

    [[noreturn]] void Fail(const Token& at, const std::string& what);
    void Error(Loc at, const std::string& text);

    // One level of real nesting (a bracket, a unary operator or cast, a
    // statement inside another); the grammar functions in between do not
    // count, so the limit is about the source, not about this parser.
    struct Depth {
        explicit Depth(Parser& p) : p_(p) {
            if (++p_.depth_ > kMaxParseDepth) {
                --p_.depth_;
                p_.stop_ = true;
                p_.diag_.Error(p_.Tok().loc, code::LimitExceeded, "nesting too deep");
                ++p_.errors_;
                throw Abort{};
            }
        }
        ~Depth() { --p_.depth_; }
        Parser& p_;
    };

    Expr* Sized(Expr* e);

    void SyncTop();

    void SyncStatement();

    void CheckName(const Token& t);

    // Keywords of later effect profiles, in lower case only (unlike
    // `technique`): "Technique10" is an ordinary name.
    static bool IsLaterEffectKeyword(const Token& t) {
        return t.kind == TokKind::Ident &&
               (t.text == "technique10" || t.text == "technique11" || t.text == "fxgroup");
    }

    bool IsTypeName(const Token& t) const;

    Type ParseType();

    int SmallInt();

    const StructDef* StructBody();

    Modifiers ParseModifiers();

    Type ModifiedType(const Modifiers& mods);

    void SkipStateBlock(const Var& v);

    void StateEntries();

    void Annotations(bool allowed = true);

    std::string Semantics();

    void TopLevelDecl();

    void ConstantBuffer();

    void GlobalDeclarators(const Type& type, const Modifiers& mods);

    Var* Declarator(const Type& type, const Modifiers& mods, Storage storage);

    Expr* Initializer();

    std::vector<StateAssignment> StateBlock();

    StateAssignment State();

    void TechniqueDecl();

    void FunctionDecl(const Type& returnType, std::vector<Attribute> attributes);

    Stmt* Block();

    std::vector<Attribute> Attributes();

    bool IsDeclarationStart() const;

    Stmt* Statement();

    Stmt* UnattributedStatement();

    Stmt* SimpleStatement();

    Expr* Expression();

    static Op OpOf(const Token& t) { return t.kind == TokKind::Punct ? FindOp(t.text) : Op::None; }

    Expr* Assignment();

    Expr* Conditional();

    Expr* Binary(int minPrec);

    Expr* Unary();

    Expr* Postfix();

    void Arguments(Expr* call);

    Expr* Primary();

    std::string lastRegister_;  // of the last register(...) read
    Loc lastRegisterLoc_;
    Expr* lastRegisterOffset_ = nullptr;
    const std::vector<Token>& t_;
    Module& m_;
    Diagnostics& diag_;
    std::unordered_map<std::string, Type> types_;
    std::unordered_map<std::string, std::string> typedefMajority_;  // typedef name: its majority
    // `#pragma pack_matrix`: (index of the token it comes before, majority).
    std::vector<std::pair<size_t, std::string>> packMatrix_;
    std::string typeMajority_;  // of the type the last ModifiedType read

    std::string LatentMajority() const;
    size_t p_ = 0;
    int depth_ = 0;
    int errors_ = 0;
    bool stop_ = false;
};

}  // namespace parsing
}  // namespace hlsl
