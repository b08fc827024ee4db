#!/usr/bin/env bash
# The root-locus screen (main-menu entry 3): the landmark table, the closed-loop poles
# for a typed gain, the cursor's read-out, the closed loop adopted, and the plots of a
# continuous and a discrete locus, checked against values worked out by hand.
. "$(dirname "$0")/lib.sh"
use_koval
printf '9 2 VGA 640 x 480' > "$KOVAL_E2E_WORK/BGI.SEL"
export KOVAL_COUNTRY=44 KOVAL_MOUSE=off
to_screen='key Down Down Enter'

# 1/(s(s + 1)(s + 2)) = 1/(s³ + 3s² + 2s). Asymptotes from (0 − 1 − 2)/3 = −1 at ±60°
# and 180°. D' = 3s² + 6s + 2 = 0 at −1 ± 1/√3; on the locus −0.42265, K = −D = 0.3849
# (2/(3√3)). On s = jω: 3ω² = K and ω³ = 2ω, so ω = √2, K = 6; stable for 0 < K < 6.
run_koval "wait 6000
$(coeff_system_keys "1 3 2 0" "1")
$to_screen
dump menu
key Down Enter
dump table
key Esc
key Up Enter
wait 200
dump plot
key Esc
key Down Down Enter
type \"6\"
key Enter
dump poles
key Enter
key Esc Esc
key A-X"
check "landmarks status" "$RUN_STATUS" 0
check_row menu 6 21 "Plot of the root locus"
check_row table 1 1 "Landmarks of the root locus of den + K·num = 0"
check_row table 3 1 "Open-loop poles (x): -2,  -1,  0"
check_row table 4 1 "Open-loop zeros (o): none"
check_row table 7 4 "σ = -1:  60°,  180°,  -60°"
check_row table 9 4 "-0.42265   K = 0.3849   (breakaway)"
check_row table 11 4 "0 ± j1.4142   K = 6   w = 1.4142 rad/s"
check_row table 13 1 "The closed loop is stable for 0 < K < 6"
golden root_locus_third_order plot
# At K = 6: s³ + 3s² + 2s + 6 = (s + 3)(s² + 2): poles −3 and ±j√2 (ζ = 0, ωn = √2).
check_row poles 1 1 "Closed-loop poles of den + K·num for K = 6"
check_row poles 9 1 "=> not stable"
poles=$(sed -n '3,6p' "$KOVAL_E2E_WORK/poles.txt")
case "$poles" in *"-3 "*) pass ;; *) fail "pole -3 missing: $poles" ;; esac
case "$poles" in *"j1.4142"*"zeta = 0"*"wn = 1.4142"*) pass ;; *) fail "pair ±j√2 missing: $poles" ;; esac

# (s + 2)/(s² + 2s + 2): num'·den − num·den' = −s² − 4s − 2 = 0 at −2 ± √2; at −2 − √2
# = −3.4142 the gain −D/N = 2 + 2√2 = 4.8284 (a break-in). Departure from −1 + j:
# 180° + ∠(1 + j) − ∠(2j) = 180° + 45° − 90° = 135°. One asymptote, at 180°.
run_koval "wait 6000
$(coeff_system_keys "1 2 2" "1 2")
$to_screen
key Down Enter
dump table
key Esc Esc
key A-X"
check_row table 4 1 "Open-loop zeros (o): -2"
check_row table 7 4 "σ = 0:  180°"
check_row table 9 4 "-3.4142   K = 4.8284   (break-in)"
check_row table 11 4 "none"
check_row table 13 4 "departure -1 + j1:  135°"

# The closed loop at K = 1 taken as the current system: 1/(s(s + 1)(s + 2)) closed with
# K = 1 is 1/(s³ + 3s² + 2s + 1); the summary shows its coefficients and root-locus gain.
run_koval "wait 6000
$(coeff_system_keys "1 3 2 0" "1")
$to_screen
key Down Down Enter
type \"1\"
key Enter
type \"y\"
dump asked
type \"closed\"
key Enter
dump adopted
key Esc Esc
key A-X"
check "adoption status" "$RUN_STATUS" 0
check_row adopted 9 51 "a1 =  2.00000"
check_row adopted 11 51 "a0 =  1.00000"
check_row adopted 5 51 "a3 =  1.00000"
check_row adopted 5 67 "b0 =  1.00000"

# K/(z(z − 1)) with T = 1: D' = 2z − 1 = 0 at z = 0.5, K = 0.25 (breakaway); on |z| = 1
# the roots (1 ± j√3)/2 for K = 1 at θ = 60°, ω = π/3 = 1.0472 rad/s; stable for 0 < K < 1.
run_koval "wait 6000
$(coeff_system_keys "1 -1 0" "1" 1)
$to_screen
key Down Enter
dump table
key Esc
key Up Enter
wait 200
dump plot
key Esc Esc
key A-X"
check_row table 9 4 "0.5   K = 0.25   (breakaway)"
check_row table 10 1 "Crossings of the unit circle:"
table=$(cat "$KOVAL_E2E_WORK/table.txt")
case "$table" in *"0.5 ± j0.86603   K = 1   w = 1.0472 rad/s"*) pass ;; *) fail "crossing at 60° missing" ;; esac
case "$table" in *"stable for 0 < K < 1"*) pass ;; *) fail "stable range 0 < K < 1 missing" ;; esac
golden root_locus_discrete plot

# The cursor on the locus of 1/(s(s + 1)(s + 2)): the cross-hair's point taken at once
# puts the cursor on the nearest point of a branch; its panel shows K and the pole s,
# which must satisfy s³ + 3s² + 2s + K = 0; + multiplies K by 1.05.
run_koval "wait 6000
$(coeff_system_keys "1 3 2 0" "1")
$to_screen
key Enter
wait 200
key F4
wait 100
key Enter
wait 100
dump cursor
key +
dump plus
key Esc Esc Esc Esc
key A-X"
check_row cursor 25 1 "+/-Curs Esc-Crosshair"
panel_k() { sed -n '20p' "$KOVAL_E2E_WORK/$1.txt" | cut -c50- | awk '{ print $3 }'; }
panel_s() { sed -n '21p' "$KOVAL_E2E_WORK/$1.txt" | cut -c50- | sed 's/-j/ -/; s/+j/ /' | awk '{ print $3, $4 }'; }
k=$(panel_k cursor)
read -r re im <<< "$(panel_s cursor)"
# |s³ + 3s² + 2s + K| relative to |K| + 1, with s = re + j·im.
residual=$(awk -v k="$k" -v x="$re" -v y="$im" 'BEGIN {
  r2 = x * x - y * y; i2 = 2 * x * y; r3 = r2 * x - i2 * y; i3 = r2 * y + i2 * x;
  pr = r3 + 3 * r2 + 2 * x + k; pi = i3 + 3 * i2 + 2 * y;
  print sqrt(pr * pr + pi * pi) / (k + 1) }')
check "the cursor's pole is a closed-loop pole" "$(awk -v r="$residual" 'BEGIN { print (r != "" && r < 0.001) ? "yes" : "no: " r }')" yes
check "+ multiplies K by 1.05" "$(awk -v a="$(panel_k plus)" -v k="$k" 'BEGIN { d = a - 1.05 * k; if (d < 0) d = -d; print (d <= 0.0005 * (1 + k)) ? "yes" : "no: " a " for " k }')" yes
# 1/s²: both poles at the origin, the branches ±j√K on the imaginary axis. Every
# landmark sits at 0, so the plot shows the unit square about it (Re and Im from about
# -1 to 1), not a world too small to read.
run_koval "wait 6000
$(coeff_system_keys "1 0 0" "1")
$to_screen
key Enter
wait 200
dump plot
key Esc Esc
key A-X"
check "integrators status" "$RUN_STATUS" 0
golden root_locus_double_integrator plot

# 0/(s² + 2s + 2): den + K·0 = den for every K, so nothing leaves the poles −1 ± j:
# no asymptotes and no departure angles, stable for every K.
run_koval "wait 6000
$(coeff_system_keys "1 2 2" "0")
$to_screen
key Down Enter
dump table
key Esc Esc
key A-X"
check_row table 3 1 "Open-loop poles (x): -1 - j1,  -1 + j1"
check_row table 7 1 "   none"
check_row table 9 1 "   none"
check_row table 11 1 "   none"
check_row table 13 1 "The closed loop is stable for 0 < K"
case "$(cat "$KOVAL_E2E_WORK/table.txt")" in *"°"*) fail "angles for a gain of zero" ;; *) pass ;; esac
# Large gains: s³ + 3s² + 2s + K = u³ − u + K with u = s + 1, so for K = 10¹² the roots
# are u ≈ −10⁴ and 10⁴·e^(±jπ/3): s = −10001 and 4999 ± j8660.3, two of them unstable.
# For K = 10³⁰⁰ the plain verdict "stable" would be wrong whatever the root finder
# manages: either the poles with "not stable" or the message that they were not found.
run_koval "wait 6000
$(coeff_system_keys "1 3 2 0" "1")
$to_screen
key Down Down Enter
type \"1e12\"
key Enter
dump large
key Esc Enter
type \"1e300\"
key Enter
dump huge
key Esc Esc Esc
key A-X"
check_row large 3 4 "-10001 "
check_row large 4 4 "4999 - j8660.3"
check_row large 5 4 "4999 + j8660.3"
check_row large 9 1 "=> not stable"
case "$(cat "$KOVAL_E2E_WORK/huge.txt")" in
  *"=> not stable"* | *"$(lang_text B8)"*) pass ;;
  *) fail "K = 1e300: neither the poles with 'not stable' nor the root finder's message" ;;
esac
# The answer letters of the adoption question take clicks: N leaves the system as it
# is and returns to the menu, Y goes on to the name of the closed loop. The letters
# stand either side of the question's '/', in any language.
question=$(lang_text B150 Deutsch)
prefix=${question%/*}
yes_col=${#prefix}
for answer in yes no; do
  col=$yes_col
  [ "$answer" = no ] && col=$((yes_col + 2))
  KOVAL_MOUSE=on run_koval "wait 6000
$(coeff_system_keys "1 3 2 0" "1")
$to_screen
key Down Down Enter
type \"1\"
key Enter
dump asked_$answer
click $col 11
dump clicked_$answer
key Esc Esc Esc
key A-X" Deutsch
  check_row asked_$answer 11 "$yes_col" "J/N"
done
check_row clicked_yes 3 11 "Pole"
check_row clicked_no 6 21 "$(lang_text M12.1 Deutsch)"
finish
