#include "parser_class.h"

namespace hlsl {
namespace parsing {

// translation_unit := { top_level }
bool Parser::Run() {
    while (!AtEnd() && !stop_) {
        try {
            TopLevelDecl();
        } catch (Abort&) {
            if (stop_) break;
            SyncTop();
        }
    }
    return errors_ == 0;
}

void Parser::Fail(const Token& at, const std::string& what) {
    std::string text = "syntax error: ";
    if (at.kind == TokKind::End)
        text += "unexpected end of file";
    else if (at.kind == TokKind::Invalid)
        text += at.text[0] == '"' ? "unterminated string literal" : "unexpected character '" + at.text + "'";
    else
        text += "unexpected " + std::string(at.kind == TokKind::Ident ? "token '" : "'") + at.text + "'";
    text += " (" + what + ")";
    Error(at.loc, text);
    throw Abort{};
}

void Parser::Error(Loc at, const std::string& text) {
    diag_.Error(at, code::Syntax, text);
    if (++errors_ >= 20 || diag_.Full()) stop_ = true;
}

// Records the height of a node whose operands are set. A left-nested
// chain (a + b + c ..., a.x.y ...) is parsed in a loop but builds a tree
// as deep as it is long, and the later phases walk it recursively.
Expr* Parser::Sized(Expr* e) {
    int h = 0;
    for (const Expr* a : e->args)
        if (a && a->height > h) h = a->height;
    e->height = h + 1;
    if (e->height > kMaxExprHeight) {
        stop_ = true;
        diag_.Error(e->loc, code::LimitExceeded, "expression nested too deeply");
        ++errors_;
        throw Abort{};
    }
    return e;
}

// Skips to the end of the current top-level declaration.
void Parser::SyncTop() {
    int depth = 0;
    while (!AtEnd()) {
        const Token& t = Next();
        if (t.Is("{")) ++depth;
        if (t.Is("}") && --depth <= 0) {
            Accept(";");
            return;
        }
        if (t.Is(";") && depth <= 0) return;
    }
}

// Skips to the end of the current statement, stopping before the '}'
// that closes the enclosing block.
void Parser::SyncStatement() {
    int depth = 0;
    while (!AtEnd()) {
        if (Is("}")) {
            if (depth == 0) return;
            --depth;
            ++p_;
            if (depth == 0) return;
            continue;
        }
        const Token& t = Next();
        if (t.Is("{")) ++depth;
        if (t.Is(";") && depth == 0) return;
    }
}

// A declared name may be neither a type name nor an effect keyword; a word
// that is a type only in another case than its keyword ("Matrix") is free.
void Parser::CheckName(const Token& t) {
    Type type;
    bool typeName = t.kind == TokKind::Ident && BuiltinType(t.text, type) && type.base != Base::Texture &&
                    type.base != Base::Sampler && type.base != Base::String && !IsTypeWordInOtherCase(t.text);
    // Object type keywords in their usual spellings; other spellings
    // ("sTring", "String") stay free for names.
    static const std::unordered_set<std::string> reserved = {"string", "pixelshader", "PixelShader", "vertexshader",
                                                             "VertexShader"};
    if (typeName || reserved.count(t.text) || IsKeyword("technique") || IsLaterEffectKeyword(t))
        diag_.Error(t.loc, code::Syntax, "syntax error: unexpected token '" + t.text + "'");
}

// semantics := { ':' ( ident | 'register' '(' ... ')' | 'packoffset' '(' ... ')' ) }
std::string Parser::Semantics() {
    std::string semantic;
    while (Accept(":")) {
        const Token& t = Tok();
        if (t.kind != TokKind::Ident) Fail(t, "expected semantic");
        ++p_;
        if ((t.text == "register" || t.text == "packoffset") && Accept("(")) {
            // register([profile,] name): the name is checked with the
            // variable's type.
            while (!Accept(")")) {
                if (AtEnd()) Fail(Tok(), "expected ')'");
                // Of several reservations the constant one (c) counts.
                bool constant =
                    !lastRegister_.empty() && (lastRegister_[0] == 'c' || lastRegister_[0] == 'C');
                if (t.text == "register" && Tok().kind == TokKind::Ident && !Is(",", 1) && !constant) {
                    lastRegister_ = Tok().text;
                    lastRegisterLoc_ = Tok().loc;
                    if (Is("[", 1)) {  // register(c0[offset])
                        p_ += 2;
                        lastRegisterOffset_ = Expression();
                        Expect("]");
                        continue;
                    }
                }
                ++p_;
            }
            continue;
        }
        semantic = t.text;
    }
    return semantic;
}

// ---- top level -----------------------------------------------------
// top_level := ';' | attributes ( 'typedef' [const] type ident ';' | technique
//            | { modifier } type ( function | declarator { ',' declarator } ';' ) )
void Parser::TopLevelDecl() {
    if (Accept(";")) return;
    Loc attributesAt = Tok().loc;
    std::vector<Attribute> attributes = Attributes();  // [numthreads(...)] before a function
    auto notAFunction = [&]() {
        if (!attributes.empty())
            diag_.Error(attributesAt, code::Syntax, "attributes are only allowed on functions");
    };
    const Token& t = Tok();
    if (t.IsIdent("technique11"))
        diag_.Error(t.loc, code::Syntax, "'technique11' needs an fx_5_0 effect; this is an fx_2_0 one");
    if (IsKeyword("technique") || IsKeyword("technique9") || t.IsIdent("technique10") ||
        t.IsIdent("technique11")) {
        notAFunction();
        TechniqueDecl();
        return;
    }
    if (t.IsIdent("typedef")) {
        notAFunction();
        ++p_;
        Modifiers mods = ParseModifiers();
        auto fixed = typedefMajority_.find(Tok().text);
        std::string majority = !mods.majority.empty()            ? mods.majority
                               : fixed != typedefMajority_.end() ? fixed->second
                                                                 : LatentMajority();
        Type type = ModifiedType(mods);
        do {
            Loc at = Tok().loc;
            CheckName(Tok());
            std::string name = ExpectIdent();
            if (types_.count(name)) diag_.Error(at, code::Redefinition, "'" + name + "': type redefinition");
            types_[name] = type;
            if (!majority.empty()) typedefMajority_[name] = majority;
        } while (Accept(","));
        Expect(";");
        return;
    }
    if (t.IsIdent("cbuffer") || (t.IsIdent("single") && Tok(1).IsIdent("cbuffer") && !IsTypeName(t))) {
        notAFunction();
        ConstantBuffer();
        return;
    }
    if (t.kind == TokKind::Ident && Tok(1).kind == TokKind::Ident &&
        (IsKeyword("pixelshader") || IsKeyword("vertexshader"))) {
        // shader_var := ('PixelShader' | 'VertexShader') state
        notAFunction();
        bool pixel = IsKeyword("pixelshader");
        ++p_;
        m_.shaderVars.push_back(State());
        const StateAssignment& var = m_.shaderVars.back();
        if (var.valueKind == StateAssignment::Value::Number)
            diag_.Error(var.valueLoc, code::CannotConvert,
                        std::string("cannot implicitly convert from a number to '") +
                            (pixel ? "PixelShader" : "VertexShader") + "'");
        return;
    }
    Modifiers mods = ParseModifiers();
    if (mods.in || mods.out)
        diag_.Error(mods.at, code::Syntax, "'in' and 'out' are only for function parameters");
    if (mods.isStatic && mods.isUniform)
        diag_.Error(mods.at, code::Syntax, "a variable cannot be both 'static' and 'uniform'");
    if (Tok().IsIdent("struct") && (Is("{", 1) || Is("{", 2))) {
        Loc at = Tok().loc;
        bool named = Tok(1).kind == TokKind::Ident;
        Type st = ModifiedType(mods);
        notAFunction();
        if (Accept(";")) {
            if (!named) diag_.Error(at, code::Syntax, "an unnamed struct declares nothing");
            return;
        }
        GlobalDeclarators(st, mods);
        return;
    }
    if (!IsTypeName(Tok())) Fail(Tok(), "expected declaration");
    Type type = ModifiedType(mods);
    if (Tok().kind == TokKind::Ident && Is("(", 1)) {
        if (mods.isUniform) diag_.Error(mods.at, code::Syntax, "a function cannot return a 'uniform' value");
        FunctionDecl(type, std::move(attributes));
        return;
    }
    notAFunction();
    GlobalDeclarators(type, mods);
}

// constant_buffer := ['single'] 'cbuffer' ident semantics [annotations]
//                    '{' { { modifier } type declarator { ',' declarator } ';' } '}' [';']
// Shader models 2 and 3 have no buffers: the members are ordinary
// parameters.
void Parser::ConstantBuffer() {
    if (Tok().IsIdent("single")) ++p_;
    ++p_;
    CheckName(Tok());
    ExpectIdent();
    Semantics();
    Annotations();
    Expect("{");
    while (!Accept("}")) {
        if (AtEnd() || stop_) return;
        Modifiers mods = ParseModifiers();
        if (!IsTypeName(Tok())) Fail(Tok(), "expected declaration");
        Type type = ModifiedType(mods);
        GlobalDeclarators(type, mods);
    }
    Accept(";");
}

// global_declarators := declarator { ',' declarator } ';'
void Parser::GlobalDeclarators(const Type& type, const Modifiers& mods) {
    do {
        Var* v = Declarator(type, mods, Storage::Global);
        hlsl::TopLevel item{TopLevel::Kind::Var};
        item.var = v;
        m_.items.push_back(item);
    } while (Accept(","));
    Expect(";");
}

// declarator := ident [ '[' [expr] ']' ] semantics [annotations]
//               ( state_block | [ '=' ( initializer | 'sampler_state' state_block ) ] )
Var* Parser::Declarator(const Type& type, const Modifiers& mods, Storage storage) {
    Var* v = m_.NewVar();
    v->loc = Tok().loc;
    CheckName(Tok());
    v->name = ExpectIdent();
    v->type = type;
    v->storage = storage;
    v->isUniform = mods.isUniform;
    v->isStatic = mods.isStatic;
    v->isConst = mods.isConst;
    v->rowMajor = typeMajority_ == "row_major";
    if (Accept("[")) {
        if (Accept("]")) {
            v->unsizedArray = true;
        } else {
            v->arraySize = Expression();
            Expect("]");
        }
        if (Accept("[")) {
            v->arrayInner = Expression();
            Expect("]");
            if (v->unsizedArray || Is("["))
                Fail(Tok(), "arrays of more than two dimensions are not supported");
        }
    }
    lastRegister_.clear();
    lastRegisterOffset_ = nullptr;
    v->semantic = Semantics();
    v->reg = lastRegister_;
    v->regLoc = lastRegisterLoc_;
    v->regOffset = lastRegisterOffset_;
    Annotations(storage != Storage::Local);
    if (Is("{") && storage != Storage::Param) {
        SkipStateBlock(*v);
        return v;
    }
    if (Accept("=")) {
        if (IsKeyword("sampler_state")) {
            ++p_;
            v->hasSamplerState = true;
            v->samplerStates = StateBlock();
        } else {
            v->init = Initializer();
        }
    }
    return v;
}

// initializer := '{' initializer { ',' initializer } [','] '}' | assignment
Expr* Parser::Initializer() {
    if (Is("{")) {
        Depth d(*this);
        Expr* list = m_.NewExpr(ExprKind::InitList, Next().loc);
        while (!Accept("}")) {
            list->args.push_back(Initializer());
            if (!Accept(",")) {
                Expect("}");
                break;
            }
        }
        return Sized(list);
    }
    return Assignment();
}

// function := type ident '(' [ param { ',' param } | 'void' ] ')' semantics ( ';' | block )
// param := { modifier } type ident [ '[' expr ']' ] semantics [ '=' assignment ]
void Parser::FunctionDecl(const Type& returnType, std::vector<Attribute> attributes) {
    m_.functions.emplace_back();
    Function* f = &m_.functions.back();
    f->attributes = std::move(attributes);
    f->id = static_cast<int>(m_.functions.size());
    f->loc = Tok().loc;
    f->name = Next().text;
    f->returnType = returnType;
    Expect("(");
    if (IsId("void") && Is(")", 1)) ++p_;
    if (!Accept(")")) {
        do {
            Modifiers mods = ParseModifiers();
            if (mods.out && (mods.isUniform || mods.isConst))
                diag_.Error(mods.at, code::Syntax, "an output parameter cannot be 'uniform' or 'const'");
            Type pt = ModifiedType(mods);
            Var* v = Declarator(pt, mods, Storage::Param);
            v->dir = mods.out ? (mods.in ? ParamDir::InOut : ParamDir::Out) : ParamDir::In;
            if (v->init && v->dir != ParamDir::In)
                diag_.Error(v->loc, code::Syntax,
                            "'" + v->name + "': an output parameter cannot have a default value");
            if (!v->init && !f->params.empty() && f->params.back()->init)
                diag_.Error(v->loc, code::Syntax, "'" + v->name + "': missing default value");
            f->params.push_back(v);
        } while (Accept(","));
        Expect(")");
    }
    f->semantic = Semantics();
    Annotations();
    hlsl::TopLevel item{TopLevel::Kind::Function};
    item.function = f;
    m_.items.push_back(item);
    if (Accept(";")) return;
    f->body = Block();
}

}  // namespace parsing

using parsing::Parser;

bool Parse(const std::vector<Token>& tokens, Module& module, Diagnostics& diag) {
    if (tokens.empty() || tokens.back().kind != TokKind::End) return false;
    std::vector<std::pair<size_t, std::string>> packMatrix;
    std::vector<Token> rest;
    for (const Token& t : tokens) {
        if (t.kind == TokKind::PackMatrix)
            packMatrix.emplace_back(rest.size(), t.text);
        else
            rest.push_back(t);
    }
    if (packMatrix.empty()) return Parser(tokens, module, diag).Run();
    Parser parser(rest, module, diag);
    parser.SetPackMatrix(std::move(packMatrix));
    return parser.Run();
}

}  // namespace hlsl
