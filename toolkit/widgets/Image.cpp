#include "toolkit/widgets/Image.h"

#include <SDL_image.h>

#include "model/Logger.h"

Image::Image(const Rect& r) : Control(r), surface(nullptr) {
    destRect.x = static_cast<Sint16>(x);
    destRect.y = static_cast<Sint16>(y);
    destRect.w = static_cast<Uint16>(width);
    destRect.h = static_cast<Uint16>(height);
}

Image::~Image() {
    if (surface) SDL_FreeSurface(surface);
}

void Image::load(const char* path) {
    if (surface) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    surface = IMG_Load(path);
    if (surface == nullptr) Logger::instance()->fatal(1, "Trouble loading image %s", path);
}

void Image::draw(SDL_Surface* target) {
    if (!visible || surface == nullptr) return;
    // SDL_BlitSurface writes the clipped area back into its destination; a copy keeps destRect
    // as it was, so a picture partly off the target does not creep on the next draw.
    SDL_Rect dest = destRect;
    SDL_BlitSurface(surface, nullptr, target, &dest);
}
