#!/usr/bin/python3
"""Figures of results mode at n = 1000 (CPU float section):

1. the median time of the measured call with and without --json (results
   mode must add nothing inside the interval: target below 2 %), in wall
   time and in the measuring thread's processor time;
2. the verification's cost as a share of the section's median compute time
   (target below 5 %);
3. the same median with the progress line running (standard error a
   terminal, through script(1)) against --json without it, and the printer
   thread's own processor time as a share of the compute (target below 0.5 %).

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
        if key in ("intervals_ms", "thread_cpu_ms", "verify_ms", "verify_thread_cpu_ms", "other_threads_cpu_ms"):
            values[key] = [float(v) for v in rest.split()]
    return values


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--size", type=int, default=1000)
    parser.add_argument("--iterations", type=int, default=21)
    parser.add_argument("--rounds", type=int, default=5)
    args = parser.parse_args()
    program = build()

    modes = {"plain": {}, "json": {}, "progress": {}}
    verify = {"verify_ms": [], "verify_thread_cpu_ms": []}
    for _ in range(args.rounds):
        for mode, terminal in (("plain", False), ("json", False), ("progress", True)):
            result = run(program, "plain" if mode == "plain" else "json", args.size, args.iterations, terminal)
            for key in ("intervals_ms", "thread_cpu_ms", "other_threads_cpu_ms"):
                modes[mode].setdefault(key, []).extend(result[key])
            if mode == "json":
                for key in verify:
                    verify[key] += result[key]

    print("CPU float section, n = %d, %d iterations x %d rounds per mode; load average %.1f"
          % (args.size, args.iterations, args.rounds, os.getloadavg()[0]))
    # Wall time is what the program reports; on a busy machine it also holds
    # the waits for a processor, which the thread's processor time leaves out.
    for key, label in (("intervals_ms", "wall time"), ("thread_cpu_ms", "thread processor time")):
        p, j, t = (statistics.median(modes[m][key]) for m in ("plain", "json", "progress"))
        print("median %s: plain %.3f ms, --json %.3f ms (%+.2f %%, target below 2 %%), "
              "--json with the progress line on a terminal %.3f ms (%+.2f %% against --json, target below 0.5 %%)"
              % (label, p, j, 100.0 * (j - p) / p, t, 100.0 * (t - j) / j))
    # What the printer thread itself takes, against the section's compute.
    printer = statistics.median(modes["progress"]["other_threads_cpu_ms"])
    section = statistics.median(modes["progress"]["intervals_ms"]) * args.iterations
    print("progress printer's own processor time: %.3f ms per section = %.3f %% of the section's compute time"
          % (printer, 100.0 * printer / section))
    for key, compute_key, label in (("verify_ms", "intervals_ms", "wall time"),
                                    ("verify_thread_cpu_ms", "thread_cpu_ms", "thread processor time")):
        v = statistics.median(verify[key])
        j = statistics.median(modes["json"][compute_key])
        print("verification (%s): %.3f ms = %.2f %% of the median compute time (target below 5 %%)"
              % (label, v, 100.0 * v / j))


if __name__ == "__main__":
    main()
