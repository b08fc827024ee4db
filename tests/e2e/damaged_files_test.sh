#!/usr/bin/env bash
# Data files a user can damage: each kind emptied, cut short, filled with garbage,
# replaced by a directory or made unreadable. The program either takes the file (any bytes of the right
# length are a font, say), or says what is wrong in its own words or with the run-time
# error, and ends; it never crashes (no signal) and never hangs (the wall-clock bound).
. "$(dirname "$0")/lib.sh"
W=$KOVAL_E2E_WORK
# A copy of the ready-to-run folder to damage, named by MAINDIR.SEL.
cp -r "$KOVAL_DIST_DIR" "$W/d"
printf 'd' > "$W/MAINDIR.SEL"
printf '9 2 VGA 640 x 480' > "$W/BGI.SEL"
export KOVAL_COUNTRY=44 KOVAL_DATE=1996-03-07 KOVAL_MOUSE=off KOVAL_TIMEOUT=30

# No read permission means nothing to root: those cases run koval (the copy in d/) as
# an ordinary user, where there is a way to become one.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  if command -v setpriv > /dev/null; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chmod -R a+rwX "$W"
  else
    as_user=(none)
  fi
fi

# koval to the main menu, its help, and out.
koval_script='
wait 5000
key F1
wait 100
dump shown
key Esc
key Enter
key A-X'
# The time plot of 1/(s + 1) with the step, through the screen's test driver.
plot_script='
key Down Down Down Down Enter
type "10"
key Enter
wait 100
dump shown
key Esc
key Esc
key Esc'

damage() {  # damage FILE HOW: FILE (under $W) emptied, cut in half, garbage or a directory
  local f=$W/$1 keep
  keep=$(mktemp)
  cp "$f" "$keep" 2> /dev/null || : > "$keep"
  rm -rf "$f"
  case $2 in
    empty) : > "$f" ;;
    cut) head -c $(($(stat -c %s "$keep") / 2)) "$keep" > "$f" ;;
    # Bytes that are no text and no image: the same every run.
    garbage) yes $'\x9c\x01\xff\x1b[' | head -c 30000 > "$f" ;;
    directory) mkdir "$f" ;;
    unreadable) cp "$keep" "$f" && chmod 000 "$f" ;;
  esac
  rm -f "$keep"
}

while IFS='|' read -r file how program status message; do
  [ -n "$file" ] || continue
  if [ "$how" = unreadable ] && [ "${as_user[*]}" = none ]; then
    echo "skipped: $file $how (root, and no setpriv to run as another user)"
    continue
  fi
  backup=$W/backup
  rm -rf "$backup"
  [ -e "$W/$file" ] && cp -r "$W/$file" "$backup"
  damage "$file" "$how"
  rm -f "$W/shown.txt"
  if [ "$how" = unreadable ]; then
    printf '#!/bin/sh\nexec %s "%s" "$@"\n' "${as_user[*]}" "$W/d/koval" > "$W/koval_as_user"
    chmod +x "$W/koval_as_user"
    run_script "$W/koval_as_user" "$koval_script"
  elif [ "$program" = koval ]; then
    run_script "$KOVAL_DIST_DIR/koval" "$koval_script"
  else
    KOVAL_TEST_ENTRY=2 KOVAL_TEST_SYSTEM="s K=1 p=-1" KOVAL_TEST_RECORD=$W/record.txt \
      run_script "$KOVAL_BIN_DIR/screen_driver" "$plot_script"
  fi
  rm -rf "${W:?}/$file"
  [ -e "$backup" ] && mv "$backup" "$W/$file"
  said=$(cat "$W/stdout.txt" "$W/stderr.txt" "$W/shown.txt" 2> /dev/null)
  check "$file $how: exit status" "$RUN_STATUS" "$status"
  if [[ "$said" != *"$message"* ]]; then
    fail "$file $how: '$message' not said"
    printf '%s\n' "$said" | head -30
  else
    pass
  fi
done << 'CASES'
d/English.Txt|empty|koval|100|Runtime error 100: disk read error (d\English.Txt)
d/English.Txt|cut|koval|100|Runtime error 100: disk read error (d\English.Txt)
d/English.Txt|directory|koval|0|Language file is not in present directory - Program aborted
d/English.Txt|unreadable|koval|0|Language file is not in present directory - Program aborted
d/MAINHLP.ENG|unreadable|koval|0|File d\MAINHLP.ENG not found
d/MAINHLP.ENG|empty|koval|0|Main menu
d/MAINHLP.ENG|directory|koval|0|File d\MAINHLP.ENG not found
d/MAINHLP.ENG|garbage|koval|0|Help
d/EGAVGA.BGI|empty|plot|0|Error registering driver: Damaged or foreign driver file
d/EGAVGA.BGI|cut|plot|0|Error registering driver: Damaged or foreign driver file
d/EGAVGA.BGI|garbage|plot|0|Error registering driver: Damaged or foreign driver file
d/EGAVGA.BGI|directory|plot|5|Runtime error 5: file access denied (d\EGAVGA.BGI)
d/16X8.FON|empty|plot|100|Runtime error 100: disk read error (d\16X8.FON)
d/16X8.FON|cut|plot|100|Runtime error 100: disk read error (d\16X8.FON)
d/16X8.FON|directory|plot|0|Graphics error : No 16X8.FON file
d/4X6.FON|cut|plot|100|Runtime error 100: disk read error (d\4X6.FON)
d/4X6.FON|directory|plot|0|Graphics error  : No 4X6.FON file
MAINDIR.SEL|empty|koval|0|Language file is not in present directory - Program aborted
MAINDIR.SEL|garbage|koval|0|Language file is not in present directory - Program aborted
MAINDIR.SEL|directory|koval|0|Language file is not in present directory - Program aborted
TEXTMODE.SEL|garbage|koval|0|Main menu
TEXTMODE.SEL|directory|koval|0|Main menu
BGI.SEL|empty|plot|0|Error registering driver: No driver registered for this adapter
BGI.SEL|garbage|plot|106|Runtime error 106: invalid numeric format (BGI.SEL)
BGI.SEL|directory|plot|0|Time response x(t)
CASES
finish
