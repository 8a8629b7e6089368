// One picture loaded from a file, drawn at its own size at the place the widget had when it was
// made.
#pragma once

#include <SDL.h>

#include "toolkit/Control.h"
#include "toolkit/Geometry.h"

class Image : public Control {
public:
    explicit Image(const Rect& r);
    ~Image() override;

    void draw(SDL_Surface* target) override;

    // Replaces the picture; a file that cannot be loaded ends the program (exit code 1).
    void load(const char* path);

    SDL_Surface* surface; // owned
    // Taken from the widget's geometry at construction; only x and y are used.
    SDL_Rect destRect;
};
