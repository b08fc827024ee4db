#!/usr/bin/env bash
# grsetup end to end: the list, the marker and its wrap-around, preselection from
# BGI.SEL, writing and deleting the file, and the messages.
. "$(dirname "$0")/lib.sh"
grsetup=$KOVAL_DIST_DIR/grsetup
sel=$KOVAL_E2E_WORK/BGI.SEL
trimmed() { row "$1" "$2" | sed 's/ *$//'; }
# marker_row DUMP: the row (4..20) whose columns 11-12 show the marker.
marker_row() {
  local r
  for r in $(seq 4 22); do [ "$(cells "$1" "$r" 10 5)" == " ->  " ] && echo "$r"; done
}

# No BGI.SEL: the marker starts on AutoSelect; choosing it writes nothing, says nothing.
run_script "$grsetup" '
dump start
key Enter
dump chosen
key Enter'
check "status" "$RUN_STATUS" 0
check_row start 1 1 "          SELECTION OF GRAPHICS DRIVER"
check "key line" "$(trimmed start 25)" "         ↑↓selection   ◄┘enter selection"
check "key line attrs" "$(attrs start 25 10 31)" "0F0F$(printf '07%.0s' {1..12})0F0F$(printf '07%.0s' {1..15})"
lines=("AutoSelect" "CGA 640 x 200" "MCGA 640 x 200" "MCGA 640 x 480" "EGA 640 x 200"
  "EGA 640 x 350" "EGA64 640 x 200" "EGA64 640 x 350" "EGAMono 640 x 350" "IBM8514 640 x 480"
  "HERCMono 720 x 348" "ATT400 640 x 200" "ATT400 640 x 400" "VGA 640 x 200" "VGA 640 x 350"
  "VGA 640 x 480" "PC3270 720 x 350")
for k in $(seq 1 17); do
  check "list line $k" "$(trimmed start $((3 + k)) | cut -c 15-)" "${lines[k - 1]}"
done
check "marker" "$(marker_row start)" 4
check "no file" "$([ -e "$sel" ] && echo present || echo absent)" absent
check "no message" "$(trimmed chosen 23)" ""
check "leave line" "$(trimmed chosen 25)" "         ◄┘leave installation program"
check "leave attrs" "$(attrs chosen 25 10 3)" "0F0F07"

# Up from the first entry wraps to the last, Down from the last to the first; other
# keys leave the marker where it is.
run_script "$grsetup" '
key Up
dump last
key Down
dump first
key Esc x Left
dump still
key Up Up Enter Enter'
check "wrap status" "$RUN_STATUS" 0
check "up wraps" "$(marker_row last)" 20
check "down wraps" "$(marker_row first)" 4
check "other keys" "$(marker_row still)" 4

# Entry 11: driver 7, mode 0 and the 18-character description, no line end.
rm -f "$sel"  # the run before chose entry 16
run_script "$grsetup" '
key Down Down Down Down Down Down Down Down Down Down
dump herc
key Enter
dump written
type "ok"
key Enter'
check "herc status" "$RUN_STATUS" 0
check "herc marker" "$(marker_row herc)" 14
check "herc file" "$(cat "$sel")" "7 0 HERCMono 720 x 348"
check "herc size" "$(wc -c < "$sel")" 22
check "herc message" "$(trimmed written 23)" "         Driver for HERCMono 720 x 348 installed in BGI.SEL"

# A file written for entry 16 puts the marker on row 19; choosing it writes 17 bytes.
printf '9 2 VGA 640 x 480' > "$sel"
run_script "$grsetup" '
dump pre
key Enter Enter'
check "pre status" "$RUN_STATUS" 0
check "preselected" "$(marker_row pre)" 19
check "vga file" "$(cat "$sel")" "9 2 VGA 640 x 480"
check "vga size" "$(wc -c < "$sel")" 17

# Driver and mode count by their low 8 bits only: 265 is 9 and 258 is 2.
printf '  265   258 whatever' > "$sel"
run_script "$grsetup" '
dump low
key Enter Enter'
check "low bits" "$(marker_row low)" 19

# A pair that no entry has starts on AutoSelect; choosing it deletes the file.
printf '4 7 nothing' > "$sel"
run_script "$grsetup" '
dump unknown
key Enter
dump deleted
key Enter'
check "unknown pair" "$(marker_row unknown)" 4
check "deleted" "$([ -e "$sel" ] && echo present || echo absent)" absent
check "deleted message" "$(trimmed deleted 23)" "         file BGI.SEL deleted"

# A BGI.SEL that cannot be created: the message, no file, still the wait for Enter.
mkdir "$sel"
run_script "$grsetup" '
key Down Enter
dump failed
key Enter'
check "failed status" "$RUN_STATUS" 0
check "failed message" "$(trimmed failed 23)" "         Driver selection unsuccesful"
rmdir "$sel"

# A BGI.SEL whose first items are not numbers stops with the I/O run-time error.
printf 'VGA 2' > "$sel"
run_script "$grsetup" '
key Enter Enter'
check "bad file status" "$RUN_STATUS" 106
check "bad file message" "$(grep -c 'Runtime error 106' "$KOVAL_E2E_WORK/stderr.txt")" 1
finish
