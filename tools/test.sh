#!/usr/bin/env bash
# Sets up, builds and runs every test (headless: the offscreen Qt platform).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${PONDIX_BUILD_DIR:-build}" -j "$(nproc)" --output-on-failure
