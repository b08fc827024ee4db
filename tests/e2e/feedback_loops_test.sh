#!/usr/bin/env bash
# Closed loops of the feedback screen checked against polynomials worked out by hand:
# plants typed in the pole-zero form, roots moved into the feedback path by their
# digits, the discrete static gain Kh, the refusals, and the ways out that keep the
# plant. Results are read from the summary that ends an adoption.
. "$(dirname "$0")/lib.sh"
use_koval

# plant [z T] POLES ZEROS GAIN: the key script from the title screen through the
# pole-zero form back to the main menu. POLES and ZEROS are lists of real roots and of
# "re:im" for a conjugate pair (pairs first, as the form asks); the form asks for an
# imaginary part only while no real root is in and a conjugate still has room. GAIN is the gain the form asks for (Bode gain K for
# s, root-locus gain for z); z also takes its sampling time T.
plant() {
  local discrete=0 T=""
  if [ "$1" = z ]; then discrete=1; T=$2; shift 2; fi
  local poles=($1) zeros=($2) gain=$3
  printf 'wait 5000\nkey Enter Enter\n'
  if [ $discrete = 1 ]; then printf 'type "Y"\n'; else printf 'key Enter\n'; fi
  typed plant
  roots_typed "${poles[@]}"
  roots_typed "${zeros[@]}"
  typed "$gain"
  [ $discrete = 1 ] && typed "$T"
  printf 'key Enter Esc\n'
}
roots_typed() {
  local count=0 r left real=0
  for r in "$@"; do [[ $r == *:* ]] && count=$((count + 2)) || count=$((count + 1)); done
  typed "$count"
  left=$count
  for r in "$@"; do
    if [[ $r == *:* ]]; then typed "${r%:*}" "${r#*:}"; left=$((left - 2))
    elif [ $real = 0 ] && [ $left -ge 2 ]; then typed "$r" 0; real=1; left=$((left - 1))
    else typed "$r"; real=1; left=$((left - 1)); fi
  done
}
# The feedback screen's inputs in order, each taken as shown when empty: feedback gain,
# controller gain, poles, zeros, Kh.
inputs() {
  local v
  for v in "$@"; do
    if [ -n "$v" ]; then printf 'type "%s"\n' "$v"; fi
    printf 'key Enter\n'
  done
}
to_feedback='key c'
# Yes, the name "cl", the summary dumped.
adopted='key Enter
type "cl"
key Enter
dump summary
key A-X'

# coeffs DUMP COLUMN COUNT: the coefficients a summary column shows, highest first
# (den at column 51, num at 67; coefficient k on row 2·(COUNT - k) + 5).
coeffs() {
  local k s=""
  for ((k = $3; k >= 0; k--)); do
    s+=" $(cells "$1" $((2 * ($3 - k) + 5)) $(($2 + 5)) 10 | tr -d ' ')"
  done
  awk -v l="$s" 'BEGIN { n = split(l, v, " "); for (k = 1; k <= n; k++) printf "%s%.4f", (k > 1 ? " " : ""), v[k]; print "" }'
}
# root_at DUMP COLUMN INDEX: the INDEXth root a summary column shows (after "= ").
root_at() { cells "$1" $((2 * $3 + 5)) $(($2 + 5)) 18 | sed 's/ *$//'; }

# Unity feedback of 10(s + 2)/(s(s + 1)(s + 5)) (Bode gain 10·2/5 = 4): den + num =
# s³ + 6s² + 15s + 20. Its real root is -3.2879 (the polynomial is 0 there to four
# places). The gain form keeps the plant's static gain: num = 20·(s + 2)/2.
run_koval "$(plant "0 -1 -5" "-2" 4)
$to_feedback
$(inputs '' '' '' '' '')
$adopted"
check "lead: status" "$RUN_STATUS" 0
check "lead: den" "$(coeffs summary 51 3)" "1.0000 6.0000 15.0000 20.0000"
check "lead: num" "$(coeffs summary 67 1)" "10.0000 20.0000"
check "lead: real pole" "$(root_at summary 1 3)" "-3.2879"
check "lead: zero" "$(root_at summary 26 1)" "-2.0000"
check_row summary 22 6 "K   =  1.00000"
check_row summary 23 6 "$(lang_text V1) =  10.0000"

# Controller gain 2 and feedback gain 0.5 around 1/(s(s + 1)): the loop gain is 1 as
# with unity feedback (s² + s + 1), the forward path twice as strong: 2/(s² + s + 1).
run_koval "$(plant "0 -1" "" 1)
$to_feedback
$(inputs 0.5 2 '' '' '')
dump question
$adopted"
check_row question 3 15 "Kc= 2.0000"
check_row question 9 49 "Kfb= 0.500"
check_row question 14 58 "$(lang_text V3) =  0.50000"
check_row question 15 58 "$(lang_text V2)  =  2.00000"
check "gains: den" "$(coeffs summary 51 2)" "1.0000 1.0000 1.0000"
check "gains: num" "$(coeffs summary 67 0)" "2.0000"
check "gains: pole" "$(root_at summary 1 1)" "-0.5000 - j0.8660"

# Two pairs, -1 ± j and -2 ± 3j, Bode gain 1 (root-locus gain 2·13 = 26): "3" moves
# poles 3 and 4, which become the zeros of the closed loop. den + num =
# (s² + 2s + 2)(s² + 4s + 13) + 26 = s⁴ + 6s³ + 23s² + 34s + 52; the gain form gives
# the moved factor static gain 1: 26(s² + 4s + 13)/13.
run_koval "$(plant "-1:1 -2:3" "" 1)
$to_feedback
$(inputs '' '' 3)
dump moved
$(inputs '' '')
$adopted"
check_row moved 4 32 " P1 P2      "
check_row moved 10 16 " P3 P4"
check "pair: den" "$(coeffs summary 51 4)" "1.0000 6.0000 23.0000 34.0000 52.0000"
check "pair: num" "$(coeffs summary 67 2)" "2.0000 8.0000 26.0000"
check "pair: zeros" "$(root_at summary 26 1) $(root_at summary 26 2)" \
  "-2.0000 + j3.0000 -2.0000 - j3.0000"

# A pair and two real poles, stored as -1 ± j, then -3 and -2: "13" moves the pair with
# pole 1, and pole 3.
run_koval "$(plant "-1:1 -2 -3" "" 1)
$to_feedback
$(inputs '' '' 13)
dump moved
key Esc A-X"
check_row moved 4 32 "          P4"
check_row moved 10 16 " P1 P2 P3"

# 1/((s + 1)(s + 2)), Bode gain 1 (root-locus gain 2), pole 1 (-2) moved: the closed
# loop gets the zero -2, (s + 2)/(s² + 3s + 4).
run_koval "$(plant "-1 -2" "" 1)
$to_feedback
$(inputs '' '' 1 '' '')
$adopted"
check "moved pole: den" "$(coeffs summary 51 2)" "1.0000 3.0000 4.0000"
check "moved pole: num" "$(coeffs summary 67 1)" "1.0000 2.0000"
check "moved pole: zero" "$(root_at summary 26 1)" "-2.0000"

# Discrete, 1/((z - 0.5)(z - 1)) with T = 0.1, closed loop z² - 1.5z + 1.5. The pole
# at 1 (pole 2) moved leaves Kh at 1, since 1 - z is skipped there: numerator z - 1.
# The pole at 0.5 (pole 1) moved makes Kh = 1 - 0.5, so the plant gain shown is
# 1/Kh = 2 and the forward path carries Kc/Kh = 2: numerator 2(z - 0.5).
for c in "2| 1.00000| 1.0000|1.0000 -1.0000" "1| 0.50000| 2.0000|2.0000 -1.0000"; do
  IFS='|' read -r pole kh shown num <<< "$c"
  run_koval "$(plant z 0.1 "0.5 1" "" 1)
$to_feedback
$(inputs '' '' "$pole" '')
dump kh
$(inputs '')
$adopted"
  check_row kh 23 43 "$kh"
  check_row kh 9 26 "Kh = ${kh:0:7}"
  check_row kh 13 58 "$(lang_text V1) = ${shown}0"
  check_row kh 3 47 "$(lang_text V1)=$shown"
  check_row kh 17 58 "$(lang_text A63)"
  check_row kh 18 57 "$(lang_text A37) :"
  check_row kh 19 69 "0.1000 sec."
  check "pole $pole moved: den" "$(coeffs summary 51 2)" "1.0000 -1.5000 1.5000"
  check "pole $pole moved: num" "$(coeffs summary 67 1)" "$num"
done

# A loop gain beyond the range of the numbers (1e200 · 1e200) leaves a characteristic
# polynomial without roots to find: the root-search box, then the screen's own box,
# and back on the main menu the plant stays.
run_koval "$(plant "0 -1" "-2" 1)
$to_feedback
$(inputs 1e200 1e200 '' '' '')
key Enter Enter
dump failed
key Enter
$to_feedback
dump again
key Esc A-X"
check "failure: status" "$RUN_STATUS" 0
check_row failed 15 2 "┌$(repeat 75 ─)┐"
check_row failed 16 3 "$(lang_text B20)"
check_row failed 18 3 "$(lang_text B21)"
check_row failed 19 3 "$(lang_text B10)"
check_row failed 20 2 "└$(repeat 75 ─)┘"
check_row again 13 3 "P1 = -1.0000"

# Four zeros stay and a pole joins them: five zeros do not make a system.
run_koval "$(plant "-1 -2 -3 -4" "-5 -6 -7 -8" 1)
$to_feedback
$(inputs '' '' 1 '' '')
key Enter
dump refused
key Enter A-X"
check_row refused 16 3 "$(lang_text B94)"
check_row refused 18 3 "$(lang_text B21)"

# Kh = 0 is refused with a note, and the field is read again; with Kh = 2 around
# 1/(s + 1): den s + 2, num Kc/Kh = 0.5.
run_koval "$(plant "-1" "" 1)
$to_feedback
$(inputs '' '' '' '' 0)
dump zero
$(inputs 2)
dump two
$adopted"
check_row zero 24 1 "$(lang_text B95)"
check_row two 24 1 "$(lang_text B19)"
check_row two 9 26 "Kh =  2.0000"
check "Kh 2: den" "$(coeffs summary 51 1)" "1.0000 2.0000"
check "Kh 2: num" "$(coeffs summary 67 0)" "0.5000"

# Esc at the first, third and fifth input, and N: the plant stays, so the screen shows
# its poles again; Alt+X ends the program at once.
for leave in "key Esc" "$(inputs '' '')
key Esc" "$(inputs '' '' '' '')
key Esc" "$(inputs '' '' '' '' '')
type \"N\"
key F10"; do
  run_koval "$(plant "0 -1" "" 1)
$to_feedback
$leave
$to_feedback
dump again
key Esc A-X"
  check "kept: status" "$RUN_STATUS" 0
  check_row again 13 3 "P1 = -1.0000"
  check_row again 14 3 "P2 =  0.0000"
done
run_koval "$(plant "0 -1" "" 1)
$to_feedback
key Enter A-X"
check "Alt+X: status" "$RUN_STATUS" 0

# With a mouse: a click on each field takes what it shows (no roots for the
# selections), and a click on the "Y" of the question, the sixth character from its
# end, typed yes.
question=$(lang_text B19)
KOVAL_MOUSE=on run_koval "$(plant "0 -1" "" 1)
$to_feedback
click 64 14
click 64 15
click 35 21
click 35 22
click 43 23
click $((${#question} - 5)) 24
type \"cl\"
key Enter
dump summary
key A-X"
check "mouse: den" "$(coeffs summary 51 2)" "1.0000 1.0000 1.0000"

finish
