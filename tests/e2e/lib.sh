# The helpers of every end-to-end test. Source it; each test runs a real program under
# the headless front end with a key script and checks the dumped screens and the
# records the program wrote. A test first calls the setup of the program it runs
# (use_koval, use_screen_driver, use_system_probe, use_input_probe).
#   KOVAL_DIST_DIR   the ready-to-run folder (programs and data files)
#   KOVAL_BIN_DIR    the build's own programs (test programs live here)
#   KOVAL_E2E_WORK   a scratch folder for this test
set -u
: "${KOVAL_DIST_DIR:?}" "${KOVAL_BIN_DIR:?}" "${KOVAL_E2E_WORK:?}"
rm -rf "$KOVAL_E2E_WORK"
mkdir -p "$KOVAL_E2E_WORK"
E2E_FAILS=0
E2E_PASSES=0
E2E_DIR=$(dirname "${BASH_SOURCE[0]}")
# The file field reads: what the program under test wrote its records to.
RECORD_FILE=$KOVAL_E2E_WORK/record.txt

# run_script PROGRAM SCRIPT_TEXT [ARGS...]: runs PROGRAM (a path) under the headless
# front end in $KOVAL_E2E_WORK with the script; sets RUN_STATUS and leaves the dumps in
# $KOVAL_E2E_WORK. Extra environment can be given by the caller (env VAR=... run_script).
run_script() {
  local program=$1 script=$2
  shift 2
  printf '%s\n' "$script" > "$KOVAL_E2E_WORK/script.txt"
  ( cd "$KOVAL_E2E_WORK" && KOVAL_FRONTEND=headless KOVAL_SCRIPT="$KOVAL_E2E_WORK/script.txt" \
      KOVAL_DUMP_DIR="$KOVAL_E2E_WORK" KOVAL_TIMEOUT="${KOVAL_TIMEOUT:-60}" \
      "$program" "$@" > "$KOVAL_E2E_WORK/stdout.txt" 2> "$KOVAL_E2E_WORK/stderr.txt" )
  RUN_STATUS=$?
}

# --- checks -----------------------------------------------------------------------------

pass() { E2E_PASSES=$((E2E_PASSES + 1)); }
fail() { E2E_FAILS=$((E2E_FAILS + 1)); echo "FAIL: $*"; }

# check NAME ACTUAL EXPECTED
check() {
  if [ "$2" == "$3" ]; then pass; else fail "$1: got '$2', expected '$3'"; fi
}

# near LABEL GOT EXPECTED TOLERANCE: two numbers, or two lists of numbers entry by
# entry, agree within TOLERANCE.
near() { near_by abs "$@"; }
# near_scaled LABEL GOT EXPECTED [TOLERANCE]: as near, but for an expected number above
# 1 in size the tolerance is that share of it (default 1e-9).
near_scaled() { near_by rel "$1" "$2" "$3" "${4:-1e-9}"; }
near_by() {
  local verdict
  verdict=$(awk -v mode="$1" -v a="$3" -v b="$4" -v t="$5" 'BEGIN {
    n = split(a, x, " "); m = split(b, y, " ");
    if (n != m || (mode == "abs" && n == 0)) { print "length"; exit }
    for (i = 1; i <= n; i++) {
      d = x[i] - y[i]; if (d < 0) d = -d
      s = y[i] < 0 ? -y[i] : y[i]; if (mode == "abs" || s < 1) s = 1
      if (d > t * s) { print "differs"; exit }
    }
    print "ok" }')
  if [ "$verdict" = ok ]; then pass; else fail "$2: got '$3', expected '$4' within $5"; fi
}

# finish: report and exit with the right status.
finish() {
  echo "$E2E_PASSES passed, $E2E_FAILS failed"
  [ "$E2E_FAILS" -eq 0 ]
}

# --- dumped screens ---------------------------------------------------------------------

# row DUMP N: row N (1-based) of a text dump.
row() { sed -n "${2}p" "$KOVAL_E2E_WORK/$1.txt"; }
# text_cells LINE COL LEN: LEN characters (not bytes: box characters are three bytes
# each in a UTF-8 dump) of LINE from COL on.
text_cells() {
  local LC_ALL=C.UTF-8 line=$1
  printf '%s' "${line:$(($2 - 1)):$3}"
}
# cells DUMP ROW COL LEN: LEN characters of a dumped row from COL on.
cells() { text_cells "$(row "$1" "$2")" "$3" "$4"; }
# number_at DUMP ROW COL LEN: the number shown there, blanks removed.
number_at() { cells "$1" "$2" "$3" "$4" | tr -d ' '; }
# attrs DUMP ROW COL LEN: the attributes (two hex digits each) of LEN cells.
attrs() { sed -n "${2}p" "$KOVAL_E2E_WORK/$1.attr" | cut -c "$((2 * $3 - 1))-$((2 * ($3 + $4 - 1)))"; }

# check_row DUMP ROW COL TEXT: the dump shows TEXT from (COL, ROW). A failure prints the
# whole screen with the expected text under its row.
check_row() {
  local got
  got=$(cells "$1" "$2" "$3" "${#4}")
  if [ "$got" == "$4" ]; then
    pass
  else
    fail "$1 row $2 col $3: got '$got', expected '$4'"
    screen_beside "$1" "$2" "$3" "$4"
  fi
}

# screen_beside DUMP ROW COL TEXT: the dump with numbered rows; under ROW the expected
# TEXT from COL, marked with "want".
screen_beside() {
  local n=0 line
  echo "---- $1 (want: the expected text under its row)"
  while IFS= read -r line || [ -n "$line" ]; do
    n=$((n + 1))
    printf '%4d|%s\n' "$n" "$line"
    if [ "$n" -eq "$2" ]; then printf 'want|%*s%s\n' "$(($3 - 1))" '' "$4"; fi
  done < "$KOVAL_E2E_WORK/$1.txt"
  echo "----"
}

# show DUMP: print a dump (on failure, to see the screen).
show() { echo "---- $1"; cat "$KOVAL_E2E_WORK/$1.txt"; echo "----"; }

# --- dumped images ----------------------------------------------------------------------

# same_image NAME A B: two dumped PNGs are the same picture.
same_image() {
  if cmp -s "$KOVAL_E2E_WORK/$2.png" "$KOVAL_E2E_WORK/$3.png"; then pass; else fail "$1: $2.png and $3.png differ"; fi
}

# golden NAME DUMP: the dumped PNG equals tests/e2e/golden/NAME.png (checked by eye when
# it was made); KOVAL_UPDATE_GOLDEN=1 writes it anew.
golden() {
  local file=$E2E_DIR/golden/$1.png
  if [ "${KOVAL_UPDATE_GOLDEN:-}" = 1 ]; then
    cp "$KOVAL_E2E_WORK/$2.png" "$file"
    echo "golden image rewritten: $file"
  fi
  if cmp -s "$KOVAL_E2E_WORK/$2.png" "$file"; then pass; else fail "$2.png differs from $file"; fi
}

# --- records the test programs write (tests/programs/test_records.h) --------------------

# field NAME: the value of a record line ("poles", "history1.den", ...).
field() { sed -n "s/^$1 //p" "$RECORD_FILE" | head -1; }

# roots_fixed NAME: a root list as "COUNT re:im ..." with four decimals, from the
# NAME list and its count (poles with pole_count, work.zeros with work.zero_count).
roots_fixed() { roots_as "$1" '%.4f:%.4f'; }
# roots_short NAME: the same as "COUNT re+imj ..." with up to 12 digits.
roots_short() { roots_as "$1" '%.12g%+.12gj'; }
roots_as() {
  local count
  count=$(field "${1%s}_count")
  awk -v n="$count" -v list="$(field "$1")" -v f="$2" 'BEGIN {
    split(list, v, " "); s = n
    for (k = 1; k <= n; k++) s = s " " sprintf(f, v[2 * k - 1], v[2 * k])
    print s }'
}
# numbers_fixed NAME [DECIMALS]: the numbers of a record line with that many decimals
# (four unless told).
numbers_fixed() { numbers_as "$1" "%.${2:-4}f"; }
# numbers_short NAME: the numbers of a record line with up to 12 digits.
numbers_short() { numbers_as "$1" '%.12g'; }
numbers_as() {
  awk -v list="$(field "$1")" -v f="$2" 'BEGIN {
    n = split(list, v, " "); s = ""
    for (k = 1; k <= n; k++) s = s (k > 1 ? " " : "") sprintf(f, v[k])
    print s }'
}

# --- terminals --------------------------------------------------------------------------

# mouse_seq BUTTON COL ROW: the X10 mouse report a terminal sends (0-based button code,
# 1-based cell).
mouse_seq() { printf '\033[M%b%b%b' "\\$(printf '%03o' $((32 + $1)))" \
  "\\$(printf '%03o' $((32 + $2)))" "\\$(printf '%03o' $((32 + $3)))"; }

# --- the programs under test ------------------------------------------------------------

# use_koval: koval itself. The work folder gets a MAINDIR.SEL naming a short link to the
# ready-to-run folder, where the language and help files are; the date is fixed so
# that dumps compare.
use_koval() {
  KOVAL=$KOVAL_DIST_DIR/koval
  ln -s "$KOVAL_DIST_DIR" "$KOVAL_E2E_WORK/dist"
  printf 'dist' > "$KOVAL_E2E_WORK/MAINDIR.SEL"
}
# run_koval SCRIPT [ARGS...]: koval with the script; RUN_STATUS and the dumps as
# run_script leaves them. Every script starts with "wait 5000": the title screen.
run_koval() { KOVAL_DATE="${KOVAL_DATE:-1996-03-07}" run_script "$KOVAL" "$@"; }

# lang_text SLOT [LANGUAGE]: the text of a slot in a language source (English unless
# named), without the hot-key mark of menu entries and option labels.
lang_text() {
  sed -n "s/^$1 *= *\"\\([^\"]*\\)\".*/\\1/p" "$KOVAL_SOURCE_DIR/data/lang/${2:-English}.lng" |
    sed 's/&&/\x01/g; s/&//g; s/\x01/\&/g'
}

# centred_col TEXT: the column from which a title stands centred on the 80 columns.
centred_col() { echo $((40 - ${#1} / 2)); }

# selected_entry DUMP: the main-menu entry shown selected (green bar), 0 for none.
selected_entry() {
  local i a
  for i in 1 2 3 4 5 6 7 8 9; do
    a=$(attrs "$1" $((2 * i + 1)) 21 1)
    if [ "$a" == "20" ] || [ "$a" == "24" ]; then echo "$i"; return; fi
  done
  echo 0
}

# repeat N TEXT: TEXT N times.
repeat() { local s="" i; for ((i = 0; i < $1; i++)); do s+=$2; done; printf '%s' "$s"; }

# coeff_system_keys "DEN" "NUM" [T]: the keys that type a system in the coefficient form
# from the main menu and go back to it; the polynomials highest power first, a sampling
# time makes the system discrete.
coeff_system_keys() {
  local den=($1) num=($2) t=${3:-} c
  # Input menu, entry 2: the coefficient form (by its place: hot keys differ by language).
  printf 'key Enter\nkey Down Enter\n'
  # The discrete question takes one key; the name follows.
  if [ -n "$t" ]; then printf 'type "y"\n'; else printf 'type "n"\n'; fi
  printf 'type "test"\nkey Enter\n'
  printf 'type "%s"\nkey Enter\n' $((${#den[@]} - 1))
  for c in "${den[@]}"; do printf 'type "%s"\nkey Enter\n' "$c"; done
  printf 'type "%s"\nkey Enter\n' $((${#num[@]} - 1))
  for c in "${num[@]}"; do printf 'type "%s"\nkey Enter\n' "$c"; done
  if [ -n "$t" ]; then printf 'type "%s"\nkey Enter\n' "$t"; fi
  printf 'key Enter\nkey Esc\n'
}

# use_screen_driver: the analysis screens through the screen driver, on the VGA
# 640x480 screen for the plots, with no mouse unless a test asks for one.
use_screen_driver() {
  SCREEN_DRIVER=$KOVAL_BIN_DIR/screen_driver
  echo "$KOVAL_DIST_DIR" > "$KOVAL_E2E_WORK/MAINDIR.SEL"
  printf '9 2 VGA 640 x 480' > "$KOVAL_E2E_WORK/BGI.SEL"
  export KOVAL_COUNTRY=44 KOVAL_DATE=1996-03-07
  export KOVAL_MOUSE=${KOVAL_MOUSE:-off}
}
# run_screen ENTRY SYSTEM SCRIPT: main-menu entry ENTRY on SYSTEM (see the driver: "s
# K=1 p=-1"); the records are in record.txt when the screen returns.
run_screen() {
  export KOVAL_TEST_ENTRY=$1 KOVAL_TEST_SYSTEM=$2 KOVAL_TEST_RECORD=$RECORD_FILE
  rm -f "$RECORD_FILE"
  run_script "$SCREEN_DRIVER" "$3"
  if [ "$RUN_STATUS" -ne 0 ]; then
    echo "driver status $RUN_STATUS"
    cat "$KOVAL_E2E_WORK/stderr.txt"
  fi
}
# run_time SYSTEM SCRIPT: the time-response screen (main-menu entry 2).
run_time() { run_screen 2 "$@"; }

# use_system_probe: the system screens through the system_probe program, which prints
# its records to standard output.
use_system_probe() {
  probe=$KOVAL_BIN_DIR/system_probe
  RECORD_FILE=$KOVAL_E2E_WORK/stdout.txt
  echo "$KOVAL_DIST_DIR" > "$KOVAL_E2E_WORK/MAINDIR.SEL"
}
# probe_run MODE SCRIPT SYSTEM [OPTIONS...]: runs the probe on SYSTEM (the driver's
# syntax).
probe_run() {
  local mode=$1 script=$2 system=$3
  shift 3
  run_script "$probe" "$script" "$mode" --system "$system" "$@"
  echo "$KOVAL_DIST_DIR" > "$KOVAL_E2E_WORK/MAINDIR.SEL"
}
# check_field NAME EXPECTED
check_field() { check "$1" "$(field "$1")" "$2"; }

# use_input_probe: the input menu on its own (the input_menu_probe program).
use_input_probe() {
  probe=$KOVAL_BIN_DIR/input_menu_probe
  printf '%s/\r\n' "$KOVAL_DIST_DIR" > "$KOVAL_E2E_WORK/MAINDIR.SEL"
}
# edit FLAGS SCRIPT: the input menu in English under SCRIPT; FLAGS may hold "polar"
# (roots as modulus and angle) and "rl" (gains typed as the root-locus gain).
edit() {
  rm -f "$RECORD_FILE"
  KOVAL_PROBE_FLAGS=$1 KOVAL_TEST_RECORD=$RECORD_FILE run_script "$probe" "$2" English
}
# typed TEXT...: script lines that type each text and press Enter after it.
typed() {
  local t
  for t in "$@"; do printf 'type "%s"\nkey Enter\n' "$t"; done
}
# expect_system PREFIX DISCRETE POLES ZEROS DEN NUM BODE RL TYPE EC [T]: the record
# when a system's fields hold these values; the lists in full.
expect_system() {
  local p=$1
  check "$p discrete" "$(field "${p}discrete")" "$2"
  near_scaled "$p poles" "$(field "${p}poles")" "$3"
  near_scaled "$p zeros" "$(field "${p}zeros")" "$4"
  near_scaled "$p den" "$(field "${p}den")" "$5"
  near_scaled "$p num" "$(field "${p}num")" "$6"
  near_scaled "$p bode_gain" "$(field "${p}bode_gain")" "$7"
  near_scaled "$p root_locus_gain" "$(field "${p}root_locus_gain")" "$8"
  check "$p type_number" "$(field "${p}type_number")" "$9"
  near_scaled "$p error_constant" "$(field "${p}error_constant")" "${10}"
  near_scaled "$p sample_time" "$(field "${p}sample_time")" "${11:-0}"
}
# counts PREFIX POLES ZEROS
counts() {
  check "$1 pole_count" "$(field "${1}pole_count")" "$2"
  check "$1 zero_count" "$(field "${1}zero_count")" "$3"
}
NO_ROOTS="0 0 0 0 0 0 0 0 0 0"
