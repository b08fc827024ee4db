#!/usr/bin/env bash
# The window front end under a virtual X server: keys typed with xdotool reach the
# program, and the screenshot shows the text screen in its colours.
. "$(dirname "$0")/lib.sh"
for tool in Xvfb xdotool import convert; do
  if ! command -v "$tool" > /dev/null; then
    echo "SKIP: $tool is not installed"
    exit 0
  fi
done
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > "$KOVAL_E2E_WORK/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation > /dev/null 2>&1 && break; sleep 0.1; done

# The desktop's libraries (loaded and unloaded by SDL at run time) keep a few blocks
# that the leak checker cannot even name; our own code is leak-checked everywhere else.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
(cd "$KOVAL_DIST_DIR" && KOVAL_FRONTEND=sdl "$KOVAL_BIN_DIR/console_demo" > "$KOVAL_E2E_WORK/out.txt" 2>&1) &
demo=$!
wid=""
for _ in $(seq 50); do wid=$(xdotool search --name KOVAL 2> /dev/null | head -1); [ -n "$wid" ] && break; sleep 0.1; done
check "window opened" "$([ -n "$wid" ] && echo yes)" yes
# Without a window manager the keyboard goes where the focus is put.
xdotool windowmap --sync "$wid" 2> /dev/null
xdotool windowfocus --sync "$wid" 2> /dev/null
sleep 0.5
xdotool type --delay 30 "Ana"
xdotool key Return
xdotool key F1
sleep 0.4
eval "$(xdotool getwindowgeometry --shell "$wid")"
import -window root "$KOVAL_E2E_WORK/shot.png"
# pixel X Y (window-relative) as a hex colour
pixel() {
  convert "$KOVAL_E2E_WORK/shot.png" -crop "1x1+$((X + $1))+$((Y + $2))" -depth 8 txt:- |
    grep -o '#[0-9A-F]\{6\}' | head -1
}
# The 960x720 window shows the 720x400 text screen stretched to 4:3.
sx() { echo $(($1 * WIDTH / 720)); }
sy() { echo $(($1 * HEIGHT / 400)); }
check "blue background" "$(pixel "$(sx 700)" "$(sy 300)")" "#0000AA"
check "grey window" "$(pixel "$(sx $((9 * 29 + 4)))" "$(sy $((16 * 7 + 1)))")" "#AAAAAA"
# F1 was echoed as "scan 59" on row 12: yellow glyph pixels in its first cells.
crop="$(sx 54)x$(sy 16)+$((X + $(sx 0)))+$((Y + $(sy $((16 * 11)))))"
yellow=$(convert "$KOVAL_E2E_WORK/shot.png" -crop "$crop" -unique-colors txt:- | grep -c FFFF55)
check "F1 echoed in yellow" "$yellow" 1
empty=$(convert "$KOVAL_E2E_WORK/shot.png" -crop "$(sx 54)x$(sy 16)+$((X + $(sx 0)))+$((Y + $(sy $((16 * 20)))))" -unique-colors txt:- | grep -c FFFF55)
check "row 21 empty" "$empty" 0
xdotool key Escape
for _ in $(seq 50); do kill -0 $demo 2> /dev/null || break; sleep 0.1; done
if kill -0 $demo 2> /dev/null; then
  fail "the program did not end on Esc"
  kill $demo
fi
wait $demo
check "exit status" "$?" 0
finish
