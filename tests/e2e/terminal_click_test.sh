#!/usr/bin/env bash
# Clicks in a real terminal: a press and its release that reach the terminal library
# together (a quick click) still come to the program as a press and a release, as do
# a slow press and release. With the mouse turned off the terminal keeps its mouse.
source "$KOVAL_SOURCE_DIR/tests/e2e/lib.sh"
source "$KOVAL_SOURCE_DIR/tests/e2e/tmux_lib.sh"

# X10 mouse sequences (tmux-256color): ESC [ M, 32 + button, 33 + column, 33 + row.

# The mouse reporting the program asks of the terminal, by the mouse setting.
for setting in on:1 off:0; do
  run_in_pane "mouse-${setting%:*}" "KOVAL_FRONTEND=terminal KOVAL_MOUSE=${setting%:*} $KOVAL_BIN_DIR/mouse_clicks /dev/null"
  if wait_for "mouse-${setting%:*}" "Mouse clicks"; then
    check "mouse reports with KOVAL_MOUSE=${setting%:*}" "$(T display-message -p -t "smoke:mouse-${setting%:*}" '#{mouse_any_flag}')" "${setting#*:}"
  fi
  T send-keys -t "smoke:mouse-${setting%:*}" Escape
done

run_in_pane clicks "KOVAL_FRONTEND=terminal $KOVAL_BIN_DIR/mouse_clicks $KOVAL_E2E_WORK/clicks.txt; echo status \$?"
if ! wait_for clicks "Mouse clicks"; then finish; exit; fi
T send-keys -t smoke:clicks -l "$(mouse_seq 0 20 10)$(mouse_seq 3 20 10)"
sleep 0.3
T send-keys -t smoke:clicks -l "$(mouse_seq 2 5 5)$(mouse_seq 3 5 5)"  # right: not asked for
sleep 0.3
T send-keys -t smoke:clicks -l "$(mouse_seq 0 41 13)"
sleep 0.3
T send-keys -t smoke:clicks -l "$(mouse_seq 3 41 13)"
sleep 0.3
T send-keys -t smoke:clicks Escape
if wait_for clicks "status 0"; then
  check "presses and releases" "$(cat "$KOVAL_E2E_WORK/clicks.txt")" \
    "press 20 10 1
release 20 10 0
press 41 13 1
release 41 13 0"
fi
finish
