// Common ground for the widget tests: a screen, a working directory of their own, a font
// manager of their own with the test strip, and plain strip fonts made on the spot.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Pictures.h"
#include "SdlSupport.h"
#include "TestSupport.h"
#include "toolkit/Font.h"

namespace zxtest {

// A point and whether a widget's hit test takes it.
struct HitCase {
    int x;
    int y;
    bool inside;
};

inline void PrintTo(const HitCase& c, std::ostream* os) {
    *os << "x" << c.x << "_y" << c.y << (c.inside ? "_inside" : "_outside");
}

// Ink of the strips that makeStripFont writes; the background is white.
inline Uint32 stripInk(SDL_PixelFormat* format) { return SDL_MapRGB(format, 0, 0, 0); }

// Writes a plain strip (every glyph 2 columns of ink the full height) of the given height and
// loads it through the font manager. The name carries the height, so strips of different
// heights are different fonts.
inline Font* makeStripFont(int height) {
    const std::string path = "strip-" + std::to_string(height) + ".bmp";
    if (!writeStrip(path, plainStrip(), height, RGB{0, 0, 0})) return nullptr;
    return FontManager::instance()->getFont(path.c_str());
}

class WidgetTest : public ::testing::Test {
protected:
    ScopedWorkDir dir;
    SdlScreen sdl;
    FontManager manager;

    SDL_Surface* screen() { return sdl.surface(); }
    Uint32 colour(int r, int g, int b) { return mapRGB(screen(), r, g, b); }
    RGB at(int px, int py) { return rgbAt(screen(), px, py); }
    void clear() { fillWhite(screen()); }
    // The test strip: glyph i is 1 + i % 4 wide, 6 rows high, each glyph in its own colour.
    Font* testFont() {
        writeStrip("strip.bmp", runsOf(fullStripWidths()));
        return manager.getFont("strip.bmp");
    }
    // Glyphs of the test strip drawn along the bottom row of text whose top is at y; other
    // colours (fills, bevels) are left out.
    std::vector<Span> glyphsAt(int top) {
        std::vector<Span> glyphs;
        for (const Span& s : spansAt(screen(), top + stripHeight - 1))
            if (s.run >= 0) glyphs.push_back(s);
        return glyphs;
    }
};

} // namespace zxtest
