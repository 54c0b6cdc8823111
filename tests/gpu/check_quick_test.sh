#!/usr/bin/env bash
# Runs bench/gpu/check.sh --quick on the chosen adapter, whatever its renderer, and checks what
# a lent machine would return: every step ran, at most 8 files no more than
# 2 folders deep, and a summary that names the renderer with a verdict line
# per section.
#   check_quick_test.sh ROOT BUILD
set -u
root=$1 build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# The GL test list that prepare.sh would have written.
(cd "$build" && ctest -N -L gl --show-only=json-v1) >"$scratch/gl.json"
/usr/bin/python3 "$root/bench/gpu/gl_manifest.py" "$scratch/gl.json" "$root" >"$scratch/gl_tests.tsv"

OUT="$scratch/out" KORDANE_BUILD="$build" KORDANE_GL_TESTS="$scratch/gl_tests.tsv" \
  bash "$root/bench/gpu/check.sh" --quick >"$scratch/check.out" 2>&1 || fail "check.sh exited $?"

out="$scratch/out"
for f in summary.txt check.log gl_tests.log results.json results.csv sweep.png sweep.svg; do
  [ -s "$out/$f" ] || fail "$f is missing or empty"
done
files=$(find "$out" -type f | wc -l)
[ "$files" -le 8 ] || fail "$files files come back (at most 8)"
deep=$(find "$out" -mindepth 3 | wc -l)
[ "$deep" = 0 ] || fail "something lies more than 2 folders deep"

summary="$out/summary.txt"
for step in loaders adapters "gl tests" sweep bandwidth; do
  grep -q "^  $step: " "$summary" || fail "summary has no line for step $step"
done
grep -q "^  sweep: ok" "$summary" || fail "the sweep did not finish"
grep -q "^  gl tests: ok" "$summary" || fail "the GL tests did not pass"
grep -q "^card: " "$summary" && ! grep -q "^card: unknown" "$summary" || fail "summary does not name the card"
for section in DX9 CPU CPU2 CPUMT CPU2MT; do
  # Random input: a verdict either way is a result.
  grep -Eq "^  $section: (PASSED|FAILED)" "$summary" || fail "no verdict line for $section"
done
grep -q "^crossover: " "$summary" || fail "no crossover line"

if [ $failed = 1 ]; then
  echo "--- check.sh output"; cat "$scratch/check.out"
  echo "--- summary.txt"; cat "$summary" 2>/dev/null
  exit 1
fi
echo "check.sh --quick: all steps ran, $files files returned"
