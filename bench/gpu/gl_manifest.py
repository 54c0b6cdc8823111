#!/usr/bin/python3
"""Turns `ctest --show-only=json-v1` into plain lines that check.sh can run
without CMake: name, working folder, command and environment, separated by
tabs, the command and the environment shell-quoted, the tree's root written
as @ROOT@.

    gl_manifest.py TESTS.json ROOT > gl_tests.tsv
"""
import argparse
import json
import shlex


def main():
    parser = argparse.ArgumentParser(description="ctest's JSON test list as plain command lines for check.sh.")
    parser.add_argument("tests_file", metavar="TESTS.json", help="the output of ctest --show-only=json-v1")
    parser.add_argument("root", metavar="ROOT", help="the tree's root, written as @ROOT@")
    args = parser.parse_args()
    tests_file, root = args.tests_file, args.root.rstrip("/")
    with open(tests_file, encoding="utf-8") as f:
        tests = json.load(f).get("tests", [])
    for test in tests:
        props = {p["name"]: p["value"] for p in test.get("properties", [])}
        command = test.get("command")
        # The check script's own test would run the check inside itself.
        if not command or test["name"].startswith("gpu."):
            continue
        folder = props.get("WORKING_DIRECTORY", root)
        env = props.get("ENVIRONMENT", [])
        fields = [
            test["name"],
            folder,
            shlex.join(command),
            shlex.join(env),
        ]
        line = "\t".join(fields).replace(root, "@ROOT@")
        if "\n" in line:
            sys.exit(f"gl_manifest: test {test['name']} has a line break in its command")
        print(line)


if __name__ == "__main__":
    main()
