#!/usr/bin/env bash
# Configures and builds everything into build/ (programs and data in build/dist).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" > /dev/null
ninja -C build
