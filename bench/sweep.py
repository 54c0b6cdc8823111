#!/usr/bin/python3
"""Runs kordane02 over a range of sizes and plots time and GFLOP/s against n.

Each size's input is generated once (`kordane02 N NONE`), then the program runs
on it in a scratch folder (`kordane02 FIXEDIN N ITER SECTIONS... --json=FILE`).
The runs are merged into DIR/results.json and DIR/results.csv, and plotted into
DIR/sweep.png and DIR/sweep.svg. A failing run or Ctrl-C stops the sweep; the
runs finished before it stay in the output files.
"""

import argparse
import csv
import datetime
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# Installed as <prefix>/bin/kordane02-sweep: the shared module and the effect
# file are in <prefix>/share/kordane02, the program beside the script.
INSTALLED_DATA = os.path.join(os.path.dirname(HERE), "share", "kordane02")
if os.path.isfile(os.path.join(INSTALLED_DATA, "kordane_results.py")):
    sys.path.insert(0, INSTALLED_DATA)
import kordane_results as results  # noqa: E402

CHECKOUT = os.path.dirname(HERE)
INSTALLED_PROGRAM = os.path.join(HERE, "kordane02")
DEFAULT_PROGRAM = INSTALLED_PROGRAM if os.path.isfile(INSTALLED_PROGRAM) \
    else os.path.join(CHECKOUT, "build", "src", "app", "kordane02")
EFFECT_NAME = "kordane02_DX9.fx"
SHIPPED_EFFECT = os.path.join(CHECKOUT, "src", "dx9", EFFECT_NAME)

# Words the sweep sets itself: they choose the input, the report or stop the run.
CONTROL_WORDS = {"FIXED", "FIXEDIN", "FIXEDOUT", "NONE", "HELP"}
# Sections that load the effect file.
EFFECT_WORDS = {"DX9", "MULMAT", "PRECCOMP"}

EXIT_FAILED_VERDICT = 3   # the program's code for a FAILED verdict, and ours
EXIT_RUN_FAILED = 1
EXIT_SETUP = 2
EXIT_INTERRUPTED = 130

CSV_COLUMNS = ["section", "precision", "width", "height", "iteration", "real_time_ms", "cpu_time_ms",
               "gpu_time_ms", "GFLOPS", "bytes_per_second", "residual", "backward_error", "factorization_error",
               "growth", "verdict"]
OUTPUT_NAMES = ["results.json", "results.csv", "sweep.png", "sweep.svg"]
MAX_SIZES = 200


class RunFailed(Exception):
    """A run of the program that gave no results; the message names it and holds its error text."""


class SetupError(Exception):
    """What keeps the sweep from starting: no program, no effect file, no output folder."""


class Interrupted(Exception):
    pass


# ---------------------------------------------------------------- arguments

def positive_int(text):
    if not re.fullmatch(r"\s*\d+\s*", text) or int(text) < 1:
        raise argparse.ArgumentTypeError(f"{text!r} is not a positive whole number")
    return int(text)


def parse_sizes(text):
    """'100,200' or 'A:B:xK' (A, A*K, A*K^2 ... up to B), mixed freely; sorted, without repeats."""
    sizes = set()
    for part in text.split(","):
        range_match = re.fullmatch(r"\s*(\d+):(\d+):x([0-9.]+)\s*", part)
        if range_match:
            sizes.update(geometric_range(part, *range_match.groups()))
        elif ":" in part:
            raise argparse.ArgumentTypeError(f"{part!r} is not a range A:B:xK")
        else:
            sizes.add(positive_int(part))
    return sorted(sizes)


def geometric_range(part, first, last, factor):
    first, last = int(first), int(last)
    try:
        factor = float(factor)
    except ValueError:
        factor = 0.0
    if first < 1 or last < first or not factor > 1:
        raise argparse.ArgumentTypeError(f"{part!r}: the range needs 1 <= A <= B and a factor above 1")
    sizes, value = [], float(first)
    while round(value) <= last:
        sizes.append(round(value))
        value *= factor
        if len(sizes) > MAX_SIZES:
            raise argparse.ArgumentTypeError(f"{part!r}: more than {MAX_SIZES} sizes")
    return sizes


def parse_sections(text):
    words = [w.strip() for w in text.split(",")]
    for word in words:
        # A number would be read as the size or the iterations; "--" and "/" words are options.
        if not word or word.upper() in CONTROL_WORDS or word[0] in "-/+" or word[0].isdigit():
            raise argparse.ArgumentTypeError(f"{word!r} is not a section word")
    return words


def parse_limit(text):
    """'SECTION=N': the section runs only up to n = N."""
    match = re.fullmatch(r"\s*([A-Za-z][A-Za-z0-9]*)\s*=\s*(\d+)\s*", text)
    if not match or int(match.group(2)) < 1:
        raise argparse.ArgumentTypeError(f"{text!r} is not SECTION=N")
    return match.group(1).upper(), int(match.group(2))


def sections_for_size(sections, limits, n):
    """The section words that run at size n under the --limit options."""
    return [w for w in sections if n <= limits.get(w.upper(), n)]


def parse_arguments(argv):
    parser = argparse.ArgumentParser(
        description="Run kordane02 over a range of sizes; write results.json, results.csv, "
                    "sweep.png and sweep.svg.")
    parser.add_argument("--program", default=DEFAULT_PROGRAM,
                        help="the program to run (default: kordane02 beside this script when installed, "
                             "else build/src/app/kordane02 of this checkout)")
    parser.add_argument("--sizes", type=parse_sizes, default=parse_sizes("250:2000:x2"),
                        help="n values: comma-separated, or A:B:xK for A, A*K, ... up to B (default 250:2000:x2)")
    parser.add_argument("--sections", type=parse_sections, default=parse_sections("CPU,CPU2,DX9"),
                        help="section words of the command line, comma-separated (default CPU,CPU2,DX9)")
    parser.add_argument("--iterations", type=positive_int, default=3,
                        help="iterations of each section per size (default 3)")
    parser.add_argument("--out", help="output folder (default: a new folder sweep-DATE-TIME here)")
    parser.add_argument("--effect", help="the effect file (default: the one beside the program, else the "
                                         "installed program's share/kordane02/, else src/dx9/kordane02_DX9.fx "
                                         "of this checkout)")
    parser.add_argument("--limit", type=parse_limit, action="append", default=[], metavar="SECTION=N",
                        help="run SECTION only up to n = N (repeatable), so that slow sections stop "
                             "where one run would cost minutes")
    parser.add_argument("--no-plot", action="store_true",
                        help="write results.json and results.csv only (for a python without matplotlib)")
    parser.add_argument("--replot", metavar="DIR",
                        help="run nothing: plot DIR/results.json of an earlier sweep into DIR")
    args = parser.parse_args(argv)
    args.limits = dict(args.limit)
    return args


def check_matplotlib():
    # Found missing only after the runs, it would cost the plots.
    try:
        import matplotlib  # noqa: F401
    except ImportError:
        raise SetupError(f"{sys.executable} has no matplotlib: run the sweep with /usr/bin/python3 "
                         "(Debian's python3-matplotlib)") from None


def find_program(path):
    if os.sep not in path and not os.path.exists(path):
        path = shutil.which(path) or path
    if not os.path.isfile(path) or not os.access(path, os.X_OK):
        raise SetupError(f"{path}: no such program (build it, or name it with --program)")
    return os.path.abspath(path)


def find_effect(requested, program, sections):
    if requested:
        if not os.path.isfile(requested):
            raise SetupError(f"{requested}: no such effect file")
        return requested
    beside = os.path.dirname(program)
    installed = os.path.join(os.path.dirname(beside), "share", "kordane02", EFFECT_NAME)
    for candidate in (os.path.join(beside, EFFECT_NAME), installed, SHIPPED_EFFECT):
        if os.path.isfile(candidate):
            return candidate
    if EFFECT_WORDS & {w.upper() for w in sections}:
        raise SetupError(f"no {EFFECT_NAME} beside the program or in this checkout; name it with --effect")
    return None


def make_out_folder(requested):
    if requested:
        os.makedirs(requested, exist_ok=True)
        return requested
    base = datetime.datetime.now().strftime("sweep-%Y%m%d-%H%M%S")
    for suffix in [""] + [f"-{k}" for k in range(2, 100)]:
        try:
            os.makedirs(base + suffix)
            return base + suffix
        except FileExistsError:
            continue
    raise SetupError(f"{base}: cannot make a new output folder")


# ---------------------------------------------------------------- runs

def run_program(program, words, scratch, what):
    """Runs the program in the scratch folder; its exit code, or RunFailed with its error text."""
    try:
        finished = subprocess.run([program] + words, cwd=scratch, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    except OSError as e:
        raise RunFailed(f"{what}: cannot start {program}: {e.strerror or e}") from None
    if finished.returncode in (0, EXIT_FAILED_VERDICT):
        return finished.returncode
    if finished.returncode == -signal.SIGINT:
        raise KeyboardInterrupt()   # Ctrl-C reached the program before the sweep
    if finished.returncode < 0:
        status = f"killed by {signal.Signals(-finished.returncode).name}"
    else:
        status = f"exit code {finished.returncode}"
    text = finished.stderr.decode("utf-8", "replace").strip() or "(no error text)"
    raise RunFailed(f"{what} failed ({status}): {text}")


def run_size(program, n, iterations, sections, scratch):
    """Generates the input of size n, runs the sections on it; the parsed results file."""
    command = " ".join(["kordane02", "FIXEDIN", str(n), str(iterations)] + sections)
    input_file = os.path.join(scratch, f"input_{n}.txt")
    json_name = f"results_{n}.json"
    json_path = os.path.join(scratch, json_name)
    try:
        run_program(program, [str(n), "NONE"], scratch, f"kordane02 {n} NONE")
        generated = os.path.join(scratch, "input.txt")
        if not os.path.isfile(generated):
            raise RunFailed(f"kordane02 {n} NONE wrote no input.txt")
        os.replace(generated, input_file)
        if os.path.exists(json_path):
            os.unlink(json_path)
        words = ["FIXEDIN", str(n), str(iterations)] + sections + [f"--json={json_name}"]
        run_program(program, words, scratch, command)
        if not os.path.exists(json_path):
            raise RunFailed(f"{command} wrote no results file (does this program know --json?)")
        try:
            data = results.load(json_path)
        except results.ResultsError as e:
            raise RunFailed(f"{command}: {e}") from None
        return data
    finally:
        for path in (input_file, json_path):
            if os.path.exists(path):
                os.unlink(path)


def failed_entries(entries):
    return [e for e in entries if e.get("verdict") == "FAILED"]


def run_summary(data):
    """'CPU 0.012 ms; DX9 0.3 ms' and the FAILED verdicts of one run, for its progress line."""
    medians = [f"{series_point(entries[0])[0]} {results.spread([results.time_ms(e) for e in entries])[0]:.4g} ms"
               for entries in results.iterations_by_run(data).values()]
    failed = sorted({results.run_name(e) for e in failed_entries(data["benchmarks"])})
    if failed:
        medians.append(f"FAILED verdict: {', '.join(failed)}")
    return "; ".join(medians)


class Sweep:
    """The runs finished so far, merged under one context."""

    def __init__(self):
        self.context = None
        self.benchmarks = []
        self.runs = 0

    def add(self, data):
        if self.context is None:
            self.context = dict(data["context"])
        else:
            # The graphics fields come with the first run that used the adapter.
            for key, value in data["context"].items():
                if self.context.get(key) is None:
                    self.context[key] = value
        self.benchmarks.extend(data["benchmarks"])
        self.runs += 1

    def as_json(self):
        return {"context": self.context, "benchmarks": self.benchmarks}


# ---------------------------------------------------------------- outputs

def csv_rows(benchmarks):
    for entry in benchmarks:
        if not results.is_iteration(entry):
            continue
        section, precision, width, height, _ = results.describe(entry)
        yield [section, precision, width, height, entry.get("repetition_index", 0),
               results.time_ms(entry), results.time_ms(entry, "cpu_time"), results.time_ms(entry, "gpu_time"),
               entry.get("GFLOPS"), entry.get("bytes_per_second"), entry.get("residual"), entry.get("backward_error"),
               entry.get("factorization_error"), entry.get("growth"), entry.get("verdict")]


def cell(value):
    if value is None:
        return ""
    return repr(value) if isinstance(value, float) else str(value)


def write_csv(f, benchmarks):
    writer = csv.writer(f, lineterminator="\n")
    writer.writerow(CSV_COLUMNS)
    for row in csv_rows(benchmarks):
        writer.writerow([cell(v) for v in row])


def write_data(out, sweep):
    results.write_atomically(os.path.join(out, "results.json"),
                             lambda f: json.dump(sweep.as_json(), f, indent=2))
    results.write_atomically(os.path.join(out, "results.csv"), lambda f: write_csv(f, sweep.benchmarks))


def series_point(entry):
    """(line label, n) of an entry on the plot."""
    section, _, _, height, threads = results.describe(entry)
    return (section if threads == 1 else f"{section} ({threads} threads)"), height


def plot_series(benchmarks):
    """{label: {n: [iteration entries]}} in the order the sections first appear."""
    series = {}
    for entry in benchmarks:
        if results.is_iteration(entry):
            label, n = series_point(entry)
            series.setdefault(label, {}).setdefault(n, []).append(entry)
    return series


def plot_title(context):
    processor = context.get("cpu_model") or "unknown processor"
    adapter = context.get("gl_renderer") or "no graphics adapter used"
    return f"kordane02 sweep\nCPU: {processor}    GPU: {adapter}"


def write_plots(out, sweep):
    import matplotlib
    matplotlib.use("Agg")
    matplotlib.rcParams["svg.fonttype"] = "none"   # text stays text: the SVG can be searched
    import matplotlib.pyplot as plt
    from matplotlib.lines import Line2D
    from matplotlib.ticker import NullLocator

    figure, (time_axes, gflops_axes) = plt.subplots(2, 1, sharex=True, figsize=(7.5, 7))
    failed = {series_point(e) for e in failed_entries(sweep.benchmarks)}
    sizes = set()
    for label, points in plot_series(sweep.benchmarks).items():
        ns = sorted(points)
        sizes.update(ns)
        spreads = [results.spread([results.time_ms(e) for e in points[n]]) for n in ns]
        medians = [s[0] for s in spreads]
        bars = [[s[0] - s[1] for s in spreads], [s[2] - s[0] for s in spreads]]
        drawn = time_axes.errorbar(ns, medians, yerr=bars, marker="o", capsize=3, label=label)
        colour = drawn.lines[0].get_color()
        gflops = [median_of(points[n], "GFLOPS") for n in ns]
        gflops_axes.plot(ns, gflops, marker="o", color=colour, label=label)
        for n, median, rate in zip(ns, medians, gflops):
            if (label, n) in failed:
                time_axes.plot(n, median, "X", color="red", markersize=11, zorder=5)
                if rate is not None:
                    gflops_axes.plot(n, rate, "X", color="red", markersize=11, zorder=5)

    time_axes.set_xscale("log")
    time_axes.set_yscale("log", nonpositive="clip")
    time_axes.set_ylabel("median time (ms), min-max bars")
    # GPU and CPU rates lie orders of magnitude apart on some machines.
    gflops_axes.set_yscale("log", nonpositive="clip")
    gflops_axes.set_ylabel("GFLOP/s (median)")
    gflops_axes.set_xlabel("n (rows of the n x (n + 1) matrix)")
    ticks = sorted(sizes)
    gflops_axes.set_xticks(ticks, [str(n) for n in ticks])
    gflops_axes.xaxis.set_minor_locator(NullLocator())
    for axes in (time_axes, gflops_axes):
        axes.grid(True, which="major", alpha=0.3)
    handles, labels = time_axes.get_legend_handles_labels()
    if failed:
        handles.append(Line2D([], [], linestyle="", marker="X", color="red", markersize=9))
        labels.append("FAILED verdict")
    time_axes.legend(handles, labels, fontsize="small")
    figure.suptitle(plot_title(sweep.context), fontsize="medium")
    figure.tight_layout()
    figure.savefig(os.path.join(out, "sweep.png"), dpi=80)
    figure.savefig(os.path.join(out, "sweep.svg"))
    plt.close(figure)


def median_of(entries, field):
    values = [e[field] for e in entries if results.is_number(e.get(field))]
    return results.spread(values)[0] if values else None


def write_outputs(out, sweep, plot=True):
    """The output files of the runs finished so far; False when there is nothing to write."""
    if sweep.runs == 0:
        return False
    write_data(out, sweep)
    if plot and any(results.is_iteration(e) for e in sweep.benchmarks):
        write_plots(out, sweep)
    return True


# ---------------------------------------------------------------- main

def say(text, end="\n"):
    print(text, end=end, file=sys.stderr, flush=True)


def on_terminate(signum, frame):
    raise Interrupted()


def replot(folder):
    """Plots the results of an earlier sweep, made where matplotlib was missing."""
    try:
        check_matplotlib()
        data = results.load(os.path.join(folder, "results.json"))
    except (SetupError, results.ResultsError) as e:
        say(f"sweep.py: {e}")
        return EXIT_SETUP
    sweep = Sweep()
    sweep.add(data)
    write_plots(folder, sweep)
    say(f"sweep: wrote sweep.png, sweep.svg in {folder}")
    return 0


def main(argv):
    args = parse_arguments(argv)
    if args.replot:
        return replot(args.replot)
    try:
        if not args.no_plot:
            check_matplotlib()
        program = find_program(args.program)
        effect = find_effect(args.effect, program, args.sections)
        out = make_out_folder(args.out)
        scratch = tempfile.mkdtemp(prefix=".scratch-", dir=out)
    except (SetupError, OSError) as e:
        say(f"sweep.py: {e}")
        return EXIT_SETUP
    signal.signal(signal.SIGTERM, on_terminate)

    sweep, status, current = Sweep(), 0, None
    try:
        if effect:
            shutil.copyfile(effect, os.path.join(scratch, EFFECT_NAME))
        for index, n in enumerate(args.sizes, 1):
            current = f"n={n}"
            say(f"sweep: [{index}/{len(args.sizes)}] n={n} ... ", end="")
            started = time.monotonic()
            sections = sections_for_size(args.sections, args.limits, n)
            if not sections:
                say("skipped: every section is limited below this size")
                continue
            data = run_size(program, n, args.iterations, sections, scratch)
            sweep.add(data)
            write_data(out, sweep)   # a sweep stopped later keeps this run
            say(f"{time.monotonic() - started:.1f} s: {run_summary(data)}")
            if failed_entries(data["benchmarks"]):
                status = EXIT_FAILED_VERDICT
        current = None
    except (RunFailed, OSError) as e:
        say("failed")
        say(f"sweep.py: {e}")
        status = EXIT_RUN_FAILED
    except (KeyboardInterrupt, Interrupted):
        say("interrupted")
        say(f"sweep.py: interrupted during the run of {current}")
        status = EXIT_INTERRUPTED
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    try:
        written = write_outputs(out, sweep, plot=not args.no_plot)
    except OSError as e:
        say(f"sweep.py: cannot write the output files in {out}: {e}")
        return EXIT_RUN_FAILED
    if written:
        kept = "" if current is None else f" ({sweep.runs} finished runs kept)"
        names = OUTPUT_NAMES[:2] if args.no_plot else OUTPUT_NAMES
        say(f"sweep: wrote {', '.join(names)} in {out}{kept}")
        print(out)
    else:
        say("sweep: no run finished; nothing written")
        if not args.out:
            os.rmdir(out)   # the dated folder made for this sweep, still empty
    return status


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except KeyboardInterrupt:   # a second Ctrl-C, while the output files are written
        say("sweep.py: interrupted")
        sys.exit(EXIT_INTERRUPTED)
