#!/usr/bin/python3
"""Turns `ctest --show-only=json-v1` into plain lines that check.sh can run
without CMake: name, working folder, command and environment, separated by
tabs, the command and the environment shell-quoted, the tree's root written
as @ROOT@.

    gl_manifest.py TESTS.json ROOT > gl_tests.tsv
"""
import json
import shlex
import sys


def main():
    tests_file, root = sys.argv[1], sys.argv[2].rstrip("/")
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
