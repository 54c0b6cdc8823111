#pragma once
// The results as CSV: one header row with every field that some entry has
// (in the order the entries first name them), then one row per entry; no
// preamble; numbers in full precision (%.17g), C locale; absent and null
// fields are empty cells.
#include <nlohmann/json.hpp>
#include <string>

std::string CsvTable(const nlohmann::ordered_json& entries);
