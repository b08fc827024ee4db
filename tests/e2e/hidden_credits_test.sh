#!/usr/bin/env bash
# The hidden start: the two words ask for a pass phrase, which is checked against the
# stored check (here one of the test's own, through KOVAL_CREDITS_HASH); afterwards
# the program starts as usual.
. "$(dirname "$0")/lib.sh"
use_koval

# PBKDF2-HMAC-SHA256 of "open sesame" with salt 01 02 and 2 iterations.
test_check='pbkdf2-sha256:2:0102:f12afc0a511ffa791db54c7faee3f7f3af483f26d9f8ee10dbbcf524da4a6a34'

KOVAL_CREDITS_HASH=$test_check run_koval '
dump prompt
type "open sesamx"
key Bksp
type "e"
dump typed
key Enter
dump answer
key Enter
dump title
wait 5000
key A-X' c r
check "status" "$RUN_STATUS" 0
check_row prompt 10 1 "Pass phrase: "
check_row typed 10 1 "Pass phrase: ***********  "
# The phrase passes the check, but the texts were sealed under the program's own.
check_row answer 11 1 "The pass phrase was accepted, but the texts were sealed with another one."
check_row title 8 27 "======= K O V A L ======="

KOVAL_CREDITS_HASH=$test_check run_koval '
type "open sesame!"
key Enter
dump answer
key Enter
wait 5000
key A-X' C R
check "wrong phrase status" "$RUN_STATUS" 0
check_row answer 11 1 "That pass phrase is not the right one."

KOVAL_CREDITS_HASH='pbkdf2-sha256:many' run_koval '
type "x"
key Enter
dump answer
key Enter
wait 5000
key A-X' c r
check_row answer 11 1 "The pass-phrase check in KOVAL_CREDITS_HASH is not one this program reads."

# Esc at the prompt goes straight on to the title.
run_koval '
key Esc
dump title
wait 5000
key A-X' c r
check_row title 8 27 "======= K O V A L ======="

# Other pairs of words start the program at once.
run_koval '
dump title
wait 5000
key A-X' c x
check_row title 8 27 "======= K O V A L ======="
finish
