// Common ground for the widget tests: a screen, a working directory of their own, a font
// manager of their own with the test strip, and small pictures made on the spot.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "SdlSupport.h"
#include "StripSupport.h"
#include "TestSupport.h"
#include "toolkit/Font.h"

namespace zxtest {

// A BMP picture of w x h pixels: the left leftWidth columns in left, the rest in right.
inline void writePicture(const std::string& path, int w, int h, RGB right, int leftWidth = 0,
                         RGB left = RGB{0, 0, 0}) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00ff0000, 0x0000ff00,
                                          0x000000ff, 0);
    ASSERT_NE(s, nullptr);
    Uint32 rightPixel =
        SDL_MapRGB(s->format, std::get<0>(right), std::get<1>(right), std::get<2>(right));
    SDL_FillRect(s, nullptr, rightPixel);
    SDL_Rect l{0, 0, static_cast<Uint16>(leftWidth), static_cast<Uint16>(h)};
    Uint32 leftPixel =
        SDL_MapRGB(s->format, std::get<0>(left), std::get<1>(left), std::get<2>(left));
    if (leftWidth > 0) SDL_FillRect(s, &l, leftPixel);
    ASSERT_EQ(SDL_SaveBMP(s, path.c_str()), 0);
    SDL_FreeSurface(s);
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
    std::string lastLogLine() {
        auto lines = readLines("log.txt");
        return lines.empty() ? std::string() : lines.back();
    }
};

} // namespace zxtest
