#!/usr/bin/env bash
# Builds the Direct3D 9 stand-in and its bench, then prints layer vs bare GL
# times of the elimination passes. Arguments go to the bench, e.g.
#   bench/d3d9/run.sh 500 --pivots 100
set -euo pipefail
cd "$(dirname "$0")/../.."
bash bench/build.sh kordane_d3d9_bench
exec build/bench/kordane_d3d9_bench "$@"
