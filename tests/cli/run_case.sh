#!/usr/bin/env bash
# Runs kordane02 end to end for one case folder and compares the outcome.
#
#   run_case.sh PROGRAM CASE_FOLDER
#
# The files of a case folder and what they mean: README.md beside this script.
set -u
program=$1
case_dir=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

[ -d "$case_dir/files" ] && cp -r "$case_dir/files/." "$scratch/"
cd "$scratch" || exit 2
[ -f "$case_dir/prepare" ] && bash "$case_dir/prepare"

# Runs the program; with max_rss_mb, through Debian's python3, which reads
# the program's peak resident memory from the kernel's accounting into
# rss.log.
run_program() {
  if [ -f "$case_dir/max_rss_mb" ]; then
    /usr/bin/python3 -c '
import resource, subprocess, sys
status = subprocess.call(sys.argv[1:])
with open("rss.log", "w") as log:
    print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024, file=log)
sys.exit(status if status >= 0 else 128 - status)' "$@"
  else
    "$@"
  fi
}

args=$(cat "$case_dir/args" 2>/dev/null || true)
assignments=()
if [ -f "$case_dir/env" ]; then
  while IFS= read -r line; do [ -n "$line" ] && assignments+=("$line"); done <"$case_dir/env"
fi
# shellcheck disable=SC2086
run_program env "${assignments[@]}" "$program" $args >stdout.log 2>stderr.log
status=$?
failed=0
fail() { echo "FAIL: $*"; failed=1; }

if [ -f "$case_dir/max_rss_mb" ]; then
  rss=$(cat rss.log)
  [ "$rss" -le "$(cat "$case_dir/max_rss_mb")" ] || fail "peak resident memory $rss MiB, at most $(cat "$case_dir/max_rss_mb") MiB expected"
fi

mask() {
  sed -E -e 's/^time: [0-9]+s$/time: Ns/' -e 's/^ .* \( .* \) $/ {hardware} /' -e 's/^Unknown$/ {hardware} /' "$1"
}

# A result line ("v, v, v" of fixed-point numbers) as "{N values}".
mask_values() {
  awk '/^-?[0-9]+\.[0-9]+(, -?[0-9]+\.[0-9]+)*$/ { print "{" NF " values}"; next } { print }'
}

is_masked() {
  [ -f "$case_dir/masked" ] && grep -qxF "$1" "$case_dir/masked"
}

expected_status=$(cat "$case_dir/exit")
[ "$status" = "$expected_status" ] || fail "exit status $status, expected $expected_status"

if [ -f "$case_dir/stderr" ]; then
  diff -u "$case_dir/stderr" stderr.log >diff.log || { fail "standard error differs"; cat diff.log; }
fi

if [ -f "$case_dir/stdout" ]; then
  diff -u "$case_dir/stdout" stdout.log >diff.log || { fail "standard output differs"; cat diff.log; }
fi

if [ -d "$case_dir/expect" ]; then
  for expected in "$case_dir"/expect/*; do
    name=$(basename "$expected")
    if [ ! -f "$name" ]; then fail "$name was not written"; continue; fi
    if is_masked "$name"; then
      diff -u <(mask "$expected" | mask_values) <(mask "$name" | mask_values) >diff.log || { fail "$name differs"; cat diff.log; }
    else
      diff -u <(mask "$expected") <(mask "$name") >diff.log || { fail "$name differs"; cat diff.log; }
    fi
  done
fi

if [ -f "$case_dir/grep" ]; then
  while read -r name pattern; do
    [ -z "$name" ] && continue
    grep -qE -- "$pattern" "$name" 2>/dev/null || fail "$name has no line matching $pattern"
  done <"$case_dir/grep"
fi

if [ -f "$case_dir/absent" ]; then
  while read -r name; do
    [ -z "$name" ] && continue
    [ -e "$name" ] && fail "$name should not exist"
  done <"$case_dir/absent"
fi

if [ -f "$case_dir/input" ]; then
  read -r width height <"$case_dir/input"
  awk -v w="$width" -v h="$height" '
    NR == 1 { if ($0 != w " " h) { print "header: " $0; bad = 1 }; next }
    { if (NF != w || substr($0, length($0)) != " ") { print "row " NR - 1 ": " NF " values"; bad = 1 }
      for (i = 1; i <= NF; i++) if ($i !~ /^[0-9]+$/ || $i < 1 || $i > 1001) { print "value " $i; bad = 1 }
      rows++ }
    END { if (rows != h) { print rows " rows"; bad = 1 }; exit bad }' input.txt || fail "input.txt is not a generated $width x $height matrix"
fi

if [ -f "$case_dir/check" ]; then
  KORDANE02=$program bash "$case_dir/check" >check.log 2>&1 || { fail "check failed"; cat check.log; }
fi

if [ "$failed" -ne 0 ]; then
  echo "--- standard error:"; cat stderr.log
  exit 1
fi
exit 0
