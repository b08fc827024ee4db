#!/usr/bin/env bash
# The title screen: its texts in their places and colours, the mouse line, the date,
# the five seconds it stays, and the graphics line that BGI.SEL replaces.
. "$(dirname "$0")/lib.sh"
use_koval

run_koval '
dump title
key Down
wait 4999
dump late
wait 1
dump menu
key A-X'
check "status" "$RUN_STATUS" 0
check_row title 8 27 "======= K O V A L ======="
check_row title 11 19 "$(lang_text B26)"
check_row title 12 49 "$(lang_text B23)"
check_row title 14 39 "$(lang_text B24)"
check_row title 15 39 "$(lang_text B170)8.20"
check_row title 25 1 "Mar  7 1996"
check "title colours" "$(attrs title 8 27 1) $(attrs title 11 19 1) $(attrs title 12 49 1)" "0F 0F 09"
check "graphics and mouse colours" "$(attrs title 14 39 1) $(attrs title 15 39 1)" "0C 0C"
check "notice colour" "$(attrs title 18 1 1)$(attrs title 21 1 1)" "0C0C"
check "date colour" "$(attrs title 25 1 11)" "$(repeat 11 09)"
# Four notice lines, nothing after them.
for r in 18 19 20 21; do
  [ -n "$(row title $r | tr -d ' ')" ] && pass || fail "notice row $r is empty"
done
check "row 22 blank" "$(row title 22 | tr -d ' ')" ""
# A key does not end the title early; it waits for the menu.
check_row late 8 27 "======= K O V A L ======="
check_row menu 1 17 "$(lang_text B25)"
check "the key typed during the title moved the menu" "$(selected_entry menu)" 2

# The notice is in the language chosen, like every other text of the title screen.
export LC_ALL=C.UTF-8
for lang in English Nederlan Deutsch; do
  run_koval '
dump title
wait 5000
key A-X' "$lang"
  check "$lang: status" "$RUN_STATUS" 0
  for i in 0 1 2 3; do
    check_row title $((18 + i)) 1 "$(lang_text "B$((126 + i))" "$lang")"
  done
done
check "notice not English" "$(grep -c 'free software' "$KOVAL_E2E_WORK/title.txt")" 0

# Monochrome: white, white, white, then the normal attribute; and without a mouse.
KOVAL_VIDEO=mono KOVAL_MOUSE=off run_koval '
dump title
wait 5000
key A-X'
check "mono status" "$RUN_STATUS" 0
check_row title 15 39 "no mouse"
check "mono colours" "$(attrs title 8 27 1) $(attrs title 11 19 1) $(attrs title 12 49 1) $(attrs title 14 39 1) $(attrs title 15 39 1) $(attrs title 18 1 1) $(attrs title 25 1 1)" "0F 0F 0F 07 07 07 07"

# The graphics selection's own description (it starts with the blank after the mode).
printf '9 2 VGA 640 x 480' > "$KOVAL_E2E_WORK/BGI.SEL"
KOVAL_DATE=2001-12-24 run_koval '
dump title
wait 5000
key A-X' Deutsch
check "BGI.SEL status" "$RUN_STATUS" 0
check_row title 14 39 " VGA 640 x 480 "
# German dates put the day first: " 7" style days, here 24.
check_row title 25 1 "24 Dez 2001"
rm "$KOVAL_E2E_WORK/BGI.SEL"
finish
