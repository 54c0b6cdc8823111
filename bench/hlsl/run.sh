#!/usr/bin/env bash
# Prints how long the HLSL compiler takes for the project's effect file
# (or the file given), GLSL generation included. Release build.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
fx="${1:-}"
if [ -z "$fx" ]; then
  fx="$root/src/dx9/kordane02_DX9.fx"
  [ -f "$fx" ] || fx="$root/bench/hlsl/sample.fx"
fi
bash "$root/bench/build.sh" kordane_hlsl_bench
"$root/build/bench/kordane_hlsl_bench" "$fx" "${2:-200}"
