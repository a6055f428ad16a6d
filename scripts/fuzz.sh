#!/usr/bin/env bash
# Fuzzes each target with libFuzzer under ASan and UBSan for a given time:
#   scripts/fuzz.sh [SECONDS-PER-TARGET] [TARGET...]     (default 60 s, every target)
# FUZZ_RUNS=N stops a target after N executions if that comes first.
# Targets run side by side, one per core. The working corpus grows in build-fuzz/corpus/;
# an input that fails lands in fuzz/regressions/<target>/, where every later build's ctest
# replays it: commit it with the fix. At the end each target reports its executions, its
# peak memory and its slowest input.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
scripts/deps.sh fuzz
command -v clang++ >/dev/null || { echo "fuzz.sh needs clang (apt-get install clang libclang-rt-14-dev)" >&2; exit 1; }
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVLEX_FUZZ=ON \
  -DDRAVLEX_SANITIZE=ON -DDRAVLEX_TESTS=OFF -DDRAVLEX_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in build-fuzz/fuzz/fuzz_*; do targets+=("$(basename "$t" | sed 's/^fuzz_//')"); done
fi
# A small quarantine keeps the sanitizer's own memory from counting against the limit.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=16:malloc_context_size=8
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_one() {
  local t=$1 corpus=build-fuzz/corpus/$1 log=build-fuzz/fuzz-$1.log
  mkdir -p "$corpus" "fuzz/regressions/$t"
  build-fuzz/fuzz/fuzz_"$t" "$corpus" "fuzz/corpus/$t" -max_total_time="$seconds" \
    -rss_limit_mb=256 -malloc_limit_mb=256 -timeout=10 -max_len="${FUZZ_MAX_LEN:-8192}" -runs="${FUZZ_RUNS:--1}" -print_final_stats=1 \
    -artifact_prefix="fuzz/regressions/$t/" >"$log" 2>&1 || echo "$t: FINDING, see $log" >&2
}
running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$(nproc)" ]; then wait -n; running=$((running - 1)); fi
done
wait
printf '%-16s %14s %10s %14s\n' target executions "peak MB" "slowest ms"
for t in "${targets[@]}"; do
  log=build-fuzz/fuzz-$t.log
  execs=$(awk '/stat::number_of_executed_units:/ {print $2}' "$log")
  rss=$(awk '/stat::peak_rss_mb:/ {print $2}' "$log")
  # Each input of the grown corpus once more, timed one by one.
  slowest=$(find "build-fuzz/corpus/$t" "fuzz/corpus/$t" -type f -print0 |
    xargs -0 -n 500 build-fuzz/fuzz/fuzz_"$t" 2>&1 |
    grep -o 'Executed .* in [0-9]* ms' | awk '{print $(NF-1)}' | sort -n | tail -1)
  printf '%-16s %14s %10s %14s\n' "$t" "${execs:-?}" "${rss:-?}" "${slowest:-?}"
done
