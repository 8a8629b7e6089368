/*
 * Cuts a bitmap font out of a one-row picture strip and draws printf-formatted text with it.
 * Loading takes the strip's top-left pixel as the transparent key and splits the strip at fully
 * blank columns into glyphs, kept in fontCharOrder order. Measuring and drawing look each byte up
 * through fontCharIndex and blit its slice of the strip. FontManager caches one Font per file
 * name, creates it on first request and deletes all of them in its destructor.
 */
#include "toolkit/Font.h"

#include <SDL_image.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/Logger.h"
#include "toolkit/Utilities.h"

namespace {

const int textBufferSize = 1024;

// Bounded: the result is cut to textBufferSize - 1 characters and always ends with a NUL.
void formatText(char* buf, const char* fmt, va_list args) {
    if (std::vsnprintf(buf, textBufferSize, fmt, args) < 0) buf[0] = '\0';
}

} // namespace

Font::Font(const char* name) : image(nullptr), spaceWidth(0), fileName(nullptr) {
    // Positions the strip does not provide stay zero-width records, never garbage.
    for (int i = 0; i < fontCharCount; ++i) glyphs[i] = Glyph{fontCharOrder[i], 0, 0, 0, 0};

    // A null or empty name goes to the fatal log before any copy or load is tried.
    if (name == nullptr || std::strcmp(name, "") == 0)
        Logger::instance()->fatal(1, "Font::load unable to load blank filename");
    fileName = strdup(name);
    image = IMG_Load(name);
    if (image == nullptr) {
        Logger::instance()->log("Font::load fontfile %s", name);
        Logger::instance()->fatal(1, "Font::load unable to load file %s", name);
    }
    buildGlyphs();
}

Font::~Font() {
    if (fileName) std::free(fileName);
    if (image) SDL_FreeSurface(image);
}

// A column counts as a gap only when every pixel in it equals the key colour; one inked pixel
// anywhere makes it part of a glyph.
bool Font::isColumnBlank(SDL_Surface* strip, int x, Uint32 key) const {
    for (int y = 0; y < strip->h; ++y)
        if (getPixel(strip, x, y) != key) return false;
    return true;
}

// Stores the half-open column run from start to end as glyph index, spanning the full strip
// height.
void Font::setGlyph(int start, int end, int index) {
    Glyph& g = glyphs[index];
    g.x = static_cast<Sint16>(start);
    g.width = static_cast<Uint16>(end - start);
    g.y = 0;
    g.height = static_cast<Uint16>(image->h);
    g.character = fontCharOrder[index];
}

void Font::buildGlyphs() {
    if (image == nullptr) {
        Logger::instance()->log("Couldn't find font surface to load");
        return;
    }
    // The top-left pixel defines the background: as colour key it makes those pixels transparent
    // when glyphs are blitted, and the scan below uses the same value to find gaps.
    Uint32 key = getPixel(image, 0, 0);
    SDL_SetColorKey(image, SDL_SRCCOLORKEY, key);

    int index = 0;
    bool inGlyph = false;
    int start = -1;
    // A run of inked columns begins at its first non-blank column and ends at the next blank one.
    // Example: columns 0 to 2 blank, 3 to 7 inked and 8 blank give a glyph at x 3, width 5.
    // Scanning stops once fontCharCount glyphs are cut, so further columns are ignored.
    for (int x = 0; x < image->w && index < fontCharCount; ++x) {
        bool blank = isColumnBlank(image, x, key);
        if (blank && inGlyph) {
            setGlyph(start, x, index);
            ++index;
            inGlyph = false;
        } else if (!blank && !inGlyph) {
            start = x;
            inGlyph = true;
        }
    }
    // A run that reaches the right edge has no blank column after it, so it is closed here at the
    // strip width.
    if (inGlyph) setGlyph(start, image->w, index);

    // A strip too short to hold the J gives no space width; a third of the line height (at
    // least one pixel) is about what a J is in the usual faces.
    if (glyphs[9].width > 0) {
        spaceWidth = glyphs[9].width;
    } else {
        spaceWidth = image->h / 3;
        if (spaceWidth < 1) spaceWidth = 1;
    }
}

int Font::glyphIndex(unsigned char c) const { return fontCharIndex[c]; }

const Glyph* Font::glyphFor(unsigned char c) const {
    int index = glyphIndex(c);
    if (index < 0) return nullptr;
    // A glyph the strip did not provide takes no room and draws nothing, like a byte that has
    // no glyph at all; a one-pixel gap for something invisible would only shift the text.
    if (glyphs[index].width == 0) return nullptr;
    return &glyphs[index];
}

// Sums what drawText advances: spaceWidth per space, width plus one gap pixel per glyph, nothing
// for other bytes. Example: glyphs 5 and 3 wide around a 4-pixel space give 6 + 4 + 4 = 14,
// trailing gap included.
int Font::measure(const char* text) const {
    int width = 0;
    for (const char* p = text; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == ' ') {
            width += spaceWidth;
        } else if (const Glyph* g = glyphFor(c)) {
            width += g->width + 1;
        }
    }
    return width;
}

int Font::textWidth(const char* fmt, ...) const {
    char text[textBufferSize];
    va_list args;
    va_start(args, fmt);
    formatText(text, fmt, args);
    va_end(args);
    return measure(text);
}

int Font::getHeight() const { return image->h; }

const char* Font::getFileName() const { return fileName; }

void Font::drawText(SDL_Surface* target, const Rect& rect, int vAlign, int hAlign, const char* fmt,
                    ...) const {
    char text[textBufferSize];
    va_list args;
    va_start(args, fmt);
    formatText(text, fmt, args);
    va_end(args);

    // Alignment uses the measured width, trailing gap pixel included. Example for hAlign 1: a rect
    // from x 10 to 110 and tw 40 give 10 + 50 - 20 = 40.
    int tw = measure(text);
    int h = image->h;
    int x;
    switch (hAlign) {
    case 0:
    case 2:
        x = static_cast<int>(rect.p1.x);
        break;
    case 1:
        x = static_cast<int>(rect.p1.x) + static_cast<int>(rect.width() / 2) - tw / 2;
        break;
    case 3:
        x = static_cast<int>(rect.p2.x) - tw;
        break;
    default:
        x = 0;
        break;
    }
    int y;
    switch (vAlign) {
    case 0:
        y = static_cast<int>(rect.p1.y);
        break;
    case 1:
        // Example: a rect from y 20 to 50 and a 10-pixel strip give 15 + 20 - 5 = 30.
        y = static_cast<int>(rect.height() / 2 + rect.p1.y) - h / 2;
        break;
    case 2:
        y = static_cast<int>(rect.p2.y) - h;
        break;
    default:
        y = 0;
        break;
    }

    int advance = 0;
    for (const char* p = text; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == ' ') {
            advance += spaceWidth;
            continue;
        }
        const Glyph* g = glyphFor(c);
        if (g == nullptr) continue;
        SDL_Rect dest;
        dest.x = static_cast<Sint16>(x + advance);
        dest.y = static_cast<Sint16>(y);
        dest.w = g->width;
        dest.h = static_cast<Uint16>(h);
        advance += g->width + 1;
        if (static_cast<float>(dest.x) < rect.p1.x ||
            static_cast<float>(dest.x) + static_cast<float>(g->width) > rect.p2.x)
            return;
        SDL_Rect src;
        src.x = g->x;
        src.y = g->y;
        src.w = g->width;
        src.h = static_cast<Uint16>(h);
        SDL_BlitSurface(image, &src, target, &dest);
    }
}

FontManager* FontManager::singleton = nullptr;

FontManager* FontManager::instance() {
    if (singleton == nullptr) singleton = new FontManager();
    return singleton;
}

FontManager::FontManager() {}

FontManager::~FontManager() {
    fonts.deleteAll();
}

// Linear search by stored file name. A miss constructs the Font, which is fatal for a bad file,
// and the cache keeps it until the manager's destructor deletes it.
Font* FontManager::getFont(const char* fileName) {
    ListIterator<Font*> it = fonts.begin();
    for (it.first(); it.isValid(); it.next()) {
        const char* name = it.get()->getFileName();
        if (name && std::strcmp(name, fileName) == 0) return it.get();
    }
    Font* font = new Font(fileName);
    fonts.append(font);
    return font;
}

void FontManager::drawText(const char* fileName, SDL_Surface* target, const Rect& rect,
                           int vAlign, int hAlign, const char* fmt, ...) {
    Font* font = getFont(fileName);
    char text[textBufferSize];
    va_list args;
    va_start(args, fmt);
    formatText(text, fmt, args);
    va_end(args);
    // Passed through "%s": the text is drawn as it is, never formatted a second time.
    font->drawText(target, rect, vAlign, hAlign, "%s", text);
}

int FontManager::textWidth(const char* fileName, const char* fmt, ...) {
    Font* font = getFont(fileName);
    char text[textBufferSize];
    va_list args;
    va_start(args, fmt);
    formatText(text, fmt, args);
    va_end(args);
    return font->textWidth("%s", text);
}

int FontManager::getFontHeight(const char* fileName) { return getFont(fileName)->getHeight(); }
