#!/usr/bin/env bash
# The headless front end end to end: a script types into a console program, dumps
# the screen, and fails the run where the screen differs.
. "$(dirname "$0")/lib.sh"
demo=$KOVAL_BIN_DIR/console_demo

run_script "$demo" '
dump start
type "Ana"
key Bksp
type "ne"
key Enter
key F1 S-F9 A-X Del PgUp
type "q"
dump keys
expect 10 6 "Hello Anne!"
key Esc'
check "status" "$RUN_STATUS" 0
check_row start 1 1 "Console demo"
check "start attr" "$(attrs start 1 1 2)" "1E1E"
check_row start 5 10 "Name: "
check "window attr" "$(attrs start 5 10 1)$(attrs start 8 30 1)$(attrs start 8 31 1)" "70701E"
# The window is 21 columns wide: "Hello Anne!" wraps nowhere and lands on the next row.
check_row keys 5 10 "Name: Anne           "
check_row keys 6 10 "Hello Anne!"
check_row keys 12 1 "scan 59"
check_row keys 13 1 "scan 92"
check_row keys 14 1 "scan 45"
check_row keys 15 1 "scan 83"
check_row keys 16 1 "scan 73"
check_row keys 17 1 "char 113"
check "row width" "$(row keys 3 | wc -m)" 81

# An expect that does not match stops the run with status 3 and names the row.
run_script "$demo" '
expect 1 1 "Console dome"'
check "expect status" "$RUN_STATUS" 3
check "expect message" "$(grep -c 'row 1: |Console demo' "$KOVAL_E2E_WORK/stderr.txt")" 1

# A script that ends while the program waits for a key exits with status 4.
run_script "$demo" '
type "x"'
check "ended status" "$RUN_STATUS" 4

# A malformed line stops the run with its line number.
run_script "$demo" '
key Enter
frobnicate 3'
check "malformed status" "$RUN_STATUS" 2
check "malformed line" "$(grep -c 'script.txt:3:' "$KOVAL_E2E_WORK/stderr.txt")" 1

# wait holds the script: the clock jumps when the program waits for input.
run_script "$demo" '
wait 500
type "Bo"
key Enter Esc'
check "wait status" "$RUN_STATUS" 0
finish
