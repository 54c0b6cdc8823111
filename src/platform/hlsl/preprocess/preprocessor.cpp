#include "preprocessor.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

namespace hlsl {
namespace {

// params is filled only for function-like macros, and a variadic macro gets "__VA_ARGS__" as its
// last parameter; body keeps the replacement tokens with bol cleared.
struct Macro {
    bool functionLike = false;
    bool variadic = false;
    std::vector<std::string> params;
    std::vector<Token> body;
};

// parentActive says whether the enclosing region emits; active says whether the current branch
// emits; taken says a branch was already chosen, so later #elif and #else stay off; sawElse
// rejects #elif or #else after #else; loc is the '#' used for the unterminated report.
struct Cond {
    bool parentActive;
    bool active;
    bool taken;
    bool sawElse;
    Loc loc;
};

// Per-file position mapping set by #line.
struct LineMap {
    // name is an index from Diagnostics::AddName; delta is added to every physical line number.
    uint32_t name;
    int delta;
};

// Puts one space before a token that had space in the source, except the first, and re-quotes
// strings; for example a, +, "x", each after a space, gives a + "x".
std::string Spell(const std::vector<Token>& toks, size_t from, size_t to) {
    std::string s;
    for (size_t i = from; i < to; ++i) {
        if (i > from && toks[i].space) s += ' ';
        if (toks[i].kind == TokKind::String)
            s += '"' + toks[i].text + '"';
        else
            s += toks[i].text;
    }
    return s;
}

// Keeps the trailing slash: "fx/a.hlsl" gives "fx/", and a path with no slash gives an empty
// string.
std::string DirectoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Integer expression of #if, after macro expansion; unknown names are 0.
class CondEval {
public:
    CondEval(const std::vector<Token>& t, Diagnostics& d, Loc at) : t_(t), diag_(d), at_(at) {}

    // value is written even on failure; the result is false if any error occurred, and tokens left
    // over after a full expression count as an error.
    bool Run(long long& value) {
        value = Ternary();
        if (ok_ && pos_ < t_.size()) Fail(t_[pos_].loc, "unexpected '" + t_[pos_].text + "' in #if");
        return ok_;
    }

private:
    // ternary := lor [ '?' ternary ':' ternary ]
    long long Ternary() {
        // Each Ternary and Unary frame counts toward the limit of 200; once it is passed, ok_ is
        // false and every level returns 0.
        Guard g(*this);
        if (!ok_) return 0;
        long long c = Binary(0);
        if (Accept("?")) {
            long long a = Ternary();
            if (!Accept(":")) Fail(Here(), "expected ':' in #if");
            long long b = Ternary();
            // Both branches are evaluated, so a division by zero in the branch not chosen still
            // fails the #if.
            return c ? a : b;
        }
        return c;
    }

    // Any other punctuator, such as '?', ':' or ')', gets -1, which ends the binary loop and
    // leaves the token to the caller.
    static int Prec(const std::string& op) {
        static const std::unordered_map<std::string, int> p = {
            {"||", 1}, {"&&", 2}, {"|", 3},  {"^", 4},  {"&", 5}, {"==", 6}, {"!=", 6}, {"<", 7},  {">", 7},
            {"<=", 7}, {">=", 7}, {"<<", 8}, {">>", 8}, {"+", 9}, {"-", 9},  {"*", 10}, {"/", 10}, {"%", 10}};
        auto it = p.find(op);
        return it == p.end() ? -1 : it->second;
    }

    // binary := unary { op binary-of-higher-precedence }
    long long Binary(int minPrec) {
        long long lhs = Unary();
        while (ok_ && pos_ < t_.size() && t_[pos_].kind == TokKind::Punct) {
            std::string op = t_[pos_].text;
            int p = Prec(op);
            if (p < 0 || p < minPrec) break;
            Loc opLoc = t_[pos_].loc;
            ++pos_;
            // The right side is parsed at p + 1, so operators of one level group to the left: 8 -
            // 3 - 2 gives (8 - 3) - 2 = 3.
            long long rhs = Binary(p + 1);
            lhs = Apply(op, lhs, rhs, opLoc);
        }
        return lhs;
    }

    long long Apply(const std::string& op, long long a, long long b, Loc at) {
        if (op == "||") return a || b;
        if (op == "&&") return a && b;
        if (op == "|") return a | b;
        if (op == "^") return a ^ b;
        if (op == "&") return a & b;
        if (op == "==") return a == b;
        if (op == "!=") return a != b;
        if (op == "<") return a < b;
        if (op == ">") return a > b;
        if (op == "<=") return a <= b;
        if (op == ">=") return a >= b;
        if (op == "<<")
            return b < 0 || b > 62 ? 0 : static_cast<long long>(static_cast<unsigned long long>(a) << b);
        if (op == ">>") return b < 0 || b > 62 ? 0 : a >> b;
        // +, - and * are done in unsigned arithmetic, so overflow wraps around.
        if (op == "+")
            return static_cast<long long>(static_cast<unsigned long long>(a) +
                                          static_cast<unsigned long long>(b));
        if (op == "-")
            return static_cast<long long>(static_cast<unsigned long long>(a) -
                                          static_cast<unsigned long long>(b));
        if (op == "*")
            return static_cast<long long>(static_cast<unsigned long long>(a) *
                                          static_cast<unsigned long long>(b));
        // Only / and % get here; LLONG_MIN / -1 is rejected as well because its quotient does not
        // fit.
        if (b == 0 || (a == LLONG_MIN && b == -1)) {
            Fail(at, "division by zero in #if");
            return 0;
        }
        return op == "/" ? a / b : a % b;
    }

    // unary := ('-'|'+'|'!'|'~') unary | '(' ternary ')' | number | identifier
    long long Unary() {
        Guard g(*this);
        if (!ok_) return 0;
        if (pos_ >= t_.size()) {
            Fail(Here(), "unexpected end of #if expression");
            return 0;
        }
        const Token& t = t_[pos_];
        // Negating through unsigned wraps, so -LLONG_MIN gives LLONG_MIN back.
        if (Accept("-")) return static_cast<long long>(0ull - static_cast<unsigned long long>(Unary()));
        if (Accept("+")) return Unary();
        if (Accept("!")) return !Unary();
        if (Accept("~")) return ~Unary();
        if (Accept("(")) {
            long long v = Ternary();
            if (!Accept(")")) Fail(Here(), "expected ')' in #if");
            return v;
        }
        // The token is consumed before its kind is checked; t stays valid because t_ is not
        // changed.
        ++pos_;
        if (t.kind == TokKind::IntLit) {
            char* end = nullptr;
            // Base 0 lets strtoull read 0x hex and leading-zero octal; any mix of u, U, l and L
            // may follow, so "0x1Fu" is 31, and any other trailing text is an error.
            unsigned long long v = std::strtoull(t.text.c_str(), &end, 0);
            while (*end == 'u' || *end == 'U' || *end == 'l' || *end == 'L') ++end;
            if (*end) Fail(t.loc, "invalid integer '" + t.text + "' in #if");
            return static_cast<long long>(v);
        }
        // Identifiers left after expansion are 0, except "true", which is 1; FloatLit and other
        // tokens fall through to the error below.
        if (t.kind == TokKind::Ident) return t.text == "true" ? 1 : 0;
        Fail(t.loc, "unexpected '" + t.text + "' in #if");
        return 0;
    }

    struct Guard {
        explicit Guard(CondEval& e) : e_(e) {
            if (++e_.depth_ > 200) e_.Fail(e_.Here(), "#if expression nested too deeply");
        }
        ~Guard() { --e_.depth_; }
        CondEval& e_;
    };

    bool Accept(const char* p) {
        if (pos_ < t_.size() && t_[pos_].Is(p)) {
            ++pos_;
            return true;
        }
        return false;
    }
    Loc Here() const { return pos_ < t_.size() ? t_[pos_].loc : at_; }
    void Fail(Loc at, const std::string& text) {
        // Only the first error is reported; the later ones are noise from unwinding.
        if (ok_) diag_.Error(at, code::PreprocessorSyntax, text);
        ok_ = false;
    }

    const std::vector<Token>& t_;
    Diagnostics& diag_;
    Loc at_;
    size_t pos_ = 0;
    int depth_ = 0;
    bool ok_ = true;
};

class Preprocessor {
public:
    Preprocessor(const FileReader& r, Diagnostics& d) : read_(r), diag_(d) {}

    std::vector<Token> Run(std::string_view source, const std::string& fileName) {
        File(source, fileName, 0);
        Token end;
        end.kind = TokKind::End;
        end.bol = true;
        // The End token takes last_, the last location seen in any file, including skipped text.
        end.loc = last_;
        out_.push_back(end);
        return std::move(out_);
    }

private:
    void File(std::string_view src, const std::string& path, int depth) {
        LineMap map{diag_.AddName(path), 0};
        if (stopped_) return;
        // Too large a file stops the whole run through Limit, not just this file.
        if (src.size() > kMaxSourceBytes) {
            Limit(Loc{map.name, 1, 1}, "source file too large");
            return;
        }
        std::vector<Token> toks = Lex(src, map.name, diag_);
        std::vector<Cond> conds;
        size_t i = 0;
        while (i < toks.size() && !stopped_) {
            bool active = conds.empty() || conds.back().active;
            // A directive is a '#' that is first on its line, and it reaches up to the next bol
            // token, so continued lines belong to it.
            if (toks[i].bol && toks[i].Is("#")) {
                size_t end = i + 1;
                while (end < toks.size() && !toks[end].bol) ++end;
                // Taken before Map rewrites line numbers, so #line works out its delta from
                // physical lines.
                int lastPhysLine = toks[end - 1].loc.line;
                for (size_t k = i; k < end; ++k) Map(toks[k], map);
                // Conditional directives are handled even in inactive regions, so the nesting of
                // #if and #endif is kept.
                Directive(toks, i, end, path, map, conds, active, lastPhysLine, depth);
                i = end;
                continue;
            }
            size_t end = i;
            while (end < toks.size() && !(toks[end].bol && toks[end].Is("#"))) ++end;
            if (active) {
                std::vector<Token> chunk;
                chunk.reserve(end - i);
                for (size_t k = i; k < end; ++k) {
                    Map(toks[k], map);
                    chunk.push_back(std::move(toks[k]));
                }
                std::vector<std::string> activeMacros;
                // Each run is expanded separately with an empty active list, so a macro invocation
                // cannot reach across a directive line.
                Expand(chunk, out_, 0, activeMacros);
            } else if (end > i) {
                // Skipped text only moves last_ forward, so the End token still points near the
                // end of the file.
                Map(toks[end - 1], map);
                last_ = toks[end - 1].loc;
            }
            i = end;
        }
        // Only the innermost open #if is reported.
        if (!conds.empty() && !stopped_)
            diag_.Error(conds.back().loc, code::PreprocessorSyntax, "unterminated #if, #ifdef or #ifndef");
    }

    void Map(Token& t, const LineMap& map) {
        // Adds the #line delta and clamps the result to 0..INT_MAX.
        long long line = static_cast<long long>(t.loc.line) + map.delta;
        t.loc.line = static_cast<int>(std::clamp(line, 0LL, 2147483647LL));
        t.loc.file = map.name;
        last_ = t.loc;
    }

    void Directive(std::vector<Token>& toks, size_t begin, size_t end, const std::string& path, LineMap& map,
                   std::vector<Cond>& conds, bool active, int lastPhysLine, int depth) {
        // A '#' alone on its line is the null directive and does nothing.
        if (begin + 1 >= end) return;  // null directive
        const Token& nameTok = toks[begin + 1];
        const std::string& name = nameTok.text;
        Loc at = nameTok.loc;
        size_t args = begin + 2;

        if (name == "if" || name == "ifdef" || name == "ifndef") {
            bool value = false;
            // In an inactive region nothing is evaluated and value stays false, so no branch of
            // this #if can turn on.
            if (active) {
                if (name == "if") {
                    value = Evaluate(toks, args, end, at);
                } else if (args < end && toks[args].kind == TokKind::Ident) {
                    // #ifdef is also true for __LINE__ and __FILE__; tokens after the name are
                    // ignored.
                    value = macros_.count(toks[args].text) != 0 || IsBuiltin(toks[args].text);
                    if (name == "ifndef") value = !value;
                } else {
                    diag_.Error(at, code::PreprocessorSyntax, "#" + name + " expects a macro name");
                }
            }
            conds.push_back(Cond{active, active && value, value, false, toks[begin].loc});
            return;
        }
        if (name == "elif" || name == "else" || name == "endif") {
            if (conds.empty()) {
                diag_.Error(at, code::PreprocessorSyntax, "#" + name + " without #if");
                return;
            }
            Cond& c = conds.back();
            if (name == "endif") {
                conds.pop_back();
                return;
            }
            if (c.sawElse) {
                diag_.Error(at, code::PreprocessorSyntax, "#" + name + " after #else");
                return;
            }
            if (name == "else") {
                // The #else branch emits only if the parent emits and no earlier branch was taken:
                // after "#if 1" it stays off.
                c.active = c.parentActive && !c.taken;
                c.taken = true;
                c.sawElse = true;
                return;
            }
            // An #elif after a taken branch, or inside an inactive parent, is never evaluated, so
            // errors in its expression go unreported.
            if (c.taken || !c.parentActive) {
                c.active = false;
            } else {
                bool v = Evaluate(toks, args, end, at);
                c.active = v;
                c.taken = v;
            }
            return;
        }
        // Every other directive, unknown names included, is ignored inside inactive regions.
        if (!active) return;

        if (name == "define") {
            Define(toks, args, end, at);
        } else if (name == "undef") {
            if (args < end && toks[args].kind == TokKind::Ident)
                macros_.erase(toks[args].text);
            else
                diag_.Error(at, code::PreprocessorSyntax, "#undef expects a macro name");
        } else if (name == "include") {
            Include(toks, args, end, at, path, depth);
        } else if (name == "error") {
            diag_.Error(at, code::UserError, "#error " + Spell(toks, args, end));
        } else if (name == "line") {
            std::vector<Token> line(toks.begin() + static_cast<long>(args),
                                    toks.begin() + static_cast<long>(end));
            std::vector<Token> expanded;
            std::vector<std::string> none;
            Expand(line, expanded, 0, none);
            if (expanded.empty() || expanded[0].kind != TokKind::IntLit) {
                diag_.Error(at, code::PreprocessorSyntax, "#line expects a line number");
                return;
            }
            long n = std::strtol(expanded[0].text.c_str(), nullptr, 10);
            if (n < 0 || n > 2147483647) n = 0;
            map.delta = static_cast<int>(n - (lastPhysLine + 1));
            if (expanded.size() > 1 && expanded[1].kind == TokKind::String)
                map.name = diag_.AddName(expanded[1].text);
        } else if (name == "pragma") {
            // Records the path as File received it; Include checks its resolved names against this
            // set.
            if (args < end && toks[args].IsIdent("once")) once_.insert(path);
            // The default majority of the matrices declared after it; its
            // words are not macro-expanded, and other spellings are ignored.
            if (args + 4 == end && toks[args].IsIdent("pack_matrix") && toks[args + 1].Is("(") &&
                (toks[args + 2].IsIdent("row_major") || toks[args + 2].IsIdent("column_major")) &&
                toks[args + 3].Is(")")) {
                // The PackMatrix token keeps the word's location and text and goes straight into
                // out_, in order among the expanded code.
                Token pragma = toks[args + 2];
                pragma.kind = TokKind::PackMatrix;
                out_.push_back(std::move(pragma));
            }
        } else if (name == "warning") {
            diag_.Warning(at, code::UserError, "#warning " + Spell(toks, args, end));
        } else {
            diag_.Error(at, code::PreprocessorSyntax, "unknown preprocessor directive '#" + name + "'");
        }
    }

    void Define(std::vector<Token>& toks, size_t i, size_t end, Loc at) {
        if (i >= end || toks[i].kind != TokKind::Ident) {
            diag_.Error(at, code::PreprocessorSyntax, "#define expects a macro name");
            return;
        }
        std::string name = toks[i].text;
        if (name == "defined") {
            diag_.Error(toks[i].loc, code::PreprocessorSyntax, "'defined' cannot be a macro name");
            return;
        }
        ++i;
        Macro m;
        // The macro is function-like only if '(' touches the name: "#define F (x)" is object-like
        // with body "(x)".
        if (i < end && toks[i].Is("(") && !toks[i].space) {
            m.functionLike = true;
            ++i;
            bool closed = false;
            while (i < end) {
                if (toks[i].Is(")")) {
                    closed = true;
                    ++i;
                    break;
                }
                // After a parameter a comma is required, and after "..." only ')' is allowed;
                // anything else ends the loop without closing, which is reported below.
                if (!m.params.empty() || m.variadic) {
                    if (!toks[i].Is(",") || m.variadic) break;
                    ++i;
                }
                // "..." arrives as three '.' tokens because the lexer has no "..." punctuator.
                if (i + 2 < end && toks[i].Is(".") && toks[i + 1].Is(".") && toks[i + 2].Is(".")) {
                    m.variadic = true;
                    m.params.push_back("__VA_ARGS__");
                    i += 3;
                } else if (i < end && toks[i].kind == TokKind::Ident) {
                    m.params.push_back(toks[i].text);
                    ++i;
                } else {
                    break;
                }
            }
            if (!closed) {
                diag_.Error(at, code::PreprocessorSyntax,
                            "invalid parameter list in #define of '" + name + "'");
                return;
            }
        }
        for (; i < end; ++i) {
            Token t = toks[i];
            // Cleared so that tokens from an expansion never look like the start of a line.
            t.bol = false;
            m.body.push_back(std::move(t));
        }
        if (!m.body.empty() && (m.body.front().Is("##") || m.body.back().Is("##"))) {
            diag_.Error(at, code::PreprocessorSyntax, "'##' cannot start or end a macro");
            return;
        }
        // The first body token loses its space; Substitute later gives the result's first token
        // the invocation's space.
        if (!m.body.empty()) m.body.front().space = false;
        // A second #define of the same name replaces the first without a diagnostic.
        macros_[name] = std::move(m);
    }

    void Include(std::vector<Token>& fileToks, size_t i, size_t end, Loc at, const std::string& path,
                 int depth) {
        std::string target;
        const std::vector<Token>* line = &fileToks;
        std::vector<Token> expanded;
        // A name after #include is macro-expanded first, and the result is then read as a string
        // or as <...>.
        if (i < end && fileToks[i].kind == TokKind::Ident) {  // #include NAME, NAME a macro
            std::vector<Token> copy(fileToks.begin() + static_cast<long>(i),
                                    fileToks.begin() + static_cast<long>(end));
            std::vector<std::string> none;
            Expand(copy, expanded, 0, none);
            line = &expanded;
            i = 0;
            end = expanded.size();
        }
        const std::vector<Token>& toks = *line;
        if (i < end && toks[i].kind == TokKind::String) {
            target = toks[i].text;
        } else if (i < end && toks[i].Is("<")) {
            size_t j = i + 1;
            while (j < end && !toks[j].Is(">")) ++j;
            // The <...> form is rebuilt from tokens; with no '>', it takes the rest of the line.
            target = Spell(toks, i + 1, j);
            // Spell puts spaces where the source had them; a path has none.
            std::string compact;
            for (char c : target)
                if (c != ' ') compact += c;
            target = compact;
        } else {
            diag_.Error(at, code::PreprocessorSyntax, "#include expects \"file\"");
            return;
        }
        for (char& c : target)
            if (c == '\\') c = '/';
        // A path starting with '/' is used as is; otherwise it is relative to the including file,
        // so "fx/main.hlsl" including "lib/a.h" gives "fx/lib/a.h".
        std::string resolved = (!target.empty() && target[0] == '/') ? target : DirectoryOf(path) + target;
        if (once_.count(resolved)) return;
        // Depth is checked before reading, so the file is never opened at the limit.
        if (depth + 1 >= kMaxIncludeDepth) {
            diag_.Error(at, code::LimitExceeded, "#include nested too deeply");
            return;
        }
        std::string contents;
        // Relative to the including file first, then to the current folder,
        // as effects written for a game's root folder expect.
        bool found = read_ && read_(resolved, contents);
        // The fallback tries the name as written, only for relative names that differ from the
        // resolved one.
        if (!found && read_ && !target.empty() && target[0] != '/' && resolved != target) {
            if (once_.count(target)) return;
            found = read_(target, contents);
            if (found) resolved = target;
        }
        if (!found) {
            diag_.Error(at, code::IncludeNotFound, "failed to open source file: '" + target + "'");
            return;
        }
        // The included file gets its own #if stack and LineMap but shares macros, once_ and
        // output.
        File(contents, resolved, depth + 1);
    }

    bool Evaluate(std::vector<Token>& toks, size_t i, size_t end, Loc at) {
        // 'defined X' and 'defined(X)' are decided before expansion.
        std::vector<Token> line;
        for (; i < end; ++i) {
            // "defined X" and "defined(X)" become one IntLit 1 or 0 at the position of 'defined';
            // i jumps to the last token used, and the loop's ++i steps past it.
            if (toks[i].IsIdent("defined")) {
                size_t j = i + 1;
                bool paren = j < end && toks[j].Is("(");
                if (paren) ++j;
                if (j >= end || toks[j].kind != TokKind::Ident ||
                    (paren && (j + 1 >= end || !toks[j + 1].Is(")")))) {
                    diag_.Error(toks[i].loc, code::PreprocessorSyntax, "'defined' expects a macro name");
                    return false;
                }
                Token v = toks[i];
                v.kind = TokKind::IntLit;
                v.text = (macros_.count(toks[j].text) || IsBuiltin(toks[j].text)) ? "1" : "0";
                line.push_back(v);
                i = paren ? j + 1 : j;
                continue;
            }
            line.push_back(toks[i]);
        }
        std::vector<Token> expanded;
        std::vector<std::string> none;
        Expand(line, expanded, 0, none);
        // This also catches a macro that expands to nothing, such as "#define EMPTY" used in "#if
        // EMPTY".
        if (expanded.empty()) {
            diag_.Error(at, code::PreprocessorSyntax, "#if with no expression");
            return false;
        }
        long long v = 0;
        CondEval e(expanded, diag_, at);
        // Any nonzero value is true; an evaluation error counts as false.
        return e.Run(v) && v != 0;
    }

    // Expand replaces these names before it looks in macros_, so a #define of either has no effect
    // on expansion.
    static bool IsBuiltin(const std::string& s) { return s == "__LINE__" || s == "__FILE__"; }

    // Removes only the most recent entry with that name, so nested expansions of the same name
    // unwind one at a time.
    static void Deactivate(std::vector<std::string>& active, const std::string& name) {
        for (size_t k = active.size(); k-- > 0;) {
            if (active[k] == name) {
                active.erase(active.begin() + static_cast<long>(k));
                return;
            }
        }
    }

    void Limit(Loc at, const char* what) {
        if (!stopped_) diag_.Error(at, code::LimitExceeded, what);
        stopped_ = true;
    }

    // Expands `input` into `out`, rescanning each expansion together with
    // what follows it; `active` holds the macros being expanded around it.
    void Expand(std::vector<Token>& input, std::vector<Token>& out, int depth,
                std::vector<std::string>& active) {
        if (depth > kMaxMacroDepth) {
            Limit(input.empty() ? last_ : input[0].loc, "macro expansion nested too deeply");
            return;
        }
        // Reversed so that back() is the next token; expansions are pushed back on it and
        // rescanned together with the tokens after them.
        std::vector<Token> stack(std::make_move_iterator(input.rbegin()),
                                 std::make_move_iterator(input.rend()));
        size_t activeBase = active.size();
        while (!stack.empty() && !stopped_) {
            Token t = std::move(stack.back());
            stack.pop_back();
            // A MacroEnd marker follows each macro body; reaching it allows that name to expand
            // again.
            if (t.kind == TokKind::MacroEnd) {
                Deactivate(active, t.text);
                continue;
            }
            if (t.kind == TokKind::Ident && !t.noExpand) {
                // __LINE__ uses the token's mapped line, which for a token from a macro body is
                // the invocation's line, because Substitute sets it so.
                if (t.text == "__LINE__" || t.text == "__FILE__") {
                    bool line = t.text == "__LINE__";
                    t.kind = line ? TokKind::IntLit : TokKind::String;
                    t.text = line ? std::to_string(t.loc.line) : diag_.Name(t.loc.file);
                    out.push_back(std::move(t));
                    continue;
                }
                auto it = macros_.find(t.text);
                if (it != macros_.end()) {
                    bool isActive = false;
                    // A name met inside its own expansion is marked noExpand for good: "#define X
                    // X+1" gives X + 1 with that X never expanded again.
                    for (const std::string& a : active) isActive = isActive || a == t.text;
                    if (isActive) {
                        t.noExpand = true;
                        out.push_back(std::move(t));
                        continue;
                    }
                    const Macro& m = it->second;
                    std::vector<std::vector<Token>> args;
                    if (m.functionLike) {
                        // Looks past MacroEnd markers for '('; with none, a function-like name is
                        // output as a plain identifier.
                        long j = static_cast<long>(stack.size()) - 1;
                        while (j >= 0 && stack[static_cast<size_t>(j)].kind == TokKind::MacroEnd) --j;
                        if (j < 0 || !stack[static_cast<size_t>(j)].Is("(")) {
                            out.push_back(std::move(t));
                            continue;
                        }
                        // Markers between the name and '(' are consumed and their macros turned
                        // back on, since those bodies have ended.
                        while (static_cast<long>(stack.size()) - 1 > j) {
                            Deactivate(active, stack.back().text);
                            stack.pop_back();
                        }
                        stack.pop_back();
                        if (!CollectArgs(stack, active, m, t, args)) return;
                    }
                    // Counted over the whole run across all files, not per invocation.
                    if (++expansions_ > kMaxExpansions) {
                        Limit(t.loc, "too many macro expansions");
                        return;
                    }
                    std::vector<Token> body = Substitute(m, args, t, depth, active);
                    Token marker;
                    marker.kind = TokKind::MacroEnd;
                    marker.text = t.text;
                    // The marker is pushed first so that it is popped only after the whole body.
                    stack.push_back(std::move(marker));
                    for (size_t k = body.size(); k-- > 0;) stack.push_back(std::move(body[k]));
                    // Added after Substitute, so the arguments were expanded with the outer active
                    // set.
                    active.push_back(t.text);
                    if (stack.size() > kMaxTokens) {
                        Limit(t.loc, "macro expansion too large");
                        return;
                    }
                    continue;
                }
            }
            out.push_back(std::move(t));
            if (out.size() + out_.size() > kMaxTokens) {
                Limit(out.back().loc, "source too large");
                return;
            }
        }
        // Drops entries this call added whose markers were never reached, for example after a
        // limit stopped the loop.
        active.resize(std::min(active.size(), activeBase));
    }

    bool CollectArgs(std::vector<Token>& stack, std::vector<std::string>& active, const Macro& m,
                     const Token& inv, std::vector<std::vector<Token>>& args) {
        // Splits the arguments at top-level commas, keeping nested parentheses: F(a,(b,c),d) gives
        // a | (b,c) | d. For a variadic macro, once the last parameter is reached, commas stay
        // inside that argument.
        args.emplace_back();
        int parens = 0;
        while (true) {
            if (stack.empty()) {
                diag_.Error(inv.loc, code::PreprocessorSyntax,
                            "unterminated argument list invoking macro '" + inv.text + "'");
                return false;
            }
            Token a = std::move(stack.back());
            stack.pop_back();
            if (a.kind == TokKind::MacroEnd) {
                Deactivate(active, a.text);
                continue;
            }
            if (a.Is("(")) ++parens;
            if (a.Is(")")) {
                if (parens == 0) break;
                --parens;
            }
            if (a.Is(",") && parens == 0 && !(m.variadic && args.size() == m.params.size())) {
                args.emplace_back();
                continue;
            }
            args.back().push_back(std::move(a));
        }
        // F() for a macro with no parameters gives zero arguments rather than one empty argument.
        if (m.params.empty() && args.size() == 1 && args[0].empty()) args.clear();
        // A variadic macro called with nothing for "..." gets an empty __VA_ARGS__: G(a) with (x,
        // ...) is accepted.
        if (m.variadic && args.size() + 1 == m.params.size()) args.emplace_back();
        if (args.size() != m.params.size()) {
            diag_.Error(inv.loc, code::PreprocessorSyntax,
                        "macro '" + inv.text + "' expects " + std::to_string(m.params.size()) +
                            " arguments, given " + std::to_string(args.size()));
            return false;
        }
        return true;
    }

    int ParamIndex(const Macro& m, const Token& t) const {
        if (!m.functionLike || t.kind != TokKind::Ident) return -1;
        for (size_t i = 0; i < m.params.size(); ++i)
            if (m.params[i] == t.text) return static_cast<int>(i);
        return -1;
    }

    std::vector<Token> Substitute(const Macro& m, std::vector<std::vector<Token>>& args, const Token& inv,
                                  int depth, std::vector<std::string>& active) {
        // Each argument is expanded at most once, when first needed, and kept here.
        std::vector<std::vector<Token>> expanded(args.size());
        std::vector<bool> done(args.size(), false);
        std::vector<Token> result;
        const std::vector<Token>& b = m.body;
        for (size_t i = 0; i < b.size() && !stopped_; ++i) {
            if (result.size() > kMaxTokens) {
                Limit(inv.loc, "macro expansion too large");
                break;
            }
            // '#' before a parameter makes a string from the raw, unexpanded argument, spelled
            // through Spell.
            if (m.functionLike && b[i].Is("#") && i + 1 < b.size() && ParamIndex(m, b[i + 1]) >= 0) {
                const std::vector<Token>& raw = args[static_cast<size_t>(ParamIndex(m, b[i + 1]))];
                Token s;
                s.kind = TokKind::String;
                s.space = b[i].space;
                s.text = Spell(raw, 0, raw.size());
                result.push_back(std::move(s));
                ++i;
                continue;
            }
            // '##' joins the last result token with the first token of the right side, which is
            // the raw argument when the right side is a parameter. The joined text is lexed again
            // and must give exactly one token with no errors: a ## 1 gives a1, and + ## = gives
            // +=.
            if (b[i].Is("##") && i + 1 < b.size()) {
                std::vector<Token> right;
                int p = ParamIndex(m, b[i + 1]);
                if (p >= 0)
                    right = args[static_cast<size_t>(p)];
                else
                    right.push_back(b[i + 1]);
                ++i;
                // An empty argument on the right pastes nothing.
                if (right.empty()) continue;
                // With nothing on the left, for example an empty argument before '##', the right
                // tokens are just appended.
                if (result.empty()) {
                    for (Token& r : right) result.push_back(std::move(r));
                    continue;
                }
                Token& left = result.back();
                std::string text = left.text + right[0].text;
                Diagnostics scratch;
                uint32_t f = scratch.AddName("");
                std::vector<Token> lexed = Lex(text, f, scratch);
                // On failure an error is reported, the left token is kept as it was, and the rest
                // of the right side is still appended.
                if (lexed.size() != 1 || scratch.ErrorCount() != 0) {
                    diag_.Error(inv.loc, code::PreprocessorSyntax,
                                "pasting \"" + left.text + "\" and \"" + right[0].text +
                                    "\" does not give a valid token");
                } else {
                    left.kind = lexed[0].kind;
                    left.text = lexed[0].text;
                    // Cleared so that a pasted identifier can be expanded when the body is
                    // rescanned.
                    left.noExpand = false;
                }
                for (size_t k = 1; k < right.size(); ++k) result.push_back(std::move(right[k]));
                continue;
            }
            int p = ParamIndex(m, b[i]);
            if (p >= 0) {
                size_t pi = static_cast<size_t>(p);
                // A parameter followed by '##' is inserted raw; any other use gets its fully
                // expanded argument.
                bool pasted = i + 1 < b.size() && b[i + 1].Is("##");
                if (pasted) {
                    if (result.size() + args[pi].size() > kMaxTokens) {
                        Limit(inv.loc, "macro expansion too large");
                        break;
                    }
                    for (const Token& a : args[pi]) result.push_back(a);
                } else {
                    if (!done[pi]) {
                        std::vector<Token> copy = args[pi];
                        // A copy, so pre-expanding the argument cannot change the caller's active
                        // list.
                        std::vector<std::string> act = active;
                        Expand(copy, expanded[pi], depth + 1, act);
                        done[pi] = true;
                    }
                    if (result.size() + expanded[pi].size() > kMaxTokens) {
                        Limit(inv.loc, "macro expansion too large");
                        break;
                    }
                    bool first = true;
                    for (const Token& a : expanded[pi]) {
                        result.push_back(a);
                        // The first token of the argument takes the spacing that the parameter had
                        // in the body.
                        if (first) result.back().space = b[i].space;
                        first = false;
                    }
                }
                continue;
            }
            result.push_back(b[i]);
        }
        for (Token& t : result) {
            // Every result token gets the invocation's location, so errors and __LINE__ inside an
            // expansion point to where the macro was used.
            t.loc = inv.loc;
            t.bol = false;
        }
        if (!result.empty()) result.front().space = inv.space;
        return result;
    }

    const FileReader& read_;
    Diagnostics& diag_;
    std::unordered_map<std::string, Macro> macros_;
    std::unordered_set<std::string> once_;
    std::vector<Token> out_;
    // Location of the last token passed through Map or skipped; Run uses it for the End token, and
    // Expand uses it for an empty input.
    Loc last_;
    size_t expansions_ = 0;
    bool stopped_ = false;
};

}  // namespace

std::vector<Token> Preprocess(std::string_view source, const std::string& fileName,
                              const FileReader& readFile, Diagnostics& diag) {
    return Preprocessor(readFile, diag).Run(source, fileName);
}

}  // namespace hlsl
