#!/usr/bin/env bash
# Set up, build and start dravlex (arguments are passed on). Needs only what building and
# running need: the tests and benchmarks are left out of this build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVLEX_TESTS=OFF -DDRAVLEX_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target dravlex help_text
exec build/dravlex "$@"
