#!/usr/bin/env bash
# The frequency-response screen's text entries: the header, the table with its pages
# and its row cap, one frequency, the margins, a discrete system and the messages for
# what has no answer. Every value is worked out by hand in the comments.
. "$(dirname "$0")/lib.sh"
use_screen_driver

# 1/(s(s+1)): type 1, Kv = lim s·G = 1. One break at 1 rad/s: range 0.1 to 10, so the
# table runs 0.1 ... 0.9, 1 ... 9, 10 and the first beyond 10, 20. With the key line
# 19 rows fill a page: row 20 (ω = 20) stands alone on the second.
# ω = 0.1: G = 1/(-0.01 + 0.1j) = (-0.01 - 0.1j)/0.0101 = -0.9901 - 9.9010j,
# |G| = 1/(0.1·√1.01) = 9.9504, 8.6859·ln 9.9504 = 19.96 dB, -90° - atan 0.1 = -95.7°.
# ω = 1: G = 1/(j(1+j)) = (-1-j)/2, |G| = 0.7071, -3.01 dB, -135°.
# ω = 20: G = 1/(-400 + 20j) = -0.0025 - 0.0001j, |G| = 1/(20·√401) = 0.0025,
# -52.05 dB, -90° - atan 20 = -177.1°.
run_screen 4 "s K=1 p=0 p=-1" '
dump menu
key Enter
dump page1
key Enter
dump page2
key Esc Esc'
check "table status" "$RUN_STATUS" 0
check_row menu 3 1 "Frequency response of the current system"
check_row page1 1 10 "Table of the frequency response"
check_row page1 24 1 "Error constant Kv =  1.00000 sec-1"
check_row page1 4 1 "     0.100      -0.9901      -9.9010       9.9504       19.96       -95.7"
check_row page1 5 1 "     0.200"
check_row page1 12 1 "     0.900"
check_row page1 13 1 "     1.000      -0.5000      -0.5000       0.7071       -3.01      -135.0"
check_row page1 21 1 "     9.000"
check_row page1 22 1 "    10.000"
check_row page1 23 1 "Press a key or click for the next page"
check_row page2 1 10 "Table of the frequency response"
check_row page2 4 1 "    20.000      -0.0025      -0.0001       0.0025      -52.05      -177.1"
check_row page2 5 1 "$(printf '%80s' '')"

# The table stops after 76 rows while ω is still below the top. 1/(s+1) from 0.0001 to
# 100000 rad/s: nine rows a decade from 0.0001 to 9000 are 72 rows, then 10000, 20000,
# 30000 and 40000 make 76, on the fourth page (rows 58 to 76, screen rows 4 to 22).
# At 40000 rad/s: |G| = 1/40000 = 0.0000 and 8.6859·ln(1/40000) = -92.04 dB.
run_screen 4 "s K=1 p=-1" '
key Up Enter
key Enter
type "0.0001"
key Enter
key Down Enter
type "100000"
key Enter
key Esc
key Down Enter
key Enter Enter Enter
dump last_page
key Esc Esc'
check "row cap status" "$RUN_STATUS" 0
check_row last_page 22 1 " 40000.000       0.0000       0.0000       0.0000      -92.04       -90.0"
check_row last_page 23 1 "$(printf '%80s' '')"

# Crossover and phase margin of 10(s+2)/(s(s+1)(s+5)) as it is (x = 0): |G| = 1 gives
# 100(u+4) = u(u+1)(u+25) with u = ω², u³ + 26u² - 75u - 400 = 0, root u = 5, so
# ω = √5 = 2.236. There G = e^(-j131.81°) (atan(√5/2) - 90° - atan √5 - atan(√5/5)):
# Re = -2/3, Im = -√5/3 = -0.7454; phase margin 48.2°. Kv = 10·2/5 = 4.
run_screen 4 "s K=10 p=0 p=-1 p=-5 z=-2" '
key Down Down Enter
dump prompt3
type "0"
key Enter
dump entry3
key Esc Esc'
check "crossover status" "$RUN_STATUS" 0
check_row prompt3 1 10 "Crossover frequency and phase margin after a gain change"
check_row prompt3 20 1 "Gain in dB (change or margin): "
check_row prompt3 25 1 "Esc-Back F1-Help"
check_row entry3 4 1 "     2.236      -0.6667      -0.7454       1.0000        0.00      -131.8"
check_row entry3 8 1 "Phase margin =  48.2"
check_row entry3 24 1 "Error constant Kv =  4.00000 sec-1"

# Gain margin of 1/(s(s+1)(s+2)) (entry 5, x = 0): the phase is -180° where
# atan ω + atan(ω/2) = 90°, ω²/2 = 1, ω = √2 = 1.414; |G| = 1/(√2·√3·√6) = 1/6 =
# 0.1667, -15.56 dB (8.6859·ln 6 = 15.563): a gain margin of 15.56 dB.
# Entry 4 on 1/(s(s+1)) for 45° of phase margin: phase -135° at ω = 1, |G| = 1/√2, so
# the gain must rise by 3.01 dB, a factor √2 = 1.41.
run_screen 4 "s K=1 p=0 p=-1 p=-2" '
key Down Down Down Down Enter
type "0"
key Enter
dump entry5
key Esc Esc'
check_row entry5 4 1 "     1.414      -0.1667"
check_row entry5 4 37 "       0.1667      -15.56      -180.0"
check_row entry5 8 1 "Gain margin:  15.56 dB"
run_screen 4 "s K=1 p=0 p=-1" '
key Down Down Down Enter
type "45"
key Enter
dump entry4
key Esc
key Enter
type "0"
key Enter
dump no_margin
key Esc Esc'
check_row entry4 1 10 "Gain change for a wanted phase margin"
check_row entry4 4 1 "     1.000      -0.5000      -0.5000       0.7071       -3.01      -135.0"
check_row entry4 8 1 "Gain change needed:   3.01 dB (   1.41)"
# The phase of 1/(s(s+1)) never reaches -180°: no gain margin, and the message names
# the phase looked for.
check_row no_margin 8 1 "No frequency found with a phase of -180.0 degrees"

# No crossover: 1/(s+1) never exceeds 0 dB, so after a 10 dB cut nothing reaches 0 dB.
run_screen 4 "s K=1 p=-1" '
key Down Down Enter
type "-10"
key Enter
dump no_crossover
key Esc Esc'
check_row no_crossover 8 1 "No crossover frequency found"

# One frequency at a time, and 1/(s²+1) at its pole ω = 1, which has no value: the
# row says so and the screen stays. At ω = 2: G = 1/(1-4) = -0.3333, phase -180°.
run_screen 4 "s K=1 p=0:1" '
key Down Enter
type "1"
key Enter
dump at_pole
type "2"
key Enter
dump beside
key Esc
key Esc'
check "pole status" "$RUN_STATUS" 0
check_row at_pole 22 10 "Frequency w (rad/s) ="
check_row at_pole 23 1 "     1.000   G has a pole at this frequency: no finite value"
check_row beside 23 1 "     2.000      -0.3333       0.0000       0.3333       -9.54      -180.0"

# A discrete system: 0.5/(z - 0.5) with T = 0.1. Its root seen from z = 1 is -0.5, a
# break at 0.5/T = 5 rad/s, so the range runs from 0.5 to π/T = 31.42 and the table
# ends with 30 and 40. Kp = G(1) = 0.5/0.5 = 1. At ω = 10 (ωT = 1 rad):
# G = 0.5/(cos 1 - 0.5 + j sin 1) = 0.0284 - 0.5928j, |G| = 0.5935, -4.53 dB, -87.3°.
run_screen 4 "z T=0.1 K=0.5 p=0.5" '
key Enter
dump discrete
key Esc Esc'
check_row discrete 4 1 "     0.500"
check_row discrete 18 1 "    10.000       0.0284      -0.5928       0.5935       -4.53       -87.3"
check_row discrete 20 1 "    30.000"
check_row discrete 21 1 "    40.000"
check_row discrete 22 1 "$(printf '%80s' '')"
check_row discrete 24 1 "Discrete system (z) T = 0.1000 sec Error constant Kp =  1.00000"

# The options refuse a range that has no plot: a lowest frequency not below the
# highest, and one of 0; the box says why and asks again, and the value typed then is
# taken (the table starts there).
run_screen 4 "s K=1 p=-1" '
key Up Enter
key Enter
type "20"
key Enter
dump not_below
type "0"
key Enter
dump not_positive
type "0.5"
key Enter
key Esc
key Down Enter
dump from_half
key Esc Esc'
check_row not_below 4 53 "Lowest frequency"
check_row not_below 5 50 "must be below the highest"
check_row not_positive 5 50 "must be above 0"
# The value box's key line: Esc and its label alone on the row, one dash between them.
check_row not_below 25 1 "    Esc-Close box │ "
check_row from_half 4 1 "     0.500"

# With the caption line in place of the key line (display options), a table page
# holds 21 rows from row 4 and the next ones 24 from row 1, each after a key. Every
# key line drawn asks for a caption first. 1/(s(s+1)) from 0.01 to 100: 0.01 ... 0.09,
# 0.1 ... 0.9, 1 ... 9, 10 ... 90, 100 and 200 are 38 rows; rows 22 to 38 (4 ... 200)
# fill the second page. ω = 0.01: G = 1/(-0.0001 + 0.01j) = -0.9999 - 99.99j,
# |G| = 1/(0.01·√1.0001) = 99.995, 8.6859·ln 99.995 = 40.00 dB, -90° - 0.57° = -90.6°.
run_screen 4 "s K=1 p=0 p=-1" '
key Up Enter
key Enter
type "0.01"
key Enter
key Down Enter
type "100"
key Enter
key Up Up Enter
key Enter
key Esc
type "x"
key Enter
key Esc
type "y"
key Enter
key Down Enter
dump caption_page1
key Enter
dump caption_page2
key Esc
type "z"
key Enter
key Esc
type "w"
key Enter
key Esc'
check "caption mode status" "$RUN_STATUS" 0
check_row caption_page1 4 1 "     0.010      -0.9999     -99.9900      99.9950       40.00       -90.6"
check_row caption_page1 24 1 "     3.000"
check_row caption_page2 1 1 "     4.000"
check_row caption_page2 17 1 "   200.000"
check_row caption_page2 18 1 "$(printf '%80s' '')"

# A gain of zero leaves no frequency response: the table and the plots say so on a
# cleared screen until Enter, and the screen's menu comes back.
run_screen 4 "s K=0 p=-1" '
key Enter
dump no_response
key Enter
dump menu_back
key Down Down Down Down Down Enter
dump no_plots
key Enter
key Esc'
check "zero gain status" "$RUN_STATUS" 0
check_row no_response 12 5 "All coefficients of a polynomial are zero: no frequency response"
check_row menu_back 3 1 "Frequency response of the current system"
check_row no_plots 12 5 "All coefficients of a polynomial are zero: no frequency response"

# A quick edit after the table: the pole -1 of 1/(s+1) becomes -2, the new system is
# made current and the table runs again at once on it, over the same range (its
# second page, ω = 20 alone, is turned before the edit).
# The editor keeps the gain of the time-constant form, so G becomes 1/(1 + s/2) =
# 2/(s+2). At ω = 0.1: 2(2 - 0.1j)/4.01 = 0.9975 - 0.0499j, |G| = 2/√4.01 = 0.9988,
# 8.6859·ln 0.9988 = -0.01 dB, -atan 0.05 = -2.9°; Kp stays 1.
run_screen 4 "s K=1 p=-1" '
key Enter
key Enter
key F6
type "p"
type "-2"
key Enter
key F6
dump edited
key Esc Esc Esc'
check "quick edit status" "$RUN_STATUS" 0
check_row edited 1 10 "Table of the frequency response"
check_row edited 4 1 "     0.100       0.9975      -0.0499       0.9988       -0.01        -2.9"
check "edited system kept" "$(roots_fixed poles)" "1 -2.0000:0.0000"

# A tiny gain leaves the phase as it is: 1e-9/(s+1) has the phase of 1/(s+1), although
# its real and imaginary parts are both far below 1e-10. ω = 0.1: -atan 0.1 = -5.7°,
# 20·log10(1e-9) - 10·log10(1.01) = -180 - 0.043 = -180.04 dB; ω = 10: -atan 10 =
# -84.3°, -180 - 10·log10(101) = -200.04 dB.
run_screen 4 "s K=1e-9 p=-1" '
key Enter
dump tiny_gain
key Esc Esc'
check_row tiny_gain 4 1 "     0.100       0.0000       0.0000       0.0000     -180.04        -5.7"
check_row tiny_gain 22 1 "    10.000       0.0000       0.0000       0.0000     -200.04       -84.3"
# Rows of large numbers keep their fields apart and stay on their line. 1e9/(s+1) at
# ω = 0.1: G = 1e9(1 - 0.1j)/1.01 = 990099009.90 - 99009900.99j, |G| = 1e9/√1.01 =
# 995037190.21, 180 - 0.04 = 179.96 dB: two decimals give way so that each number keeps
# a blank before it.
run_screen 4 "s K=1e9 p=-1" '
key Enter
dump large_gain
key Esc Esc Esc'
check_row large_gain 4 1 "     0.100 990099009.90 -99009900.99 995037190.21      179.96        -5.7"
# 1e13/(s+1) is no pole anywhere: its values take the exponent form. ω = 0.1:
# 9.90099e12 - 9.90099e11j, |G| = 1e13/√1.01 = 9.95037e12, 260 - 0.04 = 259.96 dB.
run_screen 4 "s K=1e13 p=-1" '
key Enter
dump huge_gain
key Esc Esc Esc'
check_row huge_gain 4 1 "     0.100   9.9010E+12   -9.901E+11   9.9504E+12      259.96        -5.7"
# A frequency typed as 1e30 on 1/(s(s+1)): |G| = 1/(ω·√(1 + ω²)) = 1e-60, -1200 dB
# (20·(-60)), G ≈ -1/ω², -180°. The row keeps to row 23 and the error constant stands.
run_screen 4 "s K=1 p=0 p=-1" '
key Down Enter
type "1e30"
key Enter
dump huge_omega
key Esc
key Esc'
check_row huge_omega 23 1 " 1.000E+30"
check_row huge_omega 23 50 "    -1200.00      -180.0"
check_row huge_omega 24 1 "Error constant Kv =  1.00000 sec-1"
finish
