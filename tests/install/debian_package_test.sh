#!/usr/bin/env bash
# Makes the Debian package from what the build tree holds and checks its file list and
# control data: the programs, the help file and the manual pages, nothing of the tests or
# tools.
#
# The build's own package settings are used, but the files come from an install into a
# staging folder: cpack on the build tree first builds the whole tree again, which a test
# must not do (on a small machine that alone outlasted the test's time limit).
set -euo pipefail
build=$1 prefix=$2 version=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
DESTDIR=$out/stage cmake --install "$build" --strip >/dev/null
printf '%s\n' "include(\"$build/CPackConfig.cmake\")" \
  'set(CPACK_INSTALL_CMAKE_PROJECTS "")' \
  "set(CPACK_INSTALLED_DIRECTORIES \"$out/stage;.\")" >"$out/from_stage.cmake"
cpack --config "$out/from_stage.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/dravlex_*.deb)
p=.${prefix}
files=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sort)
want=$(printf '%s\n' "$p/bin/dravlex" "$p/bin/klvintro" "$p/share/dravlex/KLVHELP.HLP" \
         "$p/share/man/man1/dravlex.1.gz" "$p/share/man/man1/klvintro.1.gz" | sort)
[ "$files" = "$want" ] || fail "package files differ:"$'\n'"$files"$'\n'"wanted:"$'\n'"$want"
info=$(dpkg-deb -f "$deb" Package Version Depends)
grep -q "^Package: dravlex$" <<<"$info" || fail "package name: $info"
grep -q "^Version: $version$" <<<"$info" || fail "package version: $info"
grep -q "^Depends:.*libtinfo" <<<"$info" || fail "no dependency on the terminfo library: $info"
echo "package OK: $(basename "$deb")"
