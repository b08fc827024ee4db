#!/usr/bin/env bash
# The frequency plots in a real terminal: the screen runs in tmux under the terminal
# front end with braille plots; the pane shows the plot's title and key line as text
# and the curve as braille dots, F9 brings the next plot, and Esc leads back out.
source "$KOVAL_SOURCE_DIR/tests/e2e/lib.sh"
source "$KOVAL_SOURCE_DIR/tests/e2e/tmux_lib.sh"

printf '9 2 VGA 640 x 480' > "$KOVAL_E2E_WORK/BGI.SEL"
echo "$KOVAL_DIST_DIR" > "$KOVAL_E2E_WORK/MAINDIR.SEL"
run_in_pane freq "cd $KOVAL_E2E_WORK && KOVAL_DIST_DIR=$KOVAL_DIST_DIR KOVAL_FRONTEND=terminal \
KOVAL_TERMINAL_GRAPHICS=braille KOVAL_COUNTRY=44 KOVAL_MOUSE=off KOVAL_TEST_ENTRY=4 \
KOVAL_TEST_SYSTEM=\"s K=20 p=-1 p=-2 p=-5\" $KOVAL_BIN_DIR/screen_driver; echo status \$?"

# braille DOTS: the braille cells of the pane's rows 2 to 24 (the plot, not its title
# and key line).
braille() { T capture-pane -p -t smoke:freq | sed -n '2,24p' | grep -oP '[\x{2801}-\x{28FF}]' | wc -l; }

if wait_for freq "Frequency response of the current system"; then
  T send-keys -t smoke:freq Down Down Down Down Down Enter
  wait_for freq "Choose a plot:"
  T send-keys -t smoke:freq Enter
  if wait_for freq "Bode plot: amplitude"; then
    sleep 0.2  # the frame after the title
    check "key line as text" "$(cells_of freq 25 1 21)" "A-Asym R-Draw C-Clear"
    n=$(braille); [ "$n" -ge 40 ] && pass || fail "only $n braille cells on the amplitude plot"
    T send-keys -t smoke:freq F9
    wait_for freq "Bode plot: phase" && pass || fail "F9 did not bring the phase plot"
    T send-keys -t smoke:freq Escape Escape Escape
    wait_for freq "status 0" && pass || fail "the screen did not end"
  else
    fail "no amplitude plot"
  fi
else
  fail "the screen did not start"
fi
finish
