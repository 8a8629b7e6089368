#!/usr/bin/python3
"""Cuts the font strip the way the game does and checks the result.

    /usr/bin/python3 tools/check_font_strip.py [strip.png]

The background is the raw value of pixel (0, 0); a column is blank when
every pixel in it has exactly that value; each run of non-blank columns is
one glyph, and cutting stops after 94 glyphs.
"""

import os
import sys

from PIL import Image

GLYPH_COUNT = 94
STRIP_HEIGHT = 24
FONT_CHAR_ORDER = ("ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                   "abcdefghijklmnopqrstuvwxyz"
                   "0123456789"
                   "!\"\u00a3$%^&*()_+-=[]{};'#:@~\\/|?,.<>")

# Captions that must fit their widgets: a centred caption wider than its
# button is not drawn at all, and a strength caption runs under its check
# box (at x 750, the caption starting at x 630) when wider than this.
FITS = [("New Game", 100), ("Undo Move", 100), ("Hint", 100),
        ("Easy AI:", 118), ("Normal AI:", 118), ("Hard AI:", 118)]


def cut(img):
    """Returns the (x, width) runs as the game's loader finds them."""
    px = img.load()
    w, h = img.size
    key = px[0, 0]
    runs = []
    start = None
    for x in range(w):
        if len(runs) == GLYPH_COUNT:
            break
        blank = all(px[x, y] == key for y in range(h))
        if blank and start is not None:
            runs.append((start, x - start))
            start = None
        elif not blank and start is None:
            start = x
    if start is not None and len(runs) < GLYPH_COUNT:
        runs.append((start, w - start))
    return runs


def text_width(text, widths):
    """Width of a text as the game measures it: glyph width + 1 each,
    a space as wide as the J."""
    space = widths[FONT_CHAR_ORDER.index("J")]
    return sum(space if ch == " " else widths[FONT_CHAR_ORDER.index(ch)] + 1
               for ch in text)


def check(path):
    img = Image.open(path)
    assert img.mode == "RGBA", "strip must be RGBA, is %s" % img.mode
    w, h = img.size
    assert h == STRIP_HEIGHT, "strip is %d rows high, want %d" % (h, STRIP_HEIGHT)
    px = img.load()
    assert px[0, 0] == (0, 0, 0, 0), "top-left pixel is %r" % (px[0, 0],)
    stray = [(x, y) for x in range(w) for y in range(h)
             if px[x, y][3] == 0 and px[x, y] != (0, 0, 0, 0)]
    assert not stray, "transparent pixels with colour at %r" % stray[:5]

    runs = cut(img)
    assert len(runs) == GLYPH_COUNT, "found %d glyphs, want %d" % (
        len(runs), GLYPH_COUNT)
    widths = [r[1] for r in runs]
    assert min(widths) >= 1

    print("strip %d x %d, %d glyphs" % (w, h, len(runs)))
    for i in range(0, GLYPH_COUNT, 16):
        print("  " + " ".join("%s=%d" % (FONT_CHAR_ORDER[j], widths[j])
                              for j in range(i, min(i + 16, GLYPH_COUNT))))
    print("widths min %d max %d, space (J) %d" % (
        min(widths), max(widths), widths[FONT_CHAR_ORDER.index("J")]))

    ok = True
    for text, room in FITS:
        tw = text_width(text, widths)
        print("  %-10s %3d px (room %d)" % (text, tw, room))
        if tw > room:
            print("    too wide for its widget")
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(os.path.dirname(here), "gfx",
                           "font-bauhaus93-blue-18pt.png")
    sys.exit(check(sys.argv[1] if len(sys.argv) > 1 else default))
