#!/usr/bin/env bash
# The time-response screen's menu and its two formula displays, checked against the
# partial fractions and inverse transforms worked out by hand.
. "$(dirname "$0")/lib.sh"
use_screen_driver
bar13=$(printf '─%.0s' $(seq 13))
bar23=$(printf '─%.0s' $(seq 23))

# Unit step into 1/(s + 1): X(s) = 1/(s(s + 1)) = -1/(s + 1) + 1/s, x(t) = 1 - e^-t.
run_time "s K=1 p=-1" '
dump menu
key Down Down Enter
dump formula
key Esc Esc'
check "first order status" "$RUN_STATUS" 0
check_row menu 22 1 "Input: unit step. Entry 1 defines another input."
check_row menu 20 19 "╚"
check_row menu 18 21 "Discretize (step invariant)"
check_row formula 1 18 "Time function x(t)"
check_row formula 4 1 "x(t)  =  {[ -  1.000 ]exp( -1.00t)                                              "
check_row formula 6 1 "            +  1.000}ε(t)                                                       "
check_row formula 5 1 "$(printf '%80s' '')"
# Esc in the menu goes back to the main menu with the focus on this screen's entry.
check "first order leaves on entry 2" "$(field main_choice)" 2

# Unit step into 1/(s² + 2s + 5): the residue at -1 + 2j is -0.1 + 0.05j, so
# X(s) = -0.2(s + 1)/((s + 1)² + 2²) - 0.1·2/((s + 1)² + 2²) + 0.2/s and
# x(t) = 0.2 - e^-t (0.2 cos 2t + 0.1 sin 2t).
run_time "s K=1 p=-1:2" '
key Down Enter
dump fractions
key Esc Down Enter
dump formula
key Esc Esc'
check "pair status" "$RUN_STATUS" 0
check_row fractions 1 18 "Partial-fraction expansion of X(s)"
check_row fractions 3 24 "s + 1.0000                        2.0000"
check_row fractions 4 1 "X(s)  =  [-0.2000${bar23}  - 0.1000${bar23}"
check_row fractions 5 30 "2         2                       2         2"
check_row fractions 6 18 "(s + 1.0000)  + 2.0000            (s + 1.0000)  + 2.0000"
check_row fractions 9 17 "0.2000"
check_row fractions 10 11 " + ${bar13} ]"
check_row fractions 11 26 "1"
check_row fractions 12 14 "(s + 0.0000)"
check_row formula 4 1 "x(t)  =  {[ -  0.200 cos(  2.00t) -  0.100 sin(  2.00t) ]exp( -1.00t)"
check_row formula 6 11 "  +  0.200}ε(t)"

# A triple pole: x(t) = 1 - e^-t (1 + t + t²/2). The row with the t² term moves down
# one row and carries its exponent on the row above; one empty row follows.
run_time "s K=1 p=-1 p=-1 p=-1" '
key Down Down Enter
dump formula
key Esc Esc'
check_row formula 4 1 "x(t)  =  {                              2 "
check_row formula 5 11 "[ -  1.000 -  1.000t -  0.500t ]exp( -1.00t)"
check_row formula 7 11 "  +  1.000}ε(t)"

# Five real poles: the fifth row goes onto a second page, which a key or a click (with
# a mouse, as the prompt says) brings up.
KOVAL_MOUSE=on run_time "s K=1 p=-1 p=-2 p=-3 p=-4 p=-5" '
dump menu
key Down Enter
dump page1
key Enter
dump page2
key Esc Esc'
check_row menu 22 1 "  5 poles already: no input is added, G itself is analysed"
check_row page1 3 17 "0.0417"
check_row page1 6 14 "(s + 5.0000)"
check_row page1 24 14 "(s + 2.0000)"
check_row page1 25 1 "Press a key or click for the next page"
check_row page2 2 1 "(continued)"
check_row page2 4 11 " + ${bar13} ]"
check_row page2 6 14 "(s + 1.0000)"
run_time "s K=1 p=-1 p=-2 p=-3 p=-4 p=-5" '
key Down Enter
dump page1
key Esc Esc'
check_row page1 25 1 "$(printf '%80s' '')"

# The discrete step into 1/(z - 0.5): X(z)/z = -2/(z - 0.5) + 2/(z - 1), so
# x(k) = 2 - 2·0.5^k, and at t = kT with T = 0.1 the exponent is ln 0.5 / 0.1 = -6.93.
run_time "z T=0.1 K=1 p=0.5" '
dump menu
key Down Enter
dump fractions
key Esc Down Enter
dump formula
key Esc Esc'
check "discrete status" "$RUN_STATUS" 0
check_row menu 8 21 "Partial fractions of X(z)/z"
check_row menu 18 19 "╚"
check_row menu 20 19 " "
check_row fractions 1 18 "Partial-fraction expansion of X(z)/z"
check_row fractions 4 1 "X(z) = z*[ - ${bar13}"
check_row fractions 3 17 "2.0000"
check_row fractions 6 14 "(z - 0.5000)"
check_row fractions 12 14 "(z - 1.0000)"
check_row formula 4 1 "x(t)  =  {[ -  2.000 ]exp( -6.93t)"
check_row formula 6 11 "  +  2.000}ε(t)"

# As many zeros as poles in X(s) = (s + 2)(s + 3)/(s(s + 1)): not analysed at all.
run_time "s K=1 p=-1 z=-2 z=-3" '
dump improper
key Enter'
check "improper status" "$RUN_STATUS" 0
check_row improper 11 1 "The response transform has too many zeros to be analysed here"
check_row improper 13 30 " OK -Continue"
check "improper leaves the screen" "$(field main_choice)" 11
# A double complex pair, 1/(s² + 1)², has no simple residues: the expansion is refused
# with its note instead of showing NaN coefficients.
run_time "s K=1 p=0:1 p=0:1" '
key Down Enter
dump repeated
key Enter
key Esc Esc'
check "repeated pair status" "$RUN_STATUS" 0
check_row repeated 23 1 "The expansion failed"
check_row repeated 24 1 "Press any key to continue."
check "no NaN shown" "$(grep -c NAN "$KOVAL_E2E_WORK/repeated.txt")" 0
# F9 and Shift+F9 on a display carry out the next or the previous entry at once; F10
# leaves the screen for the main menu, Alt+X the program.
run_time "s K=1 p=-1" '
key Down Enter
key F9
dump next
key S-F9
dump previous
key F10'
check "navigation status" "$RUN_STATUS" 0
check_row next 1 18 "Time function x(t)"
check_row previous 1 18 "Partial-fraction expansion of X(s)"
check "F10 leaves" "$(field main_choice) $(field exit_requested)" "11 0"
run_time "s K=1 p=-1" '
key Down Down Enter
key A-X'
check "Alt+X leaves the program" "$(field main_choice) $(field exit_requested)" "11 1"
# A discrete pole at z = -1 with the step: X(z)/z = 1/((z + 1)(z - 1)) =
# 0.5/(z - 1) - 0.5/(z + 1), so x(k) = 0.5 - 0.5·(-1)^k = 0, 1, 0, 1, ...; at t = kT
# (T = 1) the sign is cos(πt/T). With the pole -0.5 and T = 0.5: 2/3 - 2/3·(-0.5)^k,
# (-0.5)^k = cos(2πt)·exp(t·ln 0.5 / 0.5) = cos(6.28t)·exp(-1.39t).
run_time "z T=1 K=1 p=-1" '
key Down Down Enter
dump alternating
key Esc Down Enter
type "3"
key Enter
dump alternating_table
key Esc Esc'
check_row alternating 4 1 "x(t)  =  {[ -  0.500 ]cos(  3.14t)$(printf '%46s' '')"
check_row alternating 6 11 "  +  0.500}ε(t)"
check_row alternating_table 3 2 " 0    0.000    0.00000"
check_row alternating_table 4 2 " 1    1.000    1.00000"
check_row alternating_table 5 2 " 2    2.000    0.00000"
check_row alternating_table 6 2 " 3    3.000    1.00000"
run_time "z T=0.5 K=1 p=-0.5" '
key Down Down Enter
dump damped_alternating
key Esc Esc'
check_row damped_alternating 4 1 "x(t)  =  {[ -  0.667 ]cos(  6.28t) * exp( -1.39t)"

# Terms that show as zero are left out. The zero -1 cancels the pole -1 of
# 1/((s + 1)(s + 2)): x(t) = 0.5 - 0.5e^-2t, no row for the pole -1. A zero a hair from
# the pole (or the pair) leaves a residue of about 1e-10, which shows nothing either.
for sys in "s K=1 p=-1 p=-2 z=-1" "s K=1 p=-1 p=-2 z=-1.0000000001" \
           "s K=1 p=-1:1 p=-2 z=-1.0000000001:1"; do
  run_time "$sys" '
key Down Down Enter
dump cancelled
key Esc Esc'
  check_row cancelled 4 1 "x(t)  =  {[ -  0.500 ]exp( -2.00t)$(printf '%46s' '')"
  check_row cancelled 6 1 "            +  0.500}ε(t)$(printf '%55s' '')"
  check_row cancelled 8 1 "$(printf '%80s' '')"
done
# ζ = 0.99999999, ω = 1: the pair -ζ ± j·1.4142e-4. Its sine term has the amplitude
# ζ/√(1 - ζ²) = 7071.1 and a frequency that shows in the exponent form, not as 0.00.
run_time "s K=1 p=-0.99999999:0.00014142135" '
key Down Down Enter
dump critical
key Esc Esc'
check_row critical 4 1 "x(t)  =  {[ -  1.000 cos(  1E-4t) - 7071.1 sin(  1E-4t) ]exp( -1.00t)"

# An impulse typed in entry 1 (no poles, no zeros, gain 1): the row under the menu no
# longer says the step is applied, and x(t) is the impulse response e^-t of 1/(s + 1).
run_time "s K=1 p=-1" '
key Enter
type "0"
key Enter
type "0"
key Enter
type "1"
key Enter
key Enter
dump impulse
key Down Down Enter
dump impulse_formula
key Esc Esc'
check "impulse status" "$RUN_STATUS" 0
check_row impulse 22 1 "Input: the signal typed in entry 1. Entry 1 defines another input."
check_row impulse_formula 4 1 "x(t)  =  {[ +  1.000 ]exp( -1.00t)"

# Coefficients and exponents too large for their 6 columns take the exponent form there:
# 1e308·(1 - e^-t), and for z = 0.5 with T = 1e-300 the exponent ln 0.5 / T = -6.9e299.
run_time "s K=1e308 p=-1" '
key Down Down Enter
dump huge
key Esc Esc'
check_row huge 4 1 "x(t)  =  {[ - 1E+308 ]exp( -1.00t)$(printf '%46s' '')"
check_row huge 6 11 "  + 1E+308}ε(t)"
run_time "z T=1e-300 K=1 p=0.5" '
key Down Down Enter
dump fast
key Esc Esc'
check_row fast 4 1 "x(t)  =  {[ -  2.000 ]exp(-7E+299t)"
finish
