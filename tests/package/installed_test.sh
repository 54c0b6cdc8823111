#!/usr/bin/env bash
# The packages as a user gets them, without installing anything into the
# system: the .deb unpacked with dpkg-deb -x and the .tar.gz unpacked, each
# into a scratch folder, and their programs run from folders of their own.
#   tests/package/installed_test.sh PACKAGE.deb PACKAGE.tar.gz
# Checks that lintian finds no error in the .deb, that the installed program
# finds its effect file in an empty folder and prefers a copy in the current
# folder, that --version and the man page work, and that the scripts find
# their shared module.
set -uo pipefail
deb=$(realpath "$1")
tgz=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

if command -v lintian >/dev/null; then
  lintian --no-tag-display-limit "$deb" >"$scratch/lintian.log" 2>&1
  if grep -q '^E:' "$scratch/lintian.log"; then
    fail "lintian reports errors:"; grep '^E:' "$scratch/lintian.log"
  else
    pass "lintian: no error ($(grep -c '^W:' "$scratch/lintian.log") warnings)"
  fi
else
  fail "lintian is not installed"
fi

# check_tree PREFIX NAME: the installed tree under PREFIX (usr/ of the .deb,
# the top of the tarball), moved away from where it was built.
check_tree() {
  local prefix=$1 name=$2 program="$1/bin/kordane02"
  local installed_effect="$prefix/share/kordane02/kordane02_DX9.fx"
  for f in bin/kordane02 bin/kordane02-fx2glsl bin/kordane02-sweep bin/kordane02-compare \
           share/kordane02/kordane02_DX9.fx share/kordane02/kordane_results.py \
           share/man/man1/kordane02.1.gz share/doc/kordane02/copyright share/doc/kordane02/README.md; do
    [ -e "$prefix/$f" ] || fail "$name: no $f"
  done

  local version
  version=$("$program" --version) && [[ "$version" == "kordane02 "*"("*", "*")" ]] \
    && pass "$name: $version" || fail "$name: --version printed '$version'"

  # An empty folder: the installed effect file, recorded in the results.
  local empty="$scratch/$name-empty"
  mkdir -p "$empty"
  (cd "$empty" && "$program" 20 1 DX9 --json=r.json >stdout.log 2>stderr.log)
  local status=$?
  local used
  used=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["context"]["effect_file"])' \
         "$empty/r.json" 2>/dev/null)
  if [ $status -eq 0 ] && [ "$used" = "$installed_effect" ] && grep -q '^DX9:' "$empty/output.txt"; then
    pass "$name: a DX9 run in an empty folder reads $used"
  else
    fail "$name: DX9 in an empty folder: exit $status, effect_file '$used'"; cat "$empty/stderr.log"
  fi

  # A folder with its own copy: that copy is read. A copy that does not
  # compile shows it; a good copy is the one recorded.
  local own="$scratch/$name-own"
  mkdir -p "$own"
  echo 'technique broken { pass P0 { PixelShader = compile ps_2_0 nowhere(); } }' >"$own/kordane02_DX9.fx"
  (cd "$own" && "$program" 20 1 DX9 >stdout.log 2>stderr.log)
  status=$?
  if [ $status -eq 255 ] && grep -q 'kordane02_DX9.fx' "$own/stderr.log" && grep -q 'error' "$own/stderr.log"; then
    pass "$name: a broken copy in the current folder is the one compiled"
  else
    fail "$name: broken local copy: exit $status"; cat "$own/stderr.log"
  fi
  cp "$installed_effect" "$own/kordane02_DX9.fx"
  echo '// the user' "'"'s copy' >>"$own/kordane02_DX9.fx"
  (cd "$own" && "$program" 20 1 DX9 --json=r.json >stdout.log 2>stderr.log)
  status=$?
  used=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["context"]["effect_file"])' \
         "$own/r.json" 2>/dev/null)
  [ $status -eq 0 ] && [ "$used" = "$own/kordane02_DX9.fx" ] \
    && pass "$name: a good copy in the current folder is the one recorded" \
    || fail "$name: good local copy: exit $status, effect_file '$used'"

  local manerr
  manerr=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/kordane02.1.gz" 2>&1 >"$scratch/man.txt")
  [ -z "$manerr" ] && grep -q 'KORDANE02(1)' "$scratch/man.txt" \
    && pass "$name: the man page renders without warnings" || fail "$name: man page: $manerr"

  for script in kordane02-sweep kordane02-compare; do
    "$prefix/bin/$script" --help >/dev/null 2>"$scratch/script.log" \
      && pass "$name: $script --help" || { fail "$name: $script --help"; cat "$scratch/script.log"; }
  done
  "$prefix/bin/kordane02-fx2glsl" "$installed_effect" >/dev/null 2>&1 \
    && pass "$name: kordane02-fx2glsl compiles the installed effect file" || fail "$name: kordane02-fx2glsl"
}

mkdir -p "$scratch/deb" "$scratch/tgz"
dpkg-deb -x "$deb" "$scratch/deb" || fail "dpkg-deb -x $deb"
tar -xzf "$tgz" -C "$scratch/tgz" || fail "tar -xzf $tgz"
check_tree "$scratch/deb/usr" deb
check_tree "$scratch/tgz" tarball

[ $failures -eq 0 ] && echo "installed packages: all checks passed" || echo "installed packages: $failures checks failed"
[ $failures -eq 0 ]
