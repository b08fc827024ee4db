#!/usr/bin/env bash
# Main-menu entry 7: the current system and the kept ones, PgDn through them, Enter to
# bring one back, Del to drop one, F2 to save the shown one, F6 to edit the current one.
. "$(dirname "$0")/lib.sh"
use_koval
W=$KOVAL_E2E_WORK

# Script lines that accept system NAME = 1/(s - POLE) in the open input menu: Bode gain
# 1, so den = s - POLE and num = -POLE.
define() {
  printf 'key Enter Enter\n'
  local t
  for t in "$1" 1 "$2" 0 1; do printf 'type "%s"\nkey Enter\n' "$t"; done
  printf 'key Enter\n'
}
# systems N: S1..SN with poles -1..-N, accepted in turn; then the main menu and entry 7.
systems() {
  local i
  printf 'wait 5000\nkey Enter\n'
  for ((i = 1; i <= $1; i++)); do define "S$i" "-$i"; done
  printf 'key Esc\nkey Down Down Down Down Down Down Enter\n'
}
# shows DUMP NAME POLE TOP: the summary shows system NAME with its pole, and row 1 from
# column 54 reads TOP.
shows() {
  check_row "$1" 2 39 "$2"
  check_row "$1" 7 1 "P1 = $3.0000"
  check_row "$1" 1 54 "$4"
}
current() { printf 'Current system   kept: %s' "$1"; }
earlier() { printf 'Earlier system %s   kept: %s' "$1" "$2"; }

# Seven accepted systems replace six: the oldest of them, S1, is no longer kept. PgDn
# goes from the newest kept one to the oldest and then to the current one again.
run_koval "$(systems 7)
dump k0
key PgDn
dump k1
key PgDn PgDn PgDn PgDn
dump k5
key PgDn
dump again
key A-X" English
check "seven: status" "$RUN_STATUS" 0
shows k0 S7 -7 "$(current 5)"
check_row k0 1 1 "PgDn$(lang_text A74)"
check_row k0 25 10 "F2$(lang_text A114)"
shows k1 S6 -6 "$(earlier 1 5)"
check_row k1 1 17 "$(printf '\u25c4\u2518')$(lang_text A75)"
check_row k1 1 33 "Del$(lang_text A110)"
check_row k1 25 10 "F1-Help  F2$(lang_text A114)"
shows k5 S2 -2 "$(earlier 5 5)"
shows again S7 -7 "$(current 5)"

# Four kept (S4 S3 S2 S1 behind S5). Restoring slot 3 (S2) makes it current; S5 becomes
# slot 1, S4 and S3 slots 2 and 3, S1 stays slot 4. Deleting slot 4 leaves three and
# shows slot 3; PgDn from there is the current system. F6 there replaces the current
# system (pole -2 typed as -9): the browser starts again with it and S2 kept as slot 1.
run_koval "$(systems 5)
key PgDn PgDn PgDn
dump slot3
key Enter
dump r0
key PgDn
dump r1
key PgDn
dump r2
key PgDn
dump r3
key PgDn
dump r4
key Del
dump ask
key Y
dump d3
key PgDn
dump d0
key F6
type \"p\"
type \"-9\"
key Enter F6
dump e0
key PgDn
dump e1
key A-X" English
check "restore: status" "$RUN_STATUS" 0
shows slot3 S2 -2 "$(earlier 3 4)"
shows r0 S2 -2 "$(current 4)"
shows r1 S5 -5 "$(earlier 1 4)"
shows r2 S4 -4 "$(earlier 2 4)"
shows r3 S3 -3 "$(earlier 3 4)"
shows r4 S1 -1 "$(earlier 4 4)"
check_row ask 1 1 "$(lang_text B155)"
shows d3 S3 -3 "$(earlier 3 3)"
shows d0 S2 -2 "$(current 3)"
shows e0 S2 -9 "$(current 4)"
shows e1 S2 -2 "$(earlier 1 4)"

# The navigation keys leave the browser: F9 straight on to the input menu, F10 and Esc
# to the main menu; a click on the PgDn item of row 1 acts as the key.
run_koval "$(systems 2)
click 3 1
dump clicked
key F9
dump f9
key Esc Down Down Down Down Down Down Enter F10
dump f10
key Down Down Down Down Down Down Enter Esc
dump esc
key A-X" English
check "navigation: status" "$RUN_STATUS" 0
shows clicked S1 -1 "$(earlier 1 1)"
check_row f9 1 7 "Input: define a new system"
check_row f10 1 17 "$(lang_text B25)"
check_row esc 1 17 "$(lang_text B25)"

# Deleting the only kept system: back to the current one with none kept; PgDn stays.
run_koval "$(systems 2)
key PgDn Del Y
dump only
key PgDn
dump stays
key A-X" English
check "only: status" "$RUN_STATUS" 0
shows only S2 -2 "$(current 0)"
shows stays S2 -2 "$(current 0)"

# F2 saves the shown system: "test" becomes TEST.DFL. Saving the current system under
# the same name asks first; No returns to the name field, Yes overwrites. A directory
# typed in the dialog holds the next file, and afterwards the help (found from the
# starting directory) still opens.
mkdir -p "$W/sub"
run_koval "$(systems 2)
key PgDn F2
dump save
type \"test\"
key Enter
dump saved
key Enter PgDn F2
type \"test\"
key Enter
dump question
key N
dump name_again
type \"test\"
key Enter Y
dump overwritten
key Enter F2 A-D
type \"sub\"
key Enter
dump in_sub
type \"inner\"
key Enter Enter F1
dump help
key Esc A-X" English
check "save: status" "$RUN_STATUS" 0
check_row save 25 1 "Esc$(lang_text A2)"
check_row save 9 19 "$(lang_text A38)"
check_row save 11 21 "*.DFL"
check_row saved 11 21 "TEST.DFL"
check_row saved 14 38 " OK "
check_row question 15 19 "$(lang_text B36)"
check_row question 17 23 "$(lang_text B37)"
check_row question 19 37 "$(lang_text A116)"
check_row name_again 11 21 "*.DFL"
check_row in_sub 7 21 "${W:0:37}"
# S2 = 2/(s + 2): den 2 + s, num 2, Bode gain 1, K 2, Kp = 2/2.
check "overwritten with S2" "$(tr -d '\r' < "$W/TEST.DFL")" "S2
FALSE
1 0
-2.00000000000000E+0000  0.00000000000000E+0000
 2.00000000000000E+0000
 1.00000000000000E+0000
 2.00000000000000E+0000
 1.00000000000000E+0000  2.00000000000000E+0000  1.00000000000000E+0000  0.00000000000000E+0000"
check "saved in sub" "$(head -1 "$W/sub/INNER.DFL" | tr -d '\r')" "S2"
check "help after the dialog" "$(row help 5 | grep -c Help)" 1

# A directory the user may not write: the save reports the error and the old file stays.
# The program runs as an unprivileged user, for whom the permissions hold.
mkdir -p "$W/ro"
echo "old system" > "$W/ro/TEST.DFL"
chmod 555 "$W/ro"
chmod 777 "$W"
cat > "$W/as_user.sh" <<SH
#!/usr/bin/env bash
if [ "\$(id -u)" = 0 ]; then exec setpriv --reuid=65534 --regid=65534 --clear-groups "$KOVAL" "\$@"; fi
exec "$KOVAL" "\$@"
SH
chmod 755 "$W/as_user.sh"
KOVAL_DATE=1996-03-07 run_script "$W/as_user.sh" "$(systems 2)
key F2 A-D
type \"ro\"
key Enter
type \"test\"
key Enter Y
dump refused
key Enter
dump after
key A-X" English
check "read-only: status" "$RUN_STATUS" 0
check_row refused 15 19 "$(lang_text B40)"
check "read-only: old file kept" "$(cat "$W/ro/TEST.DFL")" "old system"
check "read-only: nothing else" "$(ls -A "$W/ro")" "TEST.DFL"
shows after S2 -2 "$(current 1)"
chmod 755 "$W/ro"
# A name must leave room for ".DFL" in the 40 characters a system file's name may have:
# 37 letters are refused with the name message, and nothing is written; 36 are saved
# with the extension.
long=$(repeat 37 L)
run_koval "$(systems 1)
key F2
type \"$long\"
key Enter
dump too_long
key Enter
type \"${long:1}\"
key Enter
dump long_saved
key Enter A-X" English
check "long name: status" "$RUN_STATUS" 0
check_row too_long 15 19 "$(lang_text B93)"
check "long name: nothing written" "$(ls "$W" | grep -c '^LLL')" 1
check "36 letters saved with the extension" "$(head -1 "$W/${long:1}.DFL" | tr -d '\r')" "S1"
finish
