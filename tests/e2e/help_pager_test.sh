#!/usr/bin/env bash
# The help pager from the main menu, on help files of our own beside the language
# file: paging to the last full page, the topic of the options box, a missing file.
. "$(dirname "$0")/lib.sh"
use_koval

mkdir -p "$KOVAL_E2E_WORK/prog"
cp "$KOVAL_DIST_DIR/English.Txt" "$KOVAL_E2E_WORK/prog/"
for i in $(seq 1 40); do printf 'main line %d\r\n' "$i"; done > "$KOVAL_E2E_WORK/prog/MAINHLP.ENG"
printf 'prog' > "$KOVAL_E2E_WORK/MAINDIR.SEL"

run_koval '
wait 5000
key F1
dump p1
key PgDn
dump p2
key PgDn
dump p3
key PgDn
dump p4
key Up
dump up
click 22 21
dump pgup
key Esc
key o F1
dump missing
key Enter
dump options
key Esc A-X'
check "status" "$RUN_STATUS" 0
check_row p1 6 6 " main line 1 "
check_row p1 20 6 " main line 15 "
# 40 lines: PgDn shows 16..30, then the last page 26..40, and there it stays.
check_row p2 6 6 " main line 16 "
check_row p2 20 6 " main line 30 "
check_row p3 6 6 " main line 26 "
check_row p3 20 6 " main line 40 "
check_row p4 6 6 " main line 26 "
check_row up 6 6 " main line 25 "
check_row pgup 6 6 " main line 10 "
# In the options box F1 asks for the options topic, which this folder lacks.
check_row missing 13 "$(centred_col " $(lang_text A115) ")" " $(lang_text A115) "
check_row missing 15 18 "$(lang_text A31)prog\\OPTIHLP.ENG$(lang_text A101)"
check_row missing 17 37 "<Return>"
check "Return colour" "$(attrs missing 17 37 1)" "2E"
# Enter closes message and pager; the options box is back with its key line.
check_row options 16 47 "┌"
check_row options 25 5 "Esc$(lang_text A27)"
finish
