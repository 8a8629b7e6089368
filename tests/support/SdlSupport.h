// SDL helpers for tests that draw: the dummy video driver with a real 32-bit screen surface.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <tuple>

namespace zxtest {

// SDL video (and audio, when asked) for the lifetime of the object, with an 800 x 600 x 32
// display surface. The test main has already chosen the dummy drivers.
class SdlScreen {
public:
    explicit SdlScreen(Uint32 subsystems = SDL_INIT_VIDEO, int width = 800, int height = 600) {
        if (SDL_Init(subsystems) < 0) ADD_FAILURE() << "SDL_Init: " << SDL_GetError();
        screen = SDL_SetVideoMode(width, height, 32, 0);
        if (screen == nullptr) ADD_FAILURE() << "SDL_SetVideoMode: " << SDL_GetError();
    }
    ~SdlScreen() { SDL_Quit(); }
    SdlScreen(const SdlScreen&) = delete;
    SdlScreen& operator=(const SdlScreen&) = delete;

    SDL_Surface* surface() const { return screen; }

private:
    SDL_Surface* screen = nullptr;
};

inline Uint32 mapRGB(SDL_Surface* surface, Uint8 r, Uint8 g, Uint8 b) {
    return SDL_MapRGB(surface->format, r, g, b);
}

// The colour of one pixel of a 32-bit surface, as (r, g, b).
inline std::tuple<int, int, int> rgbAt(SDL_Surface* surface, int x, int y) {
    Uint32 pixel = static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    Uint8 r, g, b;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return {r, g, b};
}

} // namespace zxtest
