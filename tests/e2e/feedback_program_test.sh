#!/usr/bin/env bash
# The feedback screen inside the program: a plant typed in the pole-zero form, the loop
# closed around it and adopted, then analysed further as the current system; N and Esc
# leave the plant as it was.
. "$(dirname "$0")/lib.sh"
use_koval

# Main-menu entry 1, the pole-zero form: G(s) = 1/(s(s + 1)), named "plant", with its
# two poles 0 + j0 and -1, no zeros and Bode gain 1; accepted, back on the main menu.
plant="wait 5000
key Enter Enter Enter
$(typed plant 2 0 0 -1 0 1)
key Enter Esc"
# From the main menu to entry 5.
feedback='key Down Down Down Down Enter'

# Unity feedback: every input taken as shown, Enter for yes. The closed loop is
# 1/(s² + s + 1), poles -1/2 ± j √3/2 = -0.5 ± j0.866. Its unit-step response is
# x(t) = 1 - e^(-t/2) (cos(0.866t) + sin(0.866t)/√3), and 1/√3 = 0.577.
run_koval "$plant
$feedback
dump screen
key Enter Enter Enter Enter Enter
dump question
key Enter
dump unnamed
type \"loop\"
key Enter
dump summary
key F10 Down Enter Down Down Enter
dump formula
key Esc Esc A-X"
check "status" "$RUN_STATUS" 0
check_row screen 1 14 "┌──────────┐    ┌$(repeat 28 ─)┐"
check_row screen 3 3 "─────O─────┤Kc=       ├────┤                K  = 1.0000 ├─────┬───"
check_row screen 4 7 "-│     │          │    │  P1 P2"
check_row screen 9 8 "└─────┤           Kh = 1.0         ├────┤Kfb=      ├─────┘"
check_row screen 13 3 "P1 = -1.0000"
check_row screen 14 3 "P2 =  0.0000"
check_row screen 13 58 "K   =  1.00000"
check_row screen 17 58 "$(lang_text A62)"
check_row screen 21 3 "$(lang_text B17)"
check_row screen 23 3 "$(lang_text B154) 1.00000"
check_row question 3 15 "Kc= 1.0000"
check_row question 9 49 "Kfb= 1.000"
check_row question 24 1 "$(lang_text B19)"
check "question colour" "$(attrs question 24 1 1)" "1F"
check_row unnamed 2 1 "$(lang_text A109)"
check_row summary 2 "$(centred_col loop)" "loop"
check_row summary 7 1 "P1 = -0.5000 - j0.8660"
check_row summary 9 1 "P2 = -0.5000 + j0.8660"
check_row summary 5 51 "a2 =  1.00000"
check_row summary 7 51 "a1 =  1.00000"
check_row summary 9 51 "a0 =  1.00000"
check_row summary 5 67 "b0 =  1.00000"
check_row formula 4 1 "x(t)  =  {[ -  1.000 cos(  0.87t) -  0.577 sin(  0.87t) ]exp( -0.50t)"
check_row formula 6 11 "  +  1.000}ε(t)"

# N, and Esc at the pole selection: the plant stays the current system, so the screen
# shows its poles again.
for leave in 'key Enter Enter Enter Enter Enter
type "N"' 'key Enter Enter Esc'; do
  run_koval "$plant
$feedback
$leave
key F10
$feedback
dump again
key Esc A-X"
  check "left unchanged: status" "$RUN_STATUS" 0
  check_row again 13 3 "P1 = -1.0000"
  check_row again 14 3 "P2 =  0.0000"
  check_row again 13 58 "K   =  1.00000"
done

# Options 1 and 2 switched: the root-locus gain form and the polar root form. The
# plant's poles 1∠π and 0∠0; the closed loop's, of s² + s + 1, 1∠±2π/3 (2.0944).
run_koval "$plant
key o Enter Down Enter Esc
key c
dump screen
key Enter Enter Enter Enter Enter Enter
type \"polar\"
key Enter
dump summary
key A-X"
check "forms: status" "$RUN_STATUS" 0
check_row screen 3 47 "$(lang_text V1)= 1.0000"
check_row screen 13 3 "P1 = 1.0000<+3.1416 rad"
check_row screen 14 3 "P2 = 0.0000<+0.0000 rad"
check_row screen 13 58 "$(lang_text V1) =  1.00000"
check_row summary 7 1 "P1 = 1.0000<-2.0944 rad"
check_row summary 9 1 "P2 = 1.0000<+2.0944 rad"

# Option 3 switched: before the summary the user types a caption on row 25 and then
# presses Enter.
run_koval "$plant
key o Down Down Enter Esc
key c
key Enter Enter Enter Enter Enter Enter
dump caption
type \"Loop test\"
key Enter
dump captioned
key Enter
type \"cl\"
key Enter
dump summary
key A-X"
check "caption: status" "$RUN_STATUS" 0
check_row caption 25 1 "$(lang_text A73)"
check_row caption 24 1 "$(printf '%80s' '')"
check_row captioned 25 35 "Loop test"
check_row summary 2 "$(centred_col cl)" "cl"

# F1 at an input shows this screen's help over it; after the help the same input is
# read again.
run_koval "$plant
$feedback
key F1
dump gain_help
key Esc Enter Enter F1
dump select_help
key Esc
type \"2\"
key Enter
dump selected
key Esc A-X"
check "help: status" "$RUN_STATUS" 0
check "help at the gain" "$(grep -c 'Feedback loop' "$KOVAL_E2E_WORK/gain_help.txt")" 1
check "help at the selection" "$(grep -c 'Feedback loop' "$KOVAL_E2E_WORK/select_help.txt")" 1
check_row selected 21 35 "2"
check_row selected 10 16 " P2"
check_row selected 4 32 " P1   "

finish
