#!/usr/bin/python3
"""bench/sweep.py: its arguments, its runs on a stand-in program (failures on
demand), and end to end on the built program (EndToEndTest, with the program
named by KORDANE_PROGRAM)."""
import argparse
import csv
import json
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
BENCH = os.path.join(HERE, "..", "..", "bench")
SWEEP = os.path.join(BENCH, "sweep.py")
STANDIN = os.path.join(HERE, "standin_kordane02.py")
sys.path.insert(0, BENCH)
import sweep  # noqa: E402


def start_sweep(out, program, sizes, sections="CPU,CPU2,DX9", env=None, **popen):
    command = [sys.executable, SWEEP, "--program", program, "--sizes", sizes, "--sections", sections,
               "--iterations", "2", "--out", out]
    return subprocess.Popen(command, env=dict(os.environ, **(env or {})), stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, **popen)


def run_sweep(out, program, sizes, sections="CPU,CPU2,DX9", env=None):
    process = start_sweep(out, program, sizes, sections, env)
    stdout, stderr = process.communicate(timeout=120)
    return process.returncode, stdout, stderr


def csv_rows(out):
    with open(os.path.join(out, "results.csv"), newline="") as f:
        return list(csv.DictReader(f))


def sizes_in(rows):
    return sorted({int(r["height"]) for r in rows})


class ArgumentsTest(unittest.TestCase):
    def test_sizes(self):
        for text, sizes in [("100", [100]),
                            ("200,100,200", [100, 200]),
                            ("250:2000:x2", [250, 500, 1000, 2000]),
                            ("100:1000:x3", [100, 300, 900]),
                            ("10:20:x1.5", [10, 15]),
                            ("5:5:x2,64", [5, 64])]:
            with self.subTest(text):
                self.assertEqual(sweep.parse_sizes(text), sizes)
        for text in ["0", "-5", "abc", "", "10,", "20:10:x2", "10:100:x1", "10:100:2", "0:8:x2", "1:8:x."]:
            with self.subTest(text):
                with self.assertRaises(argparse.ArgumentTypeError):
                    sweep.parse_sizes(text)

    def test_section_words_that_would_change_the_run(self):
        self.assertEqual(sweep.parse_sections("CPU,cpu2,DX9,MULMAT"), ["CPU", "cpu2", "DX9", "MULMAT"])
        for text in ["CPU,100", "CPU,fixedin", "NONE", "CPU,--json=x", "/h", "CPU,,DX9", "12abc"]:
            with self.subTest(text):
                with self.assertRaises(argparse.ArgumentTypeError):
                    sweep.parse_sections(text)


class StandInTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.out = os.path.join(self.scratch.name, "out")

    def tearDown(self):
        self.scratch.cleanup()

    def test_failures_keep_the_finished_runs(self):
        # (environment, expected exit, sizes in the CSV, text the error names)
        cases = [
            ("a failing run", {"STANDIN_FAIL_AT": "16"}, 1, [8],
             ["FIXEDIN 16 2", "exit code 255", "Error!: Not enough memory for the matrix"]),
            ("a program without --json", {"STANDIN_NO_JSON": "1"}, 1, None,
             ["FIXEDIN 8 2", "wrote no results file", "no run finished"]),
        ]
        for name, env, status, sizes, texts in cases:
            with self.subTest(name):
                out = os.path.join(self.scratch.name, name.replace(" ", "_"))
                got_status, stdout, stderr = run_sweep(out, STANDIN, "8,16,32", env=env)
                self.assertEqual(got_status, status, stderr)
                for text in texts:
                    self.assertIn(text, stderr)
                self.assertNotIn("Traceback", stderr)
                if sizes is None:
                    self.assertEqual(os.listdir(out), [])
                else:
                    self.assertEqual(sizes_in(csv_rows(out)), sizes)
                    # the four outputs and nothing else: the scratch folder is gone
                    self.assertEqual(sorted(os.listdir(out)), sorted(sweep.OUTPUT_NAMES))

    def test_failed_verdict_is_a_result_marked_on_the_plot(self):
        status, _, stderr = run_sweep(self.out, STANDIN, "8,16,32", env={"STANDIN_FAILED_AT": "16"})
        self.assertEqual(status, sweep.EXIT_FAILED_VERDICT, stderr)
        self.assertIn("FAILED verdict: CPU/float/17x16", stderr)
        rows = csv_rows(self.out)
        self.assertEqual(sizes_in(rows), [8, 16, 32])
        failed = {(r["section"], r["height"]) for r in rows if r["verdict"] == "FAILED"}
        self.assertEqual(failed, {("CPU", "16")})
        with open(os.path.join(self.out, "sweep.svg")) as f:
            self.assertIn("FAILED verdict", f.read())

    def test_interrupt_keeps_the_finished_runs(self):
        marker = os.path.join(self.scratch.name, "sleeping")
        process = start_sweep(self.out, STANDIN, "8,16,32",
                              env={"STANDIN_SLEEP_AT": "16", "STANDIN_SLEEP_MARKER": marker},
                              start_new_session=True)
        deadline = time.monotonic() + 30
        while not os.path.exists(marker) and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertTrue(os.path.exists(marker), "the run of n=16 did not start")
        # Ctrl-C reaches the whole foreground group: the sweep and the program.
        os.killpg(process.pid, signal.SIGINT)
        _, stderr = process.communicate(timeout=30)
        self.assertEqual(process.returncode, sweep.EXIT_INTERRUPTED, stderr)
        self.assertIn("interrupted during the run of n=16", stderr)
        self.assertNotIn("Traceback", stderr)
        self.assertEqual(sizes_in(csv_rows(self.out)), [8])
        with open(os.path.join(self.out, "results.json")) as f:
            self.assertEqual(len([e for e in json.load(f)["benchmarks"]]), 6)

    def test_limits_no_plot_and_replot(self):
        # What a lent machine without matplotlib does: slow sections stop early,
        # the data comes back without plots, and the plots are made later.
        done = subprocess.run([sys.executable, SWEEP, "--program", STANDIN, "--sizes", "8,16", "--sections",
                               "CPU,CPU2", "--iterations", "2", "--out", self.out, "--limit", "cpu2=8",
                               "--no-plot"], capture_output=True, text=True, timeout=120)
        self.assertEqual(done.returncode, 0, done.stderr)
        sizes = {}
        for row in csv_rows(self.out):
            sizes.setdefault(row["section"], set()).add(int(row["height"]))
        self.assertEqual(sizes, {"CPU": {8, 16}, "CPU2": {8}})
        self.assertEqual(sorted(os.listdir(self.out)), ["results.csv", "results.json"])
        done = subprocess.run([sys.executable, SWEEP, "--replot", self.out], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(os.path.join(self.out, "sweep.svg")) as f:
            self.assertIn("CPU2", f.read())
        self.assertTrue(os.path.getsize(os.path.join(self.out, "sweep.png")) > 0)
        with self.assertRaises(argparse.ArgumentTypeError):
            sweep.parse_limit("CPU")

    def test_what_the_sweep_cannot_start_with(self):
        missing = os.path.join(self.scratch.name, "no-such-program")
        for name, command, text in [
                ("no program", ["--program", missing], missing),
                ("no effect file", ["--program", STANDIN, "--effect", missing], missing),
                ("bad sizes", ["--program", STANDIN, "--sizes", "8:4:x2"], "8:4:x2")]:
            with self.subTest(name):
                done = subprocess.run([sys.executable, SWEEP, "--out", self.out] + command,
                                      capture_output=True, text=True)
                self.assertEqual(done.returncode, 2)
                self.assertIn(text, done.stderr)
                self.assertNotIn("Traceback", done.stderr)
                self.assertFalse(os.path.exists(os.path.join(self.out, "results.json")))


@unittest.skipUnless(os.environ.get("KORDANE_PROGRAM"), "KORDANE_PROGRAM names the built program")
class EndToEndTest(unittest.TestCase):
    def test_two_sizes_three_sections_two_iterations(self):
        with tempfile.TemporaryDirectory() as scratch:
            out = os.path.join(scratch, "out")
            status, stdout, stderr = run_sweep(out, os.environ["KORDANE_PROGRAM"], "8,16")
            # Random input: a FAILED verdict is a result, not a failure of the sweep.
            self.assertIn(status, (0, 3), stderr)
            rows = csv_rows(out)
            verdicts = {r["verdict"] for r in rows}
            self.assertEqual(status, 3 if "FAILED" in verdicts else 0, stderr)
            self.assertEqual(stdout.strip(), out)
            self.assertEqual(len(rows), 12)
            self.assertEqual({(r["section"], r["height"]) for r in rows},
                             {(s, n) for s in ("CPU", "CPU2", "DX9") for n in ("8", "16")})
            self.assertTrue(verdicts <= {"PASSED", "FAILED"}, verdicts)
            for row in rows:
                self.assertGreater(float(row["real_time_ms"]), 0)
                self.assertEqual(row["width"], str(int(row["height"]) + 1))
            self.assertGreater(os.path.getsize(os.path.join(out, "sweep.png")), 0)
            with open(os.path.join(out, "sweep.svg")) as f:
                svg = f.read()
            for section in ("CPU", "CPU2", "DX9"):
                self.assertIn(f">{section}<", svg)
            with open(os.path.join(out, "results.json")) as f:
                merged = json.load(f)
            self.assertEqual(merged["context"]["format_version"], 2)
            self.assertTrue(merged["context"].get("gl_renderer"))


if __name__ == "__main__":
    unittest.main()
