#!/usr/bin/env bash
# What a program waiting for the user costs: the share of one core that idle_probe
# takes over a real interval, waiting in a number field and in a plot's free
# cross-hair, under the terminal front end (in tmux) and in a window (under Xvfb).
# Usage: bench/idle_cost.sh [BUILD_DIR] [SECONDS]. Prints one line per case.
set -u
build=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
probe="$build/bin/idle_probe"
dist="$build/dist"
[ -x "$probe" ] || { echo "no $probe: build first"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
hz=$(getconf CLK_TCK)

# cpu_share PID: per cent of a core used by PID over the interval, after a settling
# second.
cpu_share() {
  sleep 1
  local t0 t1
  t0=$(awk '{print $14 + $15}' "/proc/$1/stat")
  sleep "$seconds"
  t1=$(awk '{print $14 + $15}' "/proc/$1/stat")
  awk -v d=$((t1 - t0)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * d / hz / s }'
}

if command -v tmux > /dev/null; then
  T() { tmux -L "idle-$$" -f /dev/null "$@"; }
  T new-session -d -s idle -x 80 -y 25 "sleep 600"
  for mode in field crosshair; do
    T new-window -t idle -n "$mode" "cd $dist && echo \$\$ > $work/$mode.pid && exec env -u DISPLAY \
TERM=tmux-256color KOVAL_FRONTEND=terminal KOVAL_TERMINAL_GRAPHICS=braille KOVAL_DIST_DIR=$dist $probe $mode"
    sleep 1
    echo "terminal $mode: $(cpu_share "$(cat "$work/$mode.pid")") % of a core"
    T send-keys -t "idle:$mode" Escape
  done
  T kill-server
fi

if command -v Xvfb > /dev/null; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" > /dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  for mode in field crosshair; do
    (cd "$dist" && DISPLAY=:$(cat "$work/display") KOVAL_FRONTEND=sdl KOVAL_DIST_DIR=$dist \
      exec "$probe" "$mode" > /dev/null 2>&1) &
    pid=$!
    echo "window $mode: $(cpu_share "$pid") % of a core"
    kill "$pid"
    wait "$pid" 2> /dev/null
  done
  kill "$xvfb"
fi
