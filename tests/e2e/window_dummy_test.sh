#!/usr/bin/env bash
# The window front end without any display (SDL's dummy video driver): a program opens
# its window, shows the text screen and a graphics screen, closes the window on each and
# receives Alt+X both times, then ends cleanly.
. "$(dirname "$0")/lib.sh"
out=$KOVAL_E2E_WORK/out.txt
# The window finds its text font beside the program or in the current directory.
(cd "$KOVAL_DIST_DIR" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy KOVAL_FRONTEND=sdl \
  timeout 20 "$KOVAL_BIN_DIR/window_close" > "$out" 2> "$KOVAL_E2E_WORK/err.txt")
status=$?
if [ "$status" = 3 ]; then
  echo "SKIP: $(cat "$out")"
  exit 0
fi
check "exit status" "$status" 0
check "close in text mode" "$(sed -n 1p "$out")" "text: 0 45"
check "close on the graphics screen" "$(sed -n 2p "$out")" "graphics: 0 45"
check "nothing on standard error" "$(cat "$KOVAL_E2E_WORK/err.txt")" ""

# Without its font the window says why it cannot run, and nothing else starts.
(cd "$KOVAL_E2E_WORK" && env -u DISPLAY SDL_VIDEODRIVER=dummy KOVAL_FRONTEND=sdl \
  timeout 20 "$KOVAL_BIN_DIR/window_close" > "$out" 2>&1)
check "no font: exit status" "$?" 2
grep -q "16X8.FON" "$out" && pass || fail "no font: $(cat "$out")"
finish
