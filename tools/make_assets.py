#!/usr/bin/python3
"""Draws the game's pictures and its bitmap font strip into gfx/.

Everything is drawn here from DejaVu outlines and plain geometry, so the
output is the same on every run. Run from anywhere:

    /usr/bin/python3 tools/make_assets.py
"""

import os
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

sys.dont_write_bytecode = True   # leave no cache beside the tools
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_font_strip import FONT_CHAR_ORDER, STRIP_HEIGHT, check  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GFX = os.path.join(ROOT, "gfx")
FONT_DIR = "/usr/share/fonts/truetype/dejavu"

# Colours of the game screen.
SAND = (247, 215, 140)          # window background
BOARD = (40, 80, 170)           # the board
BOARD_LIGHT = (78, 118, 205)    # lit edge of a hole
BOARD_DARK = (22, 48, 118)      # shaded edge of a hole
HOLE = (34, 42, 66)             # inside of an empty hole
HOLE_DEEP = (16, 20, 34)        # ... under its upper edge
YELLOW = (250, 205, 40)         # player 1, the person
RED = (160, 20, 35)             # player 2, the computer
CREAM = (255, 244, 214)         # second line of the logo

# Font strip: the glyphs of FONT_CHAR_ORDER side by side, STRIP_HEIGHT rows.
FONT_FILE = "font-bauhaus93-blue-18pt.png"
FONT_FACE = "DejaVuSansCondensed-Bold.ttf"
FONT_PX = 22            # em size in pixels: capitals 16 px high
FONT_SS = 5             # drawn this many times too high ...
FONT_SS_X = 7           # ... and this many times too wide, so that the face
                        # is squeezed to 5/7 and "Undo Move" fits its button
BASELINE = 18           # row just below the baseline
GLYPH_GAP = 2           # blank columns between glyphs in the strip
TEXT_RGB = (12, 28, 110)  # dark enough on the sand and on the buttons
FAINT_ALPHA = 6         # coverage below this is dropped as noise
BRIDGE_ALPHA = 1        # invisible ink that keeps a glyph's run unbroken

# Supersampling factor for everything that is drawn large and shrunk.
SS = 4

CELL = 80
HOLE_RADIUS = 31
DISC_RADIUS = 28
HIGHLIGHT_ALPHA = 110

LOGO_SIZE = 135
ICON_SIZE = 32


def dejavu(name, size):
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size)


def shrink(img, size):
    return img.resize(size, Image.LANCZOS)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


# ---------------------------------------------------------------- font strip

def glyph_coverage(font, ch):
    """Coverage (mode L) of one glyph, STRIP_HEIGHT rows, cropped to its ink.

    The glyph is drawn FONT_SS times too high and FONT_SS_X times too wide
    and then averaged down, which squeezes it sideways by FONT_SS / FONT_SS_X.
    Its ink starts on a strip column boundary and the baseline on a row
    boundary, so left edges and baselines stay sharp.
    """
    left, _, right, _ = font.getbbox(ch, anchor="ls")
    pad = 2 * FONT_SS_X
    cols = -(-(right - left + 2 * pad) // FONT_SS_X)
    big = Image.new("L", (cols * FONT_SS_X, STRIP_HEIGHT * FONT_SS), 0)
    ImageDraw.Draw(big).text((pad - left, BASELINE * FONT_SS), ch, fill=255,
                             font=font, anchor="ls")
    small = big.resize((cols, STRIP_HEIGHT), Image.BOX)
    small = small.point(lambda a: 0 if a < FAINT_ALPHA else a)
    box = small.getbbox()
    if box is None:
        raise SystemExit("glyph %r has no ink" % ch)
    return small.crop((box[0], 0, box[2], STRIP_HEIGHT))


def bridge_gaps(cov):
    """Give every empty column inside a glyph one invisible pixel."""
    px = cov.load()
    for x in range(cov.width):
        if all(px[x, y] == 0 for y in range(cov.height)):
            px[x, BASELINE - 1] = BRIDGE_ALPHA


def make_font_strip():
    font = dejavu(FONT_FACE, FONT_PX * FONT_SS)
    glyphs = []
    for ch in FONT_CHAR_ORDER:
        cov = glyph_coverage(font, ch)
        bridge_gaps(cov)
        glyphs.append(cov)

    width = 1 + sum(g.width + GLYPH_GAP for g in glyphs)
    alpha = Image.new("L", (width, STRIP_HEIGHT), 0)
    x = 1   # column 0 stays background
    for g in glyphs:
        alpha.paste(g, (x, 0))
        x += g.width + GLYPH_GAP

    # Constant colour; coverage lives in alpha only. Pixels with no coverage
    # are exactly (0, 0, 0, 0): the loader compares raw pixel values.
    bands = [alpha.point(lambda a, c=c: c if a else 0) for c in TEXT_RGB]
    strip = Image.merge("RGBA", bands + [alpha])
    strip.save(os.path.join(GFX, FONT_FILE))


# --------------------------------------------------------------------- cells

def diagonal_gradient(size, a, b):
    """Colour a in the top left corner fading to b in the bottom right."""
    down = Image.linear_gradient("L").resize(size, Image.BICUBIC)
    across = down.rotate(90)
    t = ImageChops.add(down, across, scale=2.0)
    return Image.composite(Image.new("RGB", size, b), Image.new("RGB", size, a), t)


def disc_mask(size, c, r):
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).ellipse((c - r, c - r, c + r, c + r), fill=255)
    return mask


def board_square():
    """A supersampled board square with a bevelled round hole, and the
    hole's centre and radius at that scale."""
    s = CELL * SS
    c = s / 2
    img = Image.new("RGB", (s, s), BOARD)

    # Bevel round the hole: the light comes from the top left, so the far
    # (lower right) wall of the hole is lit and the near one is in shadow.
    bevel = diagonal_gradient((s, s), BOARD_DARK, BOARD_LIGHT)
    img.paste(bevel, mask=disc_mask((s, s), c, (HOLE_RADIUS + 3) * SS)
              .filter(ImageFilter.GaussianBlur(SS)))

    hr = HOLE_RADIUS * SS
    return img, c, hr


def draw_hole(img, c, hr):
    """Dark inside of the hole, deepest under its upper edge."""
    size = img.size
    inside = Image.new("RGB", size, HOLE_DEEP)
    ImageDraw.Draw(inside).ellipse(
        (c - hr * 0.9, c - hr * 0.9 + 4 * SS, c + hr * 0.9, c + hr * 0.9 + 4 * SS),
        fill=HOLE)
    inside = inside.filter(ImageFilter.GaussianBlur(4 * SS))
    img.paste(inside, mask=disc_mask(size, c, hr))


def draw_disc(img, c, colour):
    """A playing disc: rim, raised inner ring and a soft highlight."""
    d = ImageDraw.Draw(img)
    r = DISC_RADIUS * SS
    rim = mix(colour, (0, 0, 0), 0.35)
    face = colour
    ring_dark = mix(colour, (0, 0, 0), 0.18)
    ring_light = mix(colour, (255, 255, 255), 0.25)
    d.ellipse((c - r, c - r, c + r, c + r), fill=rim)
    r1 = r - 2 * SS
    d.ellipse((c - r1, c - r1, c + r1, c + r1), fill=face)
    # Raised ring a little inside the edge.
    r2 = r - 7 * SS
    d.ellipse((c - r2 - SS, c - r2 - SS, c + r2 - SS, c + r2 - SS),
              fill=ring_light)
    d.ellipse((c - r2 + SS, c - r2 + SS, c + r2 + SS, c + r2 + SS),
              fill=ring_dark)
    d.ellipse((c - r2, c - r2, c + r2, c + r2), fill=face)
    # Soft highlight on the upper left of the face.
    glow = Image.new("L", img.size, 0)
    hx, hy, hr = c - 9 * SS, c - 9 * SS, 6 * SS
    ImageDraw.Draw(glow).ellipse((hx - hr, hy - hr, hx + hr, hy + hr),
                                 fill=HIGHLIGHT_ALPHA)
    glow = glow.filter(ImageFilter.GaussianBlur(3 * SS))
    img.paste(Image.new("RGB", img.size, (255, 255, 255)), mask=glow)


def make_cell(name, disc_colour):
    img, c, hr = board_square()
    draw_hole(img, c, hr)
    if disc_colour is not None:
        draw_disc(img, c, disc_colour)
    shrink(img, (CELL, CELL)).save(os.path.join(GFX, name))


def make_cells():
    make_cell("emptycell.png", None)
    make_cell("player1cell.png", YELLOW)
    make_cell("player2cell.png", RED)


# ---------------------------------------------------------------------- logo

def fit_font(name, text, max_w, start):
    size = start
    while size > 8:
        f = dejavu(name, size)
        l, _, r, _ = f.getbbox(text)
        if r - l <= max_w:
            return f
        size -= 1
    return dejavu(name, size)


def centred_text(d, cx, baseline, text, font, fill, shadow=None, sh=0):
    l, _, r, _ = font.getbbox(text, anchor="ls")
    x = cx - (l + r) / 2
    if shadow is not None:
        d.text((x + sh, baseline + sh), text, font=font, fill=shadow,
               anchor="ls")
    d.text((x, baseline), text, font=font, fill=fill, anchor="ls")


def make_logo():
    s = LOGO_SIZE * SS
    img = Image.new("RGB", (s, s), SAND)
    d = ImageDraw.Draw(img)
    m = 2 * SS
    d.rounded_rectangle((m, m, s - m, s - m), radius=16 * SS,
                        fill=BOARD_DARK)
    m2 = m + 3 * SS
    d.rounded_rectangle((m2, m2, s - m2, s - m2), radius=13 * SS, fill=BOARD)

    cx = s / 2
    inner = s - 2 * m2 - 10 * SS
    title = fit_font("DejaVuSans-Bold.ttf", "Vormo", inner, 34 * SS)
    sub = fit_font("DejaVuSansCondensed-Bold.ttf", "Zanderix", inner, 30 * SS)
    centred_text(d, cx, 44 * SS, "Vormo", title, YELLOW,
                 shadow=BOARD_DARK, sh=2 * SS)
    centred_text(d, cx, 78 * SS, "Zanderix", sub, CREAM,
                 shadow=BOARD_DARK, sh=2 * SS)

    # Four in a row: the person's discs, each in a hole of the board.
    r = 11 * SS
    step = 27 * SS
    y = 104 * SS
    x0 = cx - 1.5 * step
    for i in range(4):
        x = x0 + i * step
        d.ellipse((x - r - SS, y - r - SS, x + r + SS, y + r + SS),
                  fill=HOLE_DEEP)
        d.ellipse((x - r, y - r, x + r, y + r), fill=mix(YELLOW, (0, 0, 0), 0.3))
        ri = r - 2 * SS
        d.ellipse((x - ri, y - ri, x + ri, y + ri), fill=YELLOW)
        rr = r - 5 * SS
        d.ellipse((x - rr, y - rr, x + rr, y + rr),
                  outline=mix(YELLOW, (0, 0, 0), 0.15), width=SS)
    shrink(img, (LOGO_SIZE, LOGO_SIZE)).save(os.path.join(GFX, "logo.png"))


# ---------------------------------------------------------------------- icon

def make_icon():
    s = ICON_SIZE * SS
    img = Image.new("RGB", (s, s), BOARD)
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, s - 1, s - 1), outline=BOARD_DARK, width=2 * SS)
    r = 7 * SS
    for (cx, cy, col) in ((10 * SS, 22 * SS, YELLOW), (22 * SS, 10 * SS, RED)):
        d.ellipse((cx - r, cy - r, cx + r, cy + r),
                  fill=mix(col, (0, 0, 0), 0.35))
        ri = r - SS * 3 // 2
        d.ellipse((cx - ri, cy - ri, cx + ri, cy + ri), fill=col)
    shrink(img, (ICON_SIZE, ICON_SIZE)).save(os.path.join(GFX, "icon.png"))


def main():
    os.makedirs(GFX, exist_ok=True)
    make_font_strip()
    make_cells()
    make_logo()
    make_icon()
    return check(os.path.join(GFX, FONT_FILE))


if __name__ == "__main__":
    sys.exit(main())
