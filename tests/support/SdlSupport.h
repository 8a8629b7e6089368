// SDL helpers for tests that draw: the dummy video driver with a real 32-bit screen surface, and
// the one way the tests read back a pixel.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <tuple>

namespace zxtest {

using RGB = std::tuple<int, int, int>;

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

// The value of the pixel at (x, y), read from the surface's memory as SDL lays out pixels of 1
// to 4 bytes. The point must lie on the surface.
Uint32 pixelAt(SDL_Surface* surface, int x, int y);

// A pixel value of the surface's format as (r, g, b).
RGB rgbOf(SDL_Surface* surface, Uint32 pixel);

// The colour of the pixel at (x, y) as (r, g, b).
RGB rgbAt(SDL_Surface* surface, int x, int y);

// Takes every event off SDL's queue.
void drainEvents();

} // namespace zxtest
