#!/bin/sh
# In a real X server: shows one question of every type code at 1000 x 600 and at 1920 x 1080
# and checks that nothing is cut off (tst_viewlayout), walks every page of the program at
# the five screen sizes (tst_walk, as ctest runs it offscreen), and starts the program
# maximised on a 1024 x 768 screen of 100 dpi to check that its window fits the screen.
# Usage: scripts/view-screenshots.sh [output folder]
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}
OUT=${1:-$BUILD/screenshots/views}
mkdir -p "$OUT"
HOME_DIR=$(mktemp -d)
trap 'rm -rf "$HOME_DIR"' EXIT
mkdir -p "$HOME_DIR/runtime"
chmod 700 "$HOME_DIR/runtime"
unset QT_QPA_PLATFORM
run() {
  env HOME="$HOME_DIR" XDG_RUNTIME_DIR="$HOME_DIR/runtime" XDG_DATA_HOME="$HOME_DIR/data" \
    XDG_CONFIG_HOME="$HOME_DIR/config" GRE_SOURCE_DIR="$ROOT" GRE_BUILD_DIR="$BUILD" GRE_VIEW_SHOTS="$OUT" "$@"
}
run xvfb-run -a -s "-screen 0 1920x1080x24" "$BUILD/tests/tst_viewlayout"
# The walk's pictures go to screenshots/walk/ in the build folder.
run xvfb-run -a -s "-screen 0 1920x1080x24" "$BUILD/tests/tst_walk"

# The window, maximised by a window manager on a small screen of 100 dpi, is no wider than it.
WIDTH=$(run xvfb-run -a -s "-screen 0 1024x768x24 -dpi 100" sh -c '
  openbox >/dev/null 2>&1 &
  sleep 0.5
  "$0" & pid=$!
  for i in $(seq 1 50); do xdotool search --name CorvelGRE >/dev/null 2>&1 && break; sleep 0.2; done
  sleep 1
  for w in $(xdotool search --name CorvelGRE); do xwininfo -id "$w" | sed -n "s/^  Width: //p"; done | sort -n | tail -1
  kill $pid' "$BUILD/CorvelGRE")
echo "window on a 1024 x 768 screen: $WIDTH px wide"
[ -n "$WIDTH" ] && [ "$WIDTH" -le 1024 ] || { echo "the window does not fit a 1024 x 768 screen" >&2; exit 1; }
echo "$OUT"
