#!/usr/bin/python3
"""Input and checks for the end-to-end cases whose GPU results are compared
with a tolerance rather than as text.

  check_gpu_report.py dominant HEIGHT SEED
      prints a diagonally dominant HEIGHT x (HEIGHT + 1) input file, the
      same for the same seed: elimination without pivoting stays well
      conditioned on it
  check_gpu_report.py near REPORT GPU_LINE CPU_LINE
      the GPU result line agrees with the single-precision CPU line up to
      rounding (line numbers count from 1)
  check_gpu_report.py preccomp REPORT ITERATIONS
      the whole PRECCOMP block of a 4 x 1 input: run header, adapter line,
      six scales with exact CPU lines, exact GPU operands and GPU quotients
      within 2.5 units in the last place

Exits 1 with a FAIL line on the first difference.
"""
import argparse
import random
import re
import struct
import sys


def fail(text):
    print("FAIL:", text)
    sys.exit(1)


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def ulp32(x):
    bits = struct.unpack("I", struct.pack("f", x))[0]
    return struct.unpack("f", struct.pack("I", bits + 1))[0] - x


def report_lines(path):
    with open(path) as report:
        return report.read().split("\n")


def values(line):
    try:
        return [float(item) for item in line.split(",")]
    except ValueError:
        fail("not a result line: %r" % line)


def dominant(height, seed):
    width = height + 1
    draw = random.Random(seed)
    rows = ["%d %d" % (width, height)]
    for r in range(height):
        rows.append("".join("%d " % (draw.randint(1, 1001) + (1001 * width if r == c else 0)) for c in range(width)))
    print("\n".join(rows))


def near(path, gpu_line, cpu_line):
    lines = report_lines(path)
    gpu = values(lines[gpu_line - 1])
    cpu = values(lines[cpu_line - 1])
    if len(gpu) != 4 or len(cpu) != 4:
        fail("result lines of 4 values expected: %r, %r" % (gpu, cpu))
    # The diagonal cell of the last row is the largest in magnitude.
    tolerance = abs(cpu[2]) * 16 * 2.0 ** -24 + 0.00005
    for i, (g, c) in enumerate(zip(gpu, cpu)):
        if abs(g - c) > tolerance:
            fail("value %d: GPU %r, CPU %r (tolerance %g)" % (i, g, c, tolerance))


def preccomp(path, iterations):
    lines = report_lines(path)
    header = ["size: 4 x 1", "iterations: %d" % iterations, "ipnut div: 1", ""]
    if lines[:4] != header:
        fail("run header %r" % lines[:4])
    if not re.fullmatch(r" .+ \( \d+ x \d+ \) ", lines[4]) or lines[5] != "":
        fail("adapter line %r" % lines[4:6])
    probe = "%.20f, %.20f, %.20f, %.20f"
    a, b = 30.0, 65.0
    for scale in range(6):
        at = 6 + 5 * scale
        block = lines[at:at + 5]
        if len(block) < 5:
            fail("scale %d: report ends" % scale)
        if block[0] != "=====%.4f x %.4f===== ( DOUBLE / FLOAT / DX9 ) " % (a, b):
            fail("scale %d: header %r" % (scale, block[0]))
        if block[1] != probe % (a, b, a / b, a / b):
            fail("scale %d: double line %r" % (scale, block[1]))
        af, bf = f32(a), f32(b)
        quotient = f32(af / bf)
        if block[2] != probe % (af, bf, quotient, f32(a / b)):
            fail("scale %d: float line %r" % (scale, block[2]))
        gpu = values(block[3])
        if len(gpu) != 4 or f32(gpu[0]) != af or f32(gpu[1]) != bf:
            fail("scale %d: GPU operands %r" % (scale, block[3]))
        for q in gpu[2:]:
            if abs(q - quotient) > 2.5 * ulp32(quotient):
                fail("scale %d: GPU quotient %r, float quotient %r" % (scale, q, quotient))
        if block[4] != "":
            fail("scale %d: no empty line after the block" % scale)
        a, b = a / 10.0, b / 10.0
    if lines[6 + 5 * 6:] != [""]:
        fail("lines after the block: %r" % lines[36:])


def main():
    parser = argparse.ArgumentParser(description="Input and checks of the GPU end-to-end cases.")
    checks = parser.add_subparsers(dest="check", required=True)
    check = checks.add_parser("dominant")
    check.add_argument("height", type=int)
    check.add_argument("seed", type=int)
    check = checks.add_parser("near")
    check.add_argument("report")
    check.add_argument("gpu_line", type=int)
    check.add_argument("cpu_line", type=int)
    check = checks.add_parser("preccomp")
    check.add_argument("report")
    check.add_argument("iterations", type=int)
    args = parser.parse_args()
    if args.check == "dominant":
        dominant(args.height, args.seed)
    elif args.check == "near":
        near(args.report, args.gpu_line, args.cpu_line)
    else:
        preccomp(args.report, args.iterations)


if __name__ == "__main__":
    try:
        main()
    except (KeyError, IndexError, TypeError, ValueError, OSError) as e:
        fail(f"unexpected content: {e!r}")
