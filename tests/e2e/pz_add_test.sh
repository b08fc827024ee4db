#!/usr/bin/env bash
# Adding poles, zeros and a gain factor to the current system (input-menu entry 5), and
# the unit step that the time response adds.
. "$(dirname "$0")/lib.sh"
use_system_probe

# The name, one pole -2, no zeros and the factor 3.
add_pole_and_factor='
type "Added"
key Enter
type "1"
key Enter
type "-2"
key Enter
type "0"
key Enter
dump gain
type "3"
key Enter
dump form
key Enter'

# 1/(s + 1), root-locus gain 1: add the pole -2 and the factor 3 in root-locus form.
probe_run add "$add_pole_and_factor" "s p=-1 name=First"
check "rl status" "$RUN_STATUS" 0
check_row form 1 22 "Add poles and zeros to the current system"
check_row form 2 38 "Added"
check_row form 3 1 "Number of poles to add: 1"
check_row form 7 1 "No. 1 :   Real part =  -2.0000"
check_row form 14 1 "Number of zeros to add: 0"
check_row gain 16 1 "Root-locus gain Krl = "
check_field edit_cancelled "0 analysis_failed 0"
check "work.poles" "$(roots_short work.poles)" "2 -2+0j -1+0j"
check "work.den" "$(numbers_short work.den)" "2 3 1 0 0 0"
check "work.root_locus_gain" "$(numbers_short work.root_locus_gain)" 3
check "work.num" "$(numbers_short work.num)" "3 0 0 0 0 0"
check "work.bode_gain" "$(numbers_short work.bode_gain)" 1.5
check "work.name" "[$(field work.name)]" "[Added]"

# The same with the Bode form: the factor multiplies the Bode gain.
probe_run add "$add_pole_and_factor" "s p=-1" --bode
check_row gain 16 1 "Bode gain K = "
check "work.bode_gain" "$(numbers_short work.bode_gain)" 3
check "work.root_locus_gain" "$(numbers_short work.root_locus_gain)" 6
check "work.num" "$(numbers_short work.num)" "6 0 0 0 0 0"

# A complex pair and a zero: the pair's conjugate comes by itself, the zero sorts in.
probe_run add '
key Enter
type "2"
key Enter
type "-1"
key Enter
type "1"
key Enter
type "1"
key Enter
type "-4"
key Enter
type "2"
key Enter
key Enter' "s p=-1 z=-3"
check "work.poles" "$(roots_short work.poles)" "3 -1+1j -1-1j -1+0j"
check "work.zeros" "$(roots_short work.zeros)" "2 -4+0j -3+0j"
# (s² + 2s + 2)(s + 1) and 2 (s + 3)(s + 4)
check "work.den" "$(numbers_short work.den)" "2 4 3 1 0 0"
check "work.num" "$(numbers_short work.num)" "24 14 2 0 0 0"
check "work.bode_gain" "$(numbers_short work.bode_gain)" 12

# Three poles and two more asked for: the limit 4, a key, and nothing is added.
probe_run add '
type "X"
key Enter
type "2"
key Enter
dump limit
key Space
dump confirm
key Enter' "s p=-1 p=-2 p=-3 name=Three"
check_row limit 4 1 "The number of poles may not exceed 4 !"
check_row limit 5 1 "          "
check_row limit 6 1 "Press any key to continue."
check_row confirm 25 5 "◄┘-Accept"
check_field edit_cancelled "1 analysis_failed 1"
check "work.poles" "$(roots_short work.poles)" "3 -3+0j -2+0j -1+0j"
check "work.den" "$(numbers_short work.den)" "6 11 6 1 0 0"
check "work.root_locus_gain" "$(numbers_short work.root_locus_gain)" 1

# More zeros than the form editors take (four) are refused the same way: three and two
# more would make five.
probe_run add '
type "X"
key Enter
type "0"
key Enter
type "2"
key Enter
dump zlimit
key Space
key Enter' "s p=-1 z=-2 z=-3 z=-4"
check_row zlimit 15 1 "Zeros ≤ 4 !"
check_row zlimit 17 1 "Press any key to continue."
check_field edit_cancelled "1 analysis_failed 1"
check "work.zeros" "$(roots_short work.zeros)" "3 -4+0j -3+0j -2+0j"

# Esc at a prompt: nothing is added, and merging the empty addition keeps roots and gains.
probe_run add '
type "X"
key Enter
type "1"
key Enter
type "-5"
key Enter
key Esc' "s K=5 p=-1:2 z=-4"
check_field edit_cancelled "1 analysis_failed 0"
check "work.poles" "$(roots_short work.poles)" "2 -1+2j -1-2j"
check "work.zeros" "$(roots_short work.zeros)" "1 -4+0j"
check "work.den" "$(numbers_short work.den)" "5 2 1 0 0 0"
check "work.num" "$(numbers_short work.num)" "20 5 0 0 0 0"
check "work.root_locus_gain" "$(numbers_short work.root_locus_gain)" 5
check "work.bode_gain" "$(numbers_short work.bode_gain)" 4

# The unit step: 1/s for a continuous system, z/(z - 1) for a discrete one.
probe_run step '' "s p=-1" --bode
check_field failed "0 n_add 1 m_add 0"
check "work.poles" "$(roots_short work.poles)" "2 -1+0j 0+0j"
check "work.den" "$(numbers_short work.den)" "0 1 1 0 0 0"
check "work.root_locus_gain" "$(numbers_short work.root_locus_gain)" 1
check "work.bode_gain" "$(numbers_short work.bode_gain)" 1
probe_run step '' "z T=0.2 K=0.5 p=0.5" --bode
check_field failed "0 n_add 1 m_add 1"
check "work.poles" "$(roots_short work.poles)" "2 0.5+0j 1+0j"
check "work.zeros" "$(roots_short work.zeros)" "1 0+0j"
check "work.den" "$(numbers_short work.den)" "0.5 -1.5 1 0 0 0"
check "work.num" "$(numbers_short work.num)" "0 0.5 0 0 0 0"
check "work.root_locus_gain" "$(numbers_short work.root_locus_gain)" 0.5
# A system with five poles already: the limit 5 and a key.
probe_run step '
dump step5
key Space' "s p=-1 p=-2 p=-3 p=-4 p=-5"
check_row step5 2 1 "The number of poles may not exceed 5 !"
check_row step5 4 1 "Press any key to continue."
check_field failed "1 n_add 1 m_add 0"
finish
