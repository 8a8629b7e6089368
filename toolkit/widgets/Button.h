// A push button: a flat fill with a one-pixel bevel, or one of up to three pictures, with a
// centred caption. A press on it, or its hot key, fires the click callback.
#pragma once

#include <SDL.h>

#include "toolkit/Control.h"
#include "toolkit/Font.h"
#include "toolkit/Geometry.h"

class Button : public Control {
public:
    // The caption is copied; it must not be null.
    Button(const char* caption, const Rect& r);
    ~Button() override;
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    void draw(SDL_Surface* target) override;
    bool mouseDown(int mx, int my, int button) override;
    bool mouseUp(int mx, int my, int button) override;
    bool mouseMove(int mx, int my) override;
    bool onKey(int sym, int mod, Uint16 unicode) override;

    // Each frees the current picture of its kind and loads the file; a failed load is logged
    // and leaves that picture unset.
    void setImage(const char* path);
    void setDownImage(const char* path);
    void setHoverImage(const char* path);
    // 0 means no hot key; 160 matches every key.
    void setHotKey(int key) { hotKey = key; }
    // The font belongs to FontManager, not to the button.
    void setFont(Font* newFont) { font = newFont; }
    void loadFont(const char* fileName);
    void moveBy(int dx, int dy);

    static const int anyKey = 160;

    SDL_Surface* upImage;    // owned
    SDL_Surface* downImage;  // owned, drawn while the focus flag is set
    SDL_Surface* hoverImage; // owned, drawn while the mouse is over the button
    int hotKey;
    Font* font;
    char* text; // owned copy of the caption
    bool pressed;
};
