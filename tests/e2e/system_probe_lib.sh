# Helpers for the tests that drive the system screens through the system_probe program.
# Source it after lib.sh.
probe=$KOVAL_BIN_DIR/system_probe
# The language, help, font and driver files come from the ready-to-run folder.
echo "$KOVAL_DIST_DIR" > "$KOVAL_E2E_WORK/MAINDIR.SEL"

# Cells by character: the dumps are UTF-8, and box characters take several bytes.
cells() {
  local line
  line=$(row "$1" "$2")
  LC_ALL=C.UTF-8 eval 'printf "%s" "${line:$(($3 - 1)):$4}"'
}

# probe_run MODE SCRIPT [OPTIONS...]: runs the probe; the records it printed are in
# stdout.txt.
probe_run() {
  local mode=$1 script=$2
  shift 2
  run_script "$probe" "$script" "$mode" "$@"
  echo "$KOVAL_DIST_DIR" > "$KOVAL_E2E_WORK/MAINDIR.SEL"
}

# value NAME: what the probe printed after NAME (the rest of that line).
value() { sed -n "s/^$1 //p" "$KOVAL_E2E_WORK/stdout.txt" | head -1; }

# check_value NAME EXPECTED
check_value() { check "$1" "$(value "$1")" "$2"; }
