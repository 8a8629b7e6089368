/*
 * A Window is a control that draws into its own off-screen 32-bit surface, sized like the control
 * and using the parent surface's channel masks. It then blits that surface onto the target at its
 * position. Children are owned, drawn into the window's surface and given input in window
 * coordinates. A modal window reports every mouse press, release and key as handled. An optional
 * owned timer callback fires on each tick once its interval has passed.
 */
#include "toolkit/Window.h"

#include <SDL_image.h>

#include "model/Logger.h"
#include "toolkit/Clock.h"
#include "toolkit/Drawing.h"
#include "toolkit/WindowManager.h"

// parentSurface is set in the initializer list because init creates the surface from it.
Window::Window(SDL_Surface* parent, int px, int py, int w, int h)
    : Control(px, py, w, h), parentSurface(parent) {
    init();
}

Window::Window(SDL_Surface* parent) : Window(parent, 0, 0, 0, 0) {}

void Window::init() {
    // Cleared first because createSurface frees any surface it finds.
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

// Replaces the window's surface with a new one of the current width and height. It is called again
// after every resize, so earlier drawing on it is lost; failure is fatal.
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

// Only switches the border on; false leaves an existing border as it is. The shades come from the
// background colour at call time, so set backgroundColour first.
void Window::setBorder3D(bool on) {
    if (!on) return;
    border = true;
    const Drawing::Shades shades =
        Drawing::shadesOf(backgroundColour, surface->format, SDL_GetVideoSurface()->format);
    borderLight = shades.light;
    borderDark = shades.dark;
}

void Window::setTimer(const Callback0Base& callback, Uint32 interval, bool resetOnKey) {
    // Cloned before the old callback is deleted, so passing the current timer callback itself
    // still works.
    Callback0Base* copy = callback.clone();
    delete timerCallback;
    timerCallback = copy;
    timerStart = Clock::ticks();
    timerInterval = interval;
    timerResetOnKey = resetOnKey;
}

void Window::setRect(const Rect& r) {
    setPosition(r.p1);
    setWidth(widgetUnits(r.width()));
    setHeight(widgetUnits(r.height()));
    createSurface(parentSurface);
}

void Window::setAlpha(Uint8 a) {
    alpha = a;
    SDL_SetAlpha(surface, SDL_SRCALPHA, a);
}

void Window::drawBorder() {
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // Ring i is the outline from (i, i) to (w - i - 1, h - i - 1); its bottom line goes before
    // its top line.
    for (int i = 0; i < borderWidth; ++i)
        Drawing::drawBevel(surface, i, i, w - 2 * i, h - 2 * i, borderLight, borderDark, true);
}

// Order matters: background first, then border, then children on top, all on the window's surface,
// which is then blitted in one piece.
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

// Every child is offered the event, also after one has handled it; true when any did.
template <typename Offer>
bool Window::offerToChildren(Offer offer) {
    bool handled = false;
    for (ListIterator<IWidget*> it = children.begin(); it.isValid(); it.next())
        if (offer(it.get())) handled = true;
    return handled;
}

// A press or release outside the window takes the focus from the window and its children.
void Window::dropFocus() {
    if (!hasFocus()) return;
    for (ListIterator<IWidget*> it = children.begin(); it.isValid(); it.next())
        it.get()->setFocus(false);
    setFocus(false);
}

bool Window::mouseDown(int mx, int my, int button) {
    // Outside the window, a press drops the focus, and a modal window still reports it handled.
    if (!contains(static_cast<unsigned>(mx), static_cast<unsigned>(my))) {
        dropFocus();
        return modal;
    }
    if (!isVisible()) return false;
    // Children use window coordinates: a window at (100, 50) passes a click at (130, 70) as (30,
    // 20).
    const int tx = mx - static_cast<int>(x);
    const int ty = my - static_cast<int>(y);
    bool handled =
        offerToChildren([&](IWidget* child) { return child->mouseDown(tx, ty, button); });
    // The window's own click fires only when no child handled the press.
    if (!handled) fireClick();
    setFocus(true);
    return handled || modal;
}

bool Window::mouseUp(int mx, int my, int button) {
    if (!contains(static_cast<unsigned>(mx), static_cast<unsigned>(my))) {
        dropFocus();
        return modal;
    }
    if (!isVisible()) return false;
    const int tx = mx - static_cast<int>(x);
    const int ty = my - static_cast<int>(y);
    bool handled = offerToChildren([&](IWidget* child) { return child->mouseUp(tx, ty, button); });
    setFocus(true);
    return handled || modal;
}

// Motion reaches the children only while the window is visible and focused, wherever it is.
bool Window::mouseMove(int mx, int my) {
    if (!isVisible() || !hasFocus()) return false;
    const int tx = mx - static_cast<int>(x);
    const int ty = my - static_cast<int>(y);
    return offerToChildren([&](IWidget* child) { return child->mouseMove(tx, ty); });
}

bool Window::onKey(int sym, int mod, Uint16 unicode) {
    // Keys go to every child whether or not the window is visible or focused. A key restarts a
    // timer that was set with resetOnKey.
    if (timerCallback && timerResetOnKey) timerStart = Clock::ticks();
    bool handled =
        offerToChildren([&](IWidget* child) { return child->onKey(sym, mod, unicode); });
    return handled || modal;
}

// Once due the timer stays due: it fires at every tick until setTimer or a key restarts it.
void Window::tick() {
    // timerStart stays 0 until setTimer runs, so a window without a timer never fires.
    if (timerCallback == nullptr || timerStart == 0) return;
    // Unsigned difference of clock ticks. The redraw is requested before the callback, which may
    // change what is shown.
    if (Clock::ticks() - timerStart > timerInterval) {
        WindowManager::instance()->requestRedraw();
        timerCallback->invoke();
    }
}
