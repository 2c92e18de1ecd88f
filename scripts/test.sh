#!/bin/sh
# Installs what is missing, checks the format, builds with g++, with clang++ and with the
# sanitizers, and runs every test once in the g++ build and once in the sanitized one.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}
"$ROOT/scripts/setup.sh"
# Every C++ file follows .clang-format (scripts/check-format.sh --fix formats them): a
# formatting slip fails here, before any build.
"$ROOT/scripts/check-format.sh"
"$ROOT/scripts/build.sh" -DGRE_WERROR=ON
# Everything must also compile with clang++ and CMake's default generator, without a
# warning; its tests would only repeat the g++ ones.
cmake -S "$ROOT" -B "$BUILD-clang" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DGRE_WERROR=ON
cmake --build "$BUILD-clang" --parallel "$(nproc)"
# AddressSanitizer and UndefinedBehaviorSanitizer: a build of its own, its tests run once.
cmake -S "$ROOT" -B "$BUILD-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRE_SANITIZE=ON -DGRE_WERROR=ON
cmake --build "$BUILD-asan" --parallel
cd "$BUILD"
ctest --output-on-failure --parallel "$(nproc)" --timeout 900
cd "$BUILD-asan"
# The two random kill harnesses judge the program's timing, which the sanitizers slow
# several times; they run in build/ (and in scripts/kill-campaign.sh). tst_mocktestkill
# kills and resumes the real program here too.
ctest --output-on-failure --parallel "$(nproc)" --timeout 900 -E '^(tst_killedatrandom|tst_quizkill)$'
