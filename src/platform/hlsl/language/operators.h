#pragma once
// The expression operators: one enum, one table with each operator's
// spelling, kind and binary precedence. The parser maps a token's spelling
// to an Op once; the later phases switch on the Op.
#include <cstdint>
#include <string_view>

namespace hlsl {

enum class Op : uint8_t {
    None,
    // binary; Add and Sub also stand for unary '+' and '-'
    Add,
    Sub,
    Mul,
    Div,
    Mod,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    Equal,
    NotEqual,
    LogicalAnd,
    LogicalOr,
    BitAnd,
    BitOr,
    BitXor,
    ShiftLeft,
    ShiftRight,
    // unary only
    Not,
    BitNot,
    Increment,
    Decrement,
    // assignments
    Assign,
    AddAssign,
    SubAssign,
    MulAssign,
    DivAssign,
    ModAssign,
    BitAndAssign,
    BitOrAssign,
    BitXorAssign,
    ShiftLeftAssign,
    ShiftRightAssign,
};

enum class OpKind : uint8_t { None, Arithmetic, Comparison, Logical, Bitwise, Unary, Assign };

struct OpInfo {
    Op op;
    const char* spelling;
    OpKind kind;
    int8_t precedence;  // as a binary operator, 1 (||) to 10 (* / %); 0: not binary
    Op binary;          // a compound assignment's operation ('+=': Add); None otherwise
};

const OpInfo& Info(Op op);
inline const char* Spelling(Op op) {
    return Info(op).spelling;
}
inline OpKind KindOf(Op op) {
    return Info(op).kind;
}
// The operator spelled `s`, None when there is none. For '+' and '-' the
// binary operator (Add, Sub), which the parser also uses for the unary sign.
Op FindOp(std::string_view s);

}  // namespace hlsl
