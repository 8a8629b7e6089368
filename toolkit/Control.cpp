/*
 * Implements the widget base: every constructor ends in init, callbacks are owned clones swapped
 * through replaceCallback, and the back colour and border style setters recompute the bevel
 * colours in the video surface's format. Its event handlers do nothing and return false, and each
 * fire method invokes its callback only when one is set.
 */
#include "toolkit/Control.h"

#include "toolkit/Drawing.h"

namespace {

// Replaces a stored callback copy. The clone is made first, so a failed allocation leaves the
// old copy in place.
void replaceCallback(Callback0Base*& slot, const Callback0Base& callback) {
    Callback0Base* copy = callback.clone();
    delete slot;
    slot = copy;
}

} // namespace

Control::Control() : IWidget() { init(); }

Control::Control(int px, int py) : IWidget(px, py) { init(); }

Control::Control(Point topLeft, Point bottomRight) : IWidget(topLeft, bottomRight) { init(); }

// Only this constructor passes position and size through widgetUnits; the others hand their
// numbers to IWidget as given.
Control::Control(Rect r)
    : IWidget(widgetUnits(r.p1.x), widgetUnits(r.p1.y), widgetUnits(r.width()),
              widgetUnits(r.height())) {
    init();
}

Control::Control(int px, int py, int w, int h) : IWidget(px, py, w, h) { init(); }

Control::~Control() {
    delete changeCallback;
    delete clickCallback;
    delete activateCallback;
}

void Control::init() {
    // init does not call updateEdgeColours, so the edges stay 0 under the default Raised style
    // until setBackColour, setEdgeColour or setBorderStyle runs.
    backColour = 1;
    inactiveColour = 1;
    hoverColour = 1;
    topLeftEdgeColour = 0;
    bottomRightEdgeColour = 0;
    borderStyle = BorderStyle::Raised;
    changeCallback = nullptr;
    clickCallback = nullptr;
    activateCallback = nullptr;
    readOnly = false;
}

void Control::draw(SDL_Surface* target) { (void)target; }

bool Control::mouseDown(int mx, int my, int button) {
    (void)mx, (void)my, (void)button;
    return false;
}

bool Control::mouseUp(int mx, int my, int button) {
    (void)mx, (void)my, (void)button;
    return false;
}

bool Control::mouseMove(int mx, int my) {
    (void)mx, (void)my;
    return false;
}

bool Control::onKey(int sym, int mod, Uint16 unicode) {
    (void)sym, (void)mod, (void)unicode;
    return false;
}

void Control::setChangeCallback(const Callback0Base& callback) {
    replaceCallback(changeCallback, callback);
}

void Control::setClickCallback(const Callback0Base& callback) {
    replaceCallback(clickCallback, callback);
}

void Control::setActivateCallback(const Callback0Base& callback) {
    replaceCallback(activateCallback, callback);
}

void Control::setBackColour(Uint32 pixel) {
    backColour = pixel;
    updateEdgeColours();
}

void Control::setEdgeColour(Uint32 pixel) {
    topLeftEdgeColour = pixel;
    bottomRightEdgeColour = pixel;
    updateEdgeColours();
}

void Control::setBorderStyle(int style) {
    borderStyle = style;
    updateEdgeColours();
}

void Control::updateEdgeColours() {
    // Any other style keeps the colours setEdgeColour stored. Example: back colour (100, 100, 100)
    // under Sunken gives a top-left edge of (52, 52, 52) and a bottom-right edge of (148, 148,
    // 148).
    if (borderStyle != BorderStyle::Sunken && borderStyle != BorderStyle::Raised) return;
    const SDL_PixelFormat* format = SDL_GetVideoSurface()->format;
    const Drawing::Shades shades = Drawing::shadesOf(backColour, format, format);
    if (borderStyle == BorderStyle::Sunken) {
        topLeftEdgeColour = shades.dark;
        bottomRightEdgeColour = shades.light;
    } else {
        topLeftEdgeColour = shades.light;
        bottomRightEdgeColour = shades.dark;
    }
}

void Control::fireChange() {
    if (changeCallback) changeCallback->invoke();
}

void Control::fireClick() {
    if (clickCallback) clickCallback->invoke();
}

void Control::fireActivate() {
    if (activateCallback) activateCallback->invoke();
}

bool Control::contains(unsigned px, unsigned py) const {
    // A control at x 10 with width 20 takes px 10 to 30, which is 21 columns.
    return x <= px && px <= x + width && y <= py && py <= y + height;
}

bool Control::pressLandsInside(int mx, int my) {
    if (contains(static_cast<unsigned>(mx), static_cast<unsigned>(my))) return true;
    focused = false;
    return false;
}
