// The interface of everything shown on screen: a rectangle in the parent's coordinates with
// focus, visibility and hover flags, per-frame hooks, drawing and input handlers. Input handlers
// return true when they handled the event.
#pragma once

#include <SDL.h>

#include "toolkit/Geometry.h"

class IWidget {
public:
    Uint32 x;
    Uint32 y;
    Uint32 width;
    Uint32 height;
    Uint8* keyState; // kept for the widget; nothing in the toolkit reads it
    bool focused;
    bool visible;
    bool mouseOver; // written and read by the button only

    IWidget()
        : x(0), y(0), width(0), height(0), keyState(SDL_GetKeyState(nullptr)), focused(false),
          visible(true), mouseOver(false) {}
    IWidget(unsigned px, unsigned py)
        : x(px), y(py), width(0), height(0), keyState(nullptr), focused(false), visible(true),
          mouseOver(false) {}
    // b is expected right of and below a: no absolute value is taken.
    IWidget(Point topLeft, Point bottomRight)
        : x(widgetUnits(topLeft.x)), y(widgetUnits(topLeft.y)),
          width(widgetUnits(bottomRight.x - topLeft.x)),
          height(widgetUnits(bottomRight.y - topLeft.y)), keyState(nullptr),
          focused(false), visible(true), mouseOver(false) {}
    IWidget(unsigned px, unsigned py, unsigned w, unsigned h)
        : x(px), y(py), width(w), height(h), keyState(nullptr), focused(false), visible(true),
          mouseOver(false) {}

    virtual ~IWidget() {}
    virtual unsigned getWidth() { return width; }
    virtual void setWidth(unsigned w) { width = w; }
    virtual unsigned getHeight() { return height; }
    virtual void setHeight(unsigned h) { height = h; }
    virtual Point getPosition() { return Point(float(x), float(y)); }
    virtual void setPosition(Point p) {
        x = widgetUnits(p.x);
        y = widgetUnits(p.y);
    }
    virtual void setPosition(unsigned px, unsigned py) {
        x = px;
        y = py;
    }
    virtual bool hasFocus() { return focused; }
    virtual void setFocus(bool f) { focused = f; }
    virtual bool isVisible() { return visible; }
    virtual void setVisible(bool v) { visible = v; }
    virtual void tick() {}
    // Called once per frame before tick; the result is ignored.
    virtual int update() { return 0; }
    virtual void draw(SDL_Surface* target) { (void)target; }
    virtual bool mouseDown(int mx, int my, int button) {
        (void)mx, (void)my, (void)button;
        return false;
    }
    virtual bool mouseUp(int mx, int my, int button) {
        (void)mx, (void)my, (void)button;
        return false;
    }
    virtual bool mouseMove(int mx, int my) {
        (void)mx, (void)my;
        return false;
    }
    virtual bool onKey(int sym, int mod, Uint16 unicode) {
        (void)sym, (void)mod, (void)unicode;
        return false;
    }
};
