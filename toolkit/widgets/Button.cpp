#include "toolkit/widgets/Button.h"

#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

#include "model/Logger.h"
#include "toolkit/Drawing.h"
#include "toolkit/WindowManager.h"

namespace {

void loadPicture(SDL_Surface*& slot, const char* path) {
    if (slot) {
        SDL_FreeSurface(slot);
        slot = nullptr;
    }
    slot = IMG_Load(path);
    if (slot == nullptr) Logger::instance()->log("Trouble loading image %s", path);
}

// The part of r inside the target's clipping rectangle; empty (w = h = 0) when none.
SDL_Rect clipped(SDL_Rect r, SDL_Surface* target) {
    const SDL_Rect& c = target->clip_rect;
    int x1 = r.x > c.x ? r.x : c.x;
    int y1 = r.y > c.y ? r.y : c.y;
    int x2 = r.x + r.w < c.x + c.w ? r.x + r.w : c.x + c.w;
    int y2 = r.y + r.h < c.y + c.h ? r.y + r.h : c.y + c.h;
    SDL_Rect out;
    out.x = static_cast<Sint16>(x1);
    out.y = static_cast<Sint16>(y1);
    out.w = static_cast<Uint16>(x2 > x1 ? x2 - x1 : 0);
    out.h = static_cast<Uint16>(y2 > y1 ? y2 - y1 : 0);
    return out;
}

} // namespace

Button::Button(const char* caption, const Rect& r)
    : Control(static_cast<int>(r.p1.x), static_cast<int>(r.p1.y)), upImage(nullptr),
      downImage(nullptr), hoverImage(nullptr), hotKey(0), font(nullptr), text(strdup(caption)),
      pressed(false) {
    width = static_cast<Uint32>(static_cast<int>(r.width()));
    height = static_cast<Uint32>(static_cast<int>(r.height()));
}

Button::~Button() {
    if (upImage) SDL_FreeSurface(upImage);
    if (downImage) SDL_FreeSurface(downImage);
    if (hoverImage) SDL_FreeSurface(hoverImage);
    std::free(text);
}

void Button::setImage(const char* path) { loadPicture(upImage, path); }

void Button::setDownImage(const char* path) { loadPicture(downImage, path); }

void Button::setHoverImage(const char* path) { loadPicture(hoverImage, path); }

void Button::loadFont(const char* fileName) { font = FontManager::instance()->getFont(fileName); }

void Button::moveBy(int dx, int dy) {
    x += dx;
    y += dy;
}

void Button::draw(SDL_Surface* target) {
    int bx = static_cast<int>(x);
    int by = static_cast<int>(y);
    int w = static_cast<int>(width);
    int h = static_cast<int>(height);
    const SDL_Rect area = Drawing::sdlRect(bx, by, w, h);

    SDL_Surface* picture = nullptr;
    if (focused && downImage)
        picture = downImage;
    else if (mouseOver && hoverImage)
        picture = hoverImage;
    else if (upImage)
        picture = upImage;

    if (picture) {
        // Pictures are drawn at their own size from the button's corner.
        SDL_Rect dest = area;
        SDL_BlitSurface(picture, nullptr, target, &dest);
    } else {
        SDL_Rect fill = area;
        SDL_FillRect(target, &fill, mouseOver ? hoverColour : backColour);
        Drawing::drawBevel(target, bx, by, w, h, topLeftEdgeColour, bottomRightEdgeColour);
    }

    if (font) {
        // The caption is centred in the button's own rectangle (as far as it lies within the
        // target's clipping), with a picture as with the fill: the button's area is what it
        // answers for, and a picture of another size should not move the caption off it.
        SDL_Rect box = clipped(area, target);
        font->drawText(target,
                       Rect(float(box.x), float(box.y), float(box.x + box.w), float(box.y + box.h)),
                       1, 1, "%s", text);
    }
}

bool Button::mouseDown(int mx, int my, int button) {
    (void)button;
    if (!contains(static_cast<unsigned>(mx), static_cast<unsigned>(my))) return false;
    fireClick();
    // A second press while pressed (another mouse button held down) still clicks, but the
    // button is already shifted: shifting again would leave it 2 pixels off after the release,
    // which moves it back only once.
    if (!pressed) {
        moveBy(2, 2);
        pressed = true;
    }
    return true;
}

bool Button::mouseUp(int mx, int my, int button) {
    (void)mx, (void)my, (void)button;
    if (pressed) moveBy(-2, -2);
    pressed = false;
    return true;
}

bool Button::mouseMove(int mx, int my) {
    const bool wasOver = mouseOver;
    mouseOver = contains(static_cast<unsigned>(mx), static_cast<unsigned>(my));
    // Leaving is reported as not handled, so nothing else asks for the redraw that takes the
    // hover colour off the button.
    if (wasOver && !mouseOver) WindowManager::instance()->requestRedraw();
    return mouseOver;
}

bool Button::onKey(int sym, int mod, Uint16 unicode) {
    (void)mod, (void)unicode;
    // A hot key never set (0) is no hot key: key code 0 (SDLK_UNKNOWN) must not fire every
    // button that has none.
    if (hotKey == anyKey || (hotKey != 0 && hotKey == sym)) {
        fireClick();
        return true;
    }
    return false;
}
