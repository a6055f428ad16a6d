#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks its file list and control data:
# the programs, the help file and the manual pages, nothing of the tests or tools.
set -euo pipefail
build=$1 prefix=$2 version=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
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
