// A text field and a list below it, shown together. The combo handles no input and passes none
// on, so it only shows its parts.
#pragma once

#include <SDL.h>

#include "toolkit/Control.h"
#include "toolkit/Geometry.h"

class ListBox;
class TextBox;

class Combo : public Control {
public:
    // The rectangle holds the text field and the square area right of it; the list box lies
    // below the rectangle, as wide as it.
    explicit Combo(const Rect& r);
    ~Combo() override;

    // The text box, then the list box; nothing of the combo's own.
    void draw(SDL_Surface* target) override;
    bool mouseDown(int mx, int my, int button) override;
    bool mouseUp(int mx, int my, int button) override;
    bool mouseMove(int mx, int my) override;
    bool onKey(int sym, int mod, Uint16 unicode) override;

    Uint32 editWidth;   // width of the text box
    Uint32 buttonWidth; // side of the square area; also the text box's height
    Uint32 listWidth;
    Uint32 listHeight;
    bool dropped;  // nothing sets or reads it
    TextBox* edit; // owned
    ListBox* list; // owned
};
