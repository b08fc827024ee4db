#!/usr/bin/env bash
# A plot in a real terminal: the test plot program runs in tmux under the terminal
# front end with braille plots; the pane shows the key line and the headings as text,
# both curves as braille dots in their colours running the way their functions do,
# and Esc gives the terminal back.
source "$KOVAL_SOURCE_DIR/tests/e2e/lib.sh"
source "$KOVAL_SOURCE_DIR/tests/e2e/tmux_lib.sh"

printf '9 2 VGA 640 x 480' > "$KOVAL_E2E_WORK/BGI.SEL"
run_in_pane plot "cd $KOVAL_E2E_WORK && KOVAL_DIST_DIR=$KOVAL_DIST_DIR KOVAL_FRONTEND=terminal \
KOVAL_TERMINAL_GRAPHICS=braille $KOVAL_BIN_DIR/plot_demo; echo status \$?"
if ! wait_for plot "Esc Back"; then finish; exit; fi
sleep 0.2  # the frame after the key line

check "key line as text" "$(cells_of plot 25 1 27)" " F1 Help  P Print  Esc Back"
check "upper heading as text" "$(pane_row plot 1 | grep -o Amplitude)" "Amplitude"
check "lower heading as text" "$(T capture-pane -p -t smoke:plot | grep -c 'Step response')" "1"

# braille_cells: "ROW COL FG" for every braille cell of the pane with dots in it, FG the
# SGR foreground code in force there (93 yellow, 91 light red, ...).
braille_cells() {
  local line row=0 col i ch fg code rest params p
  while IFS= read -r line; do
    row=$((row + 1))
    col=0
    fg=39
    i=0
    while [ "$i" -lt "${#line}" ]; do
      ch=${line:i:1}
      if [ "$ch" = $'\e' ]; then
        rest=${line:i+2}
        params=${rest%%m*}
        i=$((i + 3 + ${#params}))
        IFS=';' read -ra ps <<< "$params"
        for p in "${ps[@]}"; do
          case $p in
            0 | '' | 39) fg=39 ;;
            3[0-7] | 9[0-7]) fg=$p ;;
          esac
        done
        continue
      fi
      col=$((col + 1))
      i=$((i + 1))
      code=$(printf '%d' "'$ch")
      if [ "$code" -gt 10240 ] && [ "$code" -le 10495 ]; then echo "$row $col $fg"; fi
    done
  done < <(T capture-pane -p -e -t smoke:plot)
}
braille_cells > "$KOVAL_E2E_WORK/cells.txt"

# monotone FG FIRST_ROW LAST_ROW DIRECTION: the cells of one colour in those rows, taken
# column by column, never go back up (down) a row: "ok COLUMNS ROW_SPAN" or the first
# column where they do.
monotone() {
  awk -v fg="$1" -v r1="$2" -v r2="$3" -v dir="$4" '
    $3 == fg && $1 >= r1 && $1 <= r2 {
      if (!($2 in lo) || $1 < lo[$2]) lo[$2] = $1
      if (!($2 in hi) || $1 > hi[$2]) hi[$2] = $1
    }
    END {
      n = 0; bad = ""
      for (c = 1; c <= 80; c++) {
        if (!(c in lo)) continue
        n++
        if (n == 1) { first = (dir > 0 ? lo[c] : hi[c]) }
        if (n > 1 && dir > 0 && lo[c] < reach && bad == "") bad = c
        if (n > 1 && dir < 0 && hi[c] > reach && bad == "") bad = c
        reach = (dir > 0 ? hi[c] : lo[c])
      }
      if (bad != "") print "turns back at column " bad
      else print "ok " n " " (dir > 0 ? reach - first : first - reach)
    }' "$KOVAL_E2E_WORK/cells.txt"
}
# The amplitude -10 log10(1 + w^2) in yellow (colour 14) falls from 0 dB to -60 dB over
# the upper plot; the step response 1 - exp(-t/2) in light red (colour 12) rises.
read -r verdict columns span <<< "$(monotone 93 2 12 1)"
check "yellow amplitude curve falls" "$verdict" ok
[ "${columns:-0}" -ge 40 ] && pass || fail "yellow curve in only ${columns:-0} columns"
[ "${span:-0}" -ge 4 ] && pass || fail "yellow curve falls only ${span:-0} rows"
read -r verdict columns span <<< "$(monotone 91 14 24 -1)"
check "red step response rises" "$verdict" ok
[ "${columns:-0}" -ge 40 ] && pass || fail "red curve in only ${columns:-0} columns"
[ "${span:-0}" -ge 4 ] && pass || fail "red curve rises only ${span:-0} rows"
check "no curve colour in the key line" "$(awk '$1 == 25' "$KOVAL_E2E_WORK/cells.txt" | wc -l)" 0

T send-keys -t smoke:plot Escape
if wait_for plot "status 0"; then
  check "plot gone with the alternate screen" "$(T capture-pane -p -t smoke:plot | grep -c 'Esc Back')" 0
  check "modes restored" "$(modes plot)" "000"
fi
finish
