#!/usr/bin/env bash
# A plot in a real kitty terminal under a virtual X server: the terminal front end
# finds kitty by itself, the plot shows as an image in its colours, Esc brings the
# text screen back with the image gone, and the program ends cleanly. SKIP without
# kitty, or when kitty cannot open its window here.
. "$(dirname "$0")/lib.sh"
if ! command -v kitty > /dev/null; then
  echo "SKIP: kitty is not installed"
  exit 0
fi
. "$(dirname "$0")/xvfb_lib.sh"

printf '9 2 VGA 640 x 480' > "$KOVAL_E2E_WORK/BGI.SEL"
cat > "$KOVAL_E2E_WORK/run.sh" << EOF2
#!/bin/sh
cd "$KOVAL_E2E_WORK"
KOVAL_DIST_DIR="$KOVAL_DIST_DIR" KOVAL_FRONTEND=terminal "$KOVAL_BIN_DIR/plot_demo" text
echo "status \$?" > "$KOVAL_E2E_WORK/status"
EOF2
chmod +x "$KOVAL_E2E_WORK/run.sh"
# kitty draws with OpenGL; the virtual server has only the software renderer.
env -u KOVAL_TERMINAL_GRAPHICS -u TMUX LIBGL_ALWAYS_SOFTWARE=1 \
  kitty --config NONE "$KOVAL_E2E_WORK/run.sh" > "$KOVAL_E2E_WORK/kitty.log" 2>&1 &
term=$!
trap 'kill $term 2> /dev/null; kill $xvfb 2> /dev/null' EXIT

# colour_pixels COLOUR: how many screen pixels lie near that colour (the terminal scales
# the image, which blends the edges of thin lines).
colour_pixels() {
  import -window root "$KOVAL_E2E_WORK/shot.png"
  convert "$KOVAL_E2E_WORK/shot.png" -fuzz 15% -fill white -opaque "$1" -fill black +opaque white \
    -format '%[fx:round(mean*w*h)]' info:
}
# wait_pixels COLOUR TEST: until the count of COLOUR pixels passes TEST (10 s at most).
wait_pixels() {
  local n
  for _ in $(seq 50); do
    n=$(colour_pixels "$1")
    [ "$n" "$2" "$3" ] && { echo "$n"; return 0; }
    sleep 0.2
  done
  echo "$n"
  return 1
}

if ! yellow=$(wait_pixels '#FFFF55' -gt 200); then
  if ! kill -0 $term 2> /dev/null; then
    echo "SKIP: kitty could not run here: $(tail -1 "$KOVAL_E2E_WORK/kitty.log")"
    exit 0
  fi
  fail "no amplitude curve on the screen ($yellow yellow pixels)"
fi
red=$(colour_pixels '#FF5555')
[ "$red" -gt 200 ] && pass || fail "no step response curve on the screen ($red red pixels)"

wid=$(xdotool search --pid $term 2> /dev/null | head -1)
[ -n "$wid" ] && xdotool windowfocus --sync "$wid" 2> /dev/null
xdotool key Escape
# What stays near yellow then are the edges of the text screen's letters.
left=$(wait_pixels '#FFFF55' -lt $((yellow / 10))) && pass ||
  fail "the plot image stayed ($left of $yellow yellow pixels)"
xdotool key Escape
for _ in $(seq 50); do [ -s "$KOVAL_E2E_WORK/status" ] && break; sleep 0.1; done
check "exit status" "$(cat "$KOVAL_E2E_WORK/status" 2> /dev/null)" "status 0"
finish
