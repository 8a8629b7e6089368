#include "toolkit/widgets/Slider.h"

#include "toolkit/Drawing.h"

namespace {

const int keyUp = 273;
const int keyDown = 274;
const int keyRight = 275;
const int keyLeft = 276;

} // namespace

Slider::Slider(Rect r) : Control(r), min(0), max(100), value(0), step(10), dragging(false) {}

Slider::~Slider() {}

void Slider::setMin(int a) {
    if (a >= max) return;
    min = a;
    if (value < a) value = a;
}

void Slider::setMax(int a) {
    if (min >= a) return;
    max = a;
    if (value > a) value = a;
}

void Slider::setValue(int a) {
    if (a < min || a > max) return;
    value = a;
}

// The knob stands at x + w * (value - min) / (max - min), in unsigned 32-bit arithmetic, and at
// x while value - min is 0. For a lower bound of 0 this is the usual x + w * value / max; for any
// other lower bound it is the inverse of the drag mapping in mouseMove, so a knob that was
// dragged stays under the pointer and a press on it is recognised.
int Slider::knobX() {
    if (value <= min) return static_cast<int>(x);
    Uint32 range = static_cast<Uint32>(max) - static_cast<Uint32>(min);
    Uint32 offset = static_cast<Uint32>(value) - static_cast<Uint32>(min);
    return static_cast<int>(x + (width * offset) / range);
}

// The room to the bound is compared before the step is added, so that a large step cannot
// overflow past it; the room is taken in a wider type, as max - min may exceed an int.
void Slider::stepUp() {
    if (static_cast<long long>(max) - value < step)
        value = max;
    else
        value += step;
}

void Slider::stepDown() {
    if (static_cast<long long>(value) - min < step)
        value = min;
    else
        value -= step;
}

void Slider::draw(SDL_Surface* target) {
    int midY = static_cast<int>(y + height / 2);
    int radius = static_cast<int>(height / 2);
    Drawing::drawLine(target, backColour, static_cast<int>(x), midY, static_cast<int>(x + width),
                      midY);
    Point centre(static_cast<float>(knobX()), static_cast<float>(midY));
    Drawing::fillCircle(target, backColour, centre, radius);
    Drawing::drawCircle(target, backColour, centre, radius);
}

bool Slider::mouseDown(int mx, int my, int button) {
    (void)button;
    if (!pressLandsInside(mx, my)) return false;
    int kx = knobX();
    int radius = static_cast<int>(height / 2);
    if (kx - radius < mx && mx < kx + radius)
        dragging = true;
    else if (mx > kx)
        stepUp();
    else
        stepDown();
    focused = true;
    fireClick();
    fireChange();
    return true;
}

bool Slider::mouseUp(int mx, int my, int button) {
    (void)mx, (void)my, (void)button;
    dragging = false;
    return false;
}

bool Slider::mouseMove(int mx, int my) {
    (void)my;
    if (!dragging) return false;
    int dx = mx - static_cast<int>(x);
    if (dx < 0) {
        value = min;
        return false;
    }
    if (dx > static_cast<int>(width)) {
        value = max;
        return false;
    }
    Uint32 range = static_cast<Uint32>(max) - static_cast<Uint32>(min);
    float unitWidth = static_cast<float>(width) / static_cast<float>(range);
    // A slider 0 pixels wide gets here only with dx 0, which would be 0 / 0.
    value = width == 0 ? min : static_cast<int>(static_cast<float>(dx) / unitWidth) + min;
    fireChange();
    return true;
}

bool Slider::onKey(int sym, int mod, Uint16 unicode) {
    (void)mod, (void)unicode;
    if (!focused) return false;
    if (sym == keyUp || sym == keyRight)
        stepUp();
    else if (sym == keyDown || sym == keyLeft)
        stepDown();
    else
        return false;
    fireChange();
    return true;
}
