#!/usr/bin/env bash
# Builds the Debian package for a system-wide install under /usr into build-package/.
# Install it with: sudo apt-get install ./build-package/dravlex_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DDRAVLEX_TESTS=OFF -DDRAVLEX_BENCH=OFF >/dev/null
cmake --build build-package -j"$(nproc)"
(cd build-package && cpack -G DEB)
ls build-package/dravlex_*.deb
