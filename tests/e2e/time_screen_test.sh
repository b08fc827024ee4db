#!/usr/bin/env bash
# The time-response screen in the program itself: a system typed in the input menu,
# main-menu entry 2, the formula of its step response, and back to the main menu.
. "$(dirname "$0")/lib.sh"
use_screen_driver

# 1/(s + 1) by its pole -1 and the Bode gain 1; then entry 2, entry 3 of its menu.
run_script "$KOVAL_DIST_DIR/koval" '
wait 6000
key Enter Enter
type "N"
key Enter
type "1"
key Enter
type "-1"
key Enter
type "0"
key Enter
type "1"
key Enter
key Enter
key Esc
key Down Enter
dump menu
key Down Down Enter
dump formula
key Esc
key Down Enter
dump range
key Esc
dump back
key Esc
dump main
key A-X'
check "status" "$RUN_STATUS" 0
check_row menu 3 1 "Time response x(t) of the system to the input u(t)"
check_row formula 4 1 "x(t)  =  {[ -  1.000 ]exp( -1.00t)"
check_row formula 6 11 "  +  1.000}ε(t)"
check_row range 10 1 "Time range: end time (s) = "
# Esc at the range prompt goes back to the screen's menu, Esc there to the main menu
# with the focus on the time response.
check_row back 3 1 "Time response x(t) of the system to the input u(t)"
check_row main 1 17 "KOVAL  -  Main menu"
# The entry in focus is drawn in the selection colours, the others are not.
check "focus on entry 2" "$(attrs main 5 21 1) $(attrs main 3 21 1)" "24 74"
finish
