#!/usr/bin/python3
"""bench/compare.py on small results files in the program's JSON layout."""
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
COMPARE = os.path.join(HERE, "..", "..", "bench", "compare.py")
A = os.path.join(HERE, "fixtures", "a.json")
B = os.path.join(HERE, "fixtures", "b.json")

ROW = re.compile(r"^(\S+)\s+([\d.]+)\s+([\d.]+)\s+(\S+)\s+(\S+ %|n/a)(\s+noise)?$")


def compare(a, b):
    done = subprocess.run([sys.executable, COMPARE, a, b], capture_output=True, text=True)
    return done.returncode, done.stdout, done.stderr


def table(stdout):
    """{name: (median A, median B, ratio text, change text, noise)} from the table rows."""
    rows = {}
    for line in stdout.splitlines():
        m = ROW.match(line)
        if m:
            rows[m[1]] = (float(m[2]), float(m[3]), m[4], m[5], bool(m[6]))
    return rows


def only_in(stdout, label):
    """The names listed under "Only in LABEL"."""
    names, listing = [], False
    for line in stdout.splitlines():
        if line.startswith("Only in "):
            listing = line.startswith(f"Only in {label} ")
        elif listing and line.startswith("  "):
            names.append(line.strip())
    return names


class CompareTest(unittest.TestCase):
    def test_a_file_against_itself_is_unchanged_everywhere(self):
        status, stdout, stderr = compare(A, A)
        self.assertEqual((status, stderr), (0, ""))
        rows = table(stdout)
        # The aggregates in the file (100 ms each) must not count as iterations.
        self.assertEqual(rows, {
            "DX9/float/9x8": (5.0, 5.0, "1.00", "+0.0 %", True),
            "CPU/float/9x8": (1.0, 1.0, "1.00", "+0.0 %", True),
            "CPU/float/17x16": (2.1, 2.1, "1.00", "+0.0 %", True),
        })
        self.assertEqual((only_in(stdout, "A"), only_in(stdout, "B")), ([], []))

    def test_a_slower_file_with_other_sections(self):
        status, stdout, stderr = compare(A, B)
        self.assertEqual((status, stderr), (0, ""))
        self.assertEqual(table(stdout), {
            # ranges 0.9-1.1 and 1.35-1.65 apart: a real change
            "CPU/float/9x8": (1.0, 1.5, "1.50", "+50.0 %", False),
            # ranges 2.0-2.2 and 2.05-2.3 overlap: noise
            "CPU/float/17x16": (2.1, 2.2, "1.05", "+4.8 %", True),
        })
        self.assertEqual(only_in(stdout, "A"), ["DX9/float: 9x8"])
        self.assertEqual(only_in(stdout, "B"), ["CPU2/double: 9x8, 17x16"])

        status, stdout, _ = compare(B, A)
        self.assertEqual(table(stdout)["CPU/float/9x8"][2:4], ("0.67", "-33.3 %"))

    def test_files_that_cannot_be_compared(self):
        with open(A) as f:
            good = json.load(f)
        no_time = json.loads(json.dumps(good))
        del no_time["benchmarks"][1]["real_time"]
        newer = json.loads(json.dumps(good))
        newer["context"]["format_version"] = 3
        cases = {
            "truncated.json": json.dumps(good)[:200],
            "foreign.json": '{"name": "some-package", "version": "1.0"}',
            "list.json": "[1, 2, 3]",
            "no_time.json": json.dumps(no_time),
            "newer.json": json.dumps(newer),
            "binary.json": b"\x89PNG\r\n\x1a\n\xff\xfe",
            "missing.json": None,
        }
        with tempfile.TemporaryDirectory() as scratch:
            for name, content in cases.items():
                with self.subTest(name):
                    path = os.path.join(scratch, name)
                    if isinstance(content, str):
                        with open(path, "w") as f:
                            f.write(content)
                    elif content is not None:
                        with open(path, "wb") as f:
                            f.write(content)
                    for a, b in ((path, A), (A, path)):
                        status, stdout, stderr = compare(a, b)
                        self.assertNotEqual(status, 0)
                        self.assertEqual(stdout, "")
                        self.assertEqual(len(stderr.splitlines()), 1, stderr)
                        self.assertIn(path, stderr)
            with self.subTest("a folder"):
                status, _, stderr = compare(scratch, A)
                self.assertNotEqual(status, 0)
                self.assertEqual(len(stderr.splitlines()), 1, stderr)
                self.assertIn(scratch, stderr)


if __name__ == "__main__":
    unittest.main()
