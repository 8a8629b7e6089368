// Bitmap fonts cut from picture strips, and the manager that loads and keeps them.
#pragma once

#include <SDL.h>

#include "model/PrintfFormat.h"
#include "toolkit/Common.h"
#include "toolkit/Geometry.h"
#include "toolkit/List.h"

// One glyph's place in the strip.
struct Glyph {
    char character;
    Uint16 height;
    Uint16 width;
    Sint16 x;
    Sint16 y;
};

// Alignment codes of Font::drawText: vAlign 0 top, 1 centre, 2 bottom; hAlign 0 left, 1 centre,
// 3 right (2 acts as 0). Any other code puts the text at row or column 0 of the target.
class Font {
public:
    // Loads the strip and cuts it; a blank name or a strip that cannot be loaded is fatal.
    // Only FontManager::getFont creates fonts.
    explicit Font(const char* fileName);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Formats printf-style (cut to 1023 characters) and draws into rect on target. Drawing stops
    // at the first glyph that would cross the rectangle's left or right edge.
    void drawText(SDL_Surface* target, const Rect& rect, int vAlign, int hAlign, const char* fmt,
                  ...) const ZX_PRINTF(6, 7);
    // Width in pixels of the formatted text: a glyph counts its width plus one pixel of gap.
    int textWidth(const char* fmt, ...) const ZX_PRINTF(2, 3);
    int getHeight() const;
    const char* getFileName() const;

    // Indexed by position in fontCharOrder. Positions that the strip did not provide stay
    // zero-width records and are treated like bytes without a glyph.
    Glyph glyphs[fontCharCount];
    // Never null after the constructor, which ends the program when the strip cannot be loaded.
    SDL_Surface* image;
    int spaceWidth;
    char* fileName;

private:
    void buildGlyphs();
    bool isColumnBlank(SDL_Surface* strip, int x, Uint32 key) const;
    void setGlyph(int start, int end, int index);
    int glyphIndex(unsigned char c) const;
    // The glyph drawn for c, or null when c has none (or its glyph was never cut).
    const Glyph* glyphFor(unsigned char c) const;
    int measure(const char* text) const;
};

class FontManager {
public:
    static FontManager* instance();

    FontManager();
    virtual ~FontManager();
    FontManager(const FontManager&) = delete;
    FontManager& operator=(const FontManager&) = delete;

    // The font loaded from fileName (exact, case-sensitive match), loaded on the first request.
    Font* getFont(const char* fileName);
    void drawText(const char* fileName, SDL_Surface* target, const Rect& rect, int vAlign,
                  int hAlign, const char* fmt, ...) ZX_PRINTF(7, 8);
    int textWidth(const char* fileName, const char* fmt, ...) ZX_PRINTF(3, 4);
    int getFontHeight(const char* fileName);

    List<Font*> fonts;

private:
    static FontManager* singleton;
};
