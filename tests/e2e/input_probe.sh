# Shared by the input-editor tests: runs the input menu on its own (the probe program)
# and reads back the records it left. Source after lib.sh.
probe=$KOVAL_BIN_DIR/input_menu_probe
printf '%s/\r\n' "$KOVAL_DIST_DIR" > "$KOVAL_E2E_WORK/MAINDIR.SEL"

# edit FLAGS SCRIPT: the input menu in English under SCRIPT; FLAGS may hold "polar"
# (roots as modulus and angle) and "rl" (gains typed as the root-locus gain).
edit() {
  rm -f "$KOVAL_E2E_WORK/record.txt"
  KOVAL_PROBE_FLAGS=$1 KOVAL_PROBE_OUT=record.txt run_script "$probe" "$2" English
}

# typed TEXT...: script lines that type each text and press Enter after it.
typed() {
  local t
  for t in "$@"; do printf 'type "%s"\nkey Enter\n' "$t"; done
}

# field NAME: the value(s) of a record field ("poles", "history1.den", ...).
field() { sed -n "s/^$1 //p" "$KOVAL_E2E_WORK/record.txt"; }

# near LABEL GOT EXPECTED [TOLERANCE]: lists of numbers agree entry by entry, to the
# tolerance or, for numbers above 1, to that share of the expected number.
near() {
  local verdict
  verdict=$(awk -v a="$2" -v b="$3" -v t="${4:-1e-9}" 'BEGIN {
    n = split(a, x, " "); m = split(b, y, " ");
    if (n != m) { print "length"; exit }
    for (i = 1; i <= n; i++) { d = x[i] - y[i]; if (d < 0) d = -d; s = y[i] < 0 ? -y[i] : y[i]; if (d > t * (s > 1 ? s : 1)) { print "differs"; exit } }
    print "ok" }')
  if [ "$verdict" = ok ]; then pass; else fail "$1: got '$2', expected '$3'"; fi
}

# The record when a system's fields hold these values; the lists in full.
# expect_system PREFIX DISCRETE POLES ZEROS DEN NUM BODE RL TYPE EC [T]
expect_system() {
  local p=$1
  check "$p discrete" "$(field "${p}discrete")" "$2"
  near "$p poles" "$(field "${p}poles")" "$3"
  near "$p zeros" "$(field "${p}zeros")" "$4"
  near "$p den" "$(field "${p}den")" "$5"
  near "$p num" "$(field "${p}num")" "$6"
  near "$p bode_gain" "$(field "${p}bode_gain")" "$7"
  near "$p root_locus_gain" "$(field "${p}root_locus_gain")" "$8"
  check "$p type_number" "$(field "${p}type_number")" "$9"
  near "$p error_constant" "$(field "${p}error_constant")" "${10}"
  near "$p sample_time" "$(field "${p}sample_time")" "${11:-0}"
}

# counts PREFIX POLES ZEROS
counts() {
  check "$1 pole_count" "$(field "${1}pole_count")" "$2"
  check "$1 zero_count" "$(field "${1}zero_count")" "$3"
}

NO_ROOTS="0 0 0 0 0 0 0 0 0 0"
