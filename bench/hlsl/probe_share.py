#!/usr/bin/python3
"""Share of the probes of data-driven shader test files that come out right
for shader models 2 and 3.

    bench/hlsl/probe_share.py FOLDER [PROBE_TOOL] [--list] [--wrong]

Runs kordane_hlsl_probe (bench/hlsl/probe, built with KORDANE_BENCH) on
every *.shader_test under FOLDER and sums up: probes run, right, wrong, and
not run by reason (the section did not compile, a directive or resource the
bench does not support, the draw failed). Probes a file marks todo for
shader model 2/3 count like the others and are also reported on their own.
--list prints each probe that is not right; --wrong only the wrong ones.
"""
import argparse
import collections
import concurrent.futures
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def run_file(tool, path):
    try:
        r = subprocess.run([tool, path], capture_output=True, text=True, timeout=300)
    except subprocess.TimeoutExpired:
        return path, [], 'timeout'
    problem = '' if r.returncode == 0 else 'exit %d: %s' % (r.returncode, r.stderr.strip()[-200:])
    return path, r.stdout.splitlines(), problem


def category(reason):
    """Groups reasons: compile errors by code, the rest by their first words."""
    m = re.match(r'compile: (X\d+)', reason)
    if m:
        return 'compile ' + m.group(1)
    m = re.match(r'(unsupported: \S+( \S+)?)', reason)
    if m:
        return m.group(1)
    return reason.split(':')[0]


def parse_arguments():
    parser = argparse.ArgumentParser(description='Share of the probes of shader test files that come out right.')
    parser.add_argument('folder', help='searched for *.shader_test files')
    parser.add_argument('tool', nargs='?', default=os.path.join(ROOT, 'build/bench/kordane_hlsl_probe'),
                        help='kordane_hlsl_probe (default: the one in build/bench)')
    parser.add_argument('--list', action='store_true', help='print each probe that is not right')
    parser.add_argument('--wrong', action='store_true', help='print each wrong probe')
    return parser.parse_args()


def main():
    args = parse_arguments()
    folder = os.path.abspath(args.folder)
    tool = os.path.abspath(args.tool)
    files = sorted(os.path.join(d, n) for d, _, names in os.walk(folder) for n in names if n.endswith('.shader_test'))
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        results = list(pool.map(lambda p: run_file(tool, p), files))
    counts = collections.Counter()
    todo = collections.Counter()
    notrun = collections.Counter()
    listing = []
    for path, lines, problem in results:
        name = os.path.relpath(path, folder)
        if problem:
            counts['file failures'] += 1
            listing.append('   FILE %s: %s' % (name, problem))
        for line in lines:
            m = re.match(r'probe (\d+) (right|wrong|notrun) (todo|-) ?(.*)', line)
            if not m:
                continue
            number, status, mark, reason = m.groups()
            counts[status] += 1
            if mark == 'todo':
                todo[status] += 1
            if status == 'notrun':
                notrun[category(reason)] += 1
            if status == 'wrong' or (status == 'notrun' and args.list):
                if status == 'wrong' or not args.wrong:
                    listing.append('   %s%s %s:%s %s' % (status.upper(), ' (todo)' if mark == 'todo' else '',
                                                         name, number, reason))
    total = counts['right'] + counts['wrong'] + counts['notrun']
    run = counts['right'] + counts['wrong']
    print('files %d, probes %d: right %d (%.1f %%), wrong %d, not run %d; of those run %.1f %% right' % (
        len(files), total, counts['right'], 100.0 * counts['right'] / max(total, 1), counts['wrong'],
        counts['notrun'], 100.0 * counts['right'] / max(run, 1)))
    print('marked todo for shader model 2/3: %d probes: right %d, wrong %d, not run %d' % (
        sum(todo.values()), todo['right'], todo['wrong'], todo['notrun']))
    if counts['file failures']:
        print('files the tool failed on: %d' % counts['file failures'])
    print('not run, by reason:')
    for reason, n in notrun.most_common():
        print('  %5d  %s' % (n, reason))
    if args.list or args.wrong:
        print('\n'.join(listing))
    return 0


if __name__ == '__main__':
    sys.exit(main())
