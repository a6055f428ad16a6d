#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks what a user finds there: both programs
# runnable, the help file where the help locator looks last, manual pages that render cleanly.
set -euo pipefail
build=$1 prefix=$2 version=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" >/dev/null
base=$root$prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

for f in bin/dravlex bin/klvintro share/dravlex/KLVHELP.HLP \
         share/man/man1/dravlex.1.gz share/man/man1/klvintro.1.gz; do
  [ -f "$base/$f" ] || fail "$f is not installed"
done
[ -x "$base/bin/dravlex" ] && [ -x "$base/bin/klvintro" ] || fail "programs not executable"
cmp -s "$build/KLVHELP.HLP" "$base/share/dravlex/KLVHELP.HLP" || fail "installed help file differs"

out=$("$base/bin/dravlex" --version)
[ "$out" = "dravlex $version" ] || fail "--version printed '$out'"
"$base/bin/dravlex" --help | grep -q 'man dravlex' || fail "--help does not point to the manual page"

for page in dravlex klvintro; do
  src=$root/$page.1
  gzip -dc "$base/share/man/man1/$page.1.gz" >"$src"
  grep -q '@[A-Z]*@' "$src" && fail "$page.1 keeps an unfilled placeholder"
  warnings=$(groff -ww -z -man "$src" 2>&1) || fail "groff failed on $page.1"
  [ -z "$warnings" ] || fail "groff warns on $page.1: $warnings"
  text=$(MANWIDTH=80 man -l "$src" 2>&1) || fail "man -l failed on $page.1"
  grep -q "^SYNOPSIS" <<<"$text" || fail "$page.1 renders without a SYNOPSIS"
  grep -q "EXIT STATUS" <<<"$text" || fail "$page.1 renders without an EXIT STATUS"
done
# The help locator's installed place is the one the manual names.
gzip -dc "$base/share/man/man1/dravlex.1.gz" | grep -q "$prefix/share/dravlex" ||
  fail "dravlex.1 does not name $prefix/share/dravlex"
echo "installed layout OK under $prefix"
