#!/usr/bin/env bash
# A setting with a value the program does not understand stops koval before it shows
# anything: the message names the setting and the values it takes, the exit status is
# 2, and no screen was ever drawn (no dump).
. "$(dirname "$0")/lib.sh"
use_koval

while IFS='|' read -r name value message; do
  rm -f "$KOVAL_E2E_WORK"/*.txt
  export "$name=$value"
  run_koval '
dump title
key A-X'
  unset "$name"
  check "$name=$value: exit status" "$RUN_STATUS" 2
  check "$name=$value: message" "$(cat "$KOVAL_E2E_WORK/stderr.txt")" "$message"
  check "$name=$value: nothing shown" "$([ -e "$KOVAL_E2E_WORK/title.txt" ] && echo shown)" ""
done << 'CASES'
KOVAL_DATE|1996-13-40|KOVAL_DATE must be a date YYYY-MM-DD from 1980-01-01 to 2099-12-31, not '1996-13-40'
KOVAL_COUNTRY|abc|KOVAL_COUNTRY must be a country code from 1 to 999 (1, 31, 44, 49, ...), not 'abc'
KOVAL_VIDEO|purple|KOVAL_VIDEO must be color, mono or bw, not 'purple'
KOVAL_ADAPTER|XGA|KOVAL_ADAPTER must be CGA, MCGA, EGA, EGA64, EGAMONO, IBM8514, HERC, ATT400, VGA or PC3270, not 'XGA'
KOVAL_MOUSE|maybe|KOVAL_MOUSE must be on or off, not 'maybe'
KOVAL_TIMEOUT|soon|KOVAL_TIMEOUT must be a number of seconds above 0, not 'soon'
CASES

# A good value of each is taken: the title screen shows.
KOVAL_COUNTRY=49 KOVAL_VIDEO=mono KOVAL_ADAPTER=herc KOVAL_MOUSE=off run_koval '
dump title
key A-X'
check "good values: exit status" "$RUN_STATUS" 0
check_row title 8 27 "======= K O V A L ======="
finish
