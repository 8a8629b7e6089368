#include "toolkit/Window.h"

#include <SDL_image.h>

#include "model/Logger.h"
#include "toolkit/Drawing.h"
#include "toolkit/WindowManager.h"

namespace {

int clampChannel(int value) {
    if (value > 255) return 255;
    if (value < 0) return 0;
    return value;
}

} // namespace

Window::Window(SDL_Surface* parent, int px, int py, int w, int h)
    : Control(px, py, w, h), parentSurface(parent) {
    init();
}

Window::Window(SDL_Surface* parent) : Window(parent, 0, 0, 0, 0) {}

void Window::init() {
    surface = nullptr;
    backgroundColour = 0;
    drawBackground = true;
    borderLight = 0;
    borderDark = 0;
    border = false;
    borderWidth = 1;
    backgroundImage = nullptr;
    alpha = 255;
    modal = true;
    timerCallback = nullptr;
    timerStart = 0;
    timerInterval = 0;
    timerResetOnKey = false;
    focused = true;
    createSurface(parentSurface);
}

void Window::createSurface(SDL_Surface* like) {
    if (surface) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    SDL_PixelFormat* format = like->format;
    surface = SDL_CreateRGBSurface(0, width, height, 32, format->Rmask, format->Gmask,
                                   format->Bmask, format->Amask);
    if (surface == nullptr)
        Logger::instance()->fatal(3, "Create Window; CreateRGBSurface failed %s\n",
                                  SDL_GetError());
}

Window::~Window() {
    if (surface) SDL_FreeSurface(surface);
    if (backgroundImage) SDL_FreeSurface(backgroundImage);
    children.deleteAll();
    delete timerCallback;
}

void Window::addControl(IWidget* child) { children.append(child); }

void Window::setBackgroundImage(const char* fileName) {
    if (backgroundImage) {
        SDL_FreeSurface(backgroundImage);
        backgroundImage = nullptr;
    }
    backgroundImage = IMG_Load(fileName);
    if (backgroundImage == nullptr)
        Logger::instance()->fatal(1, "Trouble loading image %s", fileName);
}

void Window::setBorder3D(bool on) {
    if (!on) return;
    border = true;
    Uint8 r, g, b;
    SDL_GetRGB(backgroundColour, surface->format, &r, &g, &b);
    SDL_PixelFormat* video = SDL_GetVideoSurface()->format;
    borderLight = SDL_MapRGB(video, clampChannel(r + 48), clampChannel(g + 48),
                             clampChannel(b + 48));
    borderDark = SDL_MapRGB(video, clampChannel(r - 48), clampChannel(g - 48),
                            clampChannel(b - 48));
}

void Window::setTimer(const Callback0Base& callback, Uint32 interval, bool resetOnKey) {
    Callback0Base* copy = callback.clone();
    delete timerCallback;
    timerCallback = copy;
    timerStart = SDL_GetTicks();
    timerInterval = interval;
    timerResetOnKey = resetOnKey;
}

void Window::setRect(const Rect& r) {
    setPosition(r.p1);
    setWidth(static_cast<unsigned>(r.width()));
    setHeight(static_cast<unsigned>(r.height()));
    createSurface(parentSurface);
}

void Window::setAlpha(Uint8 a) {
    alpha = a;
    SDL_SetAlpha(surface, SDL_SRCALPHA, a);
}

void Window::drawBorder() {
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    for (int i = 0; i < borderWidth; ++i) {
        Drawing::drawLine(surface, borderLight, i, i, i, h - i - 1);
        Drawing::drawLine(surface, borderDark, i, h - i - 1, w - i - 1, h - i - 1);
        Drawing::drawLine(surface, borderLight, i + 1, i, w - i - 1, i);
        Drawing::drawLine(surface, borderDark, w - i - 1, i + 1, w - i - 1, h - i - 1);
    }
}

void Window::draw(SDL_Surface* target) {
    if (!isVisible()) return;
    if (drawBackground) {
        if (backgroundImage) {
            SDL_Rect corner = {0, 0, 0, 0};
            SDL_BlitSurface(backgroundImage, nullptr, surface, &corner);
        } else {
            SDL_FillRect(surface, nullptr, backgroundColour);
        }
    }
    if (border) drawBorder();
    ListIterator<IWidget*> it = children.begin();
    while (it.isValid()) {
        if (it.get()->isVisible()) it.get()->draw(surface);
        it.next();
    }
    SDL_Rect place = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(surface, nullptr, target, &place);
}

bool Window::mouseDown(int mx, int my, int button) {
    if (!contains(static_cast<unsigned>(mx), static_cast<unsigned>(my))) {
        if (hasFocus()) {
            ListIterator<IWidget*> it = children.begin();
            while (it.isValid()) {
                it.get()->setFocus(false);
                it.next();
            }
            setFocus(false);
        }
        return modal;
    }
    if (!isVisible()) return false;
    const int tx = mx - static_cast<int>(x);
    const int ty = my - static_cast<int>(y);
    bool handled = false;
    ListIterator<IWidget*> it = children.begin();
    while (it.isValid()) {
        if (it.get()->mouseDown(tx, ty, button)) handled = true;
        it.next();
    }
    if (!handled) fireClick();
    setFocus(true);
    return handled || modal;
}

bool Window::mouseUp(int mx, int my, int button) {
    if (!contains(static_cast<unsigned>(mx), static_cast<unsigned>(my))) {
        if (hasFocus()) {
            ListIterator<IWidget*> it = children.begin();
            while (it.isValid()) {
                it.get()->setFocus(false);
                it.next();
            }
            setFocus(false);
        }
        return modal;
    }
    if (!isVisible()) return false;
    const int tx = mx - static_cast<int>(x);
    const int ty = my - static_cast<int>(y);
    bool handled = false;
    ListIterator<IWidget*> it = children.begin();
    while (it.isValid()) {
        if (it.get()->mouseUp(tx, ty, button)) handled = true;
        it.next();
    }
    setFocus(true);
    return handled || modal;
}

bool Window::mouseMove(int mx, int my) {
    if (!isVisible() || !hasFocus()) return false;
    const int tx = mx - static_cast<int>(x);
    const int ty = my - static_cast<int>(y);
    bool handled = false;
    ListIterator<IWidget*> it = children.begin();
    while (it.isValid()) {
        if (it.get()->mouseMove(tx, ty)) handled = true;
        it.next();
    }
    return handled;
}

bool Window::onKey(int sym, int mod, Uint16 unicode) {
    if (timerCallback && timerResetOnKey) timerStart = SDL_GetTicks();
    bool handled = false;
    ListIterator<IWidget*> it = children.begin();
    while (it.isValid()) {
        if (it.get()->onKey(sym, mod, unicode)) handled = true;
        it.next();
    }
    return handled || modal;
}

// Once due the timer stays due: it fires at every tick until setTimer or a key restarts it.
void Window::tick() {
    if (timerCallback == nullptr || timerStart == 0) return;
    if (SDL_GetTicks() - timerStart > timerInterval) {
        WindowManager::instance()->requestRedraw();
        timerCallback->invoke();
    }
}
