#!/usr/bin/env bash
# Whole-program figures in a pseudo-terminal: bytes per typed key and per page, start-up,
# CPU and wakeups over an idle minute, for dravlex and beside it the peer editors that are
# installed. Usage: bench/program/ptybench_run.sh BUILD_DIR [PTYBENCH]
set -euo pipefail
build=$(realpath "${1:?build directory}")
tool=${2:-$(dirname "$0")/../../../shared/tools/ptybench.py}
out=${build}/ptybench
mkdir -p "$out"
if [ ! -f "$tool" ]; then
  echo "ptybench.py not found at $tool: pass its path as the second argument" >&2
  exit 0
fi
python3 "$tool" run --name dravlex --lines 2300 --idle-s 60 --quit '<m-x>' \
  --quit-dirty '<m-x><sleep:300>n' --ready 'Alt-X' --json "$out/dravlex.json" \
  -- "$build/dravlex" {file}
peers=()
for p in nano vim.basic mcedit; do command -v "$p" >/dev/null && peers+=("$p"); done
if [ ${#peers[@]} -gt 0 ]; then
  python3 "$tool" peers --only "$(IFS=,; echo "${peers[*]}")" --runs 1 --json "$out/peers.json"
  python3 "$tool" table "$out/peers.json" "$out/dravlex.json"
else
  python3 "$tool" table "$out/dravlex.json"
fi
