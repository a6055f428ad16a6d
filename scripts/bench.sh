#!/usr/bin/env bash
# Build and run every benchmark (release build).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh bench
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDRAVLEX_TESTS=OFF >/dev/null
cmake --build build-bench -j"$(nproc)"
for b in build-bench/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b"
done
echo "== the writer's instructions per changed cell, UTF-8 screens against ASCII (callgrind)"
bench/drivers/writer_instructions.py build-bench
echo "== whole program in a pseudo-terminal"
bench/program/ptybench_run.sh build-bench
echo "== large texts (10 MB and 100 MB) in a pseudo-terminal, beside vim and nano"
bench/program/large_text_run.sh build-bench
echo "== an idle desktop in a pseudo-terminal"
bench/program/ptybench_idle.sh build-bench
