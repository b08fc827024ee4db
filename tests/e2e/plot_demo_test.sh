#!/usr/bin/env bash
# A test plot on the VGA 640x480 screen, dumped as an image and compared with the one
# checked by eye when it was made. KOVAL_UPDATE_GOLDEN=1 writes a new golden image.
. "$(dirname "$0")/lib.sh"
demo=$KOVAL_BIN_DIR/plot_demo

printf '9 2 VGA 640 x 480' > "$KOVAL_E2E_WORK/BGI.SEL"
run_script "$demo" '
dump plot
key Esc'
check "status" "$RUN_STATUS" 0
# The text layer holds the graphics console's text: the headers and the key line.
check_row plot 25 1 " F1 Help  P Print  Esc Back"
check "header" "$(grep -c 'Amplitude' "$KOVAL_E2E_WORK/plot.txt")" 1
golden plot_demo plot
finish
