#!/usr/bin/env bash
# Every way a program under the terminal front end ends gives the terminal back as it
# was (no alternate screen, no mouse reporting, no keypad mode, the cursor shown):
# each signal whose default action ends a process, a stop and continue, the run-time
# error stop, and terminals the program refuses. Run in tmux, whose pane reports its
# modes.
source "$KOVAL_SOURCE_DIR/tests/e2e/lib.sh"
source "$KOVAL_SOURCE_DIR/tests/e2e/tmux_lib.sh"

prog="$KOVAL_BIN_DIR/terminal_echo"
cursor_shown() { T display-message -p -t "smoke:$1" '#{cursor_flag}'; }
# The program runs under a shell that stays, so the pane (and its modes) outlive it.
cat > "$KOVAL_E2E_WORK/run.sh" << RUN
ulimit -c 0
echo \$\$ > "\$1"
exec env KOVAL_FRONTEND=terminal $prog
RUN

# --- signals: the program ends and the terminal is given back ------------------------
for sig in TERM HUP INT QUIT SEGV ABRT USR1 USR2 ALRM VTALRM PROF XFSZ PIPE RTMIN+3; do
  w="sig${sig%%+*}"
  pidfile="$KOVAL_E2E_WORK/pid.$w"
  run_in_pane "$w" "sh $KOVAL_E2E_WORK/run.sh $pidfile; echo ended; sleep 600"
  wait_for "$w" "Terminal echo" || continue
  check "SIG$sig: modes while running" "$(modes "$w")" "111"
  kill -s "$sig" "$(cat "$pidfile")"
  wait_for "$w" "ended" || continue
  check "SIG$sig: modes restored" "$(modes "$w")" "000"
  check "SIG$sig: cursor shown" "$(cursor_shown "$w")" "1"
done

# --- stopped and continued: the shell gets the terminal, then the program again -----
T new-window -t smoke -n job "env -u DISPLAY -u KITTY_WINDOW_ID TERM=tmux-256color PS1='$ ' bash --norc -i"
sleep 0.3
T send-keys -t smoke:job "KOVAL_FRONTEND=terminal $prog & echo \$! > $KOVAL_E2E_WORK/pid.job; fg" Enter
if wait_for job "Terminal echo"; then
  kill -TSTP "$(cat "$KOVAL_E2E_WORK/pid.job")"
  wait_for job "Stopped" && check "stopped: modes given back" "$(modes job)" "000"
  check "stopped: cursor shown" "$(cursor_shown job)" "1"
  T send-keys -t smoke:job "fg" Enter
  wait_for job "Terminal echo" && check "continued: modes taken again" "$(modes job)" "111"
  check "continued: screen drawn again" "$(cells_of job 2 5 4)" "╔═══"
  T send-keys -t smoke:job F1
  wait_for job "key 1 " && check "continued: keys decode" "$(cells_of job 12 1 21)" "key 1 ascii 0 scan 59"
  T send-keys -t smoke:job M-x
  sleep 0.5
  check "ended after the stop: modes restored" "$(modes job)" "000"
fi

# --- the run-time error stop ---------------------------------------------------------
# koval with a cut-off language file stops with the run-time error for reading past
# the end of a file (100).
mkdir -p "$KOVAL_E2E_WORK/short"
head -c 100 "$KOVAL_DIST_DIR/English.Txt" > "$KOVAL_E2E_WORK/short/English.Txt"
run_in_pane rte "cd $KOVAL_E2E_WORK/short && KOVAL_COUNTRY=1 KOVAL_FRONTEND=terminal $KOVAL_DIST_DIR/koval; echo status \$?; sleep 600"
if wait_for rte "status "; then
  T capture-pane -p -t smoke:rte | grep -q "^Runtime error 100" && pass ||
    fail "run-time error: $(T capture-pane -p -t smoke:rte | grep -v '^$')"
  check "run-time error: modes restored" "$(modes rte)" "000"
  check "run-time error: cursor shown" "$(cursor_shown rte)" "1"
fi

# --- terminals that cannot show the screen -------------------------------------------
# A terminal that cannot move its cursor would scroll the screen by line by line.
run_in_pane dumb "TERM=dumb KOVAL_FRONTEND=terminal $prog; echo status \$?"
if wait_for dumb "status "; then
  check "TERM=dumb: status" "$(T capture-pane -p -t smoke:dumb | grep -o '^status [0-9]*')" "status 2"
  T capture-pane -p -S -50 -t smoke:dumb | tr -d '\n' | grep -q "terminal type 'dumb' cannot move the cursor" && pass ||
    fail "TERM=dumb: $(T capture-pane -p -t smoke:dumb | grep -v '^$')"
fi
# Without an alternate screen (vt100) the program's last picture is wiped at the end.
run_in_pane vt100 "TERM=vt100 KOVAL_FRONTEND=terminal $prog; echo status \$?"
if wait_for vt100 "Terminal echo"; then
  T send-keys -t smoke:vt100 M-x
  wait_for vt100 "status 0" &&
    check "vt100: nothing left of the screen" "$(T capture-pane -p -t smoke:vt100 | grep -c 'Terminal echo\|Alt+X ends')" "0"
fi

# --- a display that does not answer: the terminal is used ----------------------------
mkdir -p "$KOVAL_E2E_WORK/empty"
run_in_pane stale "cd $KOVAL_E2E_WORK/empty && DISPLAY=:4093 KOVAL_DATE=1996-03-07 $KOVAL_DIST_DIR/koval; echo status \$?"
printf '%s' "$KOVAL_DIST_DIR" > "$KOVAL_E2E_WORK/empty/MAINDIR.SEL"
if wait_for stale "K O V A L"; then
  check "stale DISPLAY: the terminal shows koval" "$(modes stale)" "111"
  # A terminal made too small while the menu is open, then large again: the screen
  # comes back whole.
  if wait_for stale "Exit"; then
    sleep 0.3
    T capture-pane -p -t smoke:stale > "$KOVAL_E2E_WORK/menu.before"
    T resize-window -t smoke:stale -x 60 -y 20
    wait_for stale "at least 80 columns" && pass
    T resize-window -t smoke:stale -x 80 -y 25
    wait_for stale "Exit" && sleep 0.3
    T capture-pane -p -t smoke:stale > "$KOVAL_E2E_WORK/menu.after"
    check "menu whole after the resize" "$(diff "$KOVAL_E2E_WORK/menu.before" "$KOVAL_E2E_WORK/menu.after" && echo same)" "same"
  fi
  T send-keys -t smoke:stale M-x
  wait_for stale "status 0" && check "stale DISPLAY: modes restored" "$(modes stale)" "000"
fi

finish
