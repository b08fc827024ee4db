#!/usr/bin/env bash
# The system summary: four columns of poles, zeros and coefficients, the gains, and for
# a discrete system the sampling time and the static error constant by type.
. "$(dirname "$0")/lib.sh"
use_system_probe

summary() {
  probe_run summary "
dump $1
key Enter" "${@:2}"
  check "$1 status" "$RUN_STATUS" 0
}

# No poles and no zeros, gain 2: headings, a0 and b0, the gains and nothing else.
summary empty "s K=2 name=Empty"
check_row empty 2 38 "Empty"
check_row empty 3 11 "Poles"
check_row empty 3 32 "Zeros"
check_row empty 3 50 "Denominator"
check_row empty 3 66 "Numerator"
for r in 3 12 21; do
  check_row empty $r 24 "│"
  check_row empty $r 49 "║"
  check_row empty $r 65 "│"
done
check_row empty 22 24 " "
check_row empty 5 51 "a0 =  1.00000"
check_row empty 5 67 "b0 =  2.00000"
check_row empty 7 1 "                       "
check_row empty 7 51 "              "
check_row empty 22 6 "K   =  2.00000"
check_row empty 23 6 "Krl =  2.00000"
# A continuous system shows neither the sampling time nor the error constant.
check_row empty 22 40 "                                        "
check_row empty 24 1 "                                                                                "
# Labels and lines bright, values normal.
check "label attr" "$(attrs empty 5 51 5)" "1F1F1F1F1F"
check "value attr" "$(attrs empty 5 57 7)" "1E1E1E1E1E1E1E"
check "line attr" "$(attrs empty 12 24 1)$(attrs empty 12 49 1)" "1F1F"

# Four poles: a4 on row 5 down to a0 on row 13; rectangular complex poles.
summary four "s K=2 p=-1:2 p=-3 p=-4 name=Four poles"
check_row four 7 1 "P1 = -1.0000 + j2.0000"
check_row four 9 1 "P2 = -1.0000 - j2.0000"
check_row four 11 1 "P3 = -4.0000"
check_row four 13 1 "P4 = -3.0000"
check_row four 11 13 "           "
# (s² + 2s + 5)(s + 3)(s + 4) = s⁴ + 9s³ + 31s² + 59s + 60
check_row four 5 51 "a4 =  1.00000"
check_row four 7 51 "a3 =  9.00000"
check_row four 9 51 "a2 =  31.0000"
check_row four 11 51 "a1 =  59.0000"
check_row four 13 51 "a0 =  60.0000"
check_row four 15 51 "              "
check_row four 5 67 "b0 =  2.00000"
# 2/60: five decimals below 1
check_row four 22 6 "K   =  0.03333"
check_row four 23 6 "Krl =  2.00000"

# Polar form: a pole -2 is modulus 2 at angle +π, a pair ±3π/4.
summary polar "s p=-2 p=-1:1 z=3" --polar
check_row polar 7 1 "P1 = 1.4142<+2.3562 rad"
check_row polar 9 1 "P2 = 1.4142<-2.3562 rad"
check_row polar 11 1 "P3 = 2.0000<+3.1416 rad"
check_row polar 7 26 "Z1 = 3.0000<+0.0000 rad"

# Discrete, type 3: G(z) = (z - 0.5)/(z - 1)³ with T = 0.5. The value at z = 1 after
# dividing out (z - 1)³ is 0.5, so K = 0.5 / 0.5³ = 4.
summary type3 "z T=0.5 p=1 p=1 p=1 z=0.5 name=Type three"
check_row type3 7 1 "P1 =  1.0000"
check_row type3 7 26 "Z1 =  0.5000"
check_row type3 7 51 "a2 = -3.00000"
check_row type3 11 51 "a0 = -1.00000"
check_row type3 7 67 "b0 = -0.50000"
check_row type3 22 40 "Error constant K =  4.00000 s-3"
check_row type3 24 20 "Sampling time T = 0.5000 sec"
check "T attr" "$(attrs type3 24 20 1)" "1E"

# Discrete, type -1: G(z) = (z - 1)/((z - 0.5)(z - 0.25)) with T = 0.1:
# K = 1 / (0.5 · 0.75) · 0.1 = 0.26667.
summary typem1 "z T=0.1 p=0.5 p=0.25 z=1"
check_row typem1 22 40 "Error constant K =  0.26667 s--1"
check_row typem1 24 20 "Sampling time T = 0.1000 sec"

# Discrete, types 0, 1 and 2 name their constants Kp, Kv and Ka.
summary type0 "z T=1 p=0.5"
check_row type0 22 40 "Error constant Kp =  2.00000"
summary type1 "z T=0.5 K=0.25 p=1 p=0.5"
check_row type1 22 40 "Error constant Kv =  1.00000 s-1"
summary type2 "z T=2 p=1 p=1 z=0"
check_row type2 22 40 "Error constant Ka =  0.25000 s-2"

# Numbers too large for their fields take the exponent form within them: the pole
# -1e200 in the 7 columns of a root, the coefficient a1 = 1e200 + 1 in those of a
# coefficient, the sampling time 1e300 in its 6 columns before " sec".
summary huge "z T=1e300 p=-1e200 p=-1"
check_row huge 7 1 "P1 = -1E+200           │"
check_row huge 5 51 "a2 =  1.00000 │"
check_row huge 7 51 "a1 = 1.0E+200 │"
check_row huge 9 51 "a0 = 1.0E+200 │"
check_row huge 24 20 "Sampling time T = 1E+300 sec"
finish
