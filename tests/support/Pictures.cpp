/*
 * Builds test pictures and font strips on a 32-bit software surface and saves them as BMP files,
 * then reads back what was drawn onto a white surface. writePicture and writeStrip both go through
 * plainSurface, mapped or fill, and save, so every written file has the same pixel layout. spansAt
 * decodes a run number from a colour by inverting runColour.
 */
#include "Pictures.h"

#include <gtest/gtest.h>

namespace zxtest {

namespace {

// The masks give a 32-bit surface with red, green and blue in the low three bytes and no alpha
// mask. On failure it records a test failure and returns null, which each caller turns into false.
SDL_Surface* plainSurface(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00ff0000, 0x0000ff00,
                                          0x000000ff, 0);
    if (s == nullptr) ADD_FAILURE() << "SDL_CreateRGBSurface: " << SDL_GetError();
    return s;
}

Uint32 mapped(SDL_Surface* s, const RGB& c) {
    return SDL_MapRGB(s->format, static_cast<Uint8>(std::get<0>(c)),
                      static_cast<Uint8>(std::get<1>(c)), static_cast<Uint8>(std::get<2>(c)));
}

void fill(SDL_Surface* s, int x, int y, int w, int h, const RGB& c) {
    SDL_Rect r{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
               static_cast<Uint16>(h)};
    SDL_FillRect(s, &r, mapped(s, c));
}

// Saves and frees the surface.
bool save(SDL_Surface* s, const std::string& path) {
    const bool saved = SDL_SaveBMP(s, path.c_str()) == 0;
    if (!saved) ADD_FAILURE() << "SDL_SaveBMP " << path << ": " << SDL_GetError();
    SDL_FreeSurface(s);
    return saved;
}

} // namespace

bool writePicture(const std::string& path, int w, int h, RGB right, int leftWidth, RGB left) {
    SDL_Surface* s = plainSurface(w, h);
    if (s == nullptr) return false;
    // The whole picture is filled with `right` first, then the left columns are painted over it; a
    // leftWidth of zero or less leaves it all `right`.
    SDL_FillRect(s, nullptr, mapped(s, right));
    if (leftWidth > 0) fill(s, 0, 0, leftWidth, h, left);
    return save(s, path);
}

// Run 0 is (10, 40, 200) and run 3 is (16, 40, 200): the red channel alone tells runs apart.
RGB runColour(int k) { return RGB{10 + 2 * k, 40, 200}; }

bool writeStrip(const std::string& path, const std::string& columns, int height,
                std::optional<RGB> ink, RGB background) {
    SDL_Surface* s = plainSurface(static_cast<int>(columns.size()), height);
    if (s == nullptr) return false;
    SDL_FillRect(s, nullptr, mapped(s, background));
    // Starts at -1 so the first inked column opens run 0; each '.' closes the current run, so
    // "##.#" gives run 0 at columns 0-1 and run 1 at column 3.
    int run = -1;
    bool inRun = false;
    for (int x = 0; x < static_cast<int>(columns.size()); ++x) {
        const char c = columns[x];
        if (c == '.') {
            inRun = false;
            continue;
        }
        if (!inRun) ++run;
        inRun = true;
        // Any character other than 'x', '|' or '.' inks from row 1 down, as '#' does.
        const int top = c == 'x' ? height - 1 : c == '|' ? 0 : 1;
        fill(s, x, top, 1, height - top, ink ? *ink : runColour(run));
    }
    return save(s, path);
}

std::string runsOf(const std::vector<int>& widths, char ink) {
    std::string columns;
    // For example, widths {2, 1} with '#' give "##.#.".
    for (int w : widths) columns += std::string(w, ink) + ".";
    return columns;
}

// The leading '.' keeps the top-left pixel background; the strip is 1 + 94 * 3 = 283 columns wide.
std::string plainStrip() { return "." + runsOf(std::vector<int>(94, 2), '|'); }

std::vector<int> fullStripWidths() {
    std::vector<int> widths;
    for (int i = 0; i < 94; ++i) widths.push_back(testGlyphWidth(i));
    return widths;
}

std::vector<Span> spansAt(SDL_Surface* surface, int y) {
    std::vector<Span> spans;
    const Uint32 white = mapRGB(surface, 255, 255, 255);
    // `previous` is the pixel just left of x, white before column 0, so a span grows only while
    // the colour stays the same.
    Uint32 previous = white;
    for (int x = 0; x < surface->w; ++x) {
        const Uint32 pixel = pixelAt(surface, x, y);
        const bool same = pixel == previous;
        previous = pixel;
        if (pixel == white) continue;
        if (!spans.empty() && spans.back().x + spans.back().width == x && same) {
            ++spans.back().width;
            continue;
        }
        auto [r, g, b] = rgbOf(surface, pixel);
        // Inverts runColour: (14, 40, 200) gives run 2; any other colour gives -1.
        int run = (g == 40 && b == 200 && r >= 10 && r % 2 == 0) ? (r - 10) / 2 : -1;
        spans.push_back({x, 1, run});
    }
    return spans;
}

SDL_Rect inkBox(SDL_Surface* surface) {
    const Uint32 white = mapRGB(surface, 255, 255, 255);
    // The box starts inverted, so if no pixel is inked x2 stays -1 and an all-zero box comes back.
    int x1 = surface->w, y1 = surface->h, x2 = -1, y2 = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            if (pixelAt(surface, x, y) == white) continue;
            if (x < x1) x1 = x;
            if (x > x2) x2 = x;
            if (y < y1) y1 = y;
            if (y > y2) y2 = y;
        }
    SDL_Rect box{0, 0, 0, 0};
    if (x2 < 0) return box;
    box.x = static_cast<Sint16>(x1);
    box.y = static_cast<Sint16>(y1);
    box.w = static_cast<Uint16>(x2 - x1 + 1);
    box.h = static_cast<Uint16>(y2 - y1 + 1);
    return box;
}

void fillWhite(SDL_Surface* surface) {
    SDL_FillRect(surface, nullptr, mapRGB(surface, 255, 255, 255));
}

} // namespace zxtest
