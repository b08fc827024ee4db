#!/usr/bin/env bash
# txsetup switches the monochrome text mode on and off through TEXTMODE.SEL in the
# current directory.
. "$(dirname "$0")/lib.sh"
txsetup=$KOVAL_DIST_DIR/txsetup
sel=$KOVAL_E2E_WORK/TEXTMODE.SEL
blank80=$(printf '%80s' '')

# First run in an empty directory: the file is created holding exactly the word.
run_script "$txsetup" '
dump created
key Enter'
check "create status" "$RUN_STATUS" 0
check "file content" "$(od -An -c "$sel" | tr -s ' ')" " M o n o M o d e"
check "file size" "$(stat -c %s "$sel")" 8
check_row created 10 5 "Fixed mono textmode selected."
check_row created 14 5 "Installation program completed. <Enter>"
check "row 1 blank" "$(row created 1)" "$blank80"

# Answers other than yes keep the file and write nothing on row 12.
for answer in 'type "N"' 'type "n"' 'type "no thanks"' ''; do
  run_script "$txsetup" "
dump asked
$answer
key Enter
dump kept
key Enter"
  check "keep status ($answer)" "$RUN_STATUS" 0
  check_row asked 10 5 "Do you want to delete fixed mono textmode ? Yes or No"
  check "kept ($answer)" "$(cat "$sel")" "MonoMode"
  check "row 12 ($answer)" "$(row kept 12)" "$blank80"
  check_row kept 14 5 "Installation program completed. <Enter>"
done

# A lower-case y deletes it; the answer is typed from column 1 of row 11.
run_script "$txsetup" '
type "y"
key Enter
dump deleted
key Enter'
check "delete status" "$RUN_STATUS" 0
check "deleted" "$([ -e "$sel" ] && echo present || echo gone)" gone
check_row deleted 11 1 "y "
check_row deleted 12 5 "TEXTMODE.SEL deleted"
check_row deleted 14 5 "Installation program completed. <Enter>"

# A file with other content counts as present too, and yes deletes it.
printf 'something else\r\n' > "$sel"
run_script "$txsetup" '
type "Yes"
key Enter
dump other
key Enter'
check "other status" "$RUN_STATUS" 0
check_row other 10 5 "Do you want to delete fixed mono textmode ? Yes or No"
check_row other 12 5 "TEXTMODE.SEL deleted"
check "other deleted" "$([ -e "$sel" ] && echo present || echo gone)" gone

# A file that cannot be created: a link into a directory that does not exist.
ln -s "$KOVAL_E2E_WORK/no/such/dir/TEXTMODE.SEL" "$sel"
run_script "$txsetup" '
dump refused
key Enter'
check "refused status" "$RUN_STATUS" 0
check_row refused 10 5 "File TEXTMODE.SEL cannot be opened."
check_row refused 14 5 "Installation program completed. <Enter>"
rm -f "$sel"

# The program waits for Enter at the end: a script without it does not end the run.
run_script "$txsetup" '
dump waiting'
check "waits for Enter" "$RUN_STATUS" 4
finish
