// A 13 x 13 box, checked (a white X) or not. A press on it, or space while it has the focus,
// flips it and fires the change callback.
#pragma once

#include <SDL.h>

#include "toolkit/Control.h"
#include "toolkit/Geometry.h"

class CheckBox : public Control {
public:
    explicit CheckBox(const Point& topLeft);
    ~CheckBox() override;

    void draw(SDL_Surface* target) override;
    bool mouseDown(int mx, int my, int button) override;
    bool onKey(int sym, int mod, Uint16 unicode) override;

    bool isChecked() { return checked; }
    // Fires nothing and redraws nothing.
    void setChecked(bool value) { checked = value; }

    bool checked;
};
