#!/usr/bin/env bash
# The window front end under a virtual X server: keys typed with xdotool reach the
# program, and the screenshot shows the text screen in its colours.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/xvfb_lib.sh"

(cd "$KOVAL_DIST_DIR" && KOVAL_FRONTEND=sdl "$KOVAL_BIN_DIR/console_demo" > "$KOVAL_E2E_WORK/out.txt" 2>&1) &
demo=$!
wait_window
sleep 0.5
xdotool type --delay 30 "Ana"
xdotool key Return
xdotool key F1
sleep 0.4
screenshot
# The 960x720 window shows the 720x400 text screen stretched to 4:3.
sx() { echo $(($1 * WIDTH / 720)); }
sy() { echo $(($1 * HEIGHT / 400)); }
check "blue background" "$(pixel "$(sx 700)" "$(sy 300)")" "#0000AA"
check "grey window" "$(pixel "$(sx $((9 * 29 + 4)))" "$(sy $((16 * 7 + 1)))")" "#AAAAAA"
# F1 was echoed as "scan 59" on row 12: yellow glyph pixels in its first cells. The
# stretched picture is filtered, so glyph pixels come near yellow (FFFF55) rather than
# on it: red and green above F0, blue 50 to 5F.
near_yellow='#F[0-9A-F]F[0-9A-F]5[0-9A-F]'
crop="$(sx 54)x$(sy 16)+$((X + $(sx 0)))+$((Y + $(sy $((16 * 11)))))"
yellow=$(convert "$KOVAL_E2E_WORK/shot.png" -crop "$crop" -unique-colors txt:- | grep -c "$near_yellow")
check "F1 echoed in yellow" "$([ "$yellow" -gt 0 ] && echo yes)" yes
empty=$(convert "$KOVAL_E2E_WORK/shot.png" -crop "$(sx 54)x$(sy 16)+$((X + $(sx 0)))+$((Y + $(sy $((16 * 20)))))" -unique-colors txt:- | grep -c "$near_yellow")
check "row 21 empty" "$empty" 0
xdotool key Escape
wait_exit $demo
check "exit status" "$?" 0
finish
