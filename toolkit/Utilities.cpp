/*
 * Reads and writes single pixels of an SDL surface in any of its 1- to 4-byte formats. Also turns
 * a vector into an angle from 0 up to 2 pi, and offers small string and file helpers.
 */
#include "toolkit/Utilities.h"

#include <cmath>
#include <cstring>
#include <fstream>

namespace {

// A row starts pitch bytes after the previous one, and pitch can exceed width times bytes per
// pixel, so rows are stepped by pitch.
Uint8* pixelAddress(SDL_Surface* surface, int x, int y) {
    return static_cast<Uint8*>(surface->pixels) + y * surface->pitch +
           x * surface->format->BytesPerPixel;
}

} // namespace

// 3-byte pixels are read and written in the byte order that agrees with SDL's channel masks on
// this machine: on a little-endian build the first byte in memory holds bits 0 to 7.
Uint32 getPixel(SDL_Surface* surface, int x, int y) {
    const Uint8* p = pixelAddress(surface, x, y);
    switch (surface->format->BytesPerPixel) {
    case 1:
        return *p;
    case 2: {
        Uint16 value;
        // memcpy reads the value in the machine's byte order without requiring the address to be
        // aligned.
        std::memcpy(&value, p, sizeof value);
        return value;
    }
    case 3:
        if (SDL_BYTEORDER == SDL_BIG_ENDIAN)
            return Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2];
        return p[0] | Uint32(p[1]) << 8 | Uint32(p[2]) << 16;
    case 4: {
        Uint32 value;
        std::memcpy(&value, p, sizeof value);
        return value;
    }
    default:
        return 0;
    }
}

void putPixel(SDL_Surface* surface, int x, int y, Uint32 pixel) {
    if (x < 0 || x >= surface->w || y < 0 || y >= surface->h) return;
    Uint8* p = pixelAddress(surface, x, y);
    switch (surface->format->BytesPerPixel) {
    case 1:
        *p = static_cast<Uint8>(pixel);
        break;
    case 2: {
        Uint16 value = static_cast<Uint16>(pixel);
        std::memcpy(p, &value, sizeof value);
        break;
    }
    case 3:
        if (SDL_BYTEORDER == SDL_BIG_ENDIAN) {
            p[0] = (pixel >> 16) & 0xff;
            p[1] = (pixel >> 8) & 0xff;
            p[2] = pixel & 0xff;
        } else {
            p[0] = pixel & 0xff;
            p[1] = (pixel >> 8) & 0xff;
            p[2] = (pixel >> 16) & 0xff;
        }
        break;
    case 4:
        std::memcpy(p, &pixel, sizeof pixel);
        break;
    default:
        break;
    }
}

float angleOf(double dx, double dy, bool flipY) {
    const double pi = 3.141592653589793;
    const double twoPi = 6.283185307179586;
    const double halfPi = 1.5707963267948966;
    const double threeHalfPi = 4.71238898038469;

    // Negating dy makes the angle grow towards the top of the screen.
    if (flipY) dy = -dy;
    // a is the angle's size within its quadrant, and the branches below place it. Example: dx -1
    // and dy 1 give a = pi/4 and a result of 3 pi/4. A zero vector falls through to the last
    // branch and gives 0.
    double a = (dx != 0 && dy != 0) ? std::fabs(std::atan(dy / dx)) : 0.0;
    double result;
    if (dx < 0 && dy > 0)
        result = pi - a;
    else if (dx < 0 && dy < 0)
        result = pi + a;
    else if (dx > 0 && dy < 0)
        result = twoPi - a;
    else if (dx == 0 && dy > 0)
        result = halfPi;
    else if (dx == 0 && dy < 0)
        result = threeHalfPi;
    else if (dy == 0 && dx < 0)
        result = pi;
    else if (dy == 0 && dx > 0)
        result = 0;
    else
        result = a;
    // Computed in double and narrowed to float only for the result.
    return static_cast<float>(result);
}

float angleBetween(const Point& from, const Point& to, bool flipY) {
    float dx = to.x - from.x;
    float dy = to.y - from.y;
    return angleOf(dx, dy, flipY);
}

void joinStrings(const char* first, const char* second, char* out) {
    std::strcpy(out, first);
    std::strcat(out, second);
}

char* copyText(const char* text) { return strdup(text ? text : ""); }

int fileExists(const char* path) {
    std::ifstream in(path, std::ios::in);
    if (!in.is_open()) return 0;
    in.close();
    return 1;
}
