#!/usr/bin/env bash
# Checks the names of the programs' and the framework's code against .clang-tidy's rules.
#   scripts/check_naming.sh [BUILD_DIR]     (default build; it needs its compile_commands.json)
# Prints each name that breaks a rule and exits 1 when there is one. Tests, benchmarks and
# fuzz targets are left out: the test macros make names of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
command -v clang-tidy >/dev/null || { echo "clang-tidy is missing (apt-get install clang-tidy)" >&2; exit 2; }
[ -f "$build/compile_commands.json" ] || { echo "$build/compile_commands.json is missing: configure first" >&2; exit 2; }
mapfile -t files < <(git ls-files 'runtime/*.cpp' 'platform/*.cpp' 'help/*.cpp' 'accessories/*.cpp' \
                                  'shell/*.cpp' 'intro/*.cpp' 'tools/*.cpp')
found=$(printf '%s\0' "${files[@]}" |
        xargs -0 -P "$(nproc)" -n 8 clang-tidy -p "$build" --quiet 2>/dev/null |
        grep 'readability-identifier-naming' | sort -u || true)
[ -n "$found" ] && printf '%s\n' "$found"
count=$(grep -c . <<<"$found" || true)
echo "$count names break the naming rules (${#files[@]} files checked)"
[ "$count" = 0 ]
