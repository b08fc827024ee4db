#!/usr/bin/env bash
# The input menu: what is accepted and what is not. Esc at any prompt keeps the current
# system; Alt+X at a prompt discards the edit, at the confirmation it accepts it; an
# accepted system that replaces one with poles sends that one to the history.
. "$(dirname "$0")/lib.sh"
use_input_probe

# System A, accepted: 1/(s + 1) typed as pole -1 and Bode gain 1.
system_a="
key Enter Enter
$(typed A 1 -1 0 1)
key Enter"
expect_a() {
  counts "$1" 1 0
  expect_system "$1" 0 "-1 0 0 0 0 0 0 0 0 0" "$NO_ROOTS" "1 1 0 0 0 0" "1 0 0 0 0 0" 1 1 0 1
  check "$1 name" "$(field "${1}name")" "A"
}
# System B up to its confirmation: pole -5 and Bode gain 3, so den = s + 5 and the
# root-locus gain 3·5/1.
system_b="
key Enter Enter
$(typed B 1 -5 0 3)"
expect_b() {
  counts "" 1 0
  expect_system "" 0 "-5 0 0 0 0 0 0 0 0 0" "$NO_ROOTS" "5 1 0 0 0 0" "15 0 0 0 0 0" 3 15 0 3
}

# A second edit up to a prompt, then Esc there: each case is the keys before the Esc,
# the last text typed into the field where Esc comes.
esc_cases=(
  "domain question|key Enter"
  "name|key Enter Enter
type \"B\""
  "pole count|key Enter Enter
$(typed B)
type \"2\""
  "root value|key Enter Enter Enter
$(typed 1)
type \"-5\""
  "zero count|key Enter Enter Enter
$(typed 1 -5)
type \"1\""
  "gain|key Enter Enter Enter
$(typed 1 -5 0)
type \"3\""
  "sampling time|key Enter
$(typed y 1 0.5 0 2)
type \"0.1\""
  "confirmation|$system_b"
  "coefficient|key C Enter Enter
$(typed 1)
type \"2\""
  "numerator coefficient|key C Enter Enter
$(typed 1 2 4 0)
type \"7\""
  "factor frequency|key F Enter
$(typed 1)
type \"3\""
  "damping ratio|key F Enter
$(typed 2 3)
type \"D\""
  "the name of adding poles and zeros|key A"
  "the count of adding poles and zeros|key A Enter"
)
for case in "${esc_cases[@]}"; do
  name=${case%%|*}
  edit "" "$system_a
${case#*|}
key Esc
dump back
key Esc"
  check "Esc at $name: status" "$RUN_STATUS" 0
  check_row back 1 7 "Input: define a new system"
  expect_a ""
  check "Esc at $name: history" "$(field history_count)" 0
done

# The load dialog left with Esc: the menu comes back and nothing changes.
edit "" "$system_a
key L Esc
dump back
key Esc"
check "load: status" "$RUN_STATUS" 0
check_row back 1 7 "Input: define a new system"
expect_a ""

# A second system accepted: A goes to the history.
edit "" "$system_a$system_b
key Enter Esc"
check "second: status" "$RUN_STATUS" 0
expect_b
check "second: history" "$(field history_count)" 1
expect_a history1.
check "second: stays" "$(field exit_requested)" 0

# Alt+X at a prompt: the edit is discarded and the menu closes at once.
edit "" "$system_a
key Enter Enter
$(typed B)
key A-X"
check "Alt+X at a prompt: status" "$RUN_STATUS" 0
expect_a ""
check "Alt+X at a prompt: history" "$(field history_count)" 0
check "Alt+X at a prompt: leaving" "$(field exit_requested)" 1

# Alt+X at the confirmation: the edit is accepted and the menu closes.
edit "" "$system_a$system_b
key A-X"
check "Alt+X at the confirmation: status" "$RUN_STATUS" 0
expect_b
check "Alt+X at the confirmation: history" "$(field history_count)" 1
check "Alt+X at the confirmation: leaving" "$(field exit_requested)" 1

# Alt+X in the menu closes it and asks to leave.
edit "" "
key A-X"
check "Alt+X in the menu: status" "$RUN_STATUS" 0
check "Alt+X in the menu: leaving" "$(field exit_requested)" 1
counts "" 0 0

# F1 in the menu shows the input help and returns with the same entry in focus; F1 at a
# prompt shows the running entry's section and the prompt reads on.
edit "" "
key Down F1
dump help
key Esc
dump menu
key Enter Enter
$(typed B)
key F1
dump prompt_help
key Esc
dump prompt
$(typed 1 1 5 0 3)
key Enter Esc"
help_text=$KOVAL_SOURCE_DIR/data/help/eng/INPUTHLP.txt
check "help: status" "$RUN_STATUS" 0
check "help: title" "$(row help 5 | grep -c Help)" 1
check_row help 6 7 "$(sed -n 1p "$help_text")"
check "help: focus kept" "$(attrs menu 11 22 1)" "20"
check_row prompt_help 6 7 "$(sed -n '/^@section 2/{n;p;}' "$help_text")"
check_row prompt 6 1 "Denominator degree (at most 4) : "
check_row prompt 25 20 "Esc-Back"
expect_system "" 0 "-5 0 0 0 0 0 0 0 0 0" "$NO_ROOTS" "5 1 0 0 0 0" "3 0 0 0 0 0" 0.6 3 0 0.6

# With the mouse: the Y of the question answers yes, the Accept item accepts, and the Esc
# item of the key line cancels.
edit "" "
key Enter
click 36 1
dump answered
$(typed M 1 1 0 0.5 0.1)
click 6 25
key Enter Enter
$(typed N)
click 21 25
dump back
key Esc"
check "mouse: status" "$RUN_STATUS" 0
check_row answered 1 32 "Discrete system (z)"
check_row back 1 7 "Input: define a new system"
expect_system "" 1 "1 0 0 0 0 0 0 0 0 0" "$NO_ROOTS" "-1 1 0 0 0 0" "0.5 0 0 0 0 0" -0.5 0.5 1 5 0.1
check "mouse: name" "$(field name)" "M"
check "mouse: history" "$(field history_count)" 0

# In the program itself: main-menu entry 1 opens the input menu, and the accepted system
# is the current one when the main menu returns (a discrete one drops the continuous
# system's note from the key line).
run_script "$KOVAL_DIST_DIR/koval" "
wait 6000
dump main_before
key Enter
dump input
key Enter
type \"y\"
$(typed kz 1 0.5 0 1 1)
key Enter Esc
dump main_after
key A-X" English
check "koval: status" "$RUN_STATUS" 0
check_row input 1 7 "Input: define a new system"
check "koval: continuous note before" "$(cells main_before 25 10 3)" " │ "
check_row main_after 25 1 "F1-Help$(printf '%73s' '')"
finish
