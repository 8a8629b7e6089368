// Small free functions of the toolkit: pixel access, angles, strings and files.
#pragma once

#include <SDL.h>

#include "toolkit/Geometry.h"

// The pixel value at (x, y), which must lie on the surface. Sizes other than 1 to 4 bytes read 0.
Uint32 getPixel(SDL_Surface* surface, int x, int y);
// Writes the pixel when (x, y) lies on the surface; nothing otherwise.
void putPixel(SDL_Surface* surface, int x, int y, Uint32 pixel);

// Angle of the vector (dx, dy) in [0, 2 pi), growing from +x towards +y (downwards on screen
// unless flipY is set).
float angleOf(double dx, double dy, bool flipY);
float angleBetween(const Point& from, const Point& to, bool flipY);

// Copies first into out and appends second. out must have room for both and the NUL.
void joinStrings(const char* first, const char* second, char* out);
// The caller's own copy of text, made with strdup and released with free; a null text gives an
// empty copy.
char* copyText(const char* text);
// 1 when path can be opened for reading, 0 otherwise. Nothing is read or created.
int fileExists(const char* path);
