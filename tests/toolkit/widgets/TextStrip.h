// Font strips made by the tests themselves, and small helpers shared by the text widget tests.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "toolkit/Callback.h"
#include "toolkit/Common.h"
#include "toolkit/Font.h"

namespace zxtest {

// Ink of the made strips; the background is white.
inline Uint32 stripInk(SDL_PixelFormat* format) { return SDL_MapRGB(format, 0, 0, 0); }

// Writes a strip of all 94 glyphs, each 2 columns of solid ink the full height, after one blank
// column and separated by one, and loads it through the font manager. The name carries the
// height, so strips of different heights are different fonts.
inline Font* makeStripFont(int height) {
    const int glyphWidth = 2;
    int w = 1 + fontCharCount * (glyphWidth + 1);
    std::string path = "strip-" + std::to_string(height) + ".bmp";
    SDL_Surface* s =
        SDL_CreateRGBSurface(SDL_SWSURFACE, w, height, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0);
    if (s == nullptr) {
        ADD_FAILURE() << "SDL_CreateRGBSurface: " << SDL_GetError();
        return nullptr;
    }
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 255, 255));
    for (int g = 0; g < fontCharCount; ++g) {
        SDL_Rect r;
        r.x = static_cast<Sint16>(1 + g * (glyphWidth + 1));
        r.y = 0;
        r.w = glyphWidth;
        r.h = static_cast<Uint16>(height);
        SDL_FillRect(s, &r, stripInk(s->format));
    }
    int saved = SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
    if (saved != 0) {
        ADD_FAILURE() << "SDL_SaveBMP: " << SDL_GetError();
        return nullptr;
    }
    return FontManager::instance()->getFont(path.c_str());
}

// Counts the callbacks of a control and remembers their order.
struct CallbackProbe {
    int changes = 0;
    int clicks = 0;
    int activates = 0;
    std::string order; // 'c' change, 'k' click, 'a' activate

    void change() {
        ++changes;
        order += 'c';
    }
    void click() {
        ++clicks;
        order += 'k';
    }
    void activate() {
        ++activates;
        order += 'a';
    }

    template <typename W> void attach(W& widget) {
        widget.setChangeCallback(Callback0<CallbackProbe>(this, &CallbackProbe::change));
        widget.setClickCallback(Callback0<CallbackProbe>(this, &CallbackProbe::click));
        widget.setActivateCallback(Callback0<CallbackProbe>(this, &CallbackProbe::activate));
    }
};

} // namespace zxtest
