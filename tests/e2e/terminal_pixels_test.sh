#!/usr/bin/env bash
# Plots as images in the terminal, kitty and sixel: the test plot program runs on a
# pseudo-terminal (script) with the style forced, and what it sent is read back. Each
# image goes to the screen's top-left cell over the 80x25 cells, and none outlives
# graphics mode: a kitty image is deleted, a sixel one cleared, before the text screen
# comes back.
. "$(dirname "$0")/lib.sh"
if ! command -v script > /dev/null; then
  echo "SKIP: script is not installed"
  exit 0
fi
printf '9 2 VGA 640 x 480' > "$KOVAL_E2E_WORK/BGI.SEL"

# run_plot STYLE: the plot, Esc, the text line, Esc; the output in STYLE.log.
run_plot() {
  (sleep 1; printf '\033'; sleep 0.5; printf '\033'; sleep 0.5) |
    (cd "$KOVAL_E2E_WORK" && env -u KITTY_WINDOW_ID -u TMUX TERM=xterm-256color \
      KOVAL_TERMINAL_GRAPHICS="$1" KOVAL_DIST_DIR="$KOVAL_DIST_DIR" KOVAL_FRONTEND=terminal \
      timeout 20 script -q -e -c "stty rows 25 cols 80; $KOVAL_BIN_DIR/plot_demo text" "$1.log" \
      > /dev/null 2>&1)
  check "$1: exit status" "$?" 0
  log=$KOVAL_E2E_WORK/$1.log
  grep -q "Back in text mode" "$log" && pass || fail "$1: the text screen never came back"
}
# events REGEX...: "OFFSET MATCH" for every match of the expressions, in output order.
events() {
  local re
  for re in "$@"; do grep -aob -E "$re" "$log"; done | sort -t: -n -k1 | tr ':' ' '
}

run_plot kitty
events $'\e7\e\\[1;1H\e_Ga=T[^;]*' $'\e_Ga=d[^\e]*' 'Back in text mode' > "$KOVAL_E2E_WORK/kitty.txt"
verdict=$(awk '
  /a=T/ {
    shown++
    if ($0 !~ /f=24,s=640,v=480,/ || $0 !~ /c=80,r=25,C=1,q=2/) bad = bad " keys:" $0
    match($0, /i=[0-9]+/); id = substr($0, RSTART + 2, RLENGTH - 2); up[id] = 1
    if (text) bad = bad " image-after-text"
  }
  /a=d/ { match($0, /i=[0-9]+/); delete up[substr($0, RSTART + 2, RLENGTH - 2)] }
  /Back in text mode/ { text = 1; for (id in up) bad = bad " still-up:" id }
  END { print (shown == 0 ? "no image" : bad == "" ? "ok" : bad) }' "$KOVAL_E2E_WORK/kitty.txt")
check "kitty: images at the top-left, deleted before the text screen" "$verdict" ok

run_plot sixel
# No pixel size from this terminal: its cells count as 10x20 pixels, 800x500 in all.
events $'\e7\e\\[1;1H\ePq"1;1;800;500' $'\e\\[2J' 'Back in text mode' > "$KOVAL_E2E_WORK/sixel.txt"
verdict=$(awk '
  /Pq/ { shown++; cleared = 0 }
  /\[2J/ { cleared = 1 }
  /Back in text mode/ { done = 1; if (!cleared) bad = "image left under the text" }
  END { print (shown == 0 ? "no image" : !done ? "no text" : bad == "" ? "ok" : bad) }' \
  "$KOVAL_E2E_WORK/sixel.txt")
check "sixel: image at the top-left, cleared before the text screen" "$verdict" ok
finish
