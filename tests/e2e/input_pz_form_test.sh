#!/usr/bin/env bash
# The pole-zero form: poles, zeros and a gain typed into the form become the current
# system with both polynomials and both gains.
. "$(dirname "$0")/lib.sh"
use_input_probe

# Poles -1 and -2, no zeros, root-locus gain 6: den = (s+1)(s+2), Bode gain 6·1/2.
edit rl "
key Enter
dump domain
key Enter
$(typed plant)
dump count
$(typed 2 -1)
dump second
$(typed 0 -2 0 6)
dump confirm
key Enter
dump menu
key Esc"
check "real poles: status" "$RUN_STATUS" 0
check_row domain 1 1 "Discrete system in z instead of s (Y/N)? "
check_row count 1 32 "Continuous system (s)"
check_row count 2 38 "plant"
check_row count 3 1 "Number of poles (at most 4): "
check_row count 25 20 "Esc-Back"
check_row count 25 35 "F1-Help"
check_row count 25 70 "Alt+X-Exit"
check_row second 6 1 "Enter complex roots first;"
check_row second 7 1 "No. 1 :   Real part =  -1.0000  Imaginary part = "
check_row confirm 7 1 "No. 1 :   Real part =  -1.0000  Imaginary part =  0.0000"
# The second root must be real: nothing after its real part.
check_row confirm 8 1 "No. 2 :   Real part =  -2.0000                         "
check_row confirm 14 1 "Number of zeros (at most 4): 0"
check_row confirm 16 1 "Root-locus gain Krl =  6.00000"
check_row confirm 25 5 "◄┘-Accept"
check_row menu 1 7 "Input: define a new system"
counts "" 2 0
expect_system "" 0 "-2 0 -1 0 0 0 0 0 0 0" "$NO_ROOTS" "2 3 1 0 0 0" "6 0 0 0 0 0" 3 6 0 3
check "name" "$(field name)" "plant"
check "name column" "$(field name_column)" 38
check "nothing replaced" "$(field history_count)" 0

# A complex pole brings its conjugate without a prompt: -1 ± 2j, den = s² + 2s + 5.
# Bode gain 5: root-locus gain 5·5/1.
edit "" "
key Enter Enter
$(typed pair 2 -1 2)
dump filled
$(typed 0 5)
key Enter Esc"
check "pair: status" "$RUN_STATUS" 0
check_row filled 8 1 "No. 2 :   Real part =  -1.0000  Imaginary part = -2.0000"
check_row filled 14 1 "Number of zeros (at most 4): "
expect_system "" 0 "-1 2 -1 -2 0 0 0 0 0 0" "$NO_ROOTS" "5 2 1 0 0 0" "25 0 0 0 0 0" 5 25 0 5

# Bode gain 5 with poles at 0 and -2: den = s² + 2s, the lowest terms 2s and 1, so the
# root-locus gain is 5·2/1 = 10; one pole at the origin makes it type 1 with Kv = 10/2.
edit "" "
key Enter Enter Enter
$(typed 2 0 0 -2 0 5)
dump bode
key Enter Esc"
check "origin: status" "$RUN_STATUS" 0
check_row bode 16 1 "Bode gain K =  5.00000"
expect_system "" 0 "-2 0 0 0 0 0 0 0 0 0" "$NO_ROOTS" "0 2 1 0 0 0" "10 0 0 0 0 0" 5 10 1 5

# Three poles with a real first root: the others are asked for their real part only.
# The zero typed as ".5" reads 0.5. den = (s+1)(s+2)(s+3); Bode gain 2 with the lowest
# terms 6 and -0.5 gives the root-locus gain 2·6/(-0.5) = -24.
edit "" "
key Enter Enter Enter
$(typed 3 -1 0 -2 -3 1 .5)
dump three
$(typed 2)
key Enter Esc"
check "three: status" "$RUN_STATUS" 0
check_row three 8 1 "No. 2 :   Real part =  -2.0000                         "
check_row three 9 1 "No. 3 :   Real part =  -3.0000                         "
check_row three 18 1 "No. 1 :   Real part =   0.5000"
expect_system "" 0 "-3 0 -2 0 -1 0 0 0 0 0" "0.5 0 0 0 0 0 0 0 0 0" "6 11 6 1 0 0" "12 -24 0 0 0 0" \
  2 -24 0 2
counts "" 3 1

# A count of 7 is taken as 4; the roots 1..4 fill rows 7 to 10.
edit rl "
key Enter Enter Enter
$(typed 7 -1 0 -2 -3 -4 0 24)
dump four
key Enter Esc"
check "seven: status" "$RUN_STATUS" 0
check_row four 10 1 "No. 4 :   Real part =  -4.0000"
check_row four 11 1 "          "
counts "" 4 0
expect_system "" 0 "-4 0 -3 0 -2 0 -1 0 0 0" "$NO_ROOTS" "24 50 35 10 1 0" "24 0 0 0 0 0" 1 24 0 1

# "pi" in a field is π and shows as a blank and π.
edit rl "
key Enter Enter Enter
$(typed 1 pi)
dump pi
$(typed 0 1)
key Enter Esc"
check "pi: status" "$RUN_STATUS" 0
check_row pi 7 24 " π "
expect_system "" 0 "3.141592653589793 0 0 0 0 0 0 0 0 0" "$NO_ROOTS" "-3.141592653589793 1 0 0 0 0" \
  "1 0 0 0 0 0" -0.3183098861837907 1 0 -0.3183098861837907

# Polar entry of a real root: modulus -2 is shown as 2, angle 3 is neither 0 nor π and
# is put on π (m·cos 3 < 0): the pole is -2.
edit polar,rl "
key Enter Enter Enter
$(typed 1 -2)
dump modulus
$(typed 3)
dump angle
$(typed 0 4)
key Enter Esc"
check "polar real: status" "$RUN_STATUS" 0
check_row modulus 7 1 "No. 1 :   Modulus =     2.0000  Angle (rad) =    (0 or π)"
check_row angle 7 60 " π     "
expect_system "" 0 "-2 0 0 0 0 0 0 0 0 0" "$NO_ROOTS" "2 1 0 0 0 0" "4 0 0 0 0 0" 2 4 0 2

# Polar: modulus 1 at angle 0.00001 stays real (|re|·1e-4 > |im|), so the second root is
# asked as a real one; a pair at modulus 2, angle 2 fills in its conjugate at angle -2.
edit polar,rl "
key Enter Enter Enter
$(typed 2 1 0.00001 3 0 2 2 2)
dump pair
$(typed 8)
key Enter Esc"
check "polar: status" "$RUN_STATUS" 0
check_row pair 19 1 "No. 2 :   Modulus =     2.0000  Angle (rad) =    -2.0000"
counts "" 2 2
# zeros 2cos 2 ± 2j sin 2; num = 8·(s² - 4cos 2·s + 4); Bode gain 8·4/3
expect_system "" 0 "1 0 3 0 0 0 0 0 0 0" \
  "-0.83229367309428481 1.8185948536513634 -0.83229367309428481 -1.8185948536513634 0 0 0 0 0 0" \
  "3 -4 1 0 0 0" "32 13.316698769508557 8 0 0 0" 10.666666666666666 8 0 10.666666666666666

# A discrete system: the gain is always the root-locus gain, then the sampling time.
# 0.5/(z - 1) with T = 0.1: type 1, Kv = 0.5/0.1.
edit "" "
key Enter
type \"y\"
$(typed dz 1 1 0)
dump gain
$(typed 0.5 0.1)
dump sampled
key Enter Esc"
check "discrete: status" "$RUN_STATUS" 0
check_row gain 1 32 "Discrete system (z)"
check_row gain 16 1 "Root-locus gain Krl = "
check_row sampled 17 1 "Sampling time T (sec) =  0.1000"
expect_system "" 1 "1 0 0 0 0 0 0 0 0 0" "$NO_ROOTS" "-1 1 0 0 0 0" "0.5 0 0 0 0 0" -0.5 0.5 1 5 0.1

# Unreadable entries: the field is cleared and the message stands right of it (4 columns
# for a count, 7 for a root); the field is read again. A sampling time must be above 0.
edit "" "
key Enter
$(typed y x)
dump count
$(typed 1 1q)
dump root
$(typed 0.5 0 2 0)
dump time
$(typed 1e-320)
dump tiny
$(typed 0.25)
key Enter Esc"
check "unreadable: status" "$RUN_STATUS" 0
# 1e-320 is below the smallest normal real: refused like 0 (1/T would be infinite).
check_row tiny 17 25 "       Enter a valid number"
check_row count 3 30 "    Enter a valid number"
check_row root 7 24 "       Enter a valid number"
check_row time 17 25 "       Enter a valid number"
expect_system "" 1 "0.5 0 0 0 0 0 0 0 0 0" "$NO_ROOTS" "-0.5 1 0 0 0 0" "2 0 0 0 0 0" -4 2 0 4 0.25

# Values that would overflow the record are asked for again: a fourth pole at 1e80 makes
# the constant term (1e80)^4, a gain of 1e300 over a pole at 1e-30 makes the Bode gain
# 1e330.
edit rl "
key Enter Enter Enter
$(typed 4 1e80 0 1e80 1e80 1e80)
dump fourth
$(typed -1 0)
key Esc
key Enter Enter Enter
$(typed 1 1e-30 0 1e300)
dump gain
$(typed 2)
key Enter Esc"
check "overflow: status" "$RUN_STATUS" 0
# 1e80 fills the field of 7 exactly; the label after it starts at column 31 as ever.
check_row fourth 7 24 "1.0E+80  Imaginary part"
check_row fourth 10 1 "No. 4 :   Real part =         Enter a valid number"
check_row gain 16 23 "        Enter a valid number"
# den = s - 1e-30: the lowest term -1e-30 gives the Bode gain 2/(-1e-30).
expect_system "" 0 "1e-30 0 0 0 0 0 0 0 0 0" "$NO_ROOTS" "-1e-30 1 0 0 0 0" "2 0 0 0 0 0" -2e30 2 0 -2e30
finish
