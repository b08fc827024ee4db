#!/usr/bin/env bash
# The coefficient form: the polynomials typed highest power first; the poles and zeros
# are found and both polynomials normalised (monic denominator).
. "$(dirname "$0")/lib.sh"
use_input_probe

# s² + 3s + 2 over 4: poles -2 and -1, root-locus gain 4, Bode gain 4/2.
edit "" "
key C
key Enter
$(typed c)
dump count
$(typed 2)
dump denominator
$(typed 1 3 2)
dump numerator
$(typed 0 4)
dump confirm
key Enter Esc"
check "two poles: status" "$RUN_STATUS" 0
check_row count 4 1 "Denominator (poles)"
check_row count 6 1 "Denominator degree (at most 4) : "
check_row denominator 6 1 "Denominator degree: 2       "
check_row denominator 8 1 "Highest power first:"
check_row denominator 9 1 "  a2 = "
check_row denominator 19 18 "Leading coefficient 0 lowers the order"
check_row numerator 9 1 "  a2 =  1.00000"
check_row numerator 10 1 "  a1 =  3.00000"
check_row numerator 11 1 "  a0 =  2.00000"
check_row numerator 21 1 "Denominator complete; now enter the numerator on the right"
check_row numerator 4 40 "Numerator (zeros)"
check_row numerator 6 40 "Numerator degree: "
check_row confirm 8 40 "Highest power first:"
check_row confirm 9 40 "  b0 =  4.00000"
check_row confirm 25 5 "◄┘-Accept"
counts "" 2 0
expect_system "" 0 "-2 0 -1 0 0 0 0 0 0 0" "$NO_ROOTS" "2 3 1 0 0 0" "4 0 0 0 0 0" 2 4 0 2

# A leading coefficient other than 1: 2s + 4 over 2 becomes (s + 2) over 1, Bode gain 2/4.
edit "" "
key C Enter Enter
$(typed 1 2 4 0 2)
key Enter Esc"
check "leading 2: status" "$RUN_STATUS" 0
counts "" 1 0
expect_system "" 0 "-2 0 0 0 0 0 0 0 0 0" "$NO_ROOTS" "2 1 0 0 0 0" "1 0 0 0 0 0" 0.5 1 0 0.5

# A highest coefficient typed as 0 lowers the order: 0s² + s + 3 is of order 1.
edit "" "
key C Enter Enter
$(typed 2 0 1 3 0 1)
key Enter Esc"
check "zero top: status" "$RUN_STATUS" 0
counts "" 1 0
expect_system "" 0 "-3 0 0 0 0 0 0 0 0 0" "$NO_ROOTS" "3 1 0 0 0 0" "1 0 0 0 0 0" 0.3333333333333333 1 0 \
  0.3333333333333333

# A zero in the numerator: (s + 1) over (s + 2)(s + 4) typed as 2s + 2 over s² + 6s + 8.
edit "" "
key C Enter Enter
$(typed 2 1 6 8 1 2 2)
key Enter Esc"
check "zero: status" "$RUN_STATUS" 0
counts "" 2 1
expect_system "" 0 "-4 0 -2 0 0 0 0 0 0 0" "-1 0 0 0 0 0 0 0 0 0" "8 6 1 0 0 0" "2 2 0 0 0 0" 0.25 2 0 0.25

# A discrete system: the sampling-time prompt takes row 21 over the text written there.
edit "" "
key C
$(typed y 1 1 -0.5 0 2)
dump sample
$(typed 0.5)
key Enter Esc"
check "discrete: status" "$RUN_STATUS" 0
check_row sample 21 1 "Sampling time T (sec) = "
check_row sample 21 25 "$(printf '%56s' '')"
expect_system "" 1 "0.5 0 0 0 0 0 0 0 0 0" "$NO_ROOTS" "-0.5 1 0 0 0 0" "2 0 0 0 0 0" -4 2 0 4 0.5

# A denominator that is 0 everywhere is no system: a box says so over the middle of the
# screen, a key takes it away, and the denominator is typed again from its highest
# power; s + 2 over 1 is then taken (pole -2, Bode gain 1/2).
edit "" "
key C Enter Enter
$(typed 1 0 0)
dump zero
key Space
dump again
$(typed 1 2 0 1)
key Enter Esc"
check "zero denominator: status" "$RUN_STATUS" 0
check_row zero 13 35 " Attention "
check_row zero 15 18 "A denominator of zeros only is no system."
check_row zero 17 18 "Press any key to continue."
check "no convergence box" "$(grep -c 'no convergence' "$KOVAL_E2E_WORK/zero.txt")" 0
check_row again 13 1 "$(printf '%39s' '')"
check_row again 9 1 "  a1 = "
counts "" 1 0
expect_system "" 0 "-2 0 0 0 0 0 0 0 0 0" "$NO_ROOTS" "2 1 0 0 0 0" "1 0 0 0 0 0" 0.5 1 0 0.5
finish
