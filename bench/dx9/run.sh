#!/usr/bin/env bash
# Builds and runs the GPU elimination benchmark.
#   bench/dx9/run.sh                 n = 500 and 1000: the DX9 section's Render against the
#                                 same passes on bare OpenGL, same run, same card, and
#                                 the cost of the completion barrier in Present
#   bench/dx9/run.sh --bandwidth     n = 4096: time and effective bandwidth beside the card's peak
# Further arguments go to the program (--sizes n,n  --reps r  --peak-gbs x).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
bash "$repo/bench/build.sh" kordane_dx9_bench
exec "$repo/build/bench/kordane_dx9_bench" "$@"
