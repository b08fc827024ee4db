#!/usr/bin/env bash
# The discretization of the time-response screen: the z-transform of the sampled step
# response and its adoption as the new current system, checked against the
# zero-order-hold equivalents worked out by hand (T = 1, a = e^-1 = 0.36788).
. "$(dirname "$0")/lib.sh"
use_screen_driver

# discretize SYSTEM T ANSWER: entry 7 with the sampling time T, the answer to the
# question, and a name "G1" when the answer is yes; dumps "shown" and "summary".
discretize() {
  local tail='key Esc Esc'
  [ "$3" = Y ] && tail='type "G1"
key Enter
dump summary
key Esc Esc'
  run_time "$1" "
key Up Enter
dump title
type \"$2\"
key Enter
dump shown
type \"$3\"
$tail"
}

# 1/(s + 1): x(k) = 1 - a^k, X(z) = z(1 - a)/((z - a)(z - 1)); G(z) = 0.6321/(z - 0.3679).
discretize "s K=1 p=-1" 1 Y
check "first order status" "$RUN_STATUS" 0
check_row title 1 23 "Discrete equivalent (step invariant)"
check_row title 25 20 "Esc-Back       F1-Help"
check_row title 25 70 "Alt+X-Exit"
check_row shown 3 5 "Sampling time T (sec) = "
check_row shown 5 1 "Poles"
check_row shown 6 1 " 0.3679"
check_row shown 7 1 " 1.0000"
check_row shown 5 41 "Zeros"
check_row shown 6 41 " 0.0000"
check_row shown 15 1 "Numerator"
check_row shown 16 1 "           1 "
check_row shown 17 1 "+  0.6321 z  "
check_row shown 21 1 "Kpn =  0.63212"
check_row shown 22 1 "  K =  1.71828"
check_row shown 23 1 "Adopt the discrete system as the current one? (Y/N)"
check "first order discrete" "$(field discrete)" 1
check "first order T" "$(numbers_fixed sample_time 6)" 1.000000
check "first order poles" "$(roots_fixed poles)" "1 0.3679:0.0000"
check "first order zeros" "$(roots_fixed zeros)" 0
check "first order den" "$(numbers_fixed den)" "-0.3679 1.0000 0.0000 0.0000 0.0000 0.0000"
check "first order num" "$(numbers_fixed num)" "0.6321 0.0000 0.0000 0.0000 0.0000 0.0000"
check "first order root-locus gain" "$(numbers_fixed root_locus_gain)" 0.6321
check "first order Bode gain" "$(numbers_fixed bode_gain)" -1.7183
check "first order name" "$(field name)" G1
check "old system kept" "$(field history_count)" 1
check "name on the summary" "$(grep -c 'G1' "$KOVAL_E2E_WORK/summary.txt")" 1

# 1/(s² + 1): x(k) = 1 - cos k, N = (1 - cos 1)(z + 1);
# G(z) = 0.4597(z + 1)/(z² - 1.0806z + 1).
discretize "s K=1 p=0:1" 1 Y
check_row shown 6 1 " 0.5403 + j  0.8415"
check_row shown 7 1 " 0.5403 - j  0.8415"
check_row shown 8 1 " 1.0000"
check_row shown 16 1 "           2            1 "
check_row shown 17 1 "+  0.4597 z  +  0.4597 z  "
check_row shown 6 41 "-1.0000"
check_row shown 7 41 " 0.0000"
check "pair den" "$(numbers_fixed den)" "1.0000 -1.0806 1.0000 0.0000 0.0000 0.0000"
check "pair num" "$(numbers_fixed num)" "0.4597 0.4597 0.0000 0.0000 0.0000 0.0000"
check "pair zeros" "$(roots_fixed zeros)" "1 -1.0000:0.0000"
check "pair Bode gain" "$(numbers_fixed bode_gain)" 0.4597

# s/(s² + 1): the pair's residue is -j/2, x(k) = sin k, N = sin 1·(z - 1), so the
# adopted G(z) = 0.8415(z - 1)/(z² - 1.0806z + 1) keeps a zero at 1.
discretize "s K=1 p=0:1 z=0" 1 Y
check_row shown 17 1 "+  0.8415 z  -  0.8415 z  "
check "sine num" "$(numbers_fixed num)" "-0.8415 0.8415 0.0000 0.0000 0.0000 0.0000"
check "sine zeros" "$(roots_fixed zeros)" "1 1.0000:0.0000"
check "sine den" "$(numbers_fixed den)" "1.0000 -1.0806 1.0000 0.0000 0.0000 0.0000"

# 1/(s + 1)²: x(k) = 1 - a^k - k a^k; the copy of the double pole comes last, and
# N = (1 - 2a)z + a²; G(z) = (0.2642z + 0.1353)/(z - 0.3679)².
discretize "s K=1 p=-1 p=-1" 1 Y
check_row shown 6 1 " 0.3679"
check_row shown 7 1 " 1.0000"
check_row shown 8 1 " 0.3679"
check_row shown 17 1 "+  0.2642 z  +  0.1353 z  "
check_row shown 6 41 "-0.5122"
check "double den" "$(numbers_fixed den)" "0.1353 -0.7358 1.0000 0.0000 0.0000 0.0000"
check "double num" "$(numbers_fixed num)" "0.1353 0.2642 0.0000 0.0000 0.0000 0.0000"
check "double Bode gain" "$(numbers_fixed bode_gain)" 1.0000

# No: the system stays as it was. A negative sampling time counts by its size.
discretize "s K=1 p=-1" -1 N
check "no status" "$RUN_STATUS" 0
check_row shown 6 1 " 0.3679"
check_row shown 17 1 "+  0.6321 z  "
check "no keeps the system" "$(field discrete) $(roots_fixed poles) $(field history_count)" "0 1 -1.0000:0.0000 0"

# After an adoption the summary's wait offers no quick edit: the key line has no F6, and
# F6 (then P, which would choose the input editor's poles) opens nothing.
run_time "s K=1 p=-1" '
key Up Enter
type "1"
key Enter
type "Y"
type "G1"
key Enter
dump adopted
key F6
dump f6
type "P"
dump p
key Esc Esc'
check "no edit status" "$RUN_STATUS" 0
check "no F6 on the key line" "$(row adopted 25 | grep -c 'F6')" 0
check "F6 opens nothing" "$(grep -c 'Quick edit' "$KOVAL_E2E_WORK/f6.txt")" 0
check "P opens nothing" "$(grep -c 'Quick edit\|Number of' "$KOVAL_E2E_WORK/p.txt")" 0
check "adopted system kept" "$(field discrete) $(roots_fixed poles) $(field history_count)" "1 1 0.3679:0.0000 1"

# T = 0 would put every z-pole at 1 with a zero numerator: it is refused in its field
# (nothing else shown, the 0 gone) and asked for again; Enter on the message's default
# adopts nothing either. T = 1 then gives the first-order result above.
run_time "s K=1 p=-1" '
key Up Enter
type "0"
key Enter
dump zero
key Enter
dump empty
type "1"
key Enter
dump shown
type "N"
key Esc Esc'
check "zero T status" "$RUN_STATUS" 0
check_row zero 3 29 "      Enter a valid number"
check_row zero 6 1 "$(printf '%80s' '')"
check_row empty 23 1 "$(printf '%80s' '')"
check_row shown 7 1 " 1.0000"
check_row shown 17 1 "+  0.6321 z  "
check "zero T keeps the system" "$(field discrete) $(roots_fixed poles) $(field history_count)" "0 1 -1.0000:0.0000 0"

# Another input than the step (the pole -2 with the Bode gain 2): X(s) = 4/((s + 1)(s + 2))
# has no pole at s = 0, so there is nothing to adopt; N = 4(a - e^-2) = 0.9302.
run_time "s K=1 p=-1" '
key Enter
type "1"
key Enter
type "-2"
key Enter
type "0"
key Enter
type "2"
key Enter
key Enter
key Up Enter
type "1"
key Enter
dump shown
type "Y"
dump refused
key Esc Esc'
check "other input status" "$RUN_STATUS" 0
check_row shown 17 1 "+  0.9302 z  "
check_row refused 23 1 "Only a step response can be adopted: X(z) has no pole at z = 1."
check "other input keeps the system" "$(field discrete) $(roots_fixed poles) $(field history_count)" "0 1 -1.0000:0.0000 0"
finish
