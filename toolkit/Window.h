// The container widget: an own off-screen surface with a background (colour or picture), an
// optional border and child widgets in window coordinates, blitted onto the target at the
// window's position. Optional timer with a callback; modal windows claim presses, releases and
// keys offered to them.
#pragma once

#include <SDL.h>

#include "toolkit/Callback.h"
#include "toolkit/Control.h"
#include "toolkit/Geometry.h"
#include "toolkit/List.h"

class Window : public Control {
public:
    SDL_Surface* parentSurface; // format source for the own surface; not owned
    SDL_Surface* surface;       // owned
    Uint32 backgroundColour;
    bool drawBackground;
    Uint32 borderLight;
    Uint32 borderDark;
    bool border;
    Uint8 borderWidth;
    SDL_Surface* backgroundImage; // owned
    Uint8 alpha;
    bool modal;
    List<IWidget*> children; // owned
    // The window's own copy; deleted when replaced and when the window is destroyed.
    Callback0Base* timerCallback;
    Uint32 timerStart;
    Uint32 timerInterval;
    bool timerResetOnKey;

    Window(SDL_Surface* parent, int px, int py, int w, int h);
    // Position (0, 0) and size 0 by 0 until setRect.
    explicit Window(SDL_Surface* parent);

    void init();
    // A new, cleared 32-bit software surface of the window's size with like's channel masks.
    // Exits with code 3 when SDL cannot create it.
    void createSurface(SDL_Surface* like);

    ~Window() override;
    void tick() override;
    void draw(SDL_Surface* target) override;
    bool mouseDown(int mx, int my, int button) override;
    bool mouseUp(int mx, int my, int button) override;
    bool mouseMove(int mx, int my) override;
    bool onKey(int sym, int mod, Uint16 unicode) override;

    // The window owns the child from then on.
    void addControl(IWidget* child);
    // Exits with code 1 when the picture cannot be loaded.
    void setBackgroundImage(const char* fileName);
    void setBackgroundColour(Uint32 pixel) { backgroundColour = pixel; }
    Uint32 getBackgroundColour() const { return backgroundColour; }
    void setDrawBackground(bool on) { drawBackground = on; }
    bool getDrawBackground() const { return drawBackground; }
    // A flat border: both colours the same.
    void setBorderColours(Uint32 pixel) {
        borderLight = pixel;
        borderDark = pixel;
    }
    void setBorder(bool on) { border = on; }
    bool hasBorder() const { return border; }
    void setBorderWidth(Uint8 w) { borderWidth = w; }
    Uint8 getBorderWidth() const { return borderWidth; }
    // When on: a raised border in colours derived from the background colour. Off changes
    // nothing.
    void setBorder3D(bool on);
    // Due once more than interval ms have passed; then fires at every tick until restarted.
    void setTimer(const Callback0Base& callback, Uint32 interval, bool resetOnKey);
    void setModal(bool on) { modal = on; }
    bool isModal() const { return modal; }
    // Moves and resizes the window; the new surface starts cleared, without per-surface alpha.
    void setRect(const Rect& r);
    void setAlpha(Uint8 a);
    Uint8 getAlpha() const { return alpha; }

private:
    void drawBorder();
    void dropFocus();
    template <typename Offer> bool offerToChildren(Offer offer);
};
