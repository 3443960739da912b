#!/usr/bin/env bash
# Builds the product and runs the host program on the example script.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
demo=$(mktemp -d)
trap 'rm -rf "$demo"' EXIT
STV_REGISTRY_DIR="$demo/registry" build/bin/cadhost scripts/demo.scr
