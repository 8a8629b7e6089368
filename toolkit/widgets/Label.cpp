#include "toolkit/widgets/Label.h"

#include <cstring>

Label::Label(const Rect& r) : Control(r), font(nullptr) { text[0] = '\0'; }

Label::Label(const Point& topLeft, const Point& bottomRight)
    : Control(topLeft, bottomRight), font(nullptr) {
    text[0] = '\0';
}

Label::~Label() {}

void Label::setText(const char* newText) {
    std::strncpy(text, newText, sizeof text - 1);
    text[sizeof text - 1] = '\0';
}

void Label::loadFont(const char* fileName) { font = FontManager::instance()->getFont(fileName); }

void Label::draw(SDL_Surface* target) {
    if (font == nullptr) return;
    // The text is an argument of "%s", so a percent sign in it is an ordinary character.
    font->drawText(target, Rect(float(x), float(y), float(x + width), float(y + height)), 0, 0,
                   "%s", text);
}
