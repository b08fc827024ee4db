#!/usr/bin/env bash
# The window front end without any display (SDL's dummy video driver, asked for by
# name): a program opens its window on the text screen and on a graphics screen and
# closes it while it waits for a key; each close ends the program through the way out
# the program named.
. "$(dirname "$0")/lib.sh"
out=$KOVAL_E2E_WORK/out.txt
for where in text graphics; do
  # The window finds its text font beside the program or in the current directory.
  (cd "$KOVAL_DIST_DIR" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy KOVAL_FRONTEND=sdl \
    timeout 20 "$KOVAL_BIN_DIR/window_close" "$where" > "$out" 2> "$KOVAL_E2E_WORK/err.txt")
  status=$?
  if [ "$status" = 3 ]; then
    echo "SKIP: $(cat "$out")"
    exit 0
  fi
  check "$where: exit status" "$status" 0
  check "$where: the close ends the program" "$(cat "$out")" "closed in $where"
  check "$where: nothing on standard error" "$(cat "$KOVAL_E2E_WORK/err.txt")" ""
done

# SDL's drivers that show nothing are not a display unless asked for: with a display
# that does not answer, the window refuses to start rather than run invisibly.
(cd "$KOVAL_DIST_DIR" && env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:4093 KOVAL_FRONTEND=sdl \
  timeout 20 "$KOVAL_BIN_DIR/window_close" > "$out" 2>&1)
check "no display: exit status" "$?" 2
grep -q "The window front end cannot run here: no display answers" "$out" && pass ||
  fail "no display: $(cat "$out")"

# Without its font the window says why it cannot run, and nothing else starts.
(cd "$KOVAL_E2E_WORK" && env -u DISPLAY SDL_VIDEODRIVER=dummy KOVAL_FRONTEND=sdl \
  timeout 20 "$KOVAL_BIN_DIR/window_close" > "$out" 2>&1)
check "no font: exit status" "$?" 2
grep -q "16X8.FON" "$out" && pass || fail "no font: $(cat "$out")"
finish
