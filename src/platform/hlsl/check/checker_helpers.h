#pragma once
// Small helpers the checker's files share.
#include <string>
#include <unordered_set>

#include "ast.h"

namespace hlsl {

inline std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

// Where an expression starts in the source (the operator is where it is
// recorded for binary forms).
Loc StartLoc(const Expr* e);

bool ContainsLoop(const Stmt* s);
// Whether every way through `s` returns (or discards).
bool AlwaysReturns(const Stmt* s);
// Every variable that `s` may write: assigned, incremented, or handed to a
// call (which may take it as an output).
void CollectWritten(const Stmt* s, std::unordered_set<const Var*>& written);

// Arrays and structs whose components agree one by one in number and base
// type: each converts into the other without a cast.
bool AggregatesAgree(const Type& from, const Type& to);

}  // namespace hlsl
