#!/usr/bin/env bash
# The GPU check for a short machine loan. Run from the repository root of a
# tree that bench/gpu/prepare.sh prepared (the program then comes from our
# package, the GL tests and the bandwidth bench from the build):
#   OUT=DIR bash bench/gpu/check.sh [--quick]
# Within about 8 minutes, writing only under $OUT (and, on a bare machine,
# the GL loader libraries into /), it lists the adapters, runs the GL tests
# on the real driver, sweeps the sizes over DX9 and the CPU sections, measures
# the DX9 bandwidth at n = 4096 and writes a one-page summary. It keeps going
# past a failing step. What comes back is at most 8 files in $OUT:
#   summary.txt check.log gl_tests.log results.json results.csv sweep.png sweep.svg
# --quick runs the same steps with tiny sizes and leaves / alone, so that it
# can be tried on a machine without a GPU.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
quick=0
[ "${1:-}" = "--quick" ] && quick=1
: "${OUT:?set OUT to the folder that is returned}"
mkdir -p "$OUT"
OUT="$(cd "$OUT" && pwd)"
work="$OUT/work"
rm -rf "$work"
mkdir -p "$work/tmp"
export TMPDIR="$work/tmp"
log="$OUT/check.log"
steps="$work/steps.txt"
: >"$log"
: >"$steps"
start=$(date +%s)
budget=$([ $quick = 1 ] && echo 300 || echo 450)   # seconds; packing needs the rest of the 8 minutes
build="${KORDANE_BUILD:-build}"

say() { echo "[$(( $(date +%s) - start ))s] $*" | tee -a "$log" >&2; }
left() { echo $(( budget - ($(date +%s) - start) )); }
record() { echo "$1: $2" >>"$steps"; say "step $1: $2"; }
# Seconds a step may take: its share, never more than what is left.
allow() { local l; l=$(left); [ "$1" -lt "$l" ] && echo "$1" || echo $(( l > 5 ? l : 5 )); }

# --- loaders -----------------------------------------------------------------
# The GL loaders go where the system looks for them; everything else stays
# under $work and is found through LD_LIBRARY_PATH.
if [ $quick = 1 ]; then
  record loaders "skipped (--quick uses this machine's libraries)"
else
  gl_loaders="libegl1 libglvnd0 libopengl0 libgl1 libglx0 libgles2"
  if ldconfig -p | grep -q 'libEGL.so.1 '; then
    record loaders "ok (the system has libEGL.so.1)"
  else
    for p in $gl_loaders; do dpkg-deb -x bench/gpu/debs/${p}_*.deb / 2>>"$log"; done
    ldconfig 2>>"$log"
    ldconfig -p | grep -q 'libEGL.so.1 ' && record loaders "ok (unpacked into /)" || record loaders "FAILED (libEGL.so.1 still missing)"
  fi
  for deb in bench/gpu/debs/*.deb; do
    case " $gl_loaders kordane02 " in *" $(basename "$deb" | cut -d_ -f1) "*) continue ;; esac
    dpkg-deb -x "$deb" "$work/libs" 2>>"$log"
  done
  export LD_LIBRARY_PATH="$work/libs/usr/lib/x86_64-linux-gnu:$work/libs/lib/x86_64-linux-gnu${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
fi

# The tests and benches were built with this tree's folder compiled in.
prepared_root=$(cat "$build/prepared_root.txt" 2>/dev/null || echo "$root")
if [ "$prepared_root" != "$root" ] && [ ! -e "$prepared_root" ]; then
  mkdir -p "$(dirname "$prepared_root")" && ln -s "$root" "$prepared_root" && say "linked $prepared_root to $root"
fi

# --- program -----------------------------------------------------------------
# The program as a user installs it: KORDANE_PROGRAM when set, else our
# package that prepare.sh put beside the loaders (unpacked under $work), else
# an installed kordane02, else the build's. The tests and the bench below
# come from the build either way.
package=$(ls bench/gpu/debs/kordane02_*.deb 2>/dev/null | head -n 1)
if [ -n "${KORDANE_PROGRAM:-}" ]; then
  program=$KORDANE_PROGRAM
elif [ -n "$package" ] && dpkg-deb -x "$package" "$work/package" 2>>"$log"; then
  program="$work/package/usr/bin/kordane02"
elif command -v kordane02 >/dev/null; then
  program=$(command -v kordane02)
else
  program="$build/src/app/kordane02"
fi
say "program: $program ($("$program" --version 2>&1))"

# --- adapters ----------------------------------------------------------------
list_adapters() { timeout 30 "$program" --list-adapters >"$work/adapters.txt" 2>&1; }
hardware_listed() { grep -qiv 'llvmpipe\|softpipe\|software' "$work/adapters.txt" && grep -qi 'nvidia' "$work/adapters.txt"; }
list_adapters
if [ $quick = 0 ] && ! hardware_listed; then
  for f in /usr/local/nvidia/share/glvnd/egl_vendor.d/10_nvidia.json /usr/share/glvnd/egl_vendor.d/10_nvidia.json \
           /etc/glvnd/egl_vendor.d/10_nvidia.json; do
    if [ -f "$f" ]; then
      export __EGL_VENDOR_LIBRARY_FILENAMES="$f"
      say "no NVIDIA adapter found; EGL pointed at $f"
      list_adapters
      break
    fi
  done
fi
cat "$work/adapters.txt" >>"$log"
if [ ! -s "$work/adapters.txt" ]; then
  record adapters "FAILED (no adapter listed)"
elif grep -qi nvidia "$work/adapters.txt"; then
  record adapters "ok"
else
  record adapters "ok, but NO NVIDIA ADAPTER: the figures below are not the card's"
  say "!!!!!!!! the stand-in sees no NVIDIA device; GPU figures will be software figures !!!!!!!!"
fi

# --- GL tests ----------------------------------------------------------------
gl_log="$OUT/gl_tests.log"
: >"$gl_log"
passed=0; failed=0; skipped=0; n=0
gl_until=$(( $(date +%s) + $(allow $([ $quick = 1 ] && echo 60 || echo 120)) ))
while IFS=$'\t' read -r name folder command env; do
  n=$((n + 1))
  [ $quick = 1 ] && [ $n -gt 6 ] && break
  if [ "$(date +%s)" -ge "$gl_until" ]; then skipped=$((skipped + 1)); continue; fi
  folder=${folder//@ROOT@/$root}; command=${command//@ROOT@/$root}; env=${env//@ROOT@/$root}
  if (cd "$folder" && eval "env $env timeout 60 $command") >"$work/test.out" 2>&1; then
    passed=$((passed + 1)); echo "PASS $name" >>"$gl_log"
  else
    failed=$((failed + 1)); echo "FAIL $name" >>"$gl_log"; tail -n 30 "$work/test.out" | sed 's/^/    /' >>"$gl_log"
  fi
done <"${KORDANE_GL_TESTS:-$build/gl_tests.tsv}"
echo "$passed passed, $failed failed, $skipped skipped" >>"$gl_log"
[ $failed = 0 ] && [ $passed -gt 0 ] && record "gl tests" "ok ($passed passed, $skipped not reached)" \
  || record "gl tests" "FAILED ($passed passed, $failed failed, $skipped not reached; see gl_tests.log)"

# --- sweep -------------------------------------------------------------------
python=""
for p in /usr/bin/python3 python3; do
  command -v "$p" >/dev/null && "$p" -c 'import matplotlib' 2>/dev/null && { python=$p; break; }
done
plot_option=()
if [ -z "$python" ]; then
  python=$(command -v python3 || echo /usr/bin/python3)
  plot_option=(--no-plot)
  say "matplotlib is missing here: the plots are left to bench/sweep.py --replot at home"
fi
if [ $quick = 1 ]; then
  sweep_args=(--sizes 16,24 --iterations 2)
else
  # The single-thread sections stop where one run would cost minutes.
  sweep_args=(--sizes 256:8192:x2 --iterations 2 --limit CPU=2048 --limit CPU2=2048 --limit CPUMT=4096 --limit CPU2MT=4096)
fi
# SIGINT, as Ctrl-C would: the sweep keeps the finished runs.
timeout -s INT -k 10 "$(allow $([ $quick = 1 ] && echo 120 || echo 260))" \
  "$python" bench/sweep.py --program "$program" --sections DX9,CPU,CPU2,CPUMT,CPU2MT \
  --out "$work/sweep" "${sweep_args[@]}" "${plot_option[@]}" >>"$log" 2>&1
status=$?
for f in results.json results.csv sweep.png sweep.svg; do
  [ -f "$work/sweep/$f" ] && cp "$work/sweep/$f" "$OUT/$f"
done
case $status in
  0) record sweep "ok" ;;
  3) record sweep "ok (with FAILED verdicts: see below)" ;;
  124|130) record sweep "FAILED (stopped by the time limit; the finished runs are kept)" ;;
  *) record sweep "FAILED (exit $status; see check.log)" ;;
esac

# --- bandwidth ---------------------------------------------------------------
bench="$build/bench/kordane_dx9_bench"
if [ ! -x "$bench" ]; then
  record bandwidth "FAILED (kordane_dx9_bench was not built)"
else
  sizes=$([ $quick = 1 ] && echo 64 || echo 4096)
  if timeout "$(allow 90)" "$bench" --bandwidth --sizes "$sizes" --reps 2 >"$work/bandwidth.txt" 2>&1; then
    record bandwidth "ok (n = $sizes)"
  else
    record bandwidth "FAILED (see check.log)"
  fi
  cat "$work/bandwidth.txt" >>"$log"
fi

# --- summary -----------------------------------------------------------------
driver=""
command -v nvidia-smi >/dev/null && driver=$(nvidia-smi --query-gpu=name,driver_version,memory.total --format=csv,noheader 2>/dev/null | head -n1)
"$python" bench/gpu/summary.py --results "$OUT/results.json" --steps "$steps" --adapters "$work/adapters.txt" \
  --bandwidth "$work/bandwidth.txt" --driver "$driver" >"$OUT/summary.txt" 2>>"$log" \
  || echo "summary failed; see check.log" >"$OUT/summary.txt"
say "done in $(( $(date +%s) - start )) s"
rm -rf "$work"
ls -1 "$OUT" >&2
