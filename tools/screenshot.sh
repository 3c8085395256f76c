#!/usr/bin/env bash
# Starts the program in a real X window under Xvfb and takes a screenshot of the screen into
# the build folder (pondix-screenshot.png). Usage: tools/screenshot.sh [build folder]
# Installs Xvfb and the X window lister when they are missing; it is not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$(realpath "${1:-${PONDIX_BUILD_DIR:-build}}")
program="$build_dir/app/pondix"
[ -x "$program" ] || { echo "screenshot: $program is not built" >&2; exit 1; }

if ! command -v Xvfb >/dev/null || ! command -v xwininfo >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends xvfb x11-utils >/dev/null
fi

work=$(mktemp -d)
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1920x1080x24 -fbdir "$work" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1

# Settings of this run stay in the scratch folder, not the user's.
DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" "$program" >"$work/pondix.log" 2>&1 &
program_pid=$!
sleep "${PONDIX_SCREENSHOT_WAIT:-4}"
if ! kill -0 "$program_pid" 2>/dev/null; then
  echo "screenshot: the program ended early:" >&2
  cat "$work/pondix.log" >&2
  exit 1
fi

# The window titles (there is no window manager to draw them), kept beside the picture.
DISPLAY="$display" xwininfo -root -children | grep -E '^\s+0x[0-9a-f]+ "' >"$build_dir/pondix-screenshot.txt" || true
echo "Windows on the screen:"
cat "$build_dir/pondix-screenshot.txt"
python3 tools/xwd2png.py "$work/Xvfb_screen0" "$build_dir/pondix-screenshot.png"
echo "screenshot: $build_dir/pondix-screenshot.png"
