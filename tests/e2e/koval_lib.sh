# Running koval itself under the headless front end. Source it instead of lib.sh: the
# work folder gets a MAINDIR.SEL naming a short link to the ready-to-run folder, where
# the language and help files are, and the date is fixed so that dumps compare.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
KOVAL=$KOVAL_DIST_DIR/koval
ln -s "$KOVAL_DIST_DIR" "$KOVAL_E2E_WORK/dist"
printf 'dist' > "$KOVAL_E2E_WORK/MAINDIR.SEL"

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
# from
# the main menu and go back to it; the polynomials highest power first, a sampling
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
