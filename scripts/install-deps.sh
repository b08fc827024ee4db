#!/usr/bin/env bash
# Installs what KOVAL needs to build, test, fuzz (clang and its fuzzer runtime) and
# package (dpkg-dev) on Debian 12 (run as root or with sudo).
set -euo pipefail
pkgs=(g++ cmake ninja-build pkg-config libncurses-dev libpng-dev libgtest-dev libgmock-dev
      libbenchmark-dev libsdl2-dev tmux xvfb xauth xdotool imagemagick
      clang libclang-rt-14-dev dpkg-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
