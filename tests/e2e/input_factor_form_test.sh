#!/usr/bin/env bash
# The factor form: single factors by a corner frequency w (the root -w), double factors
# by w and a damping ratio; always a continuous system.
. "$(dirname "$0")/lib.sh"
use_input_probe

# One double factor, w = 2 and zeta = 0.5: poles -1 ± j·2·sqrt(0.75), den = s² + 2s + 4.
# Bode gain 1: root-locus gain 1·4/1.
edit "" "
key F
dump name
$(typed f)
dump count
$(typed 2 2)
dump question
type \"x\"
key Esc
type \"d\"
dump damping
$(typed 0.5)
dump zeros
$(typed 0)
dump gain
$(typed 1)
key Enter Esc"
check "double: status" "$RUN_STATUS" 0
# No domain question: the name comes first.
check_row name 1 1 "$(printf '%40s' '')"
check_row name 2 1 "Name: "
check_row count 4 1 "Number of poles (at most 4) : "
check_row question 6 5 "w1 =  2.0000"
check_row question 7 5 "Single or double factor (S/D)? "
check_row damping 6 19 "(D)"
check_row damping 7 5 "   Damping ratio zeta = "
check_row zeros 15 1 "Number of zeros (at most 4) : "
check_row gain 23 5 "Bode gain K = "
counts "" 2 0
expect_system "" 0 "-1 1.7320508075688772 -1 -1.7320508075688772 0 0 0 0 0 0" "$NO_ROOTS" \
  "4 2 1 0 0 0" "4 0 0 0 0 0" 1 4 0 1

# Single factors w = 1 and w = 10 (S after the first; the last is never asked):
# poles -10 and -1; Bode gain 5 gives the root-locus gain 5·10/1.
edit "" "
key F Enter
$(typed 2 1)
type \"s\"
dump second
$(typed 10)
dump zeros
$(typed 0 5)
key Enter Esc"
check "singles: status" "$RUN_STATUS" 0
check_row second 7 5 "w2 = "
check_row zeros 7 5 "w2 =  10.000"
check_row zeros 8 5 "$(printf '%40s' '')"
expect_system "" 0 "-10 0 -1 0 0 0 0 0 0 0" "$NO_ROOTS" "10 11 1 0 0 0" "50 0 0 0 0 0" 5 50 0 5

# zeta = 2 with w = 1: two real poles -2 ± sqrt(3).
edit "" "
key F Enter
$(typed 2 1)
type \"D\"
$(typed 2 0 1)
key Enter Esc"
check "overdamped: status" "$RUN_STATUS" 0
expect_system "" 0 "-3.7320508075688772 0 -0.2679491924311228 0 0 0 0 0 0 0" "$NO_ROOTS" \
  "1 4 1 0 0 0" "1 0 0 0 0 0" 1 1 0 1

# Three poles with a double factor first: w1 with its zeta, then w3 asked as a single
# factor without the question. One zero factor w1 = 5; root-locus gain 3.
# den = (s² + s + 1)(s + 2), num = 3(s + 5), Bode gain 3·5/2.
edit rl "
key F Enter
$(typed 3 1)
type \"D\"
$(typed 0.5)
dump third
$(typed 2 1 5)
dump gain
$(typed 3)
key Enter Esc"
check "three: status" "$RUN_STATUS" 0
check_row third 8 5 "w3 = "
check_row gain 9 5 "$(printf '%40s' '')"
check_row gain 17 5 "w1 =  5.0000"
check_row gain 18 5 "$(printf '%40s' '')"
check_row gain 23 5 "Root-locus gain Krl = "
counts "" 3 1
expect_system "" 0 "-0.5 0.8660254037844386 -0.5 -0.8660254037844386 -2 0 0 0 0 0" \
  "-5 0 0 0 0 0 0 0 0 0" "2 3 3 1 0 0" "15 3 0 0 0 0" 7.5 3 0 7.5

# A frequency that would overflow the polynomial is asked for again: w1 = w2 = 1e200 would
# make the constant term 1e400; w2 = 1 gives (s + 1e200)(s + 1).
edit "" "
key F Enter
$(typed 2 1e200)
type \"s\"
$(typed 1e200)
dump refused
$(typed 1 0 1)
key Enter Esc"
check "overflow: status" "$RUN_STATUS" 0
check_row refused 7 5 "w2 =        Enter a valid number"
expect_system "" 0 "-1e200 0 -1 0 0 0 0 0 0 0" "$NO_ROOTS" "1e200 1e200 1 0 0 0" "1e200 0 0 0 0 0" 1 1e200 \
  0 1

# A count above four is used as four, and the field says so. A damping ratio of 1e308
# overflows the polynomial: the whole factor (both its rows) is cleared and asked for
# again, so no part of the refused entry is left for the next prompt to show.
edit "" "
key F Enter
type \"12\"
key Enter
dump clamped
type \"2\"
key Enter
type \"d\"
type \"1e308\"
key Enter
dump refused_zeta
type \"1\"
key Enter
dump question
type \"s\"
key Esc Esc Esc"
check "zeta overflow: status" "$RUN_STATUS" 0
check_row clamped 4 1 "Number of poles (at most 4) : 4 "
check_row refused_zeta 6 5 "w1 =        Enter a valid number"
check_row refused_zeta 7 1 "$(printf '%80s' '')"
check_row question 6 5 "w1 =  1.0000"
check_row question 7 5 "Single or double factor (S/D)? $(printf '%45s' '')"
finish
