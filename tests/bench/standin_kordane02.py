#!/usr/bin/python3
"""A stand-in for kordane02 in the sweep's tests: the command lines the sweep
uses, results files in the program's JSON layout, and failures on demand.

  standin N NONE                               writes input.txt (header only)
  standin FIXEDIN N ITER WORDS... --json=FILE  reads input_N.txt, writes FILE

Environment, each naming a size n:
  STANDIN_FAIL_AT       the run of n fails with an error on standard error
  STANDIN_FAILED_AT     the CPU section of n gets a FAILED verdict (exit 3)
  STANDIN_SLEEP_AT      the run of n touches STANDIN_SLEEP_MARKER and sleeps
  STANDIN_NO_JSON       set: --json is ignored, as by a program without it
"""
import json
import os
import sys
import time

PRECISION = {"CPU": "float", "CPU2": "double", "DX9": "float"}


def at(variable, n):
    return os.environ.get(variable) == str(n)


def entry(section, n, k, reps, real_time, verdict):
    name = f"{section}/{PRECISION[section]}/{n + 1}x{n}"
    flops = 2 * n ** 3 // 3
    e = {"name": name, "run_name": name, "run_type": "iteration", "repetitions": reps, "repetition_index": k,
         "threads": 1, "iterations": 1, "real_time": real_time, "cpu_time": real_time, "time_unit": "ms",
         "section": section, "precision": PRECISION[section], "width": n + 1, "height": n,
         "flops": flops, "GFLOPS": flops / (real_time * 1e6), "residual": 0.25, "verdict": verdict}
    if section == "DX9":
        e.update(bytes_per_second=8.0 * n * n / (real_time * 1e-3), gpu_time=None)
    return e


def main(args):
    words = [a for a in args if not a.startswith("--")]
    numbers = [int(w) for w in words if w.isdigit()]
    if "NONE" in words:
        with open("input.txt", "w") as f:
            f.write(f"{numbers[0] + 1} {numbers[0]}\n")
        return 0
    n, reps = numbers
    if not os.path.exists(f"input_{n}.txt"):
        print("Help!: the input matrix file cannot be opened", file=sys.stderr)
        return 1
    sections = [w for w in words if w in PRECISION]
    if "DX9" in sections and not os.path.exists("kordane02_DX9.fx"):
        print("Error!: no effect file", file=sys.stderr)
        return 255
    if at("STANDIN_FAIL_AT", n):
        print("Error!: Not enough memory for the matrix", file=sys.stderr)
        return 255
    if at("STANDIN_SLEEP_AT", n):
        open(os.environ["STANDIN_SLEEP_MARKER"], "w").close()
        time.sleep(60)
    failed = at("STANDIN_FAILED_AT", n)
    benchmarks = []
    for section in sections:
        verdict = "FAILED" if failed and section == "CPU" else "PASSED"
        benchmarks += [entry(section, n, k, reps, 0.001 * n * (1 + k), verdict) for k in range(reps)]
    json_args = [a[len("--json="):] for a in args if a.startswith("--json=")]
    if json_args and "STANDIN_NO_JSON" not in os.environ:
        context = {"date": "2026-12-12T00:00:00+00:00", "cpu_model": "Stand-in CPU",
                   "gl_renderer": "stand-in adapter" if "DX9" in sections else None, "format_version": 2}
        with open(json_args[0], "w") as f:
            json.dump({"context": context, "benchmarks": benchmarks}, f)
    return 3 if failed else 0


sys.exit(main(sys.argv[1:]))
