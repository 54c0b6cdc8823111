/*
 * Checks CsvTable. The header is the union of keys in the order first seen, with nulls and absent
 * keys left as empty cells. A name holding a comma and quotes is quoted, with each inner quote
 * doubled. Doubles keep full precision, as 0.1 shows. An empty array still gives a fixed header.
 */
#include "results/csv_table.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvTable, HeaderIsTheUnionAndCellsKeepFullPrecision) {
    const auto entries = nlohmann::ordered_json::parse(R"([
        {"name": "a,\"b\"", "real_time": 0.1, "flops": 12345678901234, "gpu_time": null},
        {"name": "c", "real_time": 2.5, "verdict": "PASSED"}
    ])");
    EXPECT_EQ(CsvTable(entries),
              "name,real_time,flops,gpu_time,verdict\n"
              "\"a,\"\"b\"\"\",0.10000000000000001,12345678901234,,\n"
              "c,2.5,,,PASSED\n");
}

TEST(CsvTable, NoEntriesStillHaveTheHeader) {
    EXPECT_EQ(
        CsvTable(nlohmann::ordered_json::array()),
        "name,run_name,run_type,repetitions,repetition_index,threads,iterations,real_time,cpu_time,time_unit,"
        "section,precision,width,height,flops,GFLOPS\n");
}

}  // namespace
