#!/bin/sh
# Starts the program in a real X server and saves a screenshot of its window.
# Usage: scripts/screenshot.sh [output.png] [width x height]
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}
OUT=${1:-$BUILD/screenshots/start.png}
SIZE=${2:-1920x1080}
mkdir -p "$(dirname "$OUT")"
export XDG_DATA_HOME=${XDG_DATA_HOME:-$BUILD/screenshots/data}
export XDG_RUNTIME_DIR=$(mktemp -d)
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 ${SIZE}x24" sh -c "
  # A window manager, so the program's maximised window really fills the screen.
  openbox >/dev/null 2>&1 &
  sleep 0.5
  \"$BUILD/CorvelGRE\" & pid=\$!
  for i in \$(seq 1 50); do xdotool search --name 'CorvelGRE' >/dev/null 2>&1 && break; sleep 0.2; done
  sleep 1
  import -window root \"$OUT\"
  kill \$pid"
echo "$OUT"
