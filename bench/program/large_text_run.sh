#!/usr/bin/env bash
# Large texts in a pseudo-terminal: dravlex beside vim and nano on 10 MB and 100 MB files of
# 80-column lines (see large_text_bench.py for what is timed).
# Usage: bench/program/large_text_run.sh BUILD_DIR [PTYBENCH] (see ptybench_tool.sh)
#   LARGE_TEXT_SIZES (default "10,100", in MB), LARGE_TEXT_RUNS (default 3: medians of 3)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:?build directory}")
source "$here/ptybench_tool.sh" "${2:-}"
python3 "$here/large_text_bench.py" "$tool" "$build/dravlex" --sizes "${LARGE_TEXT_SIZES:-10,100}" \
  --runs "${LARGE_TEXT_RUNS:-3}"
