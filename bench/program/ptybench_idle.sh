#!/usr/bin/env bash
# An idle desktop in a pseudo-terminal (80x25, 10 s, median of 3): CPU, wakeups and bytes,
# for the empty desktop (no cursor shown) and with an editor open (the cursor goes back to
# it after each clock tick), beside the installed peer editors.
# Usage: bench/program/ptybench_idle.sh BUILD_DIR [PTYBENCH] (see ptybench_tool.sh)
set -euo pipefail
build=$(realpath "${1:?build directory}")
source "$(dirname "$0")/ptybench_tool.sh" "${2:-}"
out=${build}/ptybench
mkdir -p "$out"
printf 'an open file\n' >"$out/idle.txt"
run() {
  local name=$1
  shift
  python3 "$tool" run --name "$name" --scenarios idle --runs 3 --quit '<m-x>' --ready 'Alt-X' \
    --json "$out/$name.json" -- "$@"
}
run dravlex-idle "$build/dravlex"
run dravlex-idle-editor "$build/dravlex" "$out/idle.txt"
peers=()
for p in nano vim.basic mcedit; do command -v "$p" >/dev/null && peers+=("$p"); done
files=("$out/dravlex-idle.json" "$out/dravlex-idle-editor.json")
if [ ${#peers[@]} -gt 0 ]; then
  python3 "$tool" peers --only "$(IFS=,; echo "${peers[*]}")" --scenarios idle --runs 3 \
    --json "$out/peers-idle.json"
  files=("$out/peers-idle.json" "${files[@]}")
fi
python3 "$tool" table "${files[@]}"
