#!/usr/bin/env bash
# Prepares this working tree for a short loan of a bare GPU machine: builds
# Release into build/ (tests and benches included) and our package of it,
# downloads the GL and EGL loader packages such a machine lacks into
# bench/gpu/debs/ (ignored by git) beside our package, writes the list of GL
# tests as plain command lines (the machine may have no CMake), and prints
# what travels (the package, the GL test binaries and what they read) and
# the one command to run there.
#   bench/gpu/prepare.sh [--no-build]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
build=build

if [ "${1:-}" != "--no-build" ]; then
  bash tools/setup
  # The release preset builds into build/ with the tests and the benches.
  cmake --preset release >/dev/null
  cmake --build --preset release -j"$(nproc)"
fi

# The loaders a bare NVIDIA machine lacks, and what they and our program need
# beyond the C and C++ runtimes. amd64 whatever this machine is.
debs=bench/gpu/debs
packages=(libegl1 libglvnd0 libopengl0 libgl1 libglx0 libgles2 libepoxy0 libgomp1
          libx11-6 libxcb1 libxau6 libxdmcp6 libbsd0 libmd0 libx11-data)
mkdir -p "$debs" /tmp/kordane-apt-amd64/partial
apt_opts=(-oAPT::Architecture=amd64 -oAPT::Architectures=amd64 -oDir::State::Lists=/tmp/kordane-apt-amd64)
apt-get "${apt_opts[@]}" -qq update
rm -f "$debs"/*.deb
(cd "$debs" && apt-get "${apt_opts[@]}" -qq download "${packages[@]}" 2>/dev/null)
for p in "${packages[@]}"; do
  ls "$debs/${p}"_*.deb >/dev/null 2>&1 || { echo "prepare: package $p was not downloaded" >&2; exit 1; }
done

# Our package, as a user installs it: check.sh runs the program from it.
bash tools/package >/dev/null
cp build/packages/kordane02_*.deb "$debs/"

# The GL-labelled tests as "name<TAB>folder<TAB>command<TAB>environment" lines,
# with this tree's root written as @ROOT@ so that they run wherever it lands.
(cd "$build" && ctest -N -L gl --show-only=json-v1) >"$build/gl_tests.json"
/usr/bin/python3 bench/gpu/gl_manifest.py "$build/gl_tests.json" "$root" >"$build/gl_tests.tsv"
echo "$root" >"$build/prepared_root.txt"
count=$(wc -l <"$build/gl_tests.tsv")
[ "$count" -gt 0 ] || { echo "prepare: no test carries the gl label" >&2; exit 1; }

# What travels: the packages (ours and the loaders, under bench/), the GL
# test binaries in the build and the sources and cases they read.
carry=(bench src tests tools "$build" CMakeLists.txt)
size=$(tar -c "${carry[@]}" | wc -c)
echo
echo "GL tests listed: $count"
echo "package: $(ls "$debs"/kordane02_*.deb)"
echo "carry ($(( (size + 1048575) / 1048576 )) MiB):"
printf '  %s\n' "${carry[@]}"
echo
echo "run there, from the repository root:"
echo "  OUT=/path/to/returned/folder bash bench/gpu/check.sh"
