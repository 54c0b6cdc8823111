#!/usr/bin/env bash
# Figures of the CPU back-end for n = 500, 1000 and 2000: load time and
# Compute time per precision, each with its ratio to the plain counterpart
# (the fscanf loop; the elimination loop built with -O3 -march=native
# -ffp-contract=off for this machine), measured in the same run on the same
# matrix, and whether the results are bit-identical; then the Compute of the
# multi-threaded sections (CPUMT, CPU2MT; threads as the program counts
# them: OMP_NUM_THREADS or the affinity mask) against the single-thread
# Compute, in turns in the same run.
# Usage: bench/cpu/run.sh [--all-paths] [sizes...]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bash "$root/bench/build.sh" kordane_cpu_bench
out="$root/build/bench/cpu"
mkdir -p "$out"
echo "processor: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2-)"
"$root/build/bench/kordane_cpu_bench" "$out" "$@"
