#!/usr/bin/env bash
# Configures the source tree afresh as on a machine with only what building and running the
# programs need: the test and benchmark libraries are hidden from CMake and pkg-config. The
# plain configure must make the programs' build and leave the tests and benchmarks out with
# one line naming their packages; tests asked for must still stop the configure.
set -euo pipefail
source=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Every pkg-config file of the machine but the terminal emulator library's.
mkdir "$root/pc"
IFS=: read -ra dirs <<<"$(pkg-config --variable pc_path pkg-config)"
for dir in "${dirs[@]}"; do
  for pc in "$dir"/*.pc; do
    [ -e "$pc" ] && [ "$(basename "$pc")" != vterm.pc ] && ln -sf "$pc" "$root/pc/"
  done
done
without_test_packages() {
  PKG_CONFIG_LIBDIR=$root/pc cmake -S "$source" -B "$1" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON "${@:2}"
}

out=$(without_test_packages "$root/plain" 2>&1) || fail "the plain configure failed:"$'\n'"$out"
said=$(grep -c "Left out" <<<"$out" || true)
[ "$said" = 1 ] || fail "expected one line about what was left out:"$'\n'"$out"
grep -q "Left out the tests and benchmarks: installing libgtest-dev libgmock-dev libvterm-dev libbenchmark-dev would add them" <<<"$out" ||
  fail "the line does not name the packages:"$'\n'"$out"
targets=$(cmake --build "$root/plain" --target help)
for program in dravlex klvintro; do
  grep -qx "\.\.\. $program" <<<"$targets" || fail "no $program target"
done
grep -qE '^\.\.\. (test_|bench_|replay_)' <<<"$targets" && fail "test or benchmark targets made"

if out=$(without_test_packages "$root/asked" -DDRAVLEX_TESTS=ON 2>&1); then
  fail "tests asked for without their packages, yet the configure went through"
fi
echo "plain configure OK"
