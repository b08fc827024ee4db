#!/usr/bin/env python3
"""Extracts the glyph sets of the program's font files into text sources.

Run by hand when a glyph set is to be taken anew (the build packs the committed text
sources; it needs none of the font packages):

    apt-get install -y xfonts-terminus xfonts-base libsdl2-gfx-dev pcf2bdf
    tools/fontconv/fontconv.py data/fonts

Writes glyphs-8x8.txt, glyphs-8x14.txt, glyphs-8x16.txt and glyphs-4x6.txt: one line a
glyph, the code page 437 code in hex, a blank, then the pixel rows top first, each row
as hex (two digits for 8-pixel rows, most significant bit leftmost; one digit for the
4-pixel rows of the small font, highest bit leftmost).
"""

import gzip
import os
import re
import subprocess
import sys
import tempfile

SDL_GFX_FONT = "/usr/include/SDL2/SDL2_gfxPrimitives_font.h"
TERMINUS_14 = "/usr/share/fonts/X11/misc/ter-u14n_unicode.pcf.gz"
TERMINUS_16 = "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz"
FIXED_4X6 = "/usr/share/fonts/X11/misc/4x6.pcf.gz"

# Code page 437 as the screen shows it: the symbols at 1..31 and 127, then Python's
# codec for the rest.
LOW_SYMBOLS = [
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
]
# Where a font lacks the code page's own character, a look-alike it may have.
ALTERNATIVES = {
    0x2219: [0x22C5, 0x00B7],  # bullet operator
    0x03B5: [0x2208],          # small epsilon / element of
    0x00DF: [0x03B2],          # sharp s / beta
    0x00B5: [0x03BC],          # micro / mu
    0x03A9: [0x2126],          # omega / ohm
    0x25BA: [0x25B6],          # pointers right and left
    0x25C4: [0x25C0],
    0x25AC: [0x2582],          # black rectangle
}


def cp437_unicode(code):
    if code < 32:
        return LOW_SYMBOLS[code]
    if code == 127:
        return 0x2302
    return ord(bytes([code]).decode("cp437"))


def read_bdf(pcf_path):
    """Glyphs of a PCF font as {unicode: rows}, each row a list of 0/1, cell-sized."""
    with tempfile.TemporaryDirectory() as tmp:
        bdf = os.path.join(tmp, "font.bdf")
        subprocess.run(["pcf2bdf", "-o", bdf, pcf_path], check=True)
        with open(bdf, encoding="latin-1") as f:
            lines = f.read().splitlines()
    box = next(l for l in lines if l.startswith("FONTBOUNDINGBOX")).split()[1:]
    fw, fh, fx, fy = (int(v) for v in box)
    glyphs = {}
    i = 0
    while i < len(lines):
        if not lines[i].startswith("STARTCHAR"):
            i += 1
            continue
        enc = None
        bbx = None
        while not lines[i].startswith("BITMAP"):
            if lines[i].startswith("ENCODING"):
                enc = int(lines[i].split()[1])
            elif lines[i].startswith("BBX"):
                bbx = [int(v) for v in lines[i].split()[1:]]
            i += 1
        i += 1
        bw, bh, bx, by = bbx
        cell = [[0] * fw for _ in range(fh)]
        for r in range(bh):
            bits = int(lines[i + r], 16)
            nbits = len(lines[i + r].strip()) * 4
            y = by + bh - 1 - r            # pixel row above the baseline
            row = fy + fh - 1 - y          # cell row, 0 at the top
            for c in range(bw):
                if bits & (1 << (nbits - 1 - c)):
                    col = bx + c - fx
                    if 0 <= row < fh and 0 <= col < fw:
                        cell[row][col] = 1
        i += bh
        glyphs[enc] = cell
    return glyphs, fw, fh


def lookup(glyphs, u):
    for cand in [u] + ALTERNATIVES.get(u, []):
        if cand in glyphs:
            return glyphs[cand], cand
    return None, None


def row_hex(row, digits):
    v = 0
    for bit in row:
        v = (v << 1) | bit
    v <<= digits * 4 - len(row)
    return "%0*X" % (digits, v)


def write_source(path, header, entries, digits):
    with open(path, "w", encoding="ascii") as f:
        for line in header:
            f.write("# " + line + "\n" if line else "#\n")
        for code, rows in entries:
            f.write("%02X %s\n" % (code, "".join(row_hex(r, digits) for r in rows)))


def terminus_set(pcf, height, out, size_name):
    glyphs, fw, fh = read_bdf(pcf)
    assert (fw, fh) == (8, height), (fw, fh)
    entries = []
    notes = []
    for code in range(256):
        if code == 0:
            entries.append((0, [[0] * 8 for _ in range(height)]))  # code 0 is a blank cell
            continue
        u = cp437_unicode(code)
        rows, used = lookup(glyphs, u)
        if rows is None:
            sys.exit("%s: no glyph for code %d (U+%04X)" % (pcf, code, u))
        if used != u:
            notes.append("code %02X: U+%04X drawn with U+%04X" % (code, u, used))
        entries.append((code, rows))
    write_source(out, [
        "%s text cell glyphs, code page 437, one line a glyph: code, rows top first." % size_name,
        "Taken from Terminus Font %s (SIL Open Font License 1.1, see OFL.txt)," % os.path.basename(pcf),
        "mapped through Unicode; code 0 blanked.",
    ] + notes, entries, 2)


def sdl_gfx_set(out):
    with open(SDL_GFX_FONT, encoding="latin-1") as f:
        text = f.read()
    body = text[text.index("gfxPrimitivesFontdata"):]
    body = re.sub(r"/\*.*?\*/", "", body, flags=re.S)
    values = [int(v, 16) for v in re.findall(r"0x([0-9a-fA-F]{2})", body)]
    assert len(values) >= 2048, len(values)
    entries = []
    for code in range(256):
        rows = [[(v >> (7 - b)) & 1 for b in range(8)] for v in values[code * 8:code * 8 + 8]]
        entries.append((code, rows))
    write_source(out, [
        "8x8 text cell glyphs, code page 437, one line a glyph: code, rows top first.",
        "Taken from the built-in 8x8 font of SDL2_gfx (SDL2_gfxPrimitives_font.h, zlib",
        "licence, see ZLIB.txt), which is in code page 437 order.",
    ], entries, 2)


def fixed_4x6_set(out):
    glyphs, fw, fh = read_bdf(FIXED_4X6)
    assert (fw, fh) == (4, 6), (fw, fh)
    entries = [(code, glyphs[code]) for code in range(32, 127)]
    write_source(out, [
        "4x6 small glyphs for codes 20..7E: code, then six rows top first, one hex digit",
        "each, highest bit leftmost. Taken from the X11 misc-fixed 4x6 font (public domain).",
    ], entries, 1)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: fontconv.py OUTDIR")
    outdir = sys.argv[1]
    sdl_gfx_set(os.path.join(outdir, "glyphs-8x8.txt"))
    terminus_set(TERMINUS_14, 14, os.path.join(outdir, "glyphs-8x14.txt"), "8x14")
    terminus_set(TERMINUS_16, 16, os.path.join(outdir, "glyphs-8x16.txt"), "8x16")
    fixed_4x6_set(os.path.join(outdir, "glyphs-4x6.txt"))


if __name__ == "__main__":
    main()
