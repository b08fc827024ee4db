#!/usr/bin/env bash
# What the feedback screen leaves behind, through the screen driver (main-menu entry 5
# on a plant given in the environment): an adopted closed loop is the current system
# and the plant is kept in the history; every way out without adopting keeps the plant
# current and the history empty, with the navigation the main loop takes after it.
. "$(dirname "$0")/lib.sh"
use_screen_driver

plant="s K=1 p=0 p=-1 name=plant"
plant_den="0.0000 1.0000 1.0000 0.0000 0.0000 0.0000"
# The screen's five inputs, each taken as shown.
all_inputs='key Enter Enter Enter Enter Enter'

# Unity feedback of 1/(s(s + 1)): 1/(s² + s + 1), poles -1/2 ± j √3/2.
run_screen 5 "$plant" "$all_inputs
key Enter
type \"cl\"
key Enter F10"
check "adopted: status" "$RUN_STATUS" 0
check "adopted: den" "$(numbers_fixed den)" "1.0000 1.0000 1.0000 0.0000 0.0000 0.0000"
check "adopted: num" "$(numbers_fixed num)" "1.0000 0.0000 0.0000 0.0000 0.0000 0.0000"
check "adopted: poles" "$(roots_fixed poles | tr ' ' '\n' | sort | tr '\n' ' ')" \
  "-0.5000:-0.8660 -0.5000:0.8660 2 "
check "adopted: name" "$(field name)" "cl"
check "adopted: plant kept" "$(field history_count) $(field history1.name)" "1 plant"
check "adopted: kept den" "$(numbers_fixed history1.den)" "$plant_den"
check "adopted: F10 after it" "$(field main_choice)" 11

# way|script|main_choice|exit_requested, the script's lines joined by ";": N, then F10
# on the key line; Esc at the first, third and fifth input and at the question (back
# to the main menu at entry 5); Alt+X at the second; a loop gain beyond the numbers'
# range (its failure box ends the visit at once).
for c in "N|$all_inputs;type \"N\";key F10|11|0" \
  "Esc 1|key Esc|5|0" \
  "Esc 3|key Enter Enter Esc|5|0" \
  "Esc 5|key Enter Enter Enter Enter Esc|5|0" \
  "Esc at the question|$all_inputs;key Esc|5|0" \
  "Alt+X 2|key Enter A-X|5|1" \
  "failure|type \"1e200\";key Enter;type \"1e200\";key Enter Enter Enter Enter Enter Enter Enter|5|0"; do
  IFS='|' read -r way script choice leaving <<< "$c"
  run_screen 5 "$plant" "$(tr ';' '\n' <<< "$script")"
  check "$way: status" "$RUN_STATUS" 0
  check "$way: plant current" "$(field name) $(numbers_fixed den)" "plant $plant_den"
  check "$way: history" "$(field history_count)" 0
  check "$way: navigation" "$(field main_choice) $(field exit_requested)" "$choice $leaving"
done

finish
