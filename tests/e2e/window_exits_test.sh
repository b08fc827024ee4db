#!/usr/bin/env bash
# How koval in a window ends: a signal during the title screen's wait, the window's
# close button (the window manager's close message) from the help pager, an option
# box, the factor editor and the quick editor over a plot, and a lost connection to the
# X server. Each ends the program at once, by its normal exit where the user asked.
. "$(dirname "$0")/lib.sh"
use_koval
. "$(dirname "$0")/xvfb_lib.sh"
printf '9 2 VGA 640 x 480' > "$KOVAL_E2E_WORK/BGI.SEL"
export KOVAL_COUNTRY=44 KOVAL_MOUSE=off

start_koval() {
  (cd "$KOVAL_E2E_WORK" && exec env KOVAL_FRONTEND=sdl KOVAL_DATE=1996-03-07 "$KOVAL" \
    > "$KOVAL_E2E_WORK/out.txt" 2> "$KOVAL_E2E_WORK/err.txt") &
  koval_pid=$!
  wait_window
}
# ended_within PID TENTHS: sets ended to the exit status, or to "running" when it still
# ran after that long (it is then ended).
ended_within() {
  local i
  for i in $(seq "$2"); do
    kill -0 "$1" 2> /dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2> /dev/null; then
    kill -9 "$1"
    wait "$1" 2> /dev/null
    ended=running
    return
  fi
  wait "$1"
  ended=$?
}
close_button() { "$KOVAL_BIN_DIR/window_close_request" "$wid"; }
menu() { sleep 5.5; }  # the title screen's five seconds

# --- signals during the title screen's wait ------------------------------------------
for sig in TERM HUP INT; do
  start_koval
  sleep 1
  kill -s "$sig" "$koval_pid"
  # Ended by the signal before the title's five seconds are over.
  ended_within "$koval_pid" 30
  check "SIG$sig during the title" "$ended" "$((128 + $(kill -l "$sig")))"
done

# --- the close button ----------------------------------------------------------------
# closed_from WHERE: one close ends koval with its normal exit (status 0, nothing on
# standard error).
closed_from() {
  sleep 0.5
  close_button
  ended_within "$koval_pid" 30
  check "closed from $1" "$ended" 0
  check "closed from $1: no message" "$(cat "$KOVAL_E2E_WORK/err.txt")" ""
}

start_koval
menu
xdotool key F1
closed_from "the help pager"

start_koval
menu
xdotool key o
closed_from "an option box"

start_koval
menu
xdotool key Return F
closed_from "the factor editor"

# A system in the factor form (as factor_plot_edit_test types it), its time plot, and
# the quick editor's grid of roots over the plot.
start_koval
menu
xdotool key Return F
xdotool type --delay 40 pt2
xdotool key --delay 40 Return 3 Return 2 Return s 3 Return d
xdotool type --delay 40 0.5
xdotool key --delay 40 Return 1 Return 1 Return 2 Return Return Escape
xdotool key --delay 60 Down Return Down Down Down Down Return 8 Return
sleep 1
xdotool key F6
sleep 0.3
xdotool key P
closed_from "the quick editor"

# --- the connection to the X server lost ---------------------------------------------
start_koval
menu
xdotool windowkill "$wid"
ended_within "$koval_pid" 50
check "connection lost: koval ends" "$ended" 0
finish
