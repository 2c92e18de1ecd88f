#!/bin/sh
# Starts the program in a real X server and saves a screenshot of its window.
# Usage: scripts/screenshot.sh [start|update|mocktest] [output.png] [width x height] [clicks]
#   start     the start page (the default)
#   update    the new-version notice, as a local update service announces 3.0.4
#   mocktest  a bank of mock tests stored at the points the screenshots show
#             (tests/mocktest/scene_bank.cpp); clicks are screen points "x,y x,y ..."
#             clicked in turn, one second apart, before the screenshot. At 1920x1080:
#             "959,440" opens the list; then "1474,y" continues test 2 (intro page, y 233),
#             3 (verbal question with a passage, 265), 4 (quantitative, 295; then "1505,58"
#             opens the calculator), 5 (verbal, 327; then "1652,58" shows the review grid)
#             or 6 (the essay, 359; then "1795,58" submits it); "1474,202" starts test 1
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}
SCENE=start
case "$1" in start|update|mocktest) SCENE=$1; shift ;; esac
OUT=${1:-$BUILD/screenshots/$SCENE.png}
SIZE=${2:-1920x1080}
CLICKS=${3:-}
# The per-user bank folder is named after the program's version.
VERSION=$(sed -n 's/^#define SOFTWARE_VERSION "\(.*\)"$/\1/p' "$BUILD/generated/include/Version.h" 2>/dev/null)
[ -n "$VERSION" ] || { echo "no build in $BUILD (scripts/build.sh makes one)" >&2; exit 1; }
mkdir -p "$(dirname "$OUT")"
export XDG_DATA_HOME=${XDG_DATA_HOME:-$BUILD/screenshots/data}
export XDG_RUNTIME_DIR=$(mktemp -d)
unset QT_QPA_PLATFORM
PROGRAM="$BUILD/CorvelGRE"
WAIT_FOR=CorvelGRE
WORK=$(mktemp -d)
SERVER=""
cleanup() {
  [ -n "$SERVER" ] && kill "$SERVER" 2>/dev/null || true
  rm -rf "$WORK" "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

if [ "$SCENE" = update ]; then
  # A local update service (answering as late as a distant one would, after the
  # window is maximised), and a copy of the program whose configuration asks it.
  printf '%s' '{"Name":"CorvelGRE","Version":"3.0.4","Description":"1. 新增两套全真模考题。\n2. 错题本支持按题型筛选。\n3. 修复计时器在暂停后偶尔多计一秒的问题。","Url":"https://shop.example.com/corvelgre/download"}' >"$WORK/body"
  mkfifo "$WORK/in"
  python3 "$ROOT/tests/support/http_server.py" --delay 2 --body-file "$WORK/body" <"$WORK/in" >"$WORK/server.log" &
  SERVER=$!
  exec 3>"$WORK/in"
  for i in $(seq 1 50); do grep -q '^PORT ' "$WORK/server.log" 2>/dev/null && break; sleep 0.1; done
  PORT=$(sed -n 's/^PORT //p' "$WORK/server.log")
  [ -n "$PORT" ] || { echo "the local update service did not start" >&2; exit 1; }
  cp "$BUILD/CorvelGRE" "$WORK/CorvelGRE"
  sed "s|^updateServiceUrl=.*|updateServiceUrl=http://127.0.0.1:$PORT|" "$BUILD/gre.ini" >"$WORK/gre.ini"
  PROGRAM="$WORK/CorvelGRE"
  WAIT_FOR=软件更新
  # A fresh per-user bank copy that says this version is installed.
  export XDG_DATA_HOME="$WORK/data"
  BANK="$XDG_DATA_HOME/CorvelGRE/Data/GRE/$VERSION/TQB_TEST.db"
  mkdir -p "$(dirname "$BANK")"
  cp "$BUILD/generated/res/data/TQB_TEST.db" "$BANK"
  chmod 600 "$BANK"
  KEY=$(sed -n 's/^questionBankPassword=//p' "$BUILD/gre.ini" | sed "s/'/''/g")
  sqlcipher "$BANK" >/dev/null <<SQL
PRAGMA key = '$KEY';
PRAGMA kdf_iter = 4000;
CREATE TABLE IF NOT EXISTS SoftwareInfo (currentVersion TEXT, passVersion TEXT);
INSERT INTO SoftwareInfo SELECT '$VERSION', '' WHERE NOT EXISTS (SELECT 1 FROM SoftwareInfo);
SQL
fi

if [ "$SCENE" = mocktest ]; then
  export XDG_DATA_HOME="$WORK/data"
  BANK="$XDG_DATA_HOME/CorvelGRE/Data/GRE/$VERSION/TQB_TEST.db"
  mkdir -p "$(dirname "$BANK")"
  QT_QPA_PLATFORM=offscreen "$BUILD/tests/mocktest_scene_bank" "$BANK"
  chmod 600 "$BANK"
fi

xvfb-run -a -s "-screen 0 ${SIZE}x24" sh -c "
  # A window manager, so the program's maximised window really fills the screen.
  openbox >/dev/null 2>&1 &
  sleep 0.5
  \"$PROGRAM\" & pid=\$!
  for i in \$(seq 1 50); do xdotool search --name '$WAIT_FOR' >/dev/null 2>&1 && break; sleep 0.2; done
  sleep 1
  for at in $CLICKS; do xdotool mousemove \$(echo \$at | tr , ' ') click 1; sleep 1; done
  [ -n \"$CLICKS\" ] && sleep 1
  import -window root \"$OUT\"
  kill \$pid"
echo "$OUT"
