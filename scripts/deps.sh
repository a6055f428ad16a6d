#!/usr/bin/env bash
# Installs the Debian packages one use of the tree needs, or says how to.
#   scripts/deps.sh run     building and running the programs
#   scripts/deps.sh test    ... and the whole test suite (also the default)
#   scripts/deps.sh bench   ... and the benchmarks with the peer editors they compare against
#   scripts/deps.sh fuzz    ... and clang with its libFuzzer and sanitizer runtimes
set -euo pipefail
profile=${1:-test}
run=(cmake g++ make pkg-config libncurses-dev libutf8proc-dev)
test=("${run[@]}" libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev tmux python3 locales
      groff-base man-db dpkg-dev clang-format xterm xvfb xdotool x11-apps x11-xkb-utils xfonts-base)
bench=("${test[@]}" nano vim mc valgrind)
fuzz=("${test[@]}" clang libclang-rt-14-dev)
case "$profile" in
  run) packages=("${run[@]}") ;;
  test) packages=("${test[@]}") ;;
  bench) packages=("${bench[@]}") ;;
  fuzz) packages=("${fuzz[@]}") ;;
  *) echo "usage: scripts/deps.sh [run|test|bench|fuzz]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
else
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
