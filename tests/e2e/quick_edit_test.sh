#!/usr/bin/env bash
# The command-key wait of the analysis screens and the quick editor it opens on F6.
# The probe draws a screen of letters (row r shows letter r) to edit over, waits with
# the command-key wait until Esc, and prints the current system and the history.
. "$(dirname "$0")/lib.sh"
use_system_probe

quick() {
  probe_run quick "$@"
  check "status" "$RUN_STATUS" 0
}

# The same screen before the editor opened and after it closed.
check_restored() {
  if cmp -s "$KOVAL_E2E_WORK/$1.txt" "$KOVAL_E2E_WORK/$2.txt" &&
     cmp -s "$KOVAL_E2E_WORK/$1.attr" "$KOVAL_E2E_WORK/$2.attr"; then
    pass
  else
    fail "$2 differs from $1"
    show "$2"
  fi
}

# A complex pair and a real pole; the window at column 36, row 17 - 3 = 14.
quick '
dump before
key F6
dump choice
type "p"
dump grid
type "-2"
key Enter
dump typed
key F6
dump after
key Esc' "s p=-1:2 p=-3 name=Pair"
# Window row 2 is the title edge; the frame's sides and bottom below it; row 25 the
# quick-edit key line.
check_row choice 14 36 "                                             "
check_row choice 15 36 "┌─────────────── Quick edit ────────────────┐"
check_row choice 16 36 "│"
check_row choice 16 80 "│"
check_row choice 24 36 "└───────────────────────────────────────────┘"
check_row choice 14 1 "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"
check_row choice 17 45 "Edit the system as:"
check_row choice 19 43 "Poles and zeros"
check_row choice 20 40 "or Coefficients of the polynomials"
check_row choice 21 40 "or Factors of first/second order"
check "choice attrs" "$(attrs choice 19 43 1)$(attrs choice 19 48 1)$(attrs choice 16 40 1)" "74707F"
check_row choice 25 1 "Esc-Back │ Type a number into a cell; F6 accepts, Esc drops changes"
check_row grid 15 45 "Name: Pair"
check_row grid 16 39 "Poles"
check_row grid 16 61 "Zeros"
check_row grid 17 37 "-1.0000 + j  2.0000"
check_row grid 18 37 "-1.0000 - j  2.0000"
check_row grid 19 37 "-3.0000"
check_row grid 19 44 "                    "
check_row grid 20 40 "Root-locus gain Krl =  1.0000"
check_row grid 21 37 " ←↑↓→ Select"
check_row grid 21 66 "F6-Apply"
# The real part of the first pole of the pair moves its partner along.
check_row typed 17 37 "-2.0000 + j  2.0000"
check_row typed 18 37 "-2.0000 - j  2.0000"
check_restored before after
check_field wait1.key "64 char 255 changed 1"
check "current.poles" "$(roots_short current.poles)" "3 -2+2j -2-2j -3+0j"
# (s² + 4s + 8)(s + 3)
check "current.den" "$(numbers_short current.den)" "24 20 7 1 0 0"
check "current.bode_gain" "$(numbers_short current.bode_gain)" 0.0416666666667
check_field history_count 1
check "history1.poles" "$(roots_short history1.poles)" "3 -1+2j -1-2j -3+0j"
check_field "quick_edit_right" "80 bottom 25"

# The imaginary part: its partner takes the opposite value.
quick '
key F6
type "p"
key Down
key Right
type "3"
key Enter
key F6
key Esc' "s p=-1:2"
check "current.poles" "$(roots_short current.poles)" "2 -1-3j -1+3j"
check "current.den" "$(numbers_short current.den)" "10 2 1 0 0 0"

# Polar form: the angle of a real pole -2 snaps to π for 3 and to 0 for 1.
quick '
key F6
type "p"
dump polar
key Right
type "3"
key Enter
key F6
key Esc' "s p=-2" --polar
check_row polar 19 37 " 2.0000 + <  3.1416"
check "current.poles" "$(roots_short current.poles)" "1 -2+0j"
check_field history_count 1
quick '
key F6
type "p"
key Right
type "1"
key Enter
key F6
key Esc' "s p=-2" --polar
check "current.poles" "$(roots_short current.poles)" "1 2+0j"
check "current.den" "$(numbers_short current.den)" "-2 1 0 0 0 0"

# Factor grid: a pair becomes ω and ζ, a real pole +2 a first-order factor with ω = 2;
# any change rebuilds the real pole as -2. The gain cell holds the Bode gain.
quick '
key F6
type "f"
dump factors
key Down
key Down
type "-0.5"
key Enter
key F6
key Esc' "s p=2 p=-1:1"
# The name on the frame's top edge and the headings below it, as in the other grids;
# the omega and zeta labels on the next row keep the frame's side.
check_row factors 15 36 "┌────────Name: (no name)                ────┐"
check_row factors 16 36 "│  Denominator          Numerator           │"
check_row factors 17 36 "│   omega      zeta       omega      zeta   │"
check_row factors 18 38 " 1.414     0.707"
check_row factors 19 38 " 2.000"
check_row factors 20 48 "Bode gain K = -0.2500"
check_row factors 21 37 " ←↑↓→ Select"
check_row factors 22 36 "│$(printf '%43s' '')│"
# Bode gain -0.5 kept; (s² + 2s + 2)(s + 2): Krl = -0.5 · 4 / 1
check "current.poles" "$(roots_short current.poles)" "3 -1+1j -1-1j -2+0j"
check "current.bode_gain" "$(numbers_short current.bode_gain)" -0.5
check "current.root_locus_gain" "$(numbers_short current.root_locus_gain)" -2

# Coefficient grid: one row a power, the highest first; new roots from the polynomials.
quick '
key F6
type "c"
dump coeffs
key Down
type "2"
key Enter
key Right
key Up
type "3"
key Enter
key F6
key Esc' "s K=4 p=-1"
check_row coeffs 18 39 "Denominator          Numerator"
check_row coeffs 19 37 "a1 ="
check_row coeffs 19 42 " 1.00000        b1 =    0.000"
check_row coeffs 20 37 "a0 =  1.00000        b0 =  4.00000"
check "current.poles" "$(roots_short current.poles)" "1 -2+0j"
check "current.zeros" "$(roots_short current.zeros)" "1 -1.33333333333+0j"
check "current.num" "$(numbers_short current.num)" "4 3 0 0 0 0"
check "current.root_locus_gain" "$(numbers_short current.root_locus_gain)" 3
check "current.error_constant" "$(numbers_short current.error_constant)" 2

# A denominator of zeros only is not taken: F6 brings up the box that says so, and a
# key goes back to the grid as it was; Esc there keeps the system.
quick '
key F6
type "c"
type "0"
key Enter
key Down
type "0"
key Enter
dump zeroed
key F6
dump refused
key Space
dump back
key Esc
key Esc' "s K=4 p=-1"
check_row refused 15 18 "A denominator of zeros only is no system."
check_row back 19 37 "a1 =    0.000"
check_row back 20 42 "   0.000"  # the cell keeps the blinking block
check "refused box gone" "$(grep -c 'zeros only' "$KOVAL_E2E_WORK/back.txt")" 0
check "current.poles" "$(roots_short current.poles)" "1 -1+0j"
check "current.den" "$(numbers_short current.den)" "1 1 0 0 0 0"
check_field history_count 0

# Esc in a grid restores everything, the name too; nothing goes to the history.
quick '
key F6
type "p"
type "-5"
key Enter
key Up
type "New"
key Enter
dump changed
key Esc
key Esc' "s p=-1 name=Old"
check_row changed 17 51 "New"
check "current.poles" "$(roots_short current.poles)" "1 -1+0j"
check "current.name" "[$(field current.name)]" "[Old]"
check_field history_count 0

# F6 after changing only the name renames the current system without a history entry.
quick '
key F6
type "p"
key Up
type "Renamed"
key Enter
key F6
key Esc' "s p=-1 name=Old"
check_field wait1.key "0 char 27 changed 0"
check "current.name" "[$(field current.name)]" "[Renamed]"
check_field current.name_column 37
check_field history_count 0

# Enter alone in the name cell keeps the name; Esc at the choice changes nothing.
quick '
key F6
type "p"
key Up
key Enter
key F6
key F6
key Esc
key Esc' "s p=-1 name=Keep"
check "current.name" "[$(field current.name)]" "[Keep]"
check_field history_count 0

# A number that cannot be read leaves the cell as it was.
quick '
key F6
type "p"
type "x1"
key Enter
dump unread
key F6
key Esc' "s p=-1"
check_row unread 19 37 "-1.0000"
check_field history_count 0

# A discrete system is not offered the factor grid.
quick '
key F6
dump discrete
type "f"
key Esc
key Esc' "z T=0.1 p=0.5"
check_row discrete 22 40 "or Coefficients"
check_row discrete 23 37 "                                          "
check_field history_count 0

# With edit_allowed false F6 comes back to the caller and opens nothing.
quick '
dump before
key F6
dump after
key Esc' "s p=-1" --no-edit
check_field wait1.key "64 char 255 changed 0"
check_restored before after

# The mouse: a click on a choice, on a cell, on F6; the right button is Esc.
quick '
key F6
click 44 21
click 63 20
type "5"
key Enter
click 67 21
key Esc' "s p=-1"
check "current.root_locus_gain" "$(numbers_short current.root_locus_gain)" 5
check_field history_count 1
quick '
key F6
click 44 21
type "-7"
key Enter
click 40 20 right
key F6
type "p"
type "-9"
key Enter
click 2 25
key Esc' "s p=-1"
check "current.poles" "$(roots_short current.poles)" "1 -1+0j"
check_field history_count 0

# More zeros than poles: each zero gets its row, the gain cell below them.
quick '
key F6
type "p"
dump improper
key Esc
key Esc' "s z=-1 z=-2" --at 36 10
check_row improper 13 59 "-2.0000"
check_row improper 14 59 "-1.0000"
check_row improper 15 40 "Root-locus gain Krl =  1.0000"
check_row improper 19 36 "└"

# A screen that writes in a window of its own keeps it, and its cursor, over the edit.
quick '
key F6
type "p"
type "-3"
key Enter
key F6
key Esc
dump narrow' "s p=-1" --narrow
check_row narrow 4 6 "*"
check_row narrow 3 5 "+"
check "current.poles" "$(roots_short current.poles)" "1 -3+0j"

# The command-key wait takes the navigation keys, the caller's extra keys and letters
# (in either case) and Esc, and nothing else; Alt+X also asks the program to end.
quick '
type "x"
key F2
type "p"
key F5
key F1
key A-X
key F8
key Esc' "s p=-1" --chars P --ext "59 63"
check_field wait1.key "0 char 80 changed 0"
check_field wait2.key "63 char 255 changed 0"
check_field wait3.key "59 char 255 changed 0"
check_field wait4.key "45 char 255 changed 0"
check_field wait5.key "66 char 255 changed 0"
check_field wait6.key "0 char 27 changed 0"
check_field exit_requested 1

# On a plot screen a click above the key line comes back as F4; one on the key line that
# hits no item is no key at all.
quick '
click 40 10
click 2 25
key Esc' "s p=-1" --graphics --ext 62
check_field wait1.key "62 char 255 changed 0"
check_field wait2.key "0 char 27 changed 0"

# Graphics mode: the window is a plot window over the same text cells, stored and put
# back; the key-line strip too.
quick '
dump gbefore
key F6
type "p"
dump ggrid
type "-2"
key Enter
key F6
dump gafter
key Esc' "s p=-1:2 p=-3" --graphics
check_row ggrid 15 36 "┌────────Name: (no name)"
check_row ggrid 17 37 "-1.0000 + j  2.0000"
check_row ggrid 25 1 "Esc-Back │ Type a number"
check_restored gbefore gafter
check "current.poles" "$(roots_short current.poles)" "3 -2+2j -2-2j -3+0j"
finish
