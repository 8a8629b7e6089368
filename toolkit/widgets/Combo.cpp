/*
 * Builds a text box and a list box from one rectangle and draws the two, text box first. Every
 * input method returns false, so events offered to the combo go on to other widgets.
 */
#include "toolkit/widgets/Combo.h"

#include "toolkit/widgets/ListBox.h"
#include "toolkit/widgets/TextBox.h"

// Example: a rectangle 100 wide and 20 high gives buttonWidth 20, listWidth 100, editWidth 80, a
// text box of 80 x 20 at the corner and a 100 x 50 list starting 20 pixels lower.
Combo::Combo(const Rect& r)
    : Control(r), editWidth(0), buttonWidth(static_cast<Uint32>(r.height())),
      listWidth(static_cast<Uint32>(r.width())), listHeight(50), dropped(false), edit(nullptr),
      list(nullptr) {
    // A rectangle taller than it is wide leaves no room for the text field: its width is 0
    // rather than a wrapped-around unsigned difference.
    editWidth = listWidth > buttonWidth ? listWidth - buttonWidth : 0;

    float x1 = r.p1.x;
    float y1 = r.p1.y;
    edit = new TextBox(
        Rect(x1, y1, x1 + static_cast<float>(editWidth), y1 + static_cast<float>(buttonWidth)));
    list = new ListBox(Rect(x1, y1 + static_cast<float>(buttonWidth),
                            x1 + static_cast<float>(listWidth),
                            y1 + static_cast<float>(buttonWidth) + static_cast<float>(listHeight)));
}

// Both parts are always created by the constructor and belong to the combo alone.
Combo::~Combo() {
    delete edit;
    delete list;
}

void Combo::draw(SDL_Surface* target) {
    if (edit) edit->draw(target);
    if (list) list->draw(target);
}

bool Combo::mouseDown(int mx, int my, int button) {
    (void)mx, (void)my, (void)button;
    return false;
}

bool Combo::mouseUp(int mx, int my, int button) {
    (void)mx, (void)my, (void)button;
    return false;
}

bool Combo::mouseMove(int mx, int my) {
    (void)mx, (void)my;
    return false;
}

bool Combo::onKey(int sym, int mod, Uint16 unicode) {
    (void)sym, (void)mod, (void)unicode;
    return false;
}
