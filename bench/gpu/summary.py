#!/usr/bin/env python3
"""Writes the one-page summary of a GPU check: card, driver, GL version,
verdicts, where DX9 overtakes the multi-threaded CPU, the peak GFLOP/s of
each section, the bandwidth figure and every failure.

    summary.py --results results.json --steps steps.txt --adapters adapters.txt
               [--bandwidth bandwidth.txt] [--driver TEXT] > summary.txt

Standard library only: the lent machine may have no matplotlib.
"""
import argparse
import statistics
import sys
from collections import defaultdict
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import kordane_results as results  # noqa: E402


def read_text(path):
    if not path:
        return ""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return ""


def read_results(path):
    """The context and the iteration entries, or ({}, []) when unreadable."""
    try:
        data = results.load(path)
    except results.ResultsError:
        return {}, []
    return data["context"], results.iterations(data)


def by_section_and_size(entries):
    """{section: {n: [entries]}} with n the matrix height."""
    table = defaultdict(lambda: defaultdict(list))
    for e in entries:
        table[e.get("section", "?")][int(e.get("height", 0))].append(e)
    return table


def median_time(runs):
    """The median time in milliseconds, whatever unit the file uses."""
    return statistics.median(results.time_ms(r) for r in runs)


def crossover(table, fast="DX9", slow="CPUMT"):
    """The smallest size from which `fast` stays quicker than `slow`."""
    common = sorted(set(table.get(fast, {})) & set(table.get(slow, {})))
    if not common:
        return None, common
    found = None
    for n in reversed(common):
        if median_time(table[fast][n]) < median_time(table[slow][n]):
            found = n
        else:
            break
    return found, common


def verdict_lines(table):
    lines = []
    for section in sorted(table):
        verdicts = defaultdict(list)
        for n, runs in sorted(table[section].items()):
            v = runs[-1].get("verdict")
            if v:
                verdicts[v].append(n)
        if not verdicts:
            continue
        parts = [f"{v} at n = {', '.join(map(str, sizes))}" for v, sizes in sorted(verdicts.items())]
        lines.append(f"  {section}: {'; '.join(parts)}")
    return lines


def peak_lines(table):
    lines = []
    for section in sorted(table):
        best = None
        for n, runs in table[section].items():
            gflops = [float(r["GFLOPS"]) for r in runs if r.get("GFLOPS") is not None]
            if gflops:
                g = statistics.median(gflops)
                if best is None or g > best[0]:
                    best = (g, n)
        if best:
            lines.append(f"  {section}: {best[0]:.3g} GFLOP/s at n = {best[1]}")
    return lines


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--results", required=True)
    ap.add_argument("--steps", required=True, help="lines 'STEP: ok|FAILED|skipped ...'")
    ap.add_argument("--adapters", required=True)
    ap.add_argument("--bandwidth")
    ap.add_argument("--driver", default="")
    args = ap.parse_args()

    context, entries = read_results(args.results)
    table = by_section_and_size(entries)
    steps = [l for l in read_text(args.steps).splitlines() if l.strip()]
    adapters = read_text(args.adapters).strip()

    out = ["kordane02 GPU check"]
    out.append(f"date: {context.get('date', 'unknown')}")
    out.append(f"card: {context.get('gl_renderer') or 'unknown (no GPU section ran)'}")
    out.append(f"GL vendor: {context.get('gl_vendor') or 'unknown'}")
    out.append(f"GL version: {context.get('gl_version') or 'unknown'}")
    out.append(f"EGL driver: {context.get('egl_driver') or 'unknown'}")
    if args.driver:
        out.append(f"driver: {args.driver}")
    out.append(f"processor: {context.get('cpu_model', 'unknown')} ({context.get('num_cpus', '?')} processors)")
    renderer = str(context.get("gl_renderer") or adapters)
    if "nvidia" not in renderer.lower():
        out.append("WARNING: the adapter used is not an NVIDIA device: these are not GPU figures")
    out.append("")
    out.append("adapters:")
    out += ["  " + l for l in adapters.splitlines()] or ["  (none listed)"]
    out.append("")
    out.append("steps:")
    out += ["  " + l for l in steps]
    out.append("")
    out.append("verdicts:")
    out += verdict_lines(table) or ["  (no results)"]
    out.append("")
    n, common = crossover(table)
    if not common:
        out.append("crossover: DX9 and CPUMT have no size in common")
    elif n is None:
        out.append(f"crossover: DX9 does not overtake CPUMT up to n = {common[-1]}")
    else:
        out.append(f"crossover: DX9 is faster than CPUMT from n = {n} on (sizes {', '.join(map(str, common))})")
    out.append("")
    out.append("peak GFLOP/s (median over iterations):")
    out += peak_lines(table) or ["  (no results)"]
    bandwidth = read_text(args.bandwidth).strip()
    if bandwidth:
        out.append("")
        out.append("DX9 bandwidth:")
        out += ["  " + l for l in bandwidth.splitlines()]
    out.append("")
    failures = [l for l in steps if "FAILED" in l]
    failures += [f"{s}/{n}: FAILED verdict" for s in sorted(table) for n, runs in sorted(table[s].items())
                 if runs[-1].get("verdict") == "FAILED"]
    out.append("failures:")
    out += ["  " + f for f in failures] or ["  none"]
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
