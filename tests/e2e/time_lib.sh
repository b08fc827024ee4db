# Helpers of the time-response screen tests: the screen opened by the test driver on a
# system given in the environment, the VGA 640x480 screen for the plots, no mouse
# unless a test asks for one. Source it after nothing else; it sources lib.sh.
. "$(dirname "$0")/lib.sh"
TIME_DRIVER=$KOVAL_BIN_DIR/time_screen_driver
echo "$KOVAL_DIST_DIR" > "$KOVAL_E2E_WORK/MAINDIR.SEL"
printf '9 2 VGA 640 x 480' > "$KOVAL_E2E_WORK/BGI.SEL"
export KOVAL_COUNTRY=44 KOVAL_DATE=1996-03-07
export KOVAL_MOUSE=${KOVAL_MOUSE:-off}

# cells DUMP ROW COL LEN, counted in characters (the dumps are UTF-8, and the
# fraction bars and frames are not ASCII).
cells() {
  local LC_ALL=C.UTF-8 line
  line=$(row "$1" "$2")
  printf '%s' "${line:$(($3 - 1)):$4}"
}

# run_time SYSTEM SCRIPT: the screen on SYSTEM ("s K=1 p=-1", see the driver); the
# current system is written to record.txt when the screen returns.
run_time() {
  export KOVAL_TEST_SYSTEM=$1 KOVAL_TEST_RECORD=$KOVAL_E2E_WORK/record.txt
  rm -f "$KOVAL_TEST_RECORD"
  run_script "$TIME_DRIVER" "$2"
  if [ "$RUN_STATUS" -ne 0 ]; then
    echo "driver status $RUN_STATUS"
    cat "$KOVAL_E2E_WORK/stderr.txt"
  fi
}

# field NAME: the value of a line of record.txt.
field() { sed -n "s/^$1 //p" "$KOVAL_E2E_WORK/record.txt"; }

# number_at DUMP ROW COL LEN: the number shown there, blanks removed.
number_at() { cells "$1" "$2" "$3" "$4" | tr -d ' '; }

# near NAME ACTUAL EXPECTED TOLERANCE
near() {
  if awk -v a="$2" -v e="$3" -v t="$4" 'BEGIN { d = a - e; if (d < 0) d = -d; exit !(a != "" && d <= t) }'; then
    pass
  else
    fail "$1: got '$2', expected $3 within $4"
  fi
}

# same_image NAME A B: two dumped PNGs are the same picture.
same_image() {
  if cmp -s "$KOVAL_E2E_WORK/$2.png" "$KOVAL_E2E_WORK/$3.png"; then pass; else fail "$1: $2.png and $3.png differ"; fi
}

