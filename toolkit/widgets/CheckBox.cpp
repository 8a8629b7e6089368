/*
 * Draws the box and turns a press inside it, or space while it has the focus, into a flip of
 * checked followed by callbacks. A press also sets focused, which onKey requires, so a box can be
 * switched by key once it has been pressed.
 */
#include "toolkit/widgets/CheckBox.h"

#include "toolkit/Drawing.h"

CheckBox::CheckBox(const Point& topLeft)
    : Control(static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), 13, 13), checked(false) {}

CheckBox::~CheckBox() {}

void CheckBox::draw(SDL_Surface* target) {
    int bx = static_cast<int>(x);
    int by = static_cast<int>(y);
    int w = static_cast<int>(width);
    int h = static_cast<int>(height);
    // A 14 x 14 frame around the 13 x 13 fill.
    Drawing::drawFilledFrame(target, bx, by, w, h, focused ? backColour : inactiveColour,
                             topLeftEdgeColour, bottomRightEdgeColour);

    if (checked) {
        // Mapped on each draw from the target's own format, so the cross matches whatever surface
        // it is drawn on.
        Uint32 white = SDL_MapRGB(target->format, 255, 255, 255);
        // At the default 13 x 13 size both diagonals run from offset 1 to offset 12.
        Drawing::drawLine(target, white, bx + 1, by + 1, bx + w - 1, by + h - 1);
        Drawing::drawLine(target, white, bx + w - 1, by + 1, bx + 1, by + h - 1);
    }
}

bool CheckBox::mouseDown(int mx, int my, int button) {
    (void)button;
    if (!pressLandsInside(mx, my)) return false;
    // The callbacks see the new state; one that sets the state itself has the last word.
    checked = !checked;
    fireClick();
    fireChange();
    // Set only after the callbacks, which still see the focus flag as it was before the press.
    focused = true;
    return true;
}

bool CheckBox::onKey(int sym, int mod, Uint16 unicode) {
    (void)mod, (void)unicode;
    if (!focused) return false;
    if (sym != SDLK_SPACE) return false;
    checked = !checked;
    // A key flip fires only change, never click.
    fireChange();
    return true;
}
