#!/usr/bin/env bash
# The main screens in each language: every text checked here is taken from that
# language's source file, so a screen that shows a slot of the wrong language, a blank
# slot or a text shifted out of its place fails.
. "$(dirname "$0")/lib.sh"
use_koval
export LC_ALL=C.UTF-8  # ${#text} in characters: the German and Dutch texts are not ASCII

# Options box, input menu, the pole-zero editor up to its confirmation (a complex pair,
# so that the conjugate row is filled in, and one zero), the time-response menu with
# its help, and an analysis that is not there yet. Moves by arrows only: the hot
# letters differ between the languages.
script='
wait 5000
dump menu
key Up Up Enter
dump options
key Esc Down Down
key Enter
dump input
key Enter
dump domain
key Enter
type "N"
key Enter
dump poles
'"$(printf 'type "%s"\nkey Enter\n' 2 -1 1 1 -3 1)"'
dump confirm
key Enter Esc
key Down Enter
dump time
key F1
dump help
key Esc F10
key Down Down Down Enter
dump freq
key F10 A-X'

# language argument | help folder
cases=(
  "English|eng"
  "Nederlan|ned"
  "Deutsch|deu"
)
for case in "${cases[@]}"; do
  IFS='|' read -r lang folder <<< "$case"
  t() { lang_text "$1" "$lang"; }
  run_koval "$script" "$lang"
  check "$lang: status" "$RUN_STATUS" 0

  check_row menu 1 17 "$(t B25)"
  check_row menu 3 21 "$(t M1.1)"
  check_row menu 19 21 "$(t M1.9)"
  check_row menu 25 1 "F1$(t A103)"
  for i in 1 2 3 4 5; do check_row options $((16 + i)) 49 "$(t "K1.$i")"; done
  check_row options 25 5 "Esc$(t A27)"

  check_row input 1 7 "$(t B34)"
  for i in 1 2 3 4 5; do check_row input $((7 + 2 * i)) 21 "$(t "M2.$i")"; done
  check_row domain 1 1 "$(t B27)"

  # The editor's heading, prompts and key line; the conjugate row, written in one
  # run, must line up with the typed row above it.
  check_row poles 1 32 "$(t A62)"
  check_row poles 2 40 "N"
  check_row poles 3 1 "$(t B1)4): "
  check_row poles 25 20 "Esc$(t A2)"
  check_row poles 25 35 "F1$(t A103)"
  check_row confirm 6 1 "$(t B2)"
  for r in 7 8; do
    check_row confirm $r 11 "$(t A3)"
    check_row confirm $r 31 "$(t A4)"
  done
  check_row confirm 14 1 "$(t A5)$(t B29): "
  check_row confirm 18 11 "$(t A3)"
  check_row confirm 20 1 "$(t B3)"
  check_row confirm 25 5 "◄┘$(t A58)"

  # The time-response menu and its key line.
  check_row time 3 1 "$(t B53)"
  check_row time 6 21 "$(t M3.1)"
  check_row time 22 1 "$(t B52)"
  check_row time 25 1 "Esc$(t A27)"
  check_row time 25 44 "F9$(t A28)"
  check_row time 25 56 "F10$(t A26)"

  # The help pager over it: the language's title, the first line of its help text and
  # the close label.
  title=$(t A132)
  check_row help 5 $((40 - ${#title} / 2)) "$title"
  check_row help 6 7 "$(head -1 "$KOVAL_SOURCE_DIR/data/help/$folder/TIMEHLP.txt")"
  check_row help 21 27 "Esc$(t A102)"

  # The frequency screen: its heading and menu in the language.
  check_row freq 3 1 "$(t B70)"
  check_row freq 6 21 "$(t M4.1)"
  check_row freq 25 10 "F1$(t A103)"
  [ "$E2E_FAILS" -eq 0 ] || show confirm
done
finish
