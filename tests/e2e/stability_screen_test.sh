#!/usr/bin/env bash
# The stability screen (main-menu entry 6) on systems typed in the coefficient form:
# Routh arrays with both special cases, a Jury table, the closed loop for a typed gain
# and the stable range of the gain, checked against the arrays worked out by hand.
. "$(dirname "$0")/lib.sh"
use_koval
export KOVAL_COUNTRY=44 KOVAL_MOUSE=off

# The stability screen from the main menu (entry 6 is five entries below entry 1).
to_screen='key Down Down Down Down Down Enter'

# s³ + s² + 2s + 8: s¹ row (1·2 − 1·8)/1 = −6, s⁰ row 8. First column 1, 1, −6, 8: two
# sign changes, two roots right of the axis (0.5 ± j·1.94...), one left (−2).
run_koval "wait 6000
$(coeff_system_keys "1 1 2 8" "1")
$to_screen
dump menu
key Enter
dump plain
key Esc Esc
key A-X"
check "plain status" "$RUN_STATUS" 0
check_row menu 6 21 "Routh array of the system"
check_row menu 22 1 "den = s^3 + s^2 + 2s + 8"
check_row plain 1 1 "Routh array of the denominator"
check_row plain 2 1 "P(s) = s^3 + s^2 + 2s + 8"
check_row plain 5 1 "│ s^3 │       1        │       2        │"
check_row plain 7 1 "│ s^1 │       -6       │                │ ◄ sign change"
check_row plain 8 1 "│ s^0 │       8        │                │ ◄ sign change"
check_row plain 11 1 "Sign changes in the first column: 2"
check_row plain 12 1 "2 in the right half-plane, 0 on the imaginary axis, 1 in the left half-plane"
check_row plain 13 1 "=> not stable"

# s⁴ + s³ + 2s² + 2s + 3: the s² row starts with (1·2 − 1·2)/1 = 0 and goes on with 3,
# so ε takes the zero's place; s¹ row (2ε − 3)/ε, negative for ε -> 0+; s⁰ row 3.
run_koval "wait 6000
$(coeff_system_keys "1 1 2 2 3" "1")
$to_screen
key Enter
dump epsilon
key Esc Esc
key A-X"
check_row epsilon 7 1 "│ s^2 │       ε        │       3        │                │"
check_row epsilon 8 1 "│ s^1 │    (2ε-3)/ε    │                │                │ ◄ sign change"
check_row epsilon 9 1 "│ s^0 │       3        │                │                │ ◄ sign change"
check_row epsilon 12 1 "A zero in the first column is replaced by ε; the signs hold for ε -> 0+."
check_row epsilon 14 1 "2 in the right half-plane, 0 on the imaginary axis, 2 in the left half-plane"

# (s² + 1)(s² + 2s + 2) = s⁴ + 2s³ + 3s² + 2s + 2: s² row 2, 2; the s¹ row (4 − 4)/2
# is all zero. Auxiliary 2s² + 2 (roots ±j), its derivative 4s takes the row.
run_koval "wait 6000
$(coeff_system_keys "1 2 3 2 2" "1")
$to_screen
key Enter
dump zeros
key Esc Esc
key A-X"
check_row zeros 8 1 "│ s^1 │       4        │                │                │"
check_row zeros 12 1 "Row of zeros: auxiliary polynomial  A(s) = 2s^2 + 2"
check_row zeros 13 1 "  -1j,  1j"
check_row zeros 15 1 "0 in the right half-plane, 2 on the imaginary axis, 2 in the left half-plane"
check_row zeros 16 1 "=> not stable"

# 1/(s(s + 1)(s + 2)), in German: s³ + 3s² + 2s + K; s¹ row (6 − K)/3, s⁰ row K: stable
# for 0 < K < 6. At K = 6 the auxiliary polynomial 3s² + 6 has roots ±j√2.
run_koval "wait 6000
$(coeff_system_keys "1 3 2 0" "1")
$to_screen
key Down Down Enter
dump range
key Esc
key Up Enter
type \"6\"
key Enter
dump marginal
key Esc Esc
key A-X" Deutsch
check_row range 1 1 "den + K·num = s^3 + 3s^2 + 2s + K"
check_row range 3 1 "Bedingungen für K (jede > 0):"
# The leading coefficient 1 and Δ1 = 3 hold for every K and are left out; Δ2 = 3·2 − K,
# and Δ3 = K·Δ2 is shown as its first-column entry K.
check_row range 4 1 "  -K + 6 > 0"
check_row range 5 1 "  K > 0"
check_row range 11 1 "Der geschlossene Kreis ist stabil für"
check_row range 12 1 "  0 < K < 6"
check_row range 14 1 "Grenzverstärkung K = 6:  Schwingung bei 1.4142 rad/s"
check_row marginal 1 1 "Geschlossener Kreis Nenner + K·Zähler mit K = 6"
check_row marginal 2 1 "P(s) = s^3 + 3s^2 + 2s + 6"
check_row marginal 7 1 "│ s^1 │       6        │                │"
check_row marginal 11 1 "Nullzeile: Hilfspolynom  A(s) = 3s^2 + 6"

# K/(z(z − 1)) with T = 0.5, in Dutch: z² − z + K. Jury: P(1) = K, P(−1) = 2 + K,
# |K| < 1, so 0 < K < 1; at K = 1 the roots (1 ± j√3)/2 lie at ±60°: ω = (π/3)/0.5 =
# 2.0944 rad/s. The open loop z² − z itself has a root on the circle (z = 1): the
# reduction divides by 1² − 0² = 1 first, then by (−1)² − (−1)²... it is singular.
run_koval "wait 6000
$(coeff_system_keys "1 -1 0" "1" 0.5)
$to_screen
dump menu
key Enter
dump jury
key PgDn
dump bilinear
key Esc
key Down Down Enter
dump range
key Esc Esc
key A-X" Nederlan
check_row menu 6 21 "Jury-tabel van het systeem"
check_row jury 1 1 "Jury-tabel van de noemer"
check_row jury 2 1 "P(z) = z^2 - z"
check_row jury 6 1 "│  1  │     0      │     -1     │     1      │"
check_row jury 9 1 "P(1) = 0 > 0                           x"
check_row jury 10 1 "(-1)^2 P(-1) = 2 > 0                   √"
check_row jury 11 1 "|a0| = 0 < a2 = 1                      √"
check_row jury 13 1 "0 buiten de cirkel |z|=1, 1 op de cirkel |z|=1, 1 binnen de cirkel |z|=1"
check_row jury 14 1 "=> niet stabiel"
# Q(w) = (1 − w)²·P((1 + w)/(1 − w)) = (1 + w)² − (1 + w)(1 − w) = 2w² + 2w.
check_row bilinear 2 1 "Q(w) = w·(2w + 2)"
check_row range 1 1 "den + K·num = z^2 - z + K"
check_row range 12 1 "  0 < K < 1"
check_row range 14 1 "Grensversterking K = 1:  trilling bij 2.0944 rad/s"
# On a monochrome display the first column and a failed condition still stand out:
# bright (0F) among the normal cells (07). s³ + s² + 2s + 8 as above; z² − 1.5z + 0.5 =
# (z − 1)(z − 0.5) fails P(1) > 0 with P(1) = 0, marked at column 40.
KOVAL_VIDEO=mono run_koval "wait 6000
$(coeff_system_keys "1 1 2 8" "1")
$to_screen
key Enter
dump mono_routh
key Esc Esc
key A-X"
for r in 5 6 7 8; do
  check "mono: first column of row $r" "$(attrs mono_routh $r 8 16)" "$(repeat 16 0F)"
  check "mono: second column of row $r" "$(attrs mono_routh $r 25 16)" "$(repeat 16 07)"
done
KOVAL_VIDEO=mono run_koval "wait 6000
$(coeff_system_keys "1 -1.5 0.5" "1" 0.1)
$to_screen
key Enter
dump mono_jury
key Esc Esc
key A-X"
check_row mono_jury 9 1 "P(1) = 0 > 0"
check "mono: the failed condition" "$(attrs mono_jury 9 40 1)" "0F"
check "mono: a condition that holds" "$(attrs mono_jury 10 40 1)" "07"
# 1/(z⁴ + 1/16), T = 1: z⁴ + 1/16 + K is stable for 0 < K < 15/16; there z⁴ = −1 puts
# two pairs on the circle at once, at ±π/4 and ±3π/4: both frequencies are named.
run_koval "wait 6000
$(coeff_system_keys "1 0 0 0 0.0625" "1" 1)
$to_screen
key Down Down Enter
dump two_pairs
key Esc Esc
key A-X"
check_row two_pairs 12 1 "  0 < K < 0.9375"
check_row two_pairs 14 1 "$(lang_text A93) 0.9375:  $(lang_text A94) 0.7854, 2.3562 rad/s"
# A large gain keeps the leading term: s³ + 3s² + 2s + 10¹⁰ has the s¹ row
# (3·2 − 10¹⁰)/3 = −3.333·10⁹, two sign changes, two roots right of the axis (about
# 1077 ± j1866 beside −2155, the cube roots of −10¹⁰ shifted by −1).
run_koval "wait 6000
$(coeff_system_keys "1 3 2 0" "1")
$to_screen
key Down Enter
type \"1e10\"
key Enter
dump large_gain
key Esc Esc Esc
key A-X"
check_row large_gain 2 1 "P(s) = s^3 + 3s^2 + 2s + 1.000E+10"
check_row large_gain 7 1 "│ s^1 │   -3.333E+09   │                │ ◄ $(lang_text A92)"
check_row large_gain 12 1 "2 $(lang_text A86), 0 $(lang_text A87), 1 $(lang_text A88)"
# F1 on a page opens the help at its entry's section: the gain range (entry 3) and the
# closed loop for a typed gain (entry 2) each at their own heading; on the menu at the
# top of the topic.
run_koval "wait 6000
$(coeff_system_keys "1 3 2 0" "1")
$to_screen
key F1
dump help_menu
key Esc
key Down Down Enter
key F1
dump help_range
key Esc Esc
key Up Enter
type \"2\"
key Enter
key F1
dump help_closed
key Esc Esc Esc
key A-X"
check_row help_menu 6 7 "Stability test"
check_row help_range 6 7 "Range of the gain K  (entry 3)"
check_row help_closed 6 7 "Closed loop for a gain K  (entry 2)"
finish
