#!/bin/sh
# Builds and runs every benchmark in bench/ (bench_*): under Xvfb when it is installed,
# as a desktop draws, at BENCH_SCREEN (default 1280x800), else offscreen. Arguments go
# to each benchmark, e.g. `scripts/bench.sh --repeat 3`.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}
SCREEN=${BENCH_SCREEN:-1280x800}
"$ROOT/scripts/build.sh"
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
for b in "$BUILD"/bench/bench_*; do
  [ -x "$b" ] && [ -f "$b" ] || continue
  echo "== $(basename "$b")"
  if command -v xvfb-run >/dev/null 2>&1; then
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${SCREEN}x24" "$b" "$@"
  else
    QT_QPA_PLATFORM=offscreen "$b" "$@"
  fi
done
