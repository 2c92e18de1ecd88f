#!/bin/sh
# Shows one question of every type code at 1000 x 600 and at 1920 x 1080 in a real X
# server, checks that nothing is cut off and saves each view (with and without its
# answer panel) as a picture.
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
env HOME="$HOME_DIR" XDG_RUNTIME_DIR="$HOME_DIR/runtime" XDG_DATA_HOME="$HOME_DIR/data" \
  XDG_CONFIG_HOME="$HOME_DIR/config" GRE_SOURCE_DIR="$ROOT" GRE_BUILD_DIR="$BUILD" GRE_VIEW_SHOTS="$OUT" \
  xvfb-run -a -s "-screen 0 1920x1080x24" "$BUILD/tests/tst_viewlayout"
echo "$OUT"
