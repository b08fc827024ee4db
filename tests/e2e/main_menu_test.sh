#!/usr/bin/env bash
# The main menu: its screen, moving and choosing, clicks, help, the options box, the
# F9 / Shift+F9 cycle through the screens, and the ways out.
. "$(dirname "$0")/lib.sh"
use_koval

entry_row() { echo $((2 * $1 + 1)); }

# --- the menu screen ---------------------------------------------------------------
run_koval '
wait 5000
dump menu
key A-X'
check "status" "$RUN_STATUS" 0
check_row menu 1 17 "$(lang_text B25)"
check "title colour" "$(attrs menu 1 17 1)" "1F"
check_row menu 2 19 "╔$(repeat 36 ═)╗"
check_row menu 21 19 "╚$(repeat 36 ═)╝"
for i in 1 2 3 4 5 6 7 8 9; do
  check_row menu "$(entry_row $i)" 19 "║ $(lang_text M1.$i)"
  check_row menu "$(entry_row $i)" 56 "║"
done
check "box colour" "$(attrs menu 2 19 1)$(attrs menu 4 30 1)" "7F7F"
check "shadow right" "$(attrs menu 3 57 1)$(attrs menu 22 57 1)" "0808"
check "shadow below" "$(attrs menu 22 20 38)" "$(repeat 38 08)"
# Entry 1 is selected: its hot letter (the first) red on green, the rest on green;
# entry 9 ("E&xit") is not: its hot letter, the second, in the caption colour.
check "selected entry" "$(attrs menu 3 21 3)" "242020"
check "other entry" "$(attrs menu 19 21 3)" "707470"
check_row menu 4 61 " ◄┘Enter "
check "Enter button" "$(attrs menu 4 61 9)" "2E2E2E202020202020"
check_row menu 5 62 "$(repeat 9 ▀)"
check_row menu 4 70 "▄"
# Row 25: F1, and while the system is continuous the hint in two colours.
b153=$(lang_text B153) a104=$(lang_text A104) a105=$(lang_text A105)
check_row menu 25 1 "F1$(lang_text A103)"
check "F1 colours" "$(attrs menu 25 1 3)" "747470"
check_row menu 25 10 " │ $b153$a104$a105"
check "hint colours" "$(attrs menu 25 13 1)$(attrs menu 25 $((13 + ${#b153})) 1)$(attrs menu 25 $((13 + ${#b153} + ${#a104})) 1)" "707470"

# --- moving and choosing -------------------------------------------------------------
run_koval '
wait 5000
key Up
dump up
key Down
dump down
key r
dump root
key Esc
dump back
key F10
dump f10
key A-X'
check "moving status" "$RUN_STATUS" 0
check "Up from 1 wraps to 9" "$(selected_entry up)" 9
check "Down from 9 wraps to 1" "$(selected_entry down)" 1
# r opens entry 3, the root-locus screen, on its own menu.
check_row root 6 21 "$(lang_text M12.1)"
check_row root 25 1 "Esc$(lang_text A27)"
check "Esc comes back to the entry" "$(selected_entry back)" 3
check_row f10 1 17 "$(lang_text B25)"
check "F10 comes back to entry 1" "$(selected_entry f10)" 1

# A click on an entry moves the bar; the Enter button chooses.
run_koval '
wait 5000
click 30 13
dump clicked
click 64 4
dump chosen
key Esc
dump back
key A-X'
check "click status" "$RUN_STATUS" 0
check "a click moves the bar" "$(selected_entry clicked)" 6
check_row clicked 1 17 "$(lang_text B25)"
# Entry 6 is the stability screen: its own menu opens.
check_row chosen 6 21 "$(lang_text M11.1)"
check "back on the clicked entry" "$(selected_entry back)" 6

# --- help ------------------------------------------------------------------------------
first_help_line=$(head -1 "$KOVAL_DIST_DIR/MAINHLP.ENG" | tr -d '\r')
run_koval '
wait 5000
dump before
key F1
dump help
key Esc
dump after
key Up Up F1
dump help8
key Esc
dump after8
key A-X'
check "help status" "$RUN_STATUS" 0
check_row help 5 37 "$(lang_text A132)"
check_row help 6 6 " $first_help_line"
check "menu restored" "$(sed -n 2,24p "$KOVAL_E2E_WORK/after.txt")" "$(sed -n 2,24p "$KOVAL_E2E_WORK/before.txt")"
check "colours restored" "$(cat "$KOVAL_E2E_WORK/after.attr")" "$(cat "$KOVAL_E2E_WORK/before.attr")"
# F1 on entry 8 shows the main help, not the options box.
check_row help8 6 6 " $first_help_line"
check_row after8 16 47 " "
check "no options box" "$(attrs after8 16 47 1)" "7F"

# --- the options box ---------------------------------------------------------------
run_koval '
wait 5000
key o
dump options
key Enter
dump toggled
key Esc
dump closed
key o Down Down Enter Esc
key r
dump caption
type "Step test"
key Enter
dump captioned
key Esc
key o
dump again
key Esc A-X'
check "options status" "$RUN_STATUS" 0
check_row options 16 47 "┌$(repeat 29 ─)┐"
check_row options 22 47 "└$(repeat 29 ─)┘"
for i in 1 2 3 4 5; do
  label=$(lang_text "K1.$i")
  check_row options $((16 + i)) 49 "$label"
done
caption() { sed -n "s/^K1.$1 *= *\"[^\"]*\" *\"\\([^\"]*\\)\" *\"\\([^\"]*\\)\".*/\\$2/p" "$KOVAL_SOURCE_DIR/data/lang/English.lng"; }
# At start: Bode gain form, rectangular form, key line, no grid, upright: all shown 0.
for i in 1 2 3 4 5; do check_row options $((16 + i)) 70 "$(caption $i 1)"; done
check_row options 25 5 "Esc$(lang_text A27)"
check_row options 25 22 "F1$(lang_text A103)"
check_row toggled 17 70 "$(printf '%-4s' "$(caption 1 2)")"
check "Esc closes on entry 8" "$(selected_entry closed)" 8
check_row closed 16 47 " "
# Option 3 on: the screens show a typed caption line instead of the key line.
check_row caption 25 1 "$(lang_text A73)"
check_row captioned 25 35 "Step test"
check_row captioned 25 1 "Mar  7 1996"
check_row again 19 70 "$(printf '%-4s' "$(caption 3 2)")"
check_row again 17 70 "$(printf '%-4s' "$(caption 1 2)")"

# --- the screens and the ways back ---------------------------------------------------
run_koval '
wait 5000
key f
dump s4
key Esc
dump left4
key Up Enter
dump s3
key Esc Down Enter
dump f4
key F10
dump menu
key c
dump s5
key Esc
dump left5
key A-X'
check "cycle status" "$RUN_STATUS" 0
# Entry 3 is the root-locus screen, on its own menu.
check_row s3 6 21 "$(lang_text M12.1)"
# Entry 4 has a menu of its own, which Esc leaves for the main menu at entry 4.
check_row s4 3 1 "$(lang_text B70)"
check_row f4 3 1 "$(lang_text B70)"
check "Esc back to entry 4" "$(selected_entry left4)" 4
check "F10 back to entry 1" "$(selected_entry menu)" 1
# Entry 5 is the feedback loop: its diagram, and Esc at its first input leads back to
# the main menu at entry 5.
check_row s5 3 3 "─────O─────┤"
check "Esc back to entry 5" "$(selected_entry left5)" 5

# --- leaving -------------------------------------------------------------------------
run_koval '
wait 5000
key Up Enter'
check "entry 9 ends with 0" "$RUN_STATUS" 0
run_koval '
wait 5000
key x'
check "its hot key too" "$RUN_STATUS" 0
run_koval '
wait 5000
key r
key A-X'
check "Alt+X on a screen ends with 0" "$RUN_STATUS" 0
# F1 on the exit entry asks for help and leaves nothing.
run_koval '
wait 5000
key Up F1
dump help9
key Esc
dump menu9
key A-X'
check "F1 on entry 9 status" "$RUN_STATUS" 0
check_row help9 6 6 " $first_help_line"
check "still on entry 9" "$(selected_entry menu9)" 9
finish
