#!/usr/bin/env bash
# The frequency plots: the four plots of one continuous system (with its asymptotes)
# and a discrete Bode plot as golden images (looked at when they were made), F9 and
# Shift+F9 going round the four plots, the asymptote keys inert on a discrete system,
# the unit circle and the M and N contours, and the read-out cursor on each kind of
# plot checked against G worked out from the frequency it shows.
. "$(dirname "$0")/lib.sh"
use_screen_driver
plots='key Down Down Down Down Down Enter'

# header DUMP: the plot's title on row 1, blanks taken off.
header() { row "$1" 1 | sed 's/^ *//; s/ *$//'; }
# differs NAME A B: two dumped PNGs are not the same picture.
differs() {
  if cmp -s "$KOVAL_E2E_WORK/$2.png" "$KOVAL_E2E_WORK/$3.png"; then fail "$1: $2.png and $3.png are the same"; else pass; fi
}

# 20/((s+1)(s+2)(s+5)): breaks at 1, 2 and 5 rad/s, range 0.1 to 50.
SYS="s K=20 p=-1 p=-2 p=-5"
run_screen 4 "$SYS" "
$plots
dump plot_menu
key Enter
wait 100
dump amplitude
key A
wait 100
dump amplitude_asym
key F9
wait 100
key A
wait 100
dump phase_asym
key F9
wait 100
dump nyquist
key F9
wait 100
dump nichols
key F9
wait 100
dump round
key F9
wait 100
key C
wait 100
dump phase_cleared
key R
wait 100
dump phase_again
key S-F9
key S-F9
wait 100
dump back_to_nichols
key Esc
dump menu_again
key Esc Esc"
check "plots status" "$RUN_STATUS" 0
check_row plot_menu 5 10 "Choose a plot:"
check "first plot" "$(header amplitude)" "Bode plot: amplitude"
check "F9 once" "$(header phase_asym)" "Bode plot: phase"
check "F9 twice" "$(header nyquist)" "Nyquist plot"
check "F9 three times" "$(header nichols)" "Nichols plot"
check "F9 after Nichols" "$(header round)" "Bode plot: amplitude"
check "Shift+F9 twice back" "$(header back_to_nichols)" "Nichols plot"
same_image "round to the same plot" amplitude round
check_row amplitude 25 1 "A-Asym R-Draw C-Clear F4-Cursor"
check_row nyquist 25 1 " F1-Help              F4-Cursor"
check_row menu_again 5 10 "Choose a plot:"
golden freq_bode_amplitude amplitude_asym
golden freq_bode_phase phase_asym
golden freq_nyquist nyquist
golden freq_nichols nichols
# C clears the phase plot to its axes and the -180° line; R draws the exact curve again.
differs "cleared" phase_asym phase_cleared
differs "exact curve again" phase_cleared phase_again

# A discrete Bode plot: 0.5/(z - 0.5) with T = 0.1 up to π/T. It has no asymptotes, so
# A leaves the plot as it is, and the key line offers no A, R and C.
run_screen 4 "z T=0.1 K=0.5 p=0.5" "
$plots
key Enter
wait 100
dump discrete
key A
wait 100
dump discrete_a
key Esc Esc Esc"
check "discrete status" "$RUN_STATUS" 0
same_image "A inert on a discrete system" discrete discrete_a
check_row discrete 25 1 " F1-Help              F4-Cursor"
golden freq_bode_discrete discrete

# The unit circle on the Nyquist plot of 1/(s+1), whose curve stays in 0 <= Re <= 1:
# only with the switch on does the plot reach -1 and show the circle. With M = 1.3
# and N = -60° the contours are drawn and labelled: 8.6859·ln 1.3 = 2.3 dB.
run_screen 4 "s K=1 p=-1" "
$plots
key Down Down Enter
wait 100
dump circle_off
key Esc Esc
key Down Enter
key Down Down Down Down Enter
key Enter
key Esc Esc
key Up Enter
key Enter
wait 100
dump circle_on
key Esc Esc
key Down Enter
key Down Down Enter
type \"1.3\"
key Enter
key Down Enter
type \"-60\"
key Enter
key Esc
key Up Enter
key Enter
wait 100
dump contours
key F9
wait 100
dump contours_nichols
key Esc Esc Esc"
check "contours status" "$RUN_STATUS" 0
differs "unit circle switched on" circle_off circle_on
golden freq_nyquist_unit_circle circle_on
check_row contours 3 8 "M= 1.30=  2.3 dB"
check_row contours 4 8 "N= -60.0 degrees"
check_row contours_nichols 3 8 "M= 1.30=  2.3 dB"
check_row contours_nichols 4 8 "N= -60.0 degrees"
golden freq_nyquist_contours contours

# Exact curves hidden (option 6): the Bode plot shows its axes alone, A draws the
# asymptote, and R the exact curve again over the same picture as before.
run_screen 4 "$SYS" "
key Up Enter
key Down Down Down Down Down Enter
key Enter
key Esc Esc
key Up Enter
key Enter
wait 100
dump hidden
key R
wait 100
dump hidden_r
key Esc Esc Esc"
check "hidden status" "$RUN_STATUS" 0
differs "exact curve hidden" amplitude hidden
same_image "R draws the hidden curve" amplitude hidden_r

# The read-out cursor. G = 20/((s+1)(s+2)(s+5)): |G| = 20/(√(1+ω²)√(4+ω²)√(25+ω²)),
# phase -(atan ω + atan(ω/2) + atan(ω/5)). + multiplies ω by (50/0.1)^(1/200) =
# 1.031563.
db_at() { awk -v w="$1" 'BEGIN { print 8.6859 * log(20 / sqrt((1+w*w)*(4+w*w)*(25+w*w))) }'; }
mag_at() { awk -v w="$1" 'BEGIN { print 20 / sqrt((1+w*w)*(4+w*w)*(25+w*w)) }'; }
deg_at() { awk -v w="$1" 'BEGIN { print -57.2958 * (atan2(w,1) + atan2(w,2) + atan2(w,5)) }'; }
stepped() { awk -v w="$1" -v n="$2" 'BEGIN { print w * exp(n * log(500) / 200) }'; }
cursor_script() {
  printf '%s\n' "$plots" "key $1" "wait 100" "key F4" "wait 300" "key Enter" "wait 300" \
    "dump curve" "key +" "wait 300" "dump plus" "key Esc" "wait 300" "key F4" "wait 300" \
    "key Esc Esc Esc"
}
# band KIND SELECT LABEL_COL VALUE_COL: the cursor on the plot chosen by SELECT in the
# plot menu; its labels, and its values checked against G at the frequency it shows.
band() {
  local kind=$1 lc=$3 vc=$4 w
  run_screen 4 "$SYS" "$(cursor_script "$2")"
  w=$(number_at curve 20 "$vc" 8)
  near "$kind + step" "$(number_at plus 20 "$vc" 8)" "$(stepped "$w" 1)" 0.0002
  if [ "$kind" = nichols ]; then
    check_row curve 20 "$lc" " ~ ="
    check_row curve 20 $((lc + 13)) "rad/s"
    return
  fi
  check_row curve 20 "$lc" " ~   ="
  check_row curve 20 $((lc + 15)) "rad/s"
  check_row curve 21 "$lc" "Ampl ="
  check_row curve 22 "$lc" "Phase="
  check_row curve 22 $((lc + 13)) "°"
  near "$kind phase" "$(number_at curve 22 "$vc" 6)" "$(deg_at "$w")" 0.06
  if [ "$kind" = bode ]; then
    check_row curve 21 $((lc + 13)) "dB"
    near "bode amplitude in dB" "$(number_at curve 21 "$vc" 6)" "$(db_at "$w")" 0.06
  else
    near "nyquist |G|" "$(number_at curve 21 "$vc" 8)" "$(mag_at "$w")" 0.0002
  fi
}
band bode Enter 10 16
band nyquist 'Down Down Enter' 56 62
band nichols 'Down Down Down Enter' 60 64
# Frequencies of five digits keep the read-out in its field: 1e12/(s+1e4)^3 runs from
# 1000 to 100000 rad/s, and the cursor taken at the lower right stands near the top of
# that range. Its value gives up decimals rather than run into "rad/s"; the amplitude
# there is -30·log10(1 + (ω/1e4)²) dB (|G| = 1/(1 + (ω/1e4)²)^1.5).
run_screen 4 "s K=1e12 p=-1e4 p=-1e4 p=-1e4" "$(cursor_script Enter)"
check "high range status" "$RUN_STATUS" 0
check_row curve 20 10 " ~   ="
check_row curve 20 25 "rad/s"
w=$(number_at curve 20 16 8)
near "high range amplitude in dB" "$(number_at curve 21 16 6)" \
  "$(awk -v w="$w" 'BEGIN { print -4.34295 * 3 * log(1 + (w / 1e4) ^ 2) }')" 0.06
finish
