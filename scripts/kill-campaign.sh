#!/bin/sh
# Runs the two kill harnesses (tst_killedatrandom, tst_quizkill) for longer than CI does,
# or replays the seed a failed run printed: the same seed and rounds make the same
# random choices, the same students and the same kill delays.
#   scripts/kill-campaign.sh [--seed N] [--rounds N] [--times N]
# --rounds: rounds of each harness (CI runs 2 and 1);
# --times: runs one after the other, each with a fresh seed unless --seed is given.
# Uses the build of scripts/build.sh (build/, or $BUILD_DIR).
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}
rounds=20
times=1
seed=""
while [ $# -gt 0 ]; do
  case "$1" in
    --seed) seed=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --times) times=$2; shift 2 ;;
    *) echo "usage: $0 [--seed N] [--rounds N] [--times N]" >&2; exit 2 ;;
  esac
done
[ -x "$BUILD/tests/tst_killedatrandom" ] || { echo "no build in $BUILD (scripts/build.sh makes one)" >&2; exit 2; }
cd "$BUILD"
log=$BUILD/Testing/kill-campaign.log
mkdir -p "$BUILD/Testing"
i=0
while [ "$i" -lt "$times" ]; do
  i=$((i + 1))
  echo "== run $i of $times: $rounds rounds${seed:+, seed $seed}"
  # ctest gives the harnesses their private folders; these two variables pass through.
  if env GRE_KILL_ROUNDS="$rounds" ${seed:+GRE_KILL_SEED=$seed} \
    ctest -R '^(tst_killedatrandom|tst_quizkill)$' -V >"$log" 2>&1; then
    grep -E 'seed [0-9]+, |kills in|tests passed' "$log"
  else
    grep -vE '^[0-9]+: [AEMPRX] [0-9]' "$log" | tail -60
    echo "failed; the whole log is in $log" >&2
    exit 1
  fi
done
