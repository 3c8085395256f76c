#!/bin/sh
# Regenerates the simulator result files under tests/data from the decks there, with the OPM
# Flow simulator. The results are committed, so neither CI nor a fresh build needs the simulator.
#
#   tools/make_fixtures.sh [build folder, default build]
#
# Each tests/data/<case>/<CASE>.DATA of CASES is run in its own folder; for the decks listed in NUMBERED a
# copy without UNIFOUT is run in tests/data/<case>-numbered/ for numbered summary and restart
# files; for the decks listed in PERM800 a copy with PERMX 800 is run in tests/data/<case>-perm800/
# under the deck name <CASE>-PERM800. Only the result files are kept (not the simulator's print
# and debug files). The run of sln6x5x2 is then completed by the project's make_sln_fixture (built
# into the build folder): the analysis arrays the simulator does not write are added to its
# restart file and streamline files are written on its report dates.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
data="$root/tests/data"
build=${1:-$root/build}
CASES="cp3x2x2 box4x3x1 hm5x5x3 hist5x5 sln6x5x2"
NUMBERED="cp3x2x2"
PERM800="hist5x5"

if ! command -v flow >/dev/null 2>&1; then
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
    $sudo apt-get install -y libopm-simulators-bin
fi

run_case() {
    folder=$1
    deck=$(ls "$folder"/*.DATA)
    base=$(basename "$deck" .DATA)
    # Old results first, so a file the simulator no longer writes does not linger.
    find "$folder" -maxdepth 1 -type f ! -name '*.DATA' -delete
    (cd "$folder" && flow "$base.DATA" --output-dir=. >/dev/null)
    rm -f "$folder/$base.PRT" "$folder/$base.DBG" "$folder/$base.INFOSTEP" "$folder/$base.INFOITER" \
          "$folder/$base.OPM_PARSER_ERRORS"
    echo "$folder: $(ls "$folder" | grep -v '\.DATA$' | tr '\n' ' ')"
}

for name in $NUMBERED; do
    mkdir -p "$data/$name-numbered"
    for deck in "$data/$name"/*.DATA; do
        grep -v '^UNIFOUT' "$deck" > "$data/$name-numbered/$(basename "$deck")"
    done
done

for name in $PERM800; do
    mkdir -p "$data/$name-perm800"
    for deck in "$data/$name"/*.DATA; do
        awk 'previous == "PERMX" { $0 = "  25*800 /" } { print; previous = $0 }' "$deck" \
            > "$data/$name-perm800/$(basename "$deck" .DATA)-PERM800.DATA"
    done
done

for name in $CASES; do
    run_case "$data/$name"
done
for name in $PERM800; do
    run_case "$data/$name-perm800"
done
for name in $NUMBERED; do
    run_case "$data/$name-numbered"
done

cmake --build "$build" --target make_sln_fixture >/dev/null
"$build/tests/results/make_sln_fixture" "$data/sln6x5x2"
