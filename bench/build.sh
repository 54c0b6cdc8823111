#!/usr/bin/env bash
# Builds the given bench targets in the release tree (build/, preset
# "release", which turns KORDANE_BENCH on). Quiet unless something fails.
set -euo pipefail
cd "$(dirname "$0")/.."
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake --preset release && cmake --build --preset release -j "$(nproc)" --target "$@"; } >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
