#!/usr/bin/env bash
# Clicks in the window under a virtual X server: a quick click, whose release is already
# queued when its press is taken, still reaches the program as a press and a release at
# the clicked cell.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/xvfb_lib.sh"

(cd "$KOVAL_DIST_DIR" && KOVAL_FRONTEND=sdl "$KOVAL_BIN_DIR/mouse_clicks" "$KOVAL_E2E_WORK/clicks.txt") &
prog=$!
wait_window
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$wid")"
# click COL ROW: the middle of a cell of the 720x400 text screen, stretched to the window.
click() {
  xdotool mousemove --window "$wid" $((((${1} - 1) * 9 + 4) * WIDTH / 720)) \
    $((((${2} - 1) * 16 + 8) * HEIGHT / 400)) click 1
  sleep 0.2
}
click 20 10
click 41 13
xdotool key Escape
wait_exit $prog
check "exit status" "$?" 0
check "presses and releases" "$(cat "$KOVAL_E2E_WORK/clicks.txt")" "press 20 10 1
release 20 10 0
press 41 13 1
release 41 13 0"

# The same quick clicks for a program that looks at the buttons every 5 ms, as a plot's
# cross-hair does: the button is seen down once for each click.
(cd "$KOVAL_DIST_DIR" && KOVAL_FRONTEND=sdl "$KOVAL_BIN_DIR/mouse_clicks" "$KOVAL_E2E_WORK/polled.txt" poll) &
prog=$!
wait_window
sleep 0.5
click 20 10
click 41 13
xdotool key Escape
wait_exit $prog
check "polled: exit status" "$?" 0
check "polled: each click seen" "$(cat "$KOVAL_E2E_WORK/polled.txt")" "down 20 10
up 20 10
down 41 13
up 41 13"
finish
