#!/usr/bin/env bash
# Bytes per key of typing, paging and scrolling in each of the three colour forms the
# terminal may be given (its own 16 colours, the PC's in 256 colours, the PC's as direct
# colour), beside nano at each size, with the ratios to nano held to the same goals.
# Usage: bench/program/ptybench_colours.sh BUILD_DIR [PTYBENCH] (see ptybench_tool.sh)
#   PTYBENCH_SIZES (default "80x25 200x60 300x100"), PTYBENCH_RUNS (default 3)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:?build directory}")
source "$here/ptybench_tool.sh" "${2:-}"
sizes=${PTYBENCH_SIZES:-80x25 200x60 300x100}
runs=${PTYBENCH_RUNS:-3}
out=${build}/ptybench-colours
mkdir -p "$out" "$out/runs"
command -v nano >/dev/null || { echo "nano is not installed: skipped" >&2; exit 0; }
# The form is chosen as the program chooses it: from the terminal's colours (the harness's
# TERM is xterm-256color), COLORTERM, and the setting (the terminal's own, or direct).
declare -A forms=([16-colour]="DRAVLEX_COLORS=terminal" [256-colour]="" [direct]="COLORTERM=truecolor DRAVLEX_COLORS=direct")
for size in $sizes; do
  python3 "$tool" run --name nano --size "$size" --runs "$runs" --lines 2300 \
    --workdir "$out/runs" --scenarios typing,paging,scrolling --quit '<c-x>' --quit-dirty '<c-x><sleep:300>n' \
    --json "$out/nano-$size.json" -- nano >/dev/null
done
for form in 16-colour 256-colour direct; do
  env=()
  for setting in ${forms[$form]}; do env+=(--env "$setting"); done
  files=()
  for size in $sizes; do
    python3 "$tool" run --name dravlex --size "$size" --runs "$runs" --lines 2300 \
      --workdir "$out/runs" --scenarios typing,paging,scrolling "${env[@]}" --quit '<m-x>' \
      --quit-dirty '<m-x><sleep:300>n' --ready 'Alt-X' \
      --json "$out/dravlex-$form-$size.json" -- "$build/dravlex" {file} >/dev/null
    files+=("$out/dravlex-$form-$size.json" "$out/nano-$size.json")
  done
  echo "== $form"
  python3 "$here/ptybench_ratios.py" "${files[@]}"
done
