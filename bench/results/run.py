#!/usr/bin/python3
"""Figures of results mode at n = 1000 (CPU float section):

1. the median time of the measured call with and without --json (results
   mode must add nothing inside the interval: target below 2 %);
2. the verification's cost as a share of the section's median compute time
   (target below 5 %);
3. the same median with the progress line running (standard error a
   terminal, through script(1)) against --json without it (target below 0.5 %).

Plain and results runs alternate, so drift of the machine hits both alike.
Usage: bench/results/run.py [--size N] [--iterations K] [--rounds R]
"""
import argparse
import os
import shlex
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.path.join(ROOT, "build")


def build():
    subprocess.run(["bash", os.path.join(ROOT, "bench", "build.sh"), "kordane_results_bench"], check=True)
    program = os.path.join(BUILD, "bench", "kordane_results_bench")
    if not os.path.exists(program):
        sys.exit("kordane_results_bench was not built")
    return program


def run(program, mode, size, iterations, terminal=False):
    with tempfile.TemporaryDirectory() as folder:
        command = [program, mode, str(size), str(iterations), folder]
        if terminal:
            # script gives the program a terminal on all three streams.
            command = ["script", "-qefc", " ".join(shlex.quote(c) for c in command), "/dev/null"]
        out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    values = {}
    # Progress lines share the terminal: cut at carriage returns, drop erases.
    for line in out.replace("\x1b[K", "").replace("\r", "\n").splitlines():
        key, _, rest = line.partition(":")
        if key in ("intervals_ms", "verify_ms"):
            values[key] = [float(v) for v in rest.split()]
    return values


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--size", type=int, default=1000)
    parser.add_argument("--iterations", type=int, default=21)
    parser.add_argument("--rounds", type=int, default=5)
    args = parser.parse_args()
    program = build()

    plain, json, progress, verify = [], [], [], []
    for _ in range(args.rounds):
        plain += run(program, "plain", args.size, args.iterations)["intervals_ms"]
        result = run(program, "json", args.size, args.iterations)
        json += result["intervals_ms"]
        verify += result["verify_ms"]
        progress += run(program, "json", args.size, args.iterations, terminal=True)["intervals_ms"]

    p, j, t, v = (statistics.median(x) for x in (plain, json, progress, verify))
    print("CPU float section, n = %d, %d iterations x %d rounds per mode; load average %.1f"
          % (args.size, args.iterations, args.rounds, os.getloadavg()[0]))
    print("median compute time: plain %.3f ms, --json %.3f ms: difference %+.2f %% (target below 2 %%)"
          % (p, j, 100.0 * (j - p) / p))
    print("verification: %.3f ms = %.2f %% of the median compute time (target below 5 %%)" % (v, 100.0 * v / j))
    print("progress line on a terminal: %.3f ms against %.3f ms: difference %+.2f %% (target below 0.5 %%)"
          % (t, j, 100.0 * (t - j) / j))
    # On a busy machine the medians carry the other processes' load; the
    # fastest iteration of each mode is the least disturbed.
    print("fastest iteration: plain %.3f ms, --json %.3f ms (%+.2f %%), progress %.3f ms (%+.2f %%)"
          % (min(plain), min(json), 100.0 * (min(json) - min(plain)) / min(plain), min(progress),
             100.0 * (min(progress) - min(json)) / min(json)))


main()
