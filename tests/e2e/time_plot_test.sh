#!/usr/bin/env bash
# The time plot: its read-out cursor on a continuous and a discrete plot, the way back
# to the free cross-hair, help over the plot, the stored comparison curve, and one
# continuous and one discrete plot as golden images (looked at when they were made).
. "$(dirname "$0")/lib.sh"
use_screen_driver
lefts=$(printf 'Left %.0s' $(seq 60))

# panel DUMP: the k, t and value of the read-out panel (k empty on a continuous plot).
panel_k() { number_at "$1" 20 57 6; }
panel_t() { number_at "$1" 21 57 7; }
panel_x() { number_at "$1" 22 57 7; }

# 1 - e^-t over the range 10: the cursor steps by 1 % of the plotted time span (0 to
# 9.9), 0.099, and shows the response wherever it stands.
run_time "s K=1 p=-1" '
key Down Down Down Down Enter
dump prompt
type "10"
key Enter
wait 100
dump plot
key F4
wait 300
dump cross
key Enter
wait 300
dump curve
key +
wait 300
dump plus
key - -
wait 300
dump minus
key Esc
wait 300
dump again
key F4
wait 300
dump off
key F1
dump help
key Esc
wait 100
dump redrawn
key Esc Esc'
check "continuous status" "$RUN_STATUS" 0
check_row prompt 1 18 "Plot of the time response"
check_row cross 25 1 "←↑↓→Cur ◄┘-Select F4-No cursor "
check_row curve 25 1 "+/-Curs Esc-Crosshair "
check_row curve 21 50 "   t = "
check_row curve 21 65 "sec"
check_row curve 22 50 "ampl = "
check "no sample on a continuous plot" "$(panel_k curve)" ""
t1=$(panel_t curve)
near "value at the cursor" "$(panel_x curve)" "$(awk -v t="$t1" 'BEGIN { print 1 - exp(-t) }')" 0.0002
near "one step on" "$(panel_t plus)" "$(awk -v t="$t1" 'BEGIN { print t + 0.099 }')" 0.0002
near "two steps back" "$(panel_t minus)" "$(awk -v t="$t1" 'BEGIN { print t - 0.099 }')" 0.0002
near "value one step back" "$(panel_x minus)" "$(awk -v t="$t1" 'BEGIN { print 1 - exp(-(t - 0.099)) }')" 0.0002
# Esc on the curve brings back the free cross-hair at its start point, the panel gone.
same_image "cross-hair again" cross again
check_row again 21 50 "$(printf '%26s' '')"
# F4 switches the cursor off and leaves the plot as it was drawn.
same_image "cursor off" plot off
check_row off 25 1 " F1-Help   F4-Cursor F6-Edit F8-Menu F9-Next F10-Menu P-Print Alt+X-Exit"
# Help over the plot, and the same plot again after it.
check "help shown" "$(grep -c 'Plot  (entry 5)' "$KOVAL_E2E_WORK/help.txt")" 1
same_image "after help" plot redrawn

# The discrete step into 1/(z - 0.5) with T = 0.1: the cursor stands on a sample,
# shows k, t = kT and x(k) = 2 - 2·0.5^k, and + moves on by one sample.
run_time "z T=0.1 K=1 p=0.5" "
key Down Down Down Down Enter
type \"5\"
key Enter
wait 100
dump plot
key F4
wait 300
key $lefts
wait 300
key Enter
wait 300
dump curve
key +
wait 300
dump plus
key Esc
wait 300
key Esc
wait 300
key Esc"
check "discrete status" "$RUN_STATUS" 0
check_row curve 20 50 "  k = "
k1=$(panel_k curve)
near "time of the sample" "$(panel_t curve)" "$(awk -v k="$k1" 'BEGIN { print k * 0.1 }')" 0.00005
near "value of the sample" "$(panel_x curve)" "$(awk -v k="$k1" 'BEGIN { print 2 - 2 * 0.5 ^ k }')" 0.00005
check "one sample on" "$(panel_k plus)" "$((k1 + 1))"
near "value of the next sample" "$(panel_x plus)" "$(awk -v k="$k1" 'BEGIN { print 2 - 2 * 0.5 ^ (k + 1) }')" 0.00005
golden time_plot_discrete plot

# Times or values a plot point (a 32-bit real, up to about 3.4e38) cannot hold give a note
# instead of a plot: a range of 1e39, a gain of 1e39 (values near 1e39), e^(1000t) over
# the range 10 (e^10000), the discrete T = 1e300 (times 1e300 and more), and a range of
# 1e-300, whose times all round to 0. A key goes back to the menu.
for case in "s K=1 p=-1|1e39" "s K=1e39 p=-1|10" "s K=1 p=1000|10" "z T=1e300 K=1 p=0.5|1e301" \
            "s K=1 p=-1|1e-300"; do
  IFS='|' read -r sys range <<< "$case"
  run_time "$sys" "
key Down Down Down Down Enter
type \"$range\"
key Enter
wait 100
dump undrawable
key Space
dump menu
key Esc Esc"
  check "$sys over $range: status" "$RUN_STATUS" 0
  check_row undrawable 15 1 "No plot: the times or values are beyond what a plot holds (1E-38 to 3E+38)."
  check_row undrawable 17 1 "Press any key to continue."
  check_row menu 3 1 "Time response x(t) of the system to the input u(t)"
done

# A range of zero or below has no plot: it is asked for again. Leaving the options with
# F10 ends the screen.
run_time "s K=1 p=-1" '
key Down Down Down Down Enter
type "0"
key Enter
dump zero
type "2"
key Enter
wait 100
dump plot
key Esc Down Enter
dump options
key F10'
check "range status" "$RUN_STATUS" 0
check_row zero 10 1 "Time range: end time (s) =       Enter a valid number"
check_row plot 1 30 "Time response x(t)"
check_row options 2 13 "Options of the time plot"
check "F10 in the options leaves" "$(field main_choice)" 11

# The stored curve: 1 - e^-t stored and shown, then the system changed by the quick edit
# on the plot to 1/(s + 2): the plot comes back at once with 1 - e^-2t and the stored
# curve with its twelve stars.
run_time "s K=1 p=-1" '
key Down Down Down Down Enter
type "10"
key Enter
key Esc
key Down Enter
key Enter Enter Esc
key Esc
key Enter
key Esc
key Down Enter
key Down Enter Enter Esc
dump options
key Esc
key Enter
wait 100
key F6
key P
type "-2"
key Enter
key F6
wait 100
dump compared
key Esc Esc'
check "stored curve status" "$RUN_STATUS" 0
check_row options 2 13 "Options of the time plot"
check "edited pole" "$(roots_fixed poles)" "1 -2.0000:0.0000"
golden time_plot_stored compared
finish
