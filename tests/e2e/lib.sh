# Shared helpers for the end-to-end tests. Source it; every test runs a real program
# under the headless front end with a key script and checks the dumped screens.
#   KOVAL_DIST_DIR   the ready-to-run folder (programs and data files)
#   KOVAL_BIN_DIR    the build's own programs (test programs live here)
#   KOVAL_E2E_WORK   a scratch folder for this test
set -u
: "${KOVAL_DIST_DIR:?}" "${KOVAL_BIN_DIR:?}" "${KOVAL_E2E_WORK:?}"
rm -rf "$KOVAL_E2E_WORK"
mkdir -p "$KOVAL_E2E_WORK"
E2E_FAILS=0
E2E_PASSES=0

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

# row DUMP N: row N (1-based) of a text dump.
row() { sed -n "${2}p" "$KOVAL_E2E_WORK/$1.txt"; }
# cells DUMP ROW COL LEN: LEN characters (not bytes: box characters are three bytes
# each in the dump) of a dumped row from COL on.
cells() {
  local line
  line=$(row "$1" "$2")
  LC_ALL=C.UTF-8 bash -c 'printf "%s" "${1:$2:$3}"' _ "$line" "$(($3 - 1))" "$4"
}
# attrs DUMP ROW COL LEN: the attributes (two hex digits each) of LEN cells.
attrs() { sed -n "${2}p" "$KOVAL_E2E_WORK/$1.attr" | cut -c "$((2 * $3 - 1))-$((2 * ($3 + $4 - 1)))"; }

pass() { E2E_PASSES=$((E2E_PASSES + 1)); }
fail() { E2E_FAILS=$((E2E_FAILS + 1)); echo "FAIL: $*"; }

# check NAME ACTUAL EXPECTED
check() {
  if [ "$2" == "$3" ]; then pass; else fail "$1: got '$2', expected '$3'"; fi
}

# check_row DUMP ROW COL TEXT: the dump shows TEXT from (COL, ROW).
check_row() {
  local got
  got=$(cells "$1" "$2" "$3" "${#4}")
  check "$1 row $2 col $3" "$got" "$4"
}

# show DUMP: print a dump (on failure, to see the screen).
show() { echo "---- $1"; cat "$KOVAL_E2E_WORK/$1.txt"; echo "----"; }

# finish: report and exit with the right status.
finish() {
  echo "$E2E_PASSES passed, $E2E_FAILS failed"
  [ "$E2E_FAILS" -eq 0 ]
}

# golden NAME DUMP: the dumped PNG equals tests/e2e/golden/NAME.png (checked by eye when
# it was made); KOVAL_UPDATE_GOLDEN=1 writes it anew.
golden() {
  local file
  file=$(dirname "$0")/golden/$1.png
  if [ "${KOVAL_UPDATE_GOLDEN:-}" = 1 ]; then
    cp "$KOVAL_E2E_WORK/$2.png" "$file"
    echo "golden image rewritten: $file"
  fi
  if cmp -s "$KOVAL_E2E_WORK/$2.png" "$file"; then pass; else fail "$2.png differs from $file"; fi
}
