#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTV_WERROR=ON >/dev/null
cmake --build build
cd build && ctest --output-on-failure -j "$(nproc)"
