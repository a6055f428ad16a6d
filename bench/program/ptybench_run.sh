#!/usr/bin/env bash
# Whole-program figures in a pseudo-terminal (start-up, typing, paging, scrolling a line at a
# time, an idle minute) for dravlex and beside it the peer editors nano, vim and mcedit, at
# each window size, on the same 2300-line file; dravlex's line edits (Enter, joining,
# deleting a line); then the ratios to the best peer; then the first frame in a terminal that
# answers, resizes, Cascade and window drags, each beside its floor.
# Usage: bench/program/ptybench_run.sh BUILD_DIR [PTYBENCH] (see ptybench_tool.sh)
#   PTYBENCH_SIZES (default "80x25 200x60"), PTYBENCH_RUNS (default 3: medians of 3)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:?build directory}")
source "$here/ptybench_tool.sh" "${2:-}"
sizes=${PTYBENCH_SIZES:-80x25 200x60}
runs=${PTYBENCH_RUNS:-3}
out=${build}/ptybench
mkdir -p "$out"
peers=()
for p in nano vim.basic mcedit; do command -v "$p" >/dev/null && peers+=("$p"); done
results=()
for size in $sizes; do
  echo "== $size"
  python3 "$tool" run --name dravlex --size "$size" --runs "$runs" --lines 2300 --idle-s 60 \
    --quit '<m-x>' --quit-dirty '<m-x><sleep:300>n' --ready 'Alt-X' \
    --json "$out/dravlex-$size.json" -- "$build/dravlex" {file} >/dev/null
  files=("$out/dravlex-$size.json")
  if [ ${#peers[@]} -gt 0 ]; then
    python3 "$tool" peers --only "$(IFS=,; echo "${peers[*]}")" --size "$size" --runs "$runs" \
      --lines 2300 --json "$out/peers-$size.json" >/dev/null
    files+=("$out/peers-$size.json")
  fi
  python3 "$tool" table "${files[@]}"
  python3 "$here/ptybench_lines.py" "$tool" "$build/dravlex" --size "$size" --runs "$runs"
  results+=("${files[@]}")
done
python3 "$here/ptybench_ratios.py" "${results[@]}"
echo "== changes of the screen beside their floors"
python3 "$here/ptybench_changes.py" "$tool" "$build/dravlex" --sizes "${sizes// /,}" --runs "$runs"
