// A horizontal slider: a line across the middle of its rectangle and a round knob showing an
// integer value between min and max. A press beside the knob steps the value towards the press,
// a press on the knob starts a drag, and the arrow keys step it while focused.
#pragma once

#include <SDL.h>

#include "toolkit/Control.h"
#include "toolkit/Geometry.h"

class Slider : public Control {
public:
    explicit Slider(Rect r);
    ~Slider() override;

    void draw(SDL_Surface* target) override;
    bool mouseDown(int mx, int my, int button) override;
    bool mouseUp(int mx, int my, int button) override;
    bool mouseMove(int mx, int my) override;
    bool onKey(int sym, int mod, Uint16 unicode) override;

    int getMin() { return min; }
    int getMax() { return max; }
    int getValue() { return value; }
    int getStep() { return step; }
    // The setters keep min < max and the value inside the bounds; they fire no callback.
    void setMin(int a);
    void setMax(int a);
    void setValue(int a);
    void setStep(int a) { step = a; }

private:
    int min;
    int max;
    int value;
    int step;
    bool dragging; // set by a press on the knob, cleared by any release

    // Centre column of the knob.
    int knobX();
    void stepUp();
    void stepDown();
};
