#include "toolkit/widgets/TextBox.h"

#include <cstring>

#include "toolkit/Drawing.h"
#include "toolkit/Font.h"

namespace {

const int maxText = 1023;

// The cursor is shown on 9 draws and hidden on the next 8.
const int blinkShown = 8;
const int blinkLast = 16;

} // namespace

TextBox::TextBox(const Rect& r)
    : Control(static_cast<int>(r.p1.x), static_cast<int>(r.p1.y)), cursor(0), length(0),
      maxLength(maxText), font(nullptr),
      cursorColour(SDL_MapRGB(SDL_GetVideoSurface()->format, 255, 0, 0)), cursorX(0), blink(0) {
    width = static_cast<Uint32>(static_cast<int>(r.width()));
    height = static_cast<Uint32>(static_cast<int>(r.height()));
    text[0] = '\0';
    scratch[0] = '\0';
    cursorX = static_cast<int>(x);
    focused = false;
    setBorderStyle(BorderStyle::Sunken);
}

TextBox::~TextBox() {}

void TextBox::setText(const char* newText) {
    if (newText == nullptr) return;
    std::strncpy(text, newText, maxText);
    text[maxText] = '\0';
    length = static_cast<int>(std::strlen(text));
    cursor = length;
    updateCursor();
}

void TextBox::loadFont(const char* fileName) { font = FontManager::instance()->getFont(fileName); }

void TextBox::updateCursor() {
    int w = 0;
    if (cursor > 0) {
        std::memcpy(scratch, text, static_cast<size_t>(cursor));
        scratch[cursor] = '\0';
        if (font) w = font->textWidth("%s", scratch);
    }
    cursorX = static_cast<int>(x) + w;
}

void TextBox::draw(SDL_Surface* target) {
    int bx = static_cast<int>(x);
    int by = static_cast<int>(y);
    int w = static_cast<int>(width);
    int h = static_cast<int>(height);

    Drawing::drawFilledFrame(target, bx, by, w, h, focused ? backColour : inactiveColour,
                             topLeftEdgeColour, bottomRightEdgeColour);

    if (font) {
        Rect inner(static_cast<float>(bx + 2), static_cast<float>(by + 2),
                   static_cast<float>(bx + w - 4), static_cast<float>(by + h - 4));
        font->drawText(target, inner, 0, 0, "%s", text);
    }

    // The blink follows the draws of a focused box, not a clock.
    if (focused) {
        if (blink <= blinkShown)
            Drawing::drawLine(target, cursorColour, cursorX + 2, by + 2, cursorX + 2, by + h - 4);
        ++blink;
        if (blink > blinkLast) blink = 0;
    }
}

bool TextBox::mouseDown(int mx, int my, int button) {
    (void)button;
    if (!pressLandsInside(mx, my)) return false;
    if (!readOnly) focused = true;
    fireClick();
    return true;
}

bool TextBox::onKey(int sym, int mod, Uint16 unicode) {
    if (readOnly || !focused) return false;
    switch (sym) {
    case SDLK_RIGHT:
        if (cursor < length) ++cursor;
        updateCursor();
        return true;
    case SDLK_LEFT:
        if (cursor > 0) --cursor;
        updateCursor();
        return true;
    case SDLK_HOME:
        cursor = 0;
        updateCursor();
        return true;
    case SDLK_END:
        cursor = length;
        updateCursor();
        return true;
    case SDLK_BACKSPACE:
        return removeChar(true);
    case SDLK_DELETE:
        return removeChar(false);
    default:
        return insertChar(sym, mod, unicode);
    }
}

bool TextBox::removeChar(bool backspace) {
    if (length == 0) return false;
    if (backspace ? cursor == 0 : cursor == length) return false;
    if (backspace) --cursor;
    // Everything after the removed position moves left, the NUL included.
    std::memmove(text + cursor, text + cursor + 1, static_cast<size_t>(length - cursor));
    --length;
    fireChange();
    updateCursor();
    return true;
}

bool TextBox::insertChar(int sym, int mod, Uint16 unicode) {
    if (length > maxText - 1 || length >= maxLength) return false;

    char c = 0;
    if (unicode != 0) {
        // Only the low 8 bits are stored. A value whose low 8 bits are 0 gives no character and
        // is refused below: it would put a NUL into the text while length still counted it.
        c = static_cast<char>(unicode & 0xFF);
    } else if (sym >= SDLK_a && sym <= SDLK_z) {
        c = static_cast<char>((mod & (KMOD_LSHIFT | KMOD_RSHIFT)) ? sym - 32 : sym);
    } else if (sym == SDLK_SPACE || (sym >= 33 && sym <= 64) || (sym >= 91 && sym <= 95)) {
        c = static_cast<char>(sym); // Shift is not applied to digits and punctuation
    } else if (sym >= SDLK_KP0 && sym <= SDLK_KP9) {
        c = static_cast<char>(sym - 208);
    } else if (sym == SDLK_KP_PERIOD) {
        c = '.';
    }
    if (c == 0) return false;

    // Everything from the cursor on moves right, the NUL included.
    std::memmove(text + cursor + 1, text + cursor, static_cast<size_t>(length - cursor + 1));
    text[cursor] = c;
    ++cursor;
    ++length;
    fireChange();
    updateCursor();
    return true;
}
