# Sourced by the pseudo-terminal benchmarks: sets `tool` to the harness ptybench.py.
# Where it is, first found: the script's argument ($1 here), $PTYBENCH, then
# ../shared/tools/ptybench.py beside the repository. When it is not there the benchmark says
# so and is skipped (status 0), so scripts/bench.sh still runs the others.
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
tool=${1:-${PTYBENCH:-$repo/../shared/tools/ptybench.py}}
if [ ! -f "$tool" ]; then
  echo "ptybench.py not found at $tool; pass its path as the second argument or set" \
    "PTYBENCH (default: ../shared/tools/ptybench.py beside the repository): skipped" >&2
  exit 0
fi
