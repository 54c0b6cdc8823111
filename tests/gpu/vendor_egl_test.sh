#!/usr/bin/env bash
# Runs the program on Mesa with EGL extensions hidden by the preload library
# (tests/support/egl_hide_extensions.c), as a vendor EGL without them would
# answer: every case must list an adapter and give the DX9 results of a plain
# run on the same input.
#   vendor_egl_test.sh PROGRAM PRELOAD_LIB FX_FILE
set -u
program=$(realpath "$1") preload=$(realpath "$2") fx=$(realpath "$3")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# An AddressSanitizer build wants its runtime first in the library list.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
unset KORDANE_TEST_HIDE_EGL KORDANE_TEST_ADD_EGL

# name | expected (adapter or none) | hidden | added to the client string
mesa_only="EGL_MESA_query_driver EGL_MESA_device_software EGL_MESA_platform_surfaceless"
cases=(
  "filter_works|none|EGL_EXT_device_base EGL_EXT_device_enumeration EGL_EXT_device_query|"
  "device_base_only|adapter|EGL_EXT_device_enumeration EGL_EXT_device_query|EGL_EXT_device_base"
  "no_config_context_missing|adapter|EGL_KHR_no_config_context|"
  "surfaceless_missing|adapter|EGL_KHR_surfaceless_context|"
  "no_query_driver|adapter|EGL_MESA_query_driver|"
  "vendor_like|adapter|EGL_EXT_device_enumeration EGL_EXT_device_query EGL_KHR_no_config_context EGL_KHR_surfaceless_context $mesa_only|EGL_EXT_device_base"
)

# The DX9 section's result rows: the lines of four numbers.
dx9_results() {
  sed -n '/^DX9:/,/^time:/p' "$1" | grep -E '^ *-?[0-9]+\.[0-9]+, '
}

# A folder with the effect file and a fixed 20-row input; the run reads
# input_20.txt instead of writing a new matrix.
new_folder() {
  mkdir "$scratch/$1" && cp "$fx" "$scratch/$1/" && cp "$scratch/input.txt" "$scratch/$1/input_20.txt"
}

(cd "$scratch" && cp "$fx" . && "$program" 20 NONE >/dev/null) || { echo "FAIL: cannot write the input"; exit 1; }
new_folder reference
(cd "$scratch/reference" && "$program" FIXEDIN 20 DX9 >/dev/null 2>&1)
if ! dx9_results "$scratch/reference/output.txt" >"$scratch/reference.rows" || [ ! -s "$scratch/reference.rows" ]; then
  echo "FAIL: the plain DX9 run gives no result rows"
  exit 1
fi

failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name expect hide add <<<"$entry"
  new_folder "$name"
  dir=$scratch/$name
  run() { (cd "$dir" && LD_PRELOAD="$preload" KORDANE_TEST_HIDE_EGL="$hide" KORDANE_TEST_ADD_EGL="$add" "$program" "$@"); }
  run --list-adapters >"$dir/list.out" 2>&1
  why=
  if [ "$expect" = none ]; then
    if grep -q '^adapter 0:' "$dir/list.out"; then
      why="an adapter is listed although nothing can enumerate devices"
    elif ! grep -q '^not listed: EGL cannot list its devices' "$dir/list.out"; then
      why="the listing does not say which step failed: $(head -2 "$dir/list.out" | tr '\n' ' ')"
    fi
  elif ! grep -q '^adapter 0:' "$dir/list.out"; then
    why="no adapter listed ($(grep -m1 '^not listed' "$dir/list.out"))"
  else
    run FIXEDIN 20 DX9 >"$dir/run.out" 2>&1
    if ! dx9_results "$dir/output.txt" 2>/dev/null | cmp -s - "$scratch/reference.rows"; then
      why="DX9 result rows differ from the plain run: $(dx9_results "$dir/output.txt" 2>/dev/null | head -1)"
    fi
  fi
  if [ -z "$why" ]; then
    echo "ok $name"
  else
    echo "FAIL $name: $why"
    failed=1
  fi
done
exit $failed
