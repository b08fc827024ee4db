#!/usr/bin/env bash
# The terminal front end in a real terminal: tmux runs the echo program, keys and
# mouse sequences are typed into its pane and the pane is read back (characters,
# colours, the keystrokes the program received, the terminal's modes afterwards).
source "$KOVAL_SOURCE_DIR/tests/e2e/lib.sh"
source "$KOVAL_SOURCE_DIR/tests/e2e/tmux_lib.sh"

prog="$KOVAL_BIN_DIR/terminal_echo"

# --- the screen, the keys and the mouse --------------------------------------------
run_in_pane echo "KOVAL_FRONTEND=terminal $prog; echo status \$?"
if ! wait_for echo "Terminal echo"; then finish; exit; fi
check "alternate screen, mouse and keypad on" "$(modes echo)" "111"
check "box top" "$(cells_of echo 2 5 4)" "╔═══"
check "box bottom" "$(cells_of echo 8 40 1)" "╝"
check "code page symbols" "$(cells_of echo 4 7 10)" "☺⌂ßπ░▒▓█─│"
sgr=$(pane_row_sgr echo 5)
case "$sgr" in
  *$'\e[93m\e[41mAlt+X ends'* | *$'\e[93;41mAlt+X ends'*) pass ;;
  *) fail "yellow on red: $(printf '%q' "$sgr")" ;;
esac
case "$(pane_row_sgr echo 6)" in
  *$'\e[30m\e[107mbright bg'* | *$'\e[30;107mbright bg'*) pass ;;
  *) fail "black on bright white: $(pane_row_sgr echo 6 | cat -v)" ;;
esac
case "$(pane_row_sgr echo 3)" in
  *$'\e[90m\e[40m '* | *$'\e[90;40m '*) pass ;;
  *) fail "dark grey shadow: $(pane_row_sgr echo 3 | cat -v)" ;;
esac

# Each keystroke lands on rows 12..21 as "key N ascii A scan S".
expect_keys() {
  local first=$1
  shift
  local n=$first want
  for want in "$@"; do
    check "key $n" "$(cells_of echo $((12 + (n - 1) % 10)) 1 30 | sed 's/ *$//')" "key $n $want"
    n=$((n + 1))
  done
}
T send-keys -t smoke:echo F1 F10 S-F9 Up Down Left Right DC Home End
wait_for echo "key 10 " &&
  expect_keys 1 "ascii 0 scan 59" "ascii 0 scan 68" "ascii 0 scan 92" "ascii 0 scan 72" \
    "ascii 0 scan 80" "ascii 0 scan 75" "ascii 0 scan 77" "ascii 0 scan 83" "ascii 0 scan 71" \
    "ascii 0 scan 79"
T send-keys -t smoke:echo Escape
sleep 0.2  # longer than the escape delay: a lone Esc
T send-keys -t smoke:echo -l 'äπ'
T send-keys -t smoke:echo C-c BSpace Tab Enter PPage
wait_for echo "key 18 " &&
  expect_keys 11 "ascii 27 scan 1" "ascii 132 scan 0" "ascii 227 scan 0" "ascii 3 scan 46" \
    "ascii 8 scan 14" "ascii 9 scan 15" "ascii 13 scan 28" "ascii 0 scan 73"

# Mouse, as X10 sequences (tmux-256color): ESC [ M, 32 + button, 33 + column, 33 + row.
T send-keys -t smoke:echo -l "$(mouse_seq 0 21 8)"
wait_for echo "events 1" && check "left press" "$(pane_row echo 23)" "mouse col 21 row 8 buttons 1 events 1"
T send-keys -t smoke:echo -l "$(mouse_seq 3 21 8)"
wait_for echo "events 2" && check "release" "$(pane_row echo 23)" "mouse col 21 row 8 buttons 0 events 2"
T send-keys -t smoke:echo -l "$(mouse_seq 35 26 10)"  # movement, no button
wait_for echo "events 3" && check "movement" "$(pane_row echo 23)" "mouse col 26 row 10 buttons 0 events 3"
sleep 0.1
case "$(pane_row_sgr echo 10)" in
  *$'\e[30m\e[47m '*) pass ;;
  *) fail "pointer cell inverted: $(pane_row_sgr echo 10 | cat -v)" ;;
esac

T send-keys -t smoke:echo M-x
if wait_for echo "status 0"; then
  # The program's screen went with the alternate screen.
  check "program screen gone" "$(T capture-pane -p -t smoke:echo | grep -c 'Terminal echo')" "0"
  check "modes restored" "$(modes echo)" "000"
fi

# --- a terminal too small, then enlarged ---------------------------------------------
run_in_pane small2 "KOVAL_FRONTEND=terminal $prog; echo status \$?"
wait_for small2 "Terminal echo"
T resize-window -t smoke:small2 -x 60 -y 20
wait_for small2 "at least 80 columns" && pass
T resize-window -t smoke:small2 -x 80 -y 25
wait_for small2 "Terminal echo" && check "drawn once large enough" "$(cells_of small2 2 5 4)" "╔═══"
T send-keys -t smoke:small2 M-x
wait_for small2 "status 0" && check "small: modes restored" "$(modes small2)" "000"

finish
