#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
exec "${PONDIX_BUILD_DIR:-build}/app/pondix" "$@"
