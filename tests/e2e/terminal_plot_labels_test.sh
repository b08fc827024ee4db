#!/usr/bin/env bash
# The numbers on a plot's axes are text in a terminal: the test plot program runs in
# tmux with braille plots, in an 80x25 terminal and in a 160x50 one (where the plot
# uses every cell), and the pane's rows read back the tick labels of the lower plot
# (time 0 to 10 s, amplitude -0.2 to 1.2) as numbers standing where their values lie
# on the axes.
source "$KOVAL_SOURCE_DIR/tests/e2e/lib.sh"
source "$KOVAL_SOURCE_DIR/tests/e2e/tmux_lib.sh"
printf '9 2 VGA 640 x 480' > "$KOVAL_E2E_WORK/BGI.SEL"

# numbers W ROW: "COLUMN VALUE" for each number (digits with a point) in a pane row,
# columns from 1.
numbers() {
  local line i ch start=0 tok=""
  line="$(T capture-pane -p -t "smoke:$1" | sed -n "${2}p") "
  for ((i = 0; i < ${#line}; i++)); do
    ch=${line:i:1}
    case $ch in
      [0-9.] | -)
        [ -z "$tok" ] && start=$((i + 1))
        tok+=$ch
        ;;
      *)
        [[ $tok == *.* ]] && echo "$start $tok"
        tok=""
        ;;
    esac
  done
}
# evenly_placed: reads "POSITION VALUE" lines; "yes" when the positions go with the
# values as a linear axis has them (each within one cell of the line through the first
# and the last), else what was read.
evenly_placed() {
  awk '{ p[NR] = $1; v[NR] = $2 }
    END {
      if (NR < 3) { print "too few: " NR; exit }
      k = (p[NR] - p[1]) / (v[NR] - v[1])
      for (i = 1; i <= NR; i++) {
        d = p[i] - (p[1] + k * (v[i] - v[1]))
        if (d > 1 || d < -1) { for (j = 1; j <= NR; j++) printf "%s@%s ", v[j], p[j]; exit }
      }
      print "yes"
    }'
}

declare -A span
for size in 80x25 160x50; do
  w="plot$size"
  T new-window -t smoke -n "$w" "env -u DISPLAY -u KITTY_WINDOW_ID TERM=tmux-256color sh -c 'cd $KOVAL_E2E_WORK && \
KOVAL_DIST_DIR=$KOVAL_DIST_DIR KOVAL_FRONTEND=terminal KOVAL_TERMINAL_GRAPHICS=braille $KOVAL_BIN_DIR/plot_demo'"
  T resize-window -t "smoke:$w" -x "${size%x*}" -y "${size#*x}"
  if ! wait_for "$w" "Esc Back"; then continue; fi
  sleep 0.3
  lines=${size#*x}
  # The time axis: the row above the key line's frame row with 0.0 in it, from below.
  xrow=""
  for ((r = lines - 1; r > lines / 2; r--)); do
    numbers "$w" "$r" | grep -q ' 0\.0$' && { xrow=$r; break; }
  done
  check "$size: time labels found" "$([ -n "$xrow" ] && echo yes)" yes
  [ -n "$xrow" ] || continue
  check "$size: time labels" "$(numbers "$w" "$xrow" | awk '{ printf "%s ", $2 }')" "0.0 2.0 4.0 6.0 8.0 "
  check "$size: time labels placed by value" "$(numbers "$w" "$xrow" | evenly_placed)" yes
  # The amplitude axis: the first number of each row of the lower plot, in row order.
  ylabels=$(for ((r = lines / 2 + 1; r < xrow; r++)); do
    numbers "$w" "$r" | head -1 | awk -v r="$r" '$1 <= 8 { print r, $2 }'
  done)
  check "$size: amplitude labels" "$(echo "$ylabels" | awk '{ printf "%s ", $2 }')" "1.00 0.60 0.20 0.00 -0.20 "
  check "$size: amplitude labels placed by value" "$(echo "$ylabels" | evenly_placed)" yes
  span[$size]=$(numbers "$w" "$xrow" | awk 'NR == 1 { a = $1 } { b = $1 } END { print b - a }')
  T send-keys -t "smoke:$w" Escape
done
# Twice the cells, twice the plot: the labels 0.0 to 8.0 lie about twice as far apart.
check "160x50: the plot uses the whole terminal" \
  "$(awk -v a="${span[80x25]:-0}" -v b="${span[160x50]:-0}" 'BEGIN { print (a > 0 && b >= 1.9 * a && b <= 2.1 * a) ? "yes" : a " and " b }')" yes
finish
