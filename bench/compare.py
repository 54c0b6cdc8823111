#!/usr/bin/python3
"""Compares two kordane02 results files (--json, or a sweep's results.json).

For every section and size in both files: the median times, the ratio B/A and
the change in per cent, flagged as noise when the min-max ranges of the two
overlap. Sections and sizes found in one file only are listed after the table.
"""

import argparse
import os
import sys

# Installed as <prefix>/bin/kordane02-compare: the shared module is in
# <prefix>/share/kordane02.
INSTALLED_DATA = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "share", "kordane02")
if os.path.isfile(os.path.join(INSTALLED_DATA, "kordane_results.py")):
    sys.path.insert(0, INSTALLED_DATA)
import kordane_results as results  # noqa: E402


def parse_arguments(argv):
    parser = argparse.ArgumentParser(
        description="Compare the median times of two kordane02 results files (B against A).")
    parser.add_argument("a", metavar="A.json", help="the baseline")
    parser.add_argument("b", metavar="B.json", help="the file compared with the baseline")
    return parser.parse_args(argv)


def machine(context):
    parts = [context.get("cpu_model"), context.get("gl_renderer"), context.get("date")]
    return ", ".join(str(p) for p in parts if p)


def comparison_rows(runs_a, runs_b):
    """(name, median A, median B, ratio or None, noise) for each run name in both, in A's order."""
    rows = []
    for name, entries_a in runs_a.items():
        if name not in runs_b:
            continue
        median_a, low_a, high_a = results.spread([results.time_ms(e) for e in entries_a])
        median_b, low_b, high_b = results.spread([results.time_ms(e) for e in runs_b[name]])
        ratio = median_b / median_a if median_a > 0 else None
        noise = max(low_a, low_b) <= min(high_a, high_b)
        rows.append((name, median_a, median_b, ratio, noise))
    return rows


def by_section(names):
    """{'CPU/float': ['9x8', '17x16'], ...} for run names; a name of another shape stands alone."""
    groups = {}
    for name in names:
        match = results.RUN_NAME.match(name)
        if match:
            section = f"{match[1]}/{match[2]}" + (f"/threads:{match[5]}" if match[5] else "")
            groups.setdefault(section, []).append(f"{match[3]}x{match[4]}")
        else:
            groups.setdefault(name, [])
    return groups


def print_report(path_a, data_a, path_b, data_b, out):
    runs_a = results.iterations_by_run(data_a)
    runs_b = results.iterations_by_run(data_b)
    print(f"A: {path_a} ({machine(data_a['context'])})", file=out)
    print(f"B: {path_b} ({machine(data_b['context'])})", file=out)
    print(file=out)

    rows = comparison_rows(runs_a, runs_b)
    if rows:
        width = max(len("benchmark"), *(len(r[0]) for r in rows))
        print(f"{'benchmark':<{width}}  {'A median ms':>12}  {'B median ms':>12}  {'B/A':>6}  {'change':>9}",
              file=out)
        for name, median_a, median_b, ratio, noise in rows:
            if ratio is None:
                ratio_text, change_text = "n/a", "n/a"
            else:
                ratio_text, change_text = f"{ratio:.2f}", f"{(ratio - 1) * 100:+.1f} %"
            flag = "  noise" if noise else ""
            print(f"{name:<{width}}  {median_a:12.4f}  {median_b:12.4f}  {ratio_text:>6}  {change_text:>9}{flag}",
                  file=out)
    else:
        print("No section and size is in both files.", file=out)

    for label, path, own, other in (("A", path_a, runs_a, runs_b), ("B", path_b, runs_b, runs_a)):
        only = [name for name in own if name not in other]
        if only:
            print(f"\nOnly in {label} ({path}):", file=out)
            for section, sizes in by_section(only).items():
                print(f"  {section}: {', '.join(sizes)}" if sizes else f"  {section}", file=out)


def main(argv):
    args = parse_arguments(argv)
    try:
        data_a = results.load(args.a)
        data_b = results.load(args.b)
    except results.ResultsError as e:
        print(f"compare.py: {e}", file=sys.stderr)
        return 1
    print_report(args.a, data_a, args.b, data_b, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
