#!/usr/bin/env bash
# By-hand fuzzing of the matrix loader against the "%f " scan (libFuzzer,
# with the address and undefined-behaviour sanitizers; built with the fuzz
# preset into build-fuzz/). Not part of ctest.
# Usage: tests/cpu/fuzz/run_loader_fuzz.sh [seconds, default 60]
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
out="$root/build-fuzz"
(cd "$root" && cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j "$(nproc)" --target kordane_loader_fuzzer >/dev/null)
mkdir -p "$out/corpus-loader"
printf '\x02\x01 1 2 3 4\n' >"$out/corpus-loader/plain"
printf '\x03\x02 1e5 nan -inf 0x1p3 1e x 5.\n' >"$out/corpus-loader/special"
"$out/tests/cpu/fuzz/kordane_loader_fuzzer" -max_total_time="${1:-60}" -max_len=256 "$out/corpus-loader"
