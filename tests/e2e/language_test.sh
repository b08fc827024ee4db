#!/usr/bin/env bash
# Which language file the program loads: the one named on the command line, else
# DefLang.Txt, else the one of the country; and what happens without one.
. "$(dirname "$0")/lib.sh"
probe=$KOVAL_BIN_DIR/language_probe
dist=$KOVAL_DIST_DIR
work=$KOVAL_E2E_WORK/run

# fresh FILE...: an empty run folder holding copies of the given shipped files;
# "A=B" copies A under the name B.
fresh() {
  rm -rf "$work" && mkdir -p "$work"
  local f
  for f in "$@"; do cp "$dist/${f%%=*}" "$work/${f##*=}"; done
}

# load COUNTRY [ARGS...]: runs the probe in the run folder (with the program directory
# $probe_dir); sets OUT, ERR, STATUS.
probe_dir=
load() {
  local country=$1
  shift
  ( cd "$work" && LANGUAGE_PROBE_DIR=$probe_dir KOVAL_COUNTRY=$country KOVAL_DATE=1996-03-07 \
      "$probe" "$@" \
      > "$KOVAL_E2E_WORK/out.txt" 2> "$KOVAL_E2E_WORK/err.txt" )
  STATUS=$?
  OUT=$(cat "$KOVAL_E2E_WORK/out.txt")
  ERR=$(cat "$KOVAL_E2E_WORK/err.txt")
}

code_of() { echo "$OUT" | sed -n 's/^code //p'; }

missing='Language file is not in present directory - Program aborted
Taal file is niet in de huidige directory - Programma verlaten
Sprachedatei ist nicht in diesem Verzeichnis - Programm verlassen'

all="English.Txt Nederlan.Txt Deutsch.Txt"

# By country code, without DefLang.Txt: 31 and 32 Dutch, 37, 43 and 49 German, any
# other English.
for pair in 31:1 32:1 37:3 43:3 49:3 44:2 1:2 41:2; do
  fresh $all
  load "${pair%%:*}"
  check "country ${pair%%:*}" "$(code_of)" "${pair##*:}"
done

# The date in each language's order, from the same day.
fresh $all
load 44
check "English date" "$(echo "$OUT" | sed -n 's/^date //p')" "[Mar  7 1996]"
load 31
check "Dutch date" "$(echo "$OUT" | sed -n 's/^date //p')" "[ 7 mrt 1996]"
load 49
check "German date" "$(echo "$OUT" | sed -n 's/^date //p')" "[ 7 Mrz 1996]"

# DefLang.Txt comes before the country.
fresh $all Deutsch.Txt=DefLang.Txt
load 31
check "DefLang before country" "$(code_of)" 3

# One argument names the file, before DefLang.Txt and the country; it is cut to its
# first 8 characters before ".Txt" is added.
fresh $all English.Txt=DefLang.Txt
load 31 Deutsch
check "argument" "$(code_of)" 3
load 49 Nederlandse
check "argument cut to 8" "$(code_of)" 1

# Two or more arguments are not a file name: DefLang.Txt, then the country.
load 31 Deutsch Nederlan
check "two arguments: DefLang" "$(code_of)" 2
fresh $all
load 31 Deutsch Nederlan
check "two arguments: country" "$(code_of)" 1

# A named file that does not exist: the three lines and exit 0, even though
# DefLang.Txt is there; nothing else is written.
fresh $all English.Txt=DefLang.Txt
load 44 Klingon
check "missing named file: status" "$STATUS" 0
check "missing named file: lines" "$OUT" "$missing"
check "missing named file: no error output" "$ERR" ""
load 44 Englishman  # cut to "Englishm", which is not there
check "cut name missing" "$OUT" "$missing"

# The same with the screen already set up: the lines still reach standard output.
printf '# nothing to type\n' > "$work/script.txt"
( cd "$work" && KOVAL_FRONTEND=headless KOVAL_SCRIPT=script.txt KOVAL_DUMP_DIR=. \
    KOVAL_COUNTRY=44 "$probe" Klingon > "$KOVAL_E2E_WORK/out.txt" 2> "$KOVAL_E2E_WORK/err.txt" )
check "missing file on a screen: status" "$?" 0
check "missing file on a screen: lines" "$(cat "$KOVAL_E2E_WORK/out.txt")" "$missing"

# No language file at all.
fresh
load 44
check "no file: status" "$STATUS" 0
check "no file: lines" "$OUT" "$missing"

# Names are found without regard to case, as DOS did.
fresh English.Txt=ENGLISH.TXT Deutsch.Txt=deutsch.txt
load 44
check "upper-case name" "$(code_of)" 2
load 44 DEUTSCH
check "lower-case file, upper-case argument" "$(code_of)" 3

# The files are looked up in the program directory.
fresh
mkdir -p "$work/prog"
cp "$dist/Nederlan.Txt" "$work/prog/"
probe_dir=prog/
load 32
check "program directory" "$(code_of)" 1
probe_dir=

# A file that opens but is one byte short stops with the run-time read error, before
# anything of its own is written.
fresh
head -c 25303 "$dist/English.Txt" > "$work/DefLang.Txt"
load 31
check "short file: no output" "$OUT" ""
check "short file: read error" "$(echo "$ERR" | grep -c 'Runtime error 100.*DefLang.Txt')" 1
check "short file: failed" "$([ "$STATUS" -ne 0 ] && echo yes)" yes
finish
