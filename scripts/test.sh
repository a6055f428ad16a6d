#!/usr/bin/env bash
# Set up, build and run the whole test suite: once in a normal build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer. Both builds are strict (warnings are errors),
# as CI runs this script.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVLEX_TESTS=ON -DDRAVLEX_BENCH=ON -DDRAVLEX_STRICT=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --no-tests=error --output-on-failure -j"$jobs" --timeout 300
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DDRAVLEX_SANITIZE=ON -DDRAVLEX_TESTS=ON -DDRAVLEX_BENCH=OFF -DDRAVLEX_STRICT=ON >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --no-tests=error --output-on-failure -j"$jobs" --timeout 600
