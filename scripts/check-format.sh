#!/bin/sh
# Lists the C++ files that differ from .clang-format and fails if there are any.
# With --fix, formats them in place instead (the `format` build target).
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
command -v "$CLANG_FORMAT" >/dev/null || { echo "$CLANG_FORMAT is missing (scripts/setup.sh installs it)" >&2; exit 2; }
cd "$ROOT"
# Every C++ source of the tree, whatever its folder; build folders (any folder holding a
# CMakeCache.txt) and git's own left out.
files() {
  find . \( -name .git -o -type d -exec test -e '{}/CMakeCache.txt' \; \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort
}
if [ "$1" = --fix ]; then
  files | xargs -P "$(nproc)" -n 16 "$CLANG_FORMAT" -i
  exit 0
fi
differing=$(files | xargs -P "$(nproc)" -n 1 sh -c \
  '"$0" --dry-run -Werror "$1" >/dev/null 2>&1 || echo "$1"' "$CLANG_FORMAT" | sort)
[ -z "$differing" ] && exit 0
echo "$differing"
echo "$(echo "$differing" | wc -l) files differ from .clang-format (scripts/check-format.sh --fix formats them)" >&2
exit 1
