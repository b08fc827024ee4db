#!/usr/bin/env bash
# The value table of the time-response screen: its rows for both kinds of system, the
# step between discrete rows, and the query column.
. "$(dirname "$0")/lib.sh"
use_screen_driver

# The discrete step into 1/(z - 0.5): x(k) = 2 - 2·0.5^k. With T = 0.1 and the range 1
# there are 10 samples, so one sample a row, and the row k = 11 (t = 1.1) is the last.
run_time "z T=0.1 K=1 p=0.5" '
key Down Down Down Enter
dump prompt
type "1"
key Enter
dump table
key Esc Esc'
check "tenth status" "$RUN_STATUS" 0
check_row prompt 1 20 "Table of x(t)"
check_row prompt 10 1 "Time range: end time (s) = "
check_row table 1 3 "n     time      x(t)"
check_row table 1 33 "n     time      x(t)"
check_row table 3 2 " 0    0.000    0.00000"
check_row table 4 2 " 1    0.100    1.00000"
check_row table 5 2 " 2    0.200    1.50000"
check_row table 13 2 "10    1.000    1.99805"
check_row table 14 2 "11    1.100    1.99902"
check_row table 15 1 "$(printf '%80s' '')"

# T = 0.01 and the range 5: 500 samples, a step of 500 div 20 + 1 = 26, and twenty-one
# rows up to k = 520 (t = 5.2).
run_time "z T=0.01 K=1 p=0.5" '
key Down Down Down Enter
type "5"
key Enter
dump table
key Esc Esc'
check_row table 4 2 "26    0.260    2.00000"
check_row table 22 2 "494    4.940    2.00000"
check_row table 23 2 "520    5.200    2.00000"

# A continuous table: 1 - e^-t at t = 0, 0.5, ..., 10; then the query column takes a
# time one row at a time and refuses what is not a number.
KOVAL_MOUSE=on run_time "s K=1 p=-1" '
key Down Down Down Enter
type "10"
key Enter
dump table
type "abc"
key Enter
dump refused
type "2"
key Enter
dump taken
type "0.5"
key Enter
dump second
key Esc Esc'
check "continuous status" "$RUN_STATUS" 0
check_row table 1 3 "   time      x(t)"
check_row table 3 2 "   0.000    0.00000"
check_row table 4 2 "   0.500    0.39347"
check_row table 5 2 "   1.000    0.63212"
check_row table 23 2 "  10.000    0.99995"
check_row table 24 2 "Another time t (s): "
check_row refused 24 40 "That is not a number"
check_row refused 24 23 "$(printf '%17s' '')"
check_row refused 3 32 "$(printf '%49s' '')"
check_row taken 3 32 "   2.000    0.86466"
check_row taken 24 23 "$(printf '%58s' '')"
check_row second 3 32 "   2.000    0.86466"
check_row second 4 32 "   0.500    0.39347"
# The main table stays as it was.
check_row second 3 2 "   0.000    0.00000"
# The query field holds 7 characters: the eighth key is not taken, and the time shown is
# the one typed. Times too large for the column of 8 take the exponent form there.
KOVAL_MOUSE=on run_time "s K=1 p=-1" '
key Down Down Down Enter
type "10"
key Enter
type "12345678"
dump typing
key Enter
dump seven
type "1e308"
key Enter
dump huge
key Esc Esc'
check "query field status" "$RUN_STATUS" 0
check_row typing 24 23 "1234567 "
check_row seven 3 32 " 1234567    1.00000"
check_row huge 4 32 "1.0E+308    1.00000"
check_row huge 5 32 "$(printf '%49s' '')"
check_row huge 24 2 "Another time t (s): "

# A range of 1e300: the rows are 5e298 apart (1e300/20), each time within its column,
# and the prompt below the table is left alone.
KOVAL_MOUSE=on run_time "s K=1 p=-1" '
key Down Down Down Enter
type "1e300"
key Enter
dump wide
key Esc Esc'
check "wide range status" "$RUN_STATUS" 0
check_row wide 3 2 "   0.000    0.00000"
check_row wide 4 2 "5.0E+298    1.00000"
check_row wide 23 2 "1.0E+300    1.00000"
check_row wide 24 1 " Another time t (s): $(printf '%59s' '')"

# 1/s⁴ with the step has a five-fold pole at 0, one more than the displays hold: the
# note says so, and the table and the plot show no values (nothing was computed that
# would be the response); the menu comes back. The same for 1/(z - 1)⁴ (four poles at 1
# and the step's fifth).
for sys in "s K=1 p=0 p=0 p=0 p=0" "z T=1 K=1 p=1 p=1 p=1 p=1"; do
  for entry in "Down Down Down" "Down Down Down Down"; do
    run_time "$sys" "
key $entry Enter
dump refused
key Space
dump menu
key Esc"
    check "refused status" "$RUN_STATUS" 0
    check_row refused 23 1 "The expansion failed: a pole is repeated more than four times."
    check_row refused 24 1 "Press any key to continue."
    check_row menu 3 1 "Time response x(t) of the system to the input u(t)"
    check "no values shown" "$(grep -c '0\.000' "$KOVAL_E2E_WORK/menu.txt")" 0
  done
done

# An unstable pole at +1e308: x(t) = 1e-308·(e^(1e308·t) - 1) is 0 at t = 0 and beyond
# every real from the first step on. That is said in words, never shown as INF or NAN.
run_time "s K=1 p=1e308" '
key Down Down Down Enter
type "1"
key Enter
dump unstable
key Esc Esc'
check "unstable status" "$RUN_STATUS" 0
check_row unstable 3 2 "   0.000    0.00000"
check_row unstable 4 2 "   0.050   overflow"
check "no NAN in the table" "$(grep -c NAN "$KOVAL_E2E_WORK/unstable.txt")" 0

# F6 on the table: the pole moved to -2 in the quick editor, and the table comes back
# at once for 1 - e^-2t over the same range.
run_time "s K=1 p=-1" '
key Down Down Down Enter
type "10"
key Enter
key F6
key P
type "-2"
key Enter
key F6
dump edited
key Esc Esc'
check "edit status" "$RUN_STATUS" 0
check_row edited 4 2 "   0.500    0.63212"
check_row edited 5 2 "   1.000    0.86466"
check_row edited 23 2 "  10.000    1.00000"
check "edited system" "$(roots_fixed poles) $(field history_count)" "1 -2.0000:0.0000 1"
# The step into 1/(s - 100): x(t) = (e^(100t) - 1)/100. At t = 7 that is e^700/100,
# about 1.0E+302; from t = 7.5 on e^750 lies beyond the largest real (about e^709.8),
# and the value column says so instead of showing INF.
run_time "s K=1 p=100" '
key Down Down Down Enter
type "10"
key Enter
dump table
key Esc Esc'
check "overflow status" "$RUN_STATUS" 0
check_row table 17 2 "   7.000   1.0E+302"
check_row table 18 2 "   7.500   overflow"
check_row table 23 2 "  10.000   overflow"
finish
