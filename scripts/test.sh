#!/usr/bin/env bash
# Builds and runs every test: the normal build, then the sanitizer build, then each
# fuzz target for a few seconds (clang build in build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/install-deps.sh
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
ninja -C build
(cd build && ctest --output-on-failure -j "$jobs")
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOVAL_SANITIZE=ON -DKOVAL_BENCH=OFF > /dev/null
ninja -C build-asan
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" \
  ctest --output-on-failure -j "$jobs")
scripts/fuzz.sh 4
