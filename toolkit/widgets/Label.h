// One line of text at the top left of its rectangle, drawn on whatever lies beneath it.
#pragma once

#include <SDL.h>

#include "toolkit/Control.h"
#include "toolkit/Font.h"
#include "toolkit/Geometry.h"

class Label : public Control {
public:
    explicit Label(const Rect& r);
    Label(const Point& topLeft, const Point& bottomRight);
    ~Label() override;

    void draw(SDL_Surface* target) override;

    // Keeps at most the first 1023 characters; text must not be null.
    void setText(const char* newText);
    const char* getText() { return text; }
    // The font belongs to FontManager, not to the label.
    void setFont(Font* newFont) { font = newFont; }
    void loadFont(const char* fileName);

    Font* font;
    char text[1024];
};
