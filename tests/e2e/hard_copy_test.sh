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
# What the printer puts on paper, a pixel a dot: the two copies one below the other,
# each the plot's foreground (everything not black).
page=$KOVAL_E2E_WORK/page.png
check "decoded" "$("$KOVAL_DIST_DIR/printout" --dots -o "$page" "$KOVAL_PRINTER")" "$page"
head -c 38705 "$KOVAL_PRINTER" > "$KOVAL_E2E_WORK/one.prn"
"$KOVAL_DIST_DIR/printout" --dots -o "$KOVAL_E2E_WORK/one.png" "$KOVAL_E2E_WORK/one.prn" > /dev/null
check "the first copy is the screen" "$("$KOVAL_BIN_DIR/print_matches_screen" "$KOVAL_E2E_WORK/plot.png" "$KOVAL_E2E_WORK/one.png")" same
# The PNG header's width and height (bytes 16 to 23), in hex.
check "both copies on one page" "$(od -An -tx1 -j16 -N8 "$page" | tr -d ' \n')" 00000280000003c0

# Rotated printout switched on in the plot's display options, and a DeskJet: ESC &l0O,
# ESC &a576h990V, ESC *t75R, ESC *r1A, 640 rows of ESC *b60W and 60 bytes (480 screen
# rows), ESC *rbC, ESC &l0H.
touch "$KOVAL_E2E_WORK/DeskJet.Inst"
export KOVAL_PRINTER=$KOVAL_E2E_WORK/turned.prn
run_time "s K=1 p=-1" '
key o d Down Down Enter
dump rotated_on
key Esc Esc
type "10"
key Enter
wait 100
dump turned_plot
key P
wait 100
key Esc Esc'
check "status of the rotated print" "$RUN_STATUS" 0
check_row rotated_on 19 50 "Rotated printout     on"
check "the DeskJet's rotated copy" "$(stat -c %s "$KOVAL_PRINTER")" $((5 + 11 + 6 + 5 + 640 * 66 + 5 + 5))
check "its head" "$(head -c 27 "$KOVAL_PRINTER" | tr '\033' E)" "E&l0OE&a576h990VE*t75RE*r1A"
"$KOVAL_DIST_DIR/printout" -o "$KOVAL_E2E_WORK/turned.png" "$KOVAL_PRINTER" > /dev/null
check "the turned page is the screen" "$("$KOVAL_BIN_DIR/print_matches_screen" --turned "$KOVAL_E2E_WORK/turned_plot.png" "$KOVAL_E2E_WORK/turned.png")" same
finish
