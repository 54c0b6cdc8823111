/*
 * Turns the result entries into CSV text. The column list is gathered from the keys of all
 * entries, in the order they are first seen. Each entry then becomes one row, with each cell
 * looked up by its column name.
 */
#include "results/csv_table.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Quoted when the text holds a separator, a quote or a line break.
std::string Field(const std::string& text) {
    // Text without a comma, quote or line break is written as it is.
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        // Quotes are doubled, so a"b becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string Cell(const Json& value) {
    char text[64];
    if (value.is_number_float()) {
        // %.17g gives back the exact double when read, so 0.1 prints as 0.10000000000000001.
        std::snprintf(text, sizeof text, "%.17g", value.get<double>());
        return text;
    }
    // Unsigned is tested first because is_number_integer is also true for unsigned values.
    if (value.is_number_unsigned()) return std::to_string(value.get<unsigned long long>());
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    if (value.is_string()) return Field(value.get<std::string>());
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    // Nulls, objects and arrays all become empty cells.
    return "";
}

}  // namespace

std::string CsvTable(const nlohmann::ordered_json& entries) {
    // A run without timed sections still gets the header of an entry.
    std::vector<std::string> columns;
    // Only with no entries does the fixed header apply, so the file still starts with a header.
    if (entries.empty())
        columns = {"name",       "run_name",  "run_type", "repetitions", "repetition_index", "threads",
                   "iterations", "real_time", "cpu_time", "time_unit",   "section",          "precision",
                   "width",      "height",    "flops",    "GFLOPS"};
    // With entries, the columns are the union of their keys, each key taken once.
    for (const Json& entry : entries)
        for (const auto& item : entry.items())
            if (std::find(columns.begin(), columns.end(), item.key()) == columns.end())
                columns.push_back(item.key());

    std::string out;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c) out += ",";
        out += Field(columns[c]);
    }
    out += "\n";
    for (const Json& entry : entries) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c) out += ",";
            auto it = entry.find(columns[c]);
            // A key the entry lacks leaves nothing between its commas.
            if (it != entry.end()) out += Cell(*it);
        }
        out += "\n";
    }
    return out;
}
