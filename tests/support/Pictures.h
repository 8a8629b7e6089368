// Pictures and font strips that the tests write themselves, and reading back what was drawn
// onto white. The files are BMP files, which IMG_Load reads like the PNG files the program asks
// for, whatever their names.
#pragma once

#include <SDL.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "SdlSupport.h"

namespace zxtest {

// A picture of w x h pixels: the left leftWidth columns in left, the rest in right. False, and
// a test failure, when it cannot be written.
bool writePicture(const std::string& path, int w, int h, RGB right, int leftWidth = 0,
                  RGB left = RGB{0, 0, 0});

const int stripHeight = 6;

// The colour of the k-th run of a test strip; every run has its own, so a drawn glyph can be
// told from the colour alone.
RGB runColour(int k);

// Writes a font strip, one character per column: '.' background only, '#' ink in every row but
// the top one, '|' ink in every row, 'x' ink in the bottom row only. The ink is `ink` for every
// run, or without it each run's own runColour. The font takes its background from the top-left
// pixel, so the first column should start with background. False, and a test failure, when it
// cannot be written.
bool writeStrip(const std::string& path, const std::string& columns, int height = stripHeight,
                std::optional<RGB> ink = std::nullopt, RGB background = RGB{255, 255, 255});

// Columns of runs of the given widths, each followed by one blank column.
std::string runsOf(const std::vector<int>& widths, char ink = '#');

// The columns of a plain strip: all 94 glyphs two columns wide and inked in every row, each
// after one blank column.
std::string plainStrip();

// Glyph i is 1 + i % 4 columns wide: A 1, B 2, C 3, D 4, E 1, ..., J 2.
inline int testGlyphWidth(int i) { return 1 + i % 4; }

std::vector<int> fullStripWidths();

struct Span {
    int x;
    int width;
    int run; // which run of the strip the colour belongs to; -1 for a foreign colour
    bool operator==(const Span& o) const { return x == o.x && width == o.width && run == o.run; }
};

inline std::ostream& operator<<(std::ostream& os, const Span& s) {
    return os << "{x " << s.x << ", w " << s.width << ", run " << s.run << "}";
}

// Runs of equal non-white colour along row y of a surface.
std::vector<Span> spansAt(SDL_Surface* surface, int y);

// Bounding box of everything that is not white; w = 0 when the surface is all white.
SDL_Rect inkBox(SDL_Surface* surface);

void fillWhite(SDL_Surface* surface);

} // namespace zxtest
