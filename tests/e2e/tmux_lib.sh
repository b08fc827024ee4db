# Shared helpers of the tests that run a program in a real terminal: a private tmux
# server with 80x25 windows, whose panes are read back. Source it after lib.sh; it
# exits 0 with SKIP when tmux is missing.
if ! command -v tmux > /dev/null; then
  echo "SKIP: tmux is not installed"
  exit 0
fi
export LC_ALL=C.UTF-8  # character positions in the pane's rows, not bytes

tmux_sock="kovaltest-$$"
T() { tmux -L "$tmux_sock" -f /dev/null "$@"; }
tmux_cleanup() {
  T kill-server 2> /dev/null
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$tmux_sock"
}
trap tmux_cleanup EXIT

T new-session -d -s smoke -x 80 -y 25 -n idle "sleep 600"
T set -g remain-on-exit on
T set -sg escape-time 10

# run_in_pane NAME COMMAND: a new window running COMMAND under tmux-256color, with
# nothing of the outer terminal's kind that could change how the program draws.
run_in_pane() {
  T new-window -t smoke -n "$1" \
    "env -u KOVAL_SCRIPT -u DISPLAY -u KITTY_WINDOW_ID TERM=tmux-256color sh -c '$2'"
}
pane_row() { T capture-pane -p -t "smoke:$1" | sed -n "${2}p"; }
pane_row_sgr() { T capture-pane -p -e -t "smoke:$1" | sed -n "${2}p"; }
# cells_of WINDOW ROW COL LEN: LEN characters from column COL of a pane row.
cells_of() { text_cells "$(pane_row "$1" "$2")$(printf '%80s' '')" "$3" "$4"; }
# wait_for WINDOW TEXT: until the pane shows TEXT (10 s at most).
wait_for() {
  local i
  for i in $(seq 100); do
    T capture-pane -p -t "smoke:$1" | grep -qF -- "$2" && return 0
    sleep 0.1
  done
  fail "$1: the pane never showed '$2'"
  T capture-pane -p -t "smoke:$1"
  return 1
}
# The pane's alternate screen, mouse reporting and keypad modes, as three digits.
modes() { T display-message -p -t "smoke:$1" '#{alternate_on}#{mouse_any_flag}#{keypad_cursor_flag}'; }
