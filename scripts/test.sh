#!/bin/sh
# Installs what is missing, builds with g++ and with clang++, and runs every test once.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}
"$ROOT/scripts/setup.sh"
"$ROOT/scripts/build.sh" -DCMAKE_CXX_FLAGS=-Werror
# Everything must also compile with clang++ and CMake's default generator, without a
# warning; its tests would only repeat the g++ ones.
cmake -S "$ROOT" -B "$BUILD-clang" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS=-Werror
cmake --build "$BUILD-clang" --parallel "$(nproc)"
cd "$BUILD"
ctest --output-on-failure --parallel "$(nproc)" --timeout 900
# Every C++ file follows .clang-format (scripts/check-format.sh --fix formats them).
"$ROOT/scripts/check-format.sh"
