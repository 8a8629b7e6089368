/*
 * Reads single pixels straight from a surface's memory, turns pixel values into (r, g, b), and
 * empties SDL's event queue.
 */
#include "SdlSupport.h"

#include <cstring>

namespace zxtest {

Uint32 pixelAt(SDL_Surface* surface, int x, int y) {
    // Locks only when SDL says the surface needs it, and unlocks before returning.
    const bool lock = SDL_MUSTLOCK(surface);
    if (lock) SDL_LockSurface(surface);
    const int bytes = surface->format->BytesPerPixel;
    const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * bytes;
    Uint32 pixel = 0;
    switch (bytes) {
    case 1:
        pixel = *p;
        break;
    case 2: {
        Uint16 value;
        // memcpy reads the value without needing the address to be aligned.
        std::memcpy(&value, p, sizeof value);
        pixel = value;
        break;
    }
    case 3:
        // A 3-byte pixel has no native integer type, so its bytes are put together in the
        // platform's byte order.
        pixel = SDL_BYTEORDER == SDL_LIL_ENDIAN
                    ? static_cast<Uint32>(p[0] | (p[1] << 8) | (p[2] << 16))
                    : static_cast<Uint32>((p[0] << 16) | (p[1] << 8) | p[2]);
        break;
    default:
        std::memcpy(&pixel, p, sizeof pixel);
        break;
    }
    if (lock) SDL_UnlockSurface(surface);
    return pixel;
}

RGB rgbOf(SDL_Surface* surface, Uint32 pixel) {
    Uint8 r, g, b;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return {r, g, b};
}

RGB rgbAt(SDL_Surface* surface, int x, int y) { return rgbOf(surface, pixelAt(surface, x, y)); }

void drainEvents() {
    SDL_Event event;
    // Takes one event at a time until the queue is empty.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_ALLEVENTS) > 0) {
    }
}

} // namespace zxtest
