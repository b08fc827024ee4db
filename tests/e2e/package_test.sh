#!/usr/bin/env bash
# The installed program: `cmake --install` into a prefix of our own and the Debian
# package unpacked with dpkg -x. Started from a directory with nothing of its own, koval
# finds its language, help, font and driver files in the installed data folder; a
# program directory (MAINDIR.SEL) still comes first.
. "$(dirname "$0")/lib.sh"
: "${KOVAL_BUILD_DIR:?}" "${CMAKE:?}" "${CPACK:?}"
W=$KOVAL_E2E_WORK
export KOVAL_COUNTRY=44 KOVAL_DATE=1996-03-07 KOVAL_MOUSE=off

"$CMAKE" --install "$KOVAL_BUILD_DIR" --prefix "$W/prefix" > "$W/install.log" ||
  fail "cmake --install: $(tail -3 "$W/install.log")"
for f in bin/koval bin/grsetup bin/txsetup share/koval/English.Txt share/koval/Deutsch.Txt \
         share/koval/Nederlan.Txt share/koval/MAINHLP.ENG share/koval/16X8.FON share/koval/4X6.FON \
         share/koval/EGAVGA.BGI share/doc/koval/README.md share/doc/koval/FONT-OFL.txt \
         share/man/man1/koval.1 share/man/man1/grsetup.1 share/man/man1/txsetup.1 \
         share/applications/koval.desktop share/icons/hicolor/scalable/apps/koval.svg; do
  check "installed $f" "$([ -f "$W/prefix/$f" ] && echo yes)" yes
done
check "desktop entry starts koval" "$(grep -c '^Exec=koval$' "$W/prefix/share/applications/koval.desktop")" 1

# The main menu's help, whose first line is that of the help file koval should read.
help_script='
wait 5000
key F1
wait 100
dump help
key Esc
key A-X'
first_help_line() { head -1 "$1" | tr -d '\r'; }

# run_installed KOVAL DIR: KOVAL started in DIR with the help script.
run_installed() {
  mkdir -p "$2"
  printf '%s\n' "$help_script" > "$W/script.txt"
  ( cd "$2" && KOVAL_FRONTEND=headless KOVAL_SCRIPT="$W/script.txt" KOVAL_DUMP_DIR="$2" \
      KOVAL_TIMEOUT=30 "$1" > "$2/stdout.txt" 2> "$2/stderr.txt" )
  RUN_STATUS=$?
}

run_installed "$W/prefix/bin/koval" "$W/home"
check "installed koval: exit status" "$RUN_STATUS" 0
expected=$(first_help_line "$W/prefix/share/koval/MAINHLP.ENG")
check "installed koval: help from the data folder" \
  "$(cells home/help 6 7 ${#expected})" "$expected"

# A program directory of the user's own, holding only a help file: its help is shown,
# the rest still comes from the data folder.
mkdir -p "$W/own/mine"
printf 'mine' > "$W/own/MAINDIR.SEL"
printf 'My own main help\r\n' > "$W/own/mine/MAINHLP.ENG"
run_installed "$W/prefix/bin/koval" "$W/own"
check "program directory first: exit status" "$RUN_STATUS" 0
check "program directory first: its help" "$(cells own/help 6 7 16)" "My own main help"

# A plot: fonts and driver from the data folder (the screen's test driver, installed
# beside koval for this test).
cp "$KOVAL_BIN_DIR/screen_driver" "$W/prefix/bin/"
mkdir -p "$W/plot"
printf '%s\n' 'key Down Down Down Down Enter' 'type "10"' 'key Enter' 'wait 100' 'dump plot' \
  'key Esc' 'key Esc' 'key Esc' > "$W/plot/script.txt"
( cd "$W/plot" && KOVAL_TEST_ENTRY=2 KOVAL_TEST_SYSTEM="s K=1 p=-1" \
    KOVAL_TEST_RECORD="$W/plot/record.txt" KOVAL_FRONTEND=headless KOVAL_SCRIPT="$W/plot/script.txt" KOVAL_DUMP_DIR="$W/plot" \
    KOVAL_TIMEOUT=30 "$W/prefix/bin/screen_driver" > "$W/plot/out.txt" 2>&1 )
check "installed plot: exit status" "$?" 0
check "installed plot: drawn" "$([ -s "$W/plot/plot.png" ] && echo yes)" yes

# The Debian package: its dependencies, then unpacked and run from another directory.
mkdir -p "$W/pkg"
( cd "$KOVAL_BUILD_DIR" && "$CPACK" -G DEB -B "$W/pkg" > "$W/pkg/cpack.log" 2>&1 ) ||
  fail "cpack: $(tail -3 "$W/pkg/cpack.log")"
deb=$(ls "$W"/pkg/koval_*.deb 2> /dev/null | head -1)
check "package built" "$([ -n "$deb" ] && echo yes)" yes
if [ -n "$deb" ]; then
  depends=$(dpkg-deb -f "$deb" Depends)
  for lib in libc6 libstdc++6 libpng16-16 libncursesw6 libsdl2-2.0-0; do
    check "package depends on $lib" "$([[ "$depends" == *"$lib"* ]] && echo yes)" yes
  done
  dpkg -x "$deb" "$W/unpacked"
  check "package: koval in usr/bin" "$([ -x "$W/unpacked/usr/bin/koval" ] && echo yes)" yes
  run_installed "$W/unpacked/usr/bin/koval" "$W/home2"
  check "packaged koval: exit status" "$RUN_STATUS" 0
  check "packaged koval: help from the data folder" \
    "$(cells home2/help 6 7 ${#expected})" "$expected"
fi
finish
