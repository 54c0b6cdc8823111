/*
 * Turns one source buffer into tokens, each with its physical line and column. Run skips white
 * space, comments and backslash-newline continuations, and records whether a line break or a space
 * came before the next token in its bol and space flags. It then picks the token kind from the
 * first character: identifier, number (through LexNumber), string, or the longest matching
 * punctuator. All movement goes through Advance, which keeps line_ and col_ in step with pos_, and
 * Peek reads ahead, returning '\0' past the end.
 */
#include "lexer.h"

namespace hlsl {
namespace {

bool IsIdentStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsIdentChar(char c) {
    return IsIdentStart(c) || IsDigit(c);
}

// Longest punctuators first.
const char* const kPuncts[] = {
    "<<=", ">>=", "##", "++", "--", "<<", ">>", "<=", ">=", "==", "!=", "&&", "||", "+=", "-=", "*=",
    "/=",  "%=",  "&=", "|=", "^=", "::", "{",  "}",  "(",  ")",  "[",  "]",  ";",  ",",  ".",  ":",
    "?",   "~",   "!",  "+",  "-",  "*",  "/",  "%",  "<",  ">",  "=",  "&",  "|",  "^",  "#",
};

class Lexer {
public:
    Lexer(std::string_view s, uint32_t file, Diagnostics& d) : src_(s), file_(file), diag_(d) {}

    std::vector<Token> Run() {
        std::vector<Token> out;
        out.reserve(src_.size() / 4 + 16);
        // Starts true so that the first token of the buffer counts as a line start, which lets a
        // '#' on line one begin a directive.
        bool bol = true;
        bool space = false;
        while (true) {
            // White space, comments, line continuations.
            if (pos_ >= src_.size()) break;
            char c = src_[pos_];
            if (c == '\n') {
                Advance();
                bol = true;
                space = true;
                continue;
            }
            if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                Advance();
                space = true;
                continue;
            }
            // A backslash before LF or CRLF is dropped and counts only as space; it does not set
            // bol, so a directive carries on onto the next physical line.
            if (c == '\\' && (Peek(1) == '\n' || (Peek(1) == '\r' && Peek(2) == '\n'))) {
                Advance();
                if (src_[pos_] == '\r') Advance();
                Advance();
                space = true;
                continue;
            }
            if (c == '/' && Peek(1) == '/') {
                while (pos_ < src_.size() && src_[pos_] != '\n') {
                    // A backslash just before the newline skips that newline, so the comment runs
                    // on through the next line.
                    if (src_[pos_] == '\\' && Peek(1) == '\n') Advance();  // continued comment
                    Advance();
                }
                space = true;
                continue;
            }
            if (c == '/' && Peek(1) == '*') {
                Loc at = Here();
                Advance();
                Advance();
                bool closed = false;
                while (pos_ < src_.size()) {
                    if (src_[pos_] == '*' && Peek(1) == '/') {
                        Advance();
                        Advance();
                        closed = true;
                        break;
                    }
                    Advance();
                }
                // Reported at the comment's opening; the rest of the file has been consumed by
                // then.
                if (!closed) diag_.Error(at, code::Syntax, "unterminated comment");
                space = true;
                continue;
            }

            // The flags describe what came before this token and are reset, so only the first
            // token after a break or a space carries them.
            Token t;
            t.bol = bol;
            t.space = space;
            t.loc = Here();
            bol = false;
            space = false;
            size_t start = pos_;
            if (IsIdentStart(c)) {
                while (pos_ < src_.size() && IsIdentChar(src_[pos_])) Advance();
                t.kind = TokKind::Ident;
                t.text.assign(src_.substr(start, pos_ - start));
            } else if (IsDigit(c) || (c == '.' && IsDigit(Peek(1)))) {
                t.kind = LexNumber();
                t.text.assign(src_.substr(start, pos_ - start));
            } else if (c == '"') {
                Advance();
                bool closed = false;
                while (pos_ < src_.size() && src_[pos_] != '\n') {
                    char d = src_[pos_];
                    if (d == '"') {
                        Advance();
                        closed = true;
                        break;
                    }
                    if (d == '\\' && pos_ + 1 < src_.size() && src_[pos_ + 1] != '\n') {
                        Advance();
                        d = src_[pos_];
                        t.text += d == 'n' ? '\n' : d == 't' ? '\t' : d;
                        Advance();
                        continue;
                    }
                    t.text += d;
                    Advance();
                }
                t.kind = closed ? TokKind::String : TokKind::Invalid;
                // An unclosed string stops at the end of the line; the leading quote is put back
                // so the Invalid token's text shows what was written.
                if (!closed) t.text = "\"" + t.text;
            } else {
                const char* match = nullptr;
                // The first match wins, so on "a<<=b" the entry "<<=" is found before "<<" and
                // "<".
                for (const char* p : kPuncts) {
                    if (src_.substr(pos_).starts_with(p)) {
                        match = p;
                        break;
                    }
                }
                if (!match) {
                    // Reported only if it survives preprocessing (it may sit in #if 0).
                    t.kind = TokKind::Invalid;
                    t.text = Printable(c);
                    Advance();
                    out.push_back(std::move(t));
                    continue;
                }
                t.kind = TokKind::Punct;
                t.text = match;
                // Advances once per character of the matched punctuator, so the column stays
                // right.
                for (const char* p = match; *p; ++p) Advance();
            }
            out.push_back(std::move(t));
        }
        return out;
    }

private:
    static std::string Printable(char c) {
        // Printable ASCII is kept as it is; any other byte becomes \x with two lowercase hex
        // digits, for example byte 0xC3 gives "\xc3".
        if (c >= 32 && c < 127) return std::string(1, c);
        static const char hex[] = "0123456789abcdef";
        unsigned char u = static_cast<unsigned char>(c);
        return std::string("\\x") + hex[u >> 4] + hex[u & 15];
    }

    // pp-number: digits, '.', exponents with signs, suffix letters.
    TokKind LexNumber() {
        bool isFloat = false;
        // After "0x" every identifier character is taken, including suffixes and bad digits, and
        // the result is always IntLit; later stages judge the text.
        if (src_[pos_] == '0' && (Peek(1) == 'x' || Peek(1) == 'X')) {
            Advance();
            Advance();
            while (pos_ < src_.size() && IsIdentChar(src_[pos_])) Advance();
            return TokKind::IntLit;
        }
        // digits [ '.' digits ] [ exponent ] [ suffix ]; "1.0.x" is 1.0 then .x
        while (pos_ < src_.size() && IsDigit(src_[pos_])) Advance();
        // Only one '.' is taken, so on "1.0.x" the token ends before the second '.'.
        if (pos_ < src_.size() && src_[pos_] == '.') {
            isFloat = true;
            Advance();
            while (pos_ < src_.size() && IsDigit(src_[pos_])) Advance();
        }
        char e = Peek(0);
        // An exponent needs a digit after 'e', or a sign and then a digit; a bare "1e" leaves 'e'
        // to the suffix loop below. The two Advances take the 'e' and either the sign or the first
        // digit.
        if ((e == 'e' || e == 'E') &&
            (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
            isFloat = true;
            Advance();
            Advance();
            while (pos_ < src_.size() && IsDigit(src_[pos_])) Advance();
        }
        // Suffix letters; anything else glued on makes the literal invalid,
        // which the parser reports.
        while (pos_ < src_.size() && IsIdentChar(src_[pos_])) {
            char c = src_[pos_];
            // An f or h suffix makes the literal a float: "1f" is FloatLit, while "1u" stays
            // IntLit.
            if (c == 'f' || c == 'F' || c == 'h' || c == 'H') isFloat = true;
            Advance();
        }
        return isFloat ? TokKind::FloatLit : TokKind::IntLit;
    }

    // Returns '\0' past the end, so look-ahead tests such as Peek(1) == '\n' are simply false at
    // the end of the buffer.
    char Peek(size_t ahead) const { return pos_ + ahead < src_.size() ? src_[pos_ + ahead] : '\0'; }
    Loc Here() const { return Loc{file_, line_, col_}; }
    // Requires pos_ < src_.size(); each caller checks this first.
    void Advance() {
        if (src_[pos_] == '\n') {
            ++line_;
            col_ = 1;
        } else {
            ++col_;
        }
        ++pos_;
    }

    std::string_view src_;
    uint32_t file_;
    Diagnostics& diag_;
    size_t pos_ = 0;
    // Lines and columns are 1-based; a newline moves to the next line and resets the column to 1.
    int line_ = 1;
    int col_ = 1;
};

}  // namespace

// Builds a fresh Lexer for one Run; its position and line state are not kept between calls.
std::vector<Token> Lex(std::string_view source, uint32_t file, Diagnostics& diag) {
    return Lexer(source, file, diag).Run();
}

}  // namespace hlsl
