#!/usr/bin/env bash
# Sets up the machine and builds everything into build/ (or $PONDIX_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
build_dir=${PONDIX_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
