#!/usr/bin/env bash
# Says which lines clang-format, with the tree's .clang-format, would change, and how many.
#   scripts/check_format.sh            every tracked C++ file; exits 1 when any line would change,
#                                      2 when it cannot tell (no clang-format, no git checkout)
#   scripts/check_format.sh FILE...    only these (say, the files a change touches)
#   scripts/check_format.sh --diff ... also prints the changes
set -euo pipefail
cd "$(dirname "$0")/.."
show=0
if [ "${1:-}" = "--diff" ]; then show=1; shift; fi
if [ $# -eq 0 ]; then
  git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout: no file list" >&2; exit 2; }
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  files=("$@")
fi
command -v clang-format >/dev/null || { echo "clang-format is missing (apt-get install clang-format)" >&2; exit 2; }
export show
# One line per file that would change: the count of its lines that would change, its name.
report=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 16 bash -c '
  for f; do
    d=$(clang-format --style=file "$f" | diff "$f" - || true)
    n=$(grep -c "^<" <<<"$d" || true)
    [ "$n" -gt 0 ] || continue
    echo "$n $f"
    if [ "$show" = 1 ]; then printf "%s\n" "$d" | sed "s|^|$f: |"; fi
  done' _)
lines=$(awk '/^[0-9]+ / { n += $1; f++ } END { print n + 0, f + 0 }' <<<"$report")
[ -n "$report" ] && printf '%s\n' "$report"
echo "clang-format would change ${lines% *} lines in ${lines#* } of ${#files[@]} files"
[ "${lines% *}" = 0 ]
