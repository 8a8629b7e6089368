// The base of every widget: colours, bevel colours derived from the back colour, a read-only
// flag, three callbacks and the hit test.
#pragma once

#include <SDL.h>

#include "toolkit/Callback.h"
#include "toolkit/Geometry.h"
#include "toolkit/IWidget.h"

namespace BorderStyle {
enum : int { Sunken = 2, Raised = 3 };
}

class Control : public IWidget {
public:
    // Pixel values in the video surface's format.
    Uint32 backColour;
    Uint32 inactiveColour;
    Uint32 hoverColour;
    Uint32 topLeftEdgeColour;
    Uint32 bottomRightEdgeColour;
    int borderStyle;
    // The control's own copies; deleted when replaced and when the control is destroyed.
    Callback0Base* changeCallback;
    Callback0Base* clickCallback;
    Callback0Base* activateCallback;
    bool readOnly;

    Control();
    Control(int px, int py);
    Control(Point topLeft, Point bottomRight);
    explicit Control(Rect r);
    Control(int px, int py, int w, int h);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ~Control() override;
    void draw(SDL_Surface* target) override;
    bool mouseDown(int mx, int my, int button) override;
    bool mouseUp(int mx, int my, int button) override;
    bool mouseMove(int mx, int my) override;
    bool onKey(int sym, int mod, Uint16 unicode) override;
    virtual void setChangeCallback(const Callback0Base& callback);
    virtual void setClickCallback(const Callback0Base& callback);
    virtual void setActivateCallback(const Callback0Base& callback);

    void init();
    void setBackColour(Uint32 pixel);
    Uint32 getBackColour() const { return backColour; }
    void setInactiveColour(Uint32 pixel) { inactiveColour = pixel; }
    Uint32 getInactiveColour() const { return inactiveColour; }
    void setHoverColour(Uint32 pixel) { hoverColour = pixel; }
    Uint32 getHoverColour() const { return hoverColour; }
    // Both edges get pixel; under Sunken or Raised the derived colours replace it at once.
    void setEdgeColour(Uint32 pixel);
    void setBorderStyle(int style);
    // Needs the video surface: the colours are split and mapped in its format.
    void updateEdgeColours();
    void fireChange();
    void fireClick();
    void fireActivate();
    void setReadOnly(bool value) { readOnly = value; }
    bool isReadOnly() const { return readOnly; }
    // Both far edges count as inside; compared unsigned, so negative positions never hit.
    bool contains(unsigned px, unsigned py) const;

protected:
    // The press test of the widgets that take keys: true for a press inside; a press outside
    // clears the focus and gives false.
    bool pressLandsInside(int mx, int my);
};
