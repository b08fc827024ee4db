# Shared helpers of the tests that run the window front end under a virtual X server.
# Source it after lib.sh; it exits 0 with SKIP when a tool is missing, and leaves
# DISPLAY set to a fresh server that goes away with the test.
for tool in Xvfb xdotool import convert; do
  if ! command -v "$tool" > /dev/null; then
    echo "SKIP: $tool is not installed"
    exit 0
  fi
done
# Each test starts a server on a display of its own, so tests running side by side
# never share one (and never find each other's windows). The number is picked here,
# from a range far above the low numbers desktops and other servers take first; one
# in use makes the server stop at once, and the next number is tried.
xvfb=""
trap '[ -n "$xvfb" ] && kill $xvfb 2> /dev/null' EXIT
start_xvfb() {
  local n=$((200 + $$ % 700)) i
  for _ in $(seq 30); do
    if [ ! -e "/tmp/.X$n-lock" ]; then
      Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp > "$KOVAL_E2E_WORK/xvfb.log" 2>&1 &
      xvfb=$!
      for i in $(seq 100); do
        kill -0 "$xvfb" 2> /dev/null || break
        # Ours only when the display's lock names our server: a server of another
        # test on the same number would answer as well.
        [ "$(tr -d ' ' < "/tmp/.X$n-lock" 2> /dev/null)" = "$xvfb" ] || { sleep 0.1; continue; }
        if DISPLAY=":$n" xdotool getmouselocation > /dev/null 2>&1; then
          export DISPLAY=":$n"
          return 0
        fi
        sleep 0.1
      done
      kill "$xvfb" 2> /dev/null
      wait "$xvfb" 2> /dev/null
    fi
    n=$((n + 1))
  done
  echo "FAIL: no virtual X server could be started"
  exit 1
}
start_xvfb
# Under the X server the window's libraries (its session bus among them) keep memory to
# the end that the leak checker counts; the window code itself is leak-checked by the
# display-less window test, so leaks are not looked for here.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# wait_window: sets wid to the program's window (30 s at most: a loaded machine is
# slow to start a program under the sanitizers). Without a window the test ends here.
wait_window() {
  wid=""
  for _ in $(seq 300); do
    wid=$(xdotool search --name KOVAL 2> /dev/null | head -1)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  check "window opened" "$([ -n "$wid" ] && echo yes)" yes
  if [ -z "$wid" ]; then
    finish
    exit 1
  fi
  # Without a window manager the keyboard goes where the focus is put.
  xdotool windowmap --sync "$wid" 2> /dev/null
  xdotool windowfocus --sync "$wid" 2> /dev/null
}
# screenshot: the whole screen into shot.png, with the window's place in X, Y, WIDTH
# and HEIGHT.
screenshot() {
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  import -window root "$KOVAL_E2E_WORK/shot.png"
}
# pixel X Y: the colour at a window-relative position of the last screenshot (#RRGGBB).
pixel() {
  convert "$KOVAL_E2E_WORK/shot.png" -crop "1x1+$((X + $1))+$((Y + $2))" -depth 8 txt:- |
    grep -o '#[0-9A-F]\{6\}' | head -1
}
# wait_exit PID: the program's exit status (10 s at most for it to end; a program still
# running then is a failure and is ended).
wait_exit() {
  for _ in $(seq 100); do kill -0 "$1" 2> /dev/null || break; sleep 0.1; done
  if kill -0 "$1" 2> /dev/null; then
    fail "the program did not end"
    kill "$1"
  fi
  wait "$1"
}
