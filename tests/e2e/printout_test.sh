#!/usr/bin/env bash
# The printout tool on captured streams: where it writes, pages, standard input, PDF,
# and what it says of streams it cannot draw.
. "$(dirname "$0")/lib.sh"
PRINTOUT=$KOVAL_DIST_DIR/printout
cd "$KOVAL_E2E_WORK"

# png_size FILE: width x height from the PNG header.
png_size() { printf '%dx%d' "0x$(od -An -tx1 -j16 -N4 "$1" | tr -d ' \n')" "0x$(od -An -tx1 -j20 -N4 "$1" | tr -d ' \n')"; }

# One 72-dpi bit-image band of two columns (all pins, then none), and a page of it.
band='\033*\005\002\000\377\000'
printf "$band\r\n" > one.prn
check "a page" "$("$PRINTOUT" one.prn)" "one.png"
check "its size, square at 72 dpi" "$(png_size one.png)" "2x8"

# A form feed starts the next page: a file of its own, numbered.
printf "$band\f$band\f" > two.prn
check "two pages" "$("$PRINTOUT" --dots two.prn | tr '\n' ' ')" "two.png two-2.png "
"$PRINTOUT" --pdf two.prn > /dev/null
check "one PDF for both" "$(head -c 8 two.pdf)" "%PDF-1.4"
check "with two pages" "$(grep -ac '/Type /Page ' two.pdf)" 2

# From standard input, which needs a name to write to; the language forced.
printf '\033*t75R\033*r1A\033*b1W\200\033*rbC' | "$PRINTOUT" --pcl -o piped.png - > /dev/null
check "from standard input" "$(png_size piped.png)" "8x1"

# A fault after some graphics: what came before is drawn, the fault is told, status 1.
printf "$band\033\356" > broken.prn
"$PRINTOUT" broken.prn > /dev/null 2> broken.err
check "status of a faulty stream" "$?" 1
check "the fault and its place" "$(cat broken.err)" "printout: broken.prn: ESC/P byte 7: unknown command ESC 238"
check "drawn all the same" "$(png_size broken.png)" "2x8"

# Nothing drawn: status 2 and no file.
printf 'Hello\r\n' > text.prn
"$PRINTOUT" text.prn > /dev/null 2> text.err
check "status of a stream without graphics" "$?" 2
check "told why" "$(tail -1 text.err)" "printout: text.prn: nothing is printed"
check "no picture" "$(ls text.png 2> /dev/null)" ""
"$PRINTOUT" missing.prn 2> missing.err
check "status of a missing stream" "$?" 2
check "told why" "$(cat missing.err)" "printout: missing.prn: cannot be read"
"$PRINTOUT" 2> /dev/null
check "status without a stream" "$?" 2
"$PRINTOUT" - 2> stdin.err
check "standard input without -o" "$(head -1 stdin.err)" "printout: a stream from standard input needs -o OUTPUT"
finish
