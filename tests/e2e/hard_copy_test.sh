#!/usr/bin/env bash
# P on the time plot: without a printer the not-ready text and its one key; with a file
# as the printer the dot-matrix stream of the VGA screen, appended for each press.
. "$(dirname "$0")/lib.sh"
use_screen_driver

plot_keys='
key Down Down Down Down Enter
type "10"
key Enter
wait 100
dump plot'

unset KOVAL_PRINTER
run_time "s K=1 p=-1" "$plot_keys
key P
dump notready
key x
wait 100
dump after
key Esc Esc"
check "status without a printer" "$RUN_STATUS" 0
check_row notready 25 1 "  Printer not ready   - press any key to continue        "
check_row after 25 1 " F1-Help   F4-Cursor"
same_image "the plot stays" plot after

# A VGA screen upright on the dot-matrix path: ESC 3 24, 60 bands of ESC * 4 n1 n2 and
# 640 bytes, ESC 2: 3 + 60 * 645 + 2 bytes a copy.
export KOVAL_PRINTER=$KOVAL_E2E_WORK/plot.prn
run_time "s K=1 p=-1" "$plot_keys
key P
wait 100
dump printed
key P
wait 100
key Esc Esc"
check "status with a printer file" "$RUN_STATUS" 0
check "two copies appended" "$(stat -c %s "$KOVAL_PRINTER")" $((2 * 38705))
check "the stream opens with the line spacing" "$(head -c 3 "$KOVAL_PRINTER" | od -An -tx1 | tr -d ' ')" 1b3318
same_image "nothing drawn over the plot" plot printed
finish
