#!/usr/bin/env bash
# koval in each of its three languages: the language file chosen by argument or by
# country code, and F1 on the main menu opening that language's help.
. "$(dirname "$0")/lib.sh"
koval=$KOVAL_DIST_DIR/koval
script='
wait 6000
dump menu
key F1
dump help
key Esc
key A-X'

# language argument, country code, help folder, the pager's title, main-menu entry 1
cases=(
  "English|44|eng|Help|Input or change the system"
  "Nederlan|31|ned|Hulp|"
  "Deutsch|49|deu|Hilfe|"
)
for case in "${cases[@]}"; do
  IFS='|' read -r lang country folder title entry1 <<< "$case"
  first_line=$(head -1 "$KOVAL_SOURCE_DIR/data/help/$folder/MAINHLP.txt")
  for how in argument country; do
    # The program finds its language and help files through MAINDIR.SEL.
    printf '%s/\r\n' "$KOVAL_DIST_DIR" > "$KOVAL_E2E_WORK/MAINDIR.SEL"
    if [ "$how" = argument ]; then
      KOVAL_COUNTRY=1 run_script "$koval" "$script" "$lang"
    else
      KOVAL_COUNTRY=$country run_script "$koval" "$script"
    fi
    check "$lang by $how: status" "$RUN_STATUS" 0
    title_row=$(row help 5)
    check "$lang by $how: pager title" "$(grep -ac " $title " <<< "$title_row")" 1
    check_row help 6 7 "$first_line"
    [ -n "$entry1" ] && check_row menu 3 21 "$entry1"
  done
done
finish
