#!/usr/bin/env bash
# The load dialog of the input menu (entry 4): the paged list of system files, the
# directory field, the view of a loaded file with Enter and Esc, the error box of a file
# that cannot be read, the delete question; the working directory is the starting one
# again after each dialog.
. "$(dirname "$0")/lib.sh"
use_koval
use_input_probe

W=$KOVAL_E2E_WORK
# dfl FILE NAME POLE GAIN: a first-order system GAIN/(s - POLE) as the program writes it,
# Bode gain GAIN/(-POLE).
dfl() {
  local bode
  bode=$(awk -v k="$4" -v p="$3" 'BEGIN { printf "%.17g", k / -p }')
  printf '%s\r\nFALSE\r\n1 0\r\n%s 0\r\n%s\r\n1\r\n%s\r\n%s %s 0 0\r\n' \
    "$2" "$3" "$(awk -v p="$3" 'BEGIN { print -p }')" "$4" "$bode" "$4" > "$1"
}
mkdir -p "$W/sys"
for i in 01 02 03 04 05 06 07 08 09 10; do dfl "$W/sys/S$i.DFL" "S$i" "-$((10#$i))" 6; done
dfl "$W/sys/s11.dfl" "lower" -11 6     # copied in with a lower-case name: listed too
echo "not a system" > "$W/sys/notes.txt"
dfl "$W/sys/S12.DFLX" "other" -12 6    # ends in something else: not listed
touch -d "2026-12-24 10:00" "$W"/sys/*

# System A, accepted first: 1/(s + 1).
system_a="
key Enter Enter
$(typed A 1 -1 0 1)
key Enter"
# Into the list of sys/ through the directory field (D, the hot letter).
to_sys="
key L D
type \"sys\"
key Enter"

# Paging: the first page holds S01..S08 by name; Down on row 8 shows the other three
# with the bar on the first of them; Enter loads S09; Esc leaves it, nothing changes.
edit "" "$system_a$to_sys
dump page1
key Down Down Down Down Down Down Down
dump row8
key Down
dump page2
key Enter
dump view
key Esc
dump back
key Esc"
check "paging: status" "$RUN_STATUS" 0
for i in 1 2 3 4 5 6 7 8; do check_row page1 $((10 + i)) 36 "S0$i.DFL       24-12-26"; done
check "page 1: bar on row 1" "$(attrs page1 11 36 1)" "2F"
check "page 1: bar leaves row 1" "$(attrs row8 11 36 1)" "30"
check "page 1: bar on row 8" "$(attrs row8 18 36 23)" "$(repeat 23 2F)"
check_row page2 11 36 "S09.DFL       24-12-26"
check_row page2 12 36 "S10.DFL       24-12-26"
check_row page2 13 36 "s11.dfl       24-12-26"
check_row page2 14 36 "                       "
check "page 2: bar on row 1" "$(attrs page2 11 36 1)" "2F"
# The path stands from column 31; a long one is shown by its end.
path="$W/sys/S09.DFL"
[ ${#path} -gt 49 ] && path="...${path: -46}"
check_row view 1 31 "$path"
check_row view 25 1 "$(printf '\u25c4\u2518')$(lang_text A58)"
check_row view 25 13 "Esc$(lang_text A113)"
check_row view 25 29 "Del$(lang_text A110)"
check_row back 1 7 "Input: define a new system"
check "Esc: history" "$(field history_count)" 0
check "Esc: current kept" "$(field name)" "A"
check "Esc: working directory" "$(field working_dir)" "$W"
check "Esc: system directory" "$(field system_dir)" "$W/sys"

# Enter accepts: S09 = 6/(s + 9) becomes current and A goes to the history. Up on the
# first row of the first page moves to its last row, PgDn keeps the row on the shorter
# page's last entry, PgUp goes back.
edit "" "$system_a$to_sys
key Up
dump up
key PgDn
dump pgdn
key PgUp
dump pgup
key PgDn Up Up Enter Enter Esc"
check "Enter: status" "$RUN_STATUS" 0
check "Up on row 1: last row" "$(attrs up 18 36 1)" "2F"
check "PgDn from row 8: held on row 3" "$(attrs pgdn 13 36 1)" "2F"
check "PgUp: row 3" "$(attrs pgup 13 36 1)" "2F"
check "Enter: name" "$(field name)" "S09"
expect_system "" 0 "-9 0 0 0 0 0 0 0 0 0" "$NO_ROOTS" "9 1 0 0 0 0" "6 0 0 0 0 0" 0.66666666666666663 6 0 0.66666666666666663
check "Enter: history" "$(field history_count)" 1
check "Enter: history keeps A" "$(field history1.name)" "A"
check "Enter: working directory" "$(field working_dir)" "$W"

# With the mouse: a click on a row moves the bar there, the Enter button loads that file.
edit "" "$to_sys
click 40 13
dump clicked
click 64 12
key Enter Esc"
check "click: status" "$RUN_STATUS" 0
check "click: bar on row 3" "$(attrs clicked 13 36 1)$(attrs clicked 11 36 1)" "2F30"
check "click: loaded S03" "$(field name)" "S03"

# A directory that does not exist: the error box, the shown directory stays.
edit "" "$to_sys
key D
type \"nosuch\"
key Enter
dump nosuch
key Enter
dump after
key Esc Esc"
check "missing directory: status" "$RUN_STATUS" 0
check_row nosuch 15 19 "$(lang_text B41)"
check_row after 7 37 "${W:0:37}"
check "missing directory: system directory" "$(field system_dir)" "$W/sys"
check "missing directory: working directory" "$(field working_dir)" "$W"

# A file that cannot be read: the error box; Esc closes it and the current system stays.
printf 'BAD\r\nFALSE\r\n1 0\r\n-1.0x 0\r\n' > "$W/BAD.DFL"
edit "" "$system_a
key L Enter
dump bad
key Enter
key Esc
key Esc"
check "bad file: status" "$RUN_STATUS" 0
check_row bad 15 19 "BAD.DFL$(lang_text B118)"
check "bad file: current kept" "$(field name)" "A"
check "bad file: history" "$(field history_count)" 0

# Del in the view asks; No keeps the file, Yes deletes it and nothing is accepted.
edit "" "$to_sys
key Enter Del
dump delete
key N
dump kept
key L Enter Del Y
dump deleted
key Esc"
check "delete: status" "$RUN_STATUS" 0
check_row delete 15 19 "$(lang_text B46)S01.DFL ?"
check "delete: file gone" "$([ -e "$W/sys/S01.DFL" ] && echo kept || echo gone)" "gone"
check "delete: the others stay" "$(ls "$W/sys" | wc -l)" 12
check "delete: nothing accepted" "$(field pole_count)" 0
check "delete: no history" "$(field history_count)" 0
finish
