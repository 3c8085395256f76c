#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
# The program reads its keyword book from db/ in the parent of its working folder, and writes
# its reports into the working folder: run it from inside the build folder.
build_dir=${PONDIX_BUILD_DIR:-build}
cd "$build_dir"
exec ./app/pondix "$@"
