#!/usr/bin/python3
"""Checks a results file of kordane02 (and its CSV twin) for the end-to-end cases.

  check_results.py JSON [--csv CSV] [--iterations N] [--expect RUN_NAME=VERDICT ...] [--graphics]

The JSON must parse and hold the context and one entry per iteration of each
expected section (and the five aggregates when N > 1), with the verdicts
given; the CSV must hold the same entries, field by field.
"""
import argparse
import csv
import math
import os
import sys
from pathlib import Path

# The one reader of results files, shared with the benchmark scripts.
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "bench"))
import kordane_results as results  # noqa: E402

CONTEXT_KEYS = ["date", "host_name", "executable", "command_line", "num_cpus", "mhz_per_cpu", "cpu_model",
                "caches", "cpu_governor", "load_avg", "cpu_vector_path", "library_build_type",
                "kordane_version", "compiler", "compiler_flags", "os", "gl_vendor", "gl_renderer",
                "gl_version", "egl_driver", "adapter_index", "effect_file", "format_version"]
ENTRY_KEYS = ["name", "run_name", "run_type", "repetitions", "threads", "iterations", "real_time", "cpu_time",
              "time_unit", "section", "precision", "width", "height", "flops", "GFLOPS"]
AGGREGATES = ["mean", "median", "stddev", "cv", "min"]


def fail(text):
    print("FAIL:", text)
    sys.exit(1)


def same(json_value, cell):
    if json_value is None:
        return cell == ""
    if isinstance(json_value, bool):
        return cell == ("true" if json_value else "false")
    if isinstance(json_value, (int, float)):
        return math.isclose(float(cell), float(json_value), rel_tol=1e-15, abs_tol=0.0)
    return cell == str(json_value)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("json_file")
    parser.add_argument("--csv")
    parser.add_argument("--iterations", type=int, default=1)
    parser.add_argument("--expect", action="append", default=[])
    parser.add_argument("--graphics", action="store_true")
    args = parser.parse_args()

    try:
        document = results.load(args.json_file)
    except results.ResultsError as e:
        fail(str(e))
    context = document["context"]
    for key in CONTEXT_KEYS:
        if key not in context:
            fail("context has no " + key)
    if args.graphics and not context["gl_renderer"]:
        fail("a graphics section ran but the context names no renderer")
    if args.graphics and not os.path.isabs(context["effect_file"] or "") \
            or not args.graphics and context["effect_file"] is not None:
        fail("effect_file " + str(context["effect_file"]))
    entries = document["benchmarks"]

    for expectation in args.expect:
        run_name, verdict = expectation.split("=")
        own = [e for e in entries if e["run_name"] == run_name]
        iterations = [e for e in own if e["run_type"] == "iteration"]
        if [e["repetition_index"] for e in iterations] != list(range(args.iterations)):
            fail(run_name + ": iterations " + str([e["repetition_index"] for e in iterations]))
        aggregates = [e["aggregate_name"] for e in own if e["run_type"] == "aggregate"]
        if aggregates != (AGGREGATES if args.iterations > 1 else []):
            fail(run_name + ": aggregates " + str(aggregates))
        for entry in own:
            for key in ENTRY_KEYS:
                if key not in entry:
                    fail(entry["name"] + " has no " + key)
            if results.time_ms(entry) is None or results.time_ms(entry) < 0:
                fail(entry["name"] + ": real_time")
            if verdict != "-" and entry.get("verdict") != verdict:
                fail(entry["name"] + ": verdict " + str(entry.get("verdict")) + ", expected " + verdict)
            if entry["section"].startswith("DX9") or entry["section"] == "MULMAT_DX9":
                if "gpu_time" not in entry or "bytes_per_second" not in entry:
                    fail(entry["name"] + " lacks gpu_time or bytes_per_second")

    if args.csv:
        try:
            with open(args.csv, newline="") as f:
                rows = list(csv.reader(f))
        except OSError as e:
            fail(f"{args.csv}: {e.strerror}")
        if not rows:
            fail(f"{args.csv} is empty")
        header, rows = rows[0], rows[1:]
        if len(rows) != len(entries):
            fail("%d CSV rows for %d entries" % (len(rows), len(entries)))
        for entry, row in zip(entries, rows):
            cells = dict(zip(header, row))
            for key in header:
                if not same(entry.get(key), cells[key]):
                    fail("%s: %s is %r in the CSV, %r in the JSON" % (entry["name"], key, cells[key], entry.get(key)))
            for key in entry:
                if key not in header:
                    fail("CSV has no column " + key)


if __name__ == "__main__":
    try:
        main()
    except (KeyError, IndexError, TypeError, ValueError, OSError) as e:
        fail(f"unexpected content: {e!r}")
