// Small font strips made on the spot, and reading back what a font drew.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zxtest {

const int stripHeight = 6;

// The colour of the k-th run of a test strip; every run has its own, so a drawn glyph can be
// told from the colour alone.
inline void runColour(int k, Uint8& r, Uint8& g, Uint8& b) {
    r = static_cast<Uint8>(10 + 2 * k);
    g = 40;
    b = 200;
}

// Writes a strip as a BMP file (IMG_Load reads it like a PNG). One character per column:
// '.' background only, '#' ink in every row but the top one, 'x' ink in the bottom row only.
// Row 0 is always background, so the top-left pixel is the background colour (white).
inline void writeStrip(const std::string& path, const std::string& columns,
                       int height = stripHeight) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, static_cast<int>(columns.size()), height,
                                          32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 255, 255));
    Uint32* px = static_cast<Uint32*>(s->pixels);
    int run = -1;
    bool inRun = false;
    for (int x = 0; x < static_cast<int>(columns.size()); ++x) {
        char c = columns[x];
        if (c == '.') {
            inRun = false;
            continue;
        }
        if (!inRun) ++run;
        inRun = true;
        Uint8 r, g, b;
        runColour(run, r, g, b);
        Uint32 ink = SDL_MapRGB(s->format, r, g, b);
        for (int y = (c == 'x' ? height - 1 : 1); y < height; ++y) px[y * s->pitch / 4 + x] = ink;
    }
    ASSERT_EQ(SDL_SaveBMP(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

// Columns of runs of the given widths, each followed by one blank column.
inline std::string runsOf(const std::vector<int>& widths) {
    std::string columns;
    for (int w : widths) columns += std::string(w, '#') + ".";
    return columns;
}

// Glyph i is 1 + i % 4 columns wide: A 1, B 2, C 3, D 4, E 1, ..., J 2.
inline int testGlyphWidth(int i) { return 1 + i % 4; }

inline std::vector<int> fullStripWidths() {
    std::vector<int> widths;
    for (int i = 0; i < 94; ++i) widths.push_back(testGlyphWidth(i));
    return widths;
}

struct Span {
    int x;
    int width;
    int run;  // which run of the strip the colour belongs to; -1 for a foreign colour
    bool operator==(const Span& o) const { return x == o.x && width == o.width && run == o.run; }
};

inline std::ostream& operator<<(std::ostream& os, const Span& s) {
    return os << "{x " << s.x << ", w " << s.width << ", run " << s.run << "}";
}

// Runs of equal non-white colour along row y of a 32-bit surface.
inline std::vector<Span> spansAt(SDL_Surface* surface, int y) {
    std::vector<Span> spans;
    Uint32 white = SDL_MapRGB(surface->format, 255, 255, 255);
    Uint32* row = static_cast<Uint32*>(surface->pixels) + y * surface->pitch / 4;
    for (int x = 0; x < surface->w; ++x) {
        if (row[x] == white) continue;
        if (!spans.empty() && spans.back().x + spans.back().width == x &&
            row[x] == row[x - 1]) {
            ++spans.back().width;
            continue;
        }
        Uint8 r, g, b;
        SDL_GetRGB(row[x], surface->format, &r, &g, &b);
        int run = (g == 40 && b == 200 && r >= 10 && r % 2 == 0) ? (r - 10) / 2 : -1;
        spans.push_back({x, 1, run});
    }
    return spans;
}

// Bounding box of everything that is not white; w = 0 when the surface is all white.
inline SDL_Rect inkBox(SDL_Surface* surface) {
    Uint32 white = SDL_MapRGB(surface->format, 255, 255, 255);
    int x1 = surface->w, y1 = surface->h, x2 = -1, y2 = -1;
    for (int y = 0; y < surface->h; ++y) {
        Uint32* row = static_cast<Uint32*>(surface->pixels) + y * surface->pitch / 4;
        for (int x = 0; x < surface->w; ++x) {
            if (row[x] == white) continue;
            if (x < x1) x1 = x;
            if (x > x2) x2 = x;
            if (y < y1) y1 = y;
            if (y > y2) y2 = y;
        }
    }
    SDL_Rect box{0, 0, 0, 0};
    if (x2 < 0) return box;
    box.x = static_cast<Sint16>(x1);
    box.y = static_cast<Sint16>(y1);
    box.w = static_cast<Uint16>(x2 - x1 + 1);
    box.h = static_cast<Uint16>(y2 - y1 + 1);
    return box;
}

inline void fillWhite(SDL_Surface* surface) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 255));
}

} // namespace zxtest
