#!/usr/bin/env bash
# The window front end on the graphics screen under a virtual X server: the window
# shows the plot exactly as the framebuffer holds it (compared with the same program's
# headless dump, pixel by pixel at twice the size), and after the mouse moves the
# pointer stands there in the shape of the program's cursor masks.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/xvfb_lib.sh"
demo=$KOVAL_BIN_DIR/plot_demo

# The framebuffer as the headless front end dumps it.
run_script "$demo" '
dump plot
key Esc'
check "headless run" "$RUN_STATUS" 0
ref=$KOVAL_E2E_WORK/plot.png
check "screen size" "$(identify -format '%wx%h' "$ref")" "640x480"
convert "$ref" txt:- > "$KOVAL_E2E_WORK/ref.txt"
# ref_pixels COLOUR: "x y" of every reference pixel of that colour.
ref_pixels() { grep "#$1" "$KOVAL_E2E_WORK/ref.txt" | sed 's/^\([0-9]*\),\([0-9]*\):.*/\1 \2/'; }

(cd "$KOVAL_DIST_DIR" && KOVAL_FRONTEND=sdl "$demo" pointer > "$KOVAL_E2E_WORK/out.txt" 2>&1) &
prog=$!
wait_window
# At 1280x960 the 640x480 screen fills the window at exactly twice its size.
xdotool windowmove "$wid" 0 0 windowsize "$wid" 1280 960
sleep 0.3
# The pointer's hot spot to screen pixel (400, 470), on the black of the key line.
xdotool mousemove --window "$wid" 801 941
sleep 0.4
screenshot
check "window size" "${WIDTH}x$HEIGHT" "1280x960"

# Curves and frame: the first and last pixel of each colour, both pixels of the 2x2
# block a screen pixel becomes.
for colour in FFFF55 FF5555 FFFFFF 55FF55; do
  ref_pixels "$colour" > "$KOVAL_E2E_WORK/px.txt"
  [ -s "$KOVAL_E2E_WORK/px.txt" ] || fail "no #$colour in the plot"
  for pick in "sed -n 1p" "tail -1" "sed -n 100p"; do
    read -r x y <<< "$($pick "$KOVAL_E2E_WORK/px.txt")"
    [ -n "$x" ] || continue
    check "#$colour at $x,$y" "$(pixel $((2 * x)) $((2 * y)))$(pixel $((2 * x + 1)) $((2 * y + 1)))" \
      "#$colour#$colour"
  done
done
check "background" "$(pixel 2 $((2 * 477)))" "#000000"

# The pointer: hot spot (1, 14) of the 16x16 shape at (400, 470). On black, a set bit of
# the cursor mask shows white whatever the screen mask says, a clear bit black.
check "black under the pointer" "$(convert "$ref" -crop 16x16+399+456 -unique-colors txt:- | grep -c '#[0-9A-F]\{6\}')" 1
cursor_mask=(0000000110001100 0000000111011000 0000001101110001 0000001000110011
  0000011000011110 0000010000001100 0000110000000110 0000100000000011
  0001100000000111 0001000000011100 0011000001110000 0010000111000000
  0110011100000000 0101110000000000 1111000000000000 1100000000000000)
convert "$KOVAL_E2E_WORK/shot.png" -crop "32x32+$((X + 2 * 399))+$((Y + 2 * 456))" +repage \
  -sample 16x16 txt:- > "$KOVAL_E2E_WORK/pointer.txt"
for row in $(seq 0 15); do
  got=$(grep "^[0-9]*,$row:" "$KOVAL_E2E_WORK/pointer.txt" | sort -t, -n -k1 |
    sed 's/.*#FFFFFF.*/1/; s/.*#000000.*/0/' | tr -d '\n')
  check "pointer row $((row + 1))" "$got" "${cursor_mask[$row]}"
done

xdotool key Escape
wait_exit $prog
check "exit status" "$?" 0
finish
