#!/usr/bin/env bash
# The whole way through the program: a system typed in the factor form, its time plot,
# and the quick editor over the plot showing the same system as roots and as
# coefficients; a damping ratio changed there to 2 splits the pair into two real poles.
. "$(dirname "$0")/lib.sh"
use_koval
printf '9 2 VGA 640 x 480' > "$KOVAL_E2E_WORK/BGI.SEL"
export KOVAL_COUNTRY=44 KOVAL_MOUSE=off

# Bode form 2 (1 + s) / ((1 + s/2)(1 + s/3 + s²/9)): poles -2 and
# -1.5 ± j·3·sqrt(0.75) = -1.5 ± j2.5981, zero -1; den (s + 2)(s² + 3s + 9) =
# s³ + 5s² + 15s + 18, root-locus gain 2·18/1 = 36.
# Then ζ = 2 in the double factor: s² + 12s + 9, poles -6 ± 3·sqrt(3); den
# (s + 2)(s² + 12s + 9) = s³ + 14s² + 33s + 18, the gains unchanged.
run_koval '
wait 6000
key Enter
key F
type "pt2"
key Enter
type "3"
key Enter
type "2"
key Enter
type "s"
type "3"
key Enter
type "d"
type "0.5"
key Enter
type "1"
key Enter
type "1"
key Enter
type "2"
key Enter
key Enter
key Esc
key Down Enter
key Down Down Down Down Enter
type "8"
key Enter
wait 100
key F6
key P
wait 100
dump roots
key Esc
wait 100
key F6
key F
wait 100
key Right
type "2"
key Enter
key F6
wait 100
key F6
key C
wait 100
dump coeffs
key Esc
wait 100
key F6
key P
wait 100
dump split
key Esc
wait 100
key Esc Esc
key A-X'
check "status" "$RUN_STATUS" 0
check_row roots 13 41 "Name: pt2"
check_row roots 15 33 "-1.5000 + j  2.5981   -1.0000"
check_row roots 16 33 "-1.5000 - j  2.5981"
check_row roots 17 33 "-2.0000"
check_row roots 18 44 "Bode gain K =  2.0000"
check_row coeffs 15 33 "a3 ="
check_row coeffs 15 38 " 1.00000        b3 =    0.000"
check_row coeffs 16 33 "a2 =  14.0000        b2 =    0.000"
check_row coeffs 17 33 "a1 =  33.0000        b1 =  36.0000"
check_row coeffs 18 33 "a0 =  18.0000        b0 =  36.0000"
# The poles in the order the editor sorts them, -6 - 3·sqrt(3) = -11.1962 first.
check_row split 15 33 "-11.196"
check_row split 16 33 "-2.0000"
check_row split 17 33 "-0.8038"
check_row split 18 44 "Bode gain K =  2.0000"
finish
