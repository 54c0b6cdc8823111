#!/usr/bin/env bash
# Builds and runs the figures of the verification of results mode.
#   bench/verification/run.sh cost [N]     time of the checks at n = N (2000): CPU float
#                                           and double against their eliminations, the
#                                           card's refit and check against the CPU float one
#   bench/verification/run.sh silence      correct eliminations of the program's own random
#                                           input, n = 50 to 1000: HPL's r >= 16 against the
#                                           verdict (CPU float, double, a card's arithmetic)
#   bench/verification/run.sh faults [N]   injected faults at n = 100, 300 and 1000 (or N)
#   bench/verification/run.sh end-to-end   whole runs of the program, DX9 included
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
bash "$repo/bench/build.sh" kordane_verification_bench kordane02
bench="$repo/build/bench/kordane_verification_bench"
case "${1:-cost}" in
  cost) "$bench" cost "${2:-2000}" 5 ;;
  silence)
    for n in 50 100 250; do "$bench" silence "$n" 200; done
    "$bench" silence 500 100
    "$bench" silence 1000 40 ;;
  faults)
    for n in ${2:-100 300 1000}; do "$bench" faults "$n" 3; done ;;
  end-to-end) python3 "$here/end_to_end.py" "${@:2}" ;;
  *) echo "usage: $0 cost [N] | silence | faults [N] | end-to-end [options]" >&2; exit 2 ;;
esac
