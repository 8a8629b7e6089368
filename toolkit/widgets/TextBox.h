// A single-line text entry: a sunken box with its text at the top left, a blinking red cursor
// while it has the focus, and line editing from key events.
#pragma once

#include <SDL.h>

#include "toolkit/Control.h"
#include "toolkit/Geometry.h"

class Font;

class TextBox : public Control {
public:
    // Needs the video mode: the cursor colour is mapped in the display surface's format.
    explicit TextBox(const Rect& r);
    ~TextBox() override;

    // Copies at most 1023 characters and puts the cursor at the end; a null text is ignored.
    // maxLength does not apply and the change callback does not fire.
    void setText(const char* newText);
    const char* getText() { return text; }
    int getMaxLength() { return maxLength; }
    // A shorter limit does not cut the current text.
    void setMaxLength(int n) { maxLength = n; }
    // Not owned. Neither call moves the cursor line; updateCursor does.
    void setFont(Font* newFont) { font = newFont; }
    void loadFont(const char* fileName);
    void updateCursor();

    void draw(SDL_Surface* target) override;
    bool mouseDown(int mx, int my, int button) override;
    bool onKey(int sym, int mod, Uint16 unicode) override;

    char text[1024];    // NUL-terminated, at most 1023 characters
    char scratch[1024]; // the characters before the cursor while they are measured
    int cursor;         // insertion point, 0 to length
    int length;         // string length of text
    int maxLength;      // typing stops when length reaches it
    Font* font;         // not owned; without one no text is drawn
    Uint32 cursorColour;
    int cursorX; // cursor x in the container's coordinates, before the 2-pixel inset
    int blink;   // draw counter of the cursor blink, 0 to 16

private:
    bool removeChar(bool backspace);
    bool insertChar(int sym, int mod, Uint16 unicode);
};
