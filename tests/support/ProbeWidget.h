// A widget for container tests: writes every call it gets into a shared journal, as its name and
// what happened ("a down 3,4 1"), and answers input as told.
#pragma once

#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

#include "toolkit/Control.h"

namespace zxtest {

class ProbeWidget : public Control {
public:
    ProbeWidget(std::vector<std::string>* journal, std::string id, unsigned px = 0, unsigned py = 0,
                unsigned w = 0, unsigned h = 0)
        : Control(static_cast<int>(px), static_cast<int>(py), static_cast<int>(w),
                  static_cast<int>(h)),
          log(journal), name(std::move(id)) {}
    ~ProbeWidget() override { note("deleted"); }

    void tick() override { note("tick"); }
    int update() override {
        note("update");
        return 7;
    }
    void draw(SDL_Surface* target) override {
        note("draw");
        if (fill != 0) {
            SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y),
                          static_cast<Uint16>(width), static_cast<Uint16>(height)};
            SDL_FillRect(target, &r, fill);
        }
    }
    bool mouseDown(int mx, int my, int button) override {
        note("down " + std::to_string(mx) + "," + std::to_string(my) + " " +
             std::to_string(button));
        return pressAnswer(mx, my);
    }
    bool mouseUp(int mx, int my, int button) override {
        note("up " + std::to_string(mx) + "," + std::to_string(my) + " " + std::to_string(button));
        return pressAnswer(mx, my);
    }
    bool mouseMove(int mx, int my) override {
        note("move " + std::to_string(mx) + "," + std::to_string(my));
        return handles;
    }
    bool onKey(int sym, int mod, Uint16 unicode) override {
        note("key " + std::to_string(sym) + " " + std::to_string(mod) + " " +
             std::to_string(unicode));
        return handles;
    }
    void setFocus(bool f) override {
        note(f ? "focus on" : "focus off");
        Control::setFocus(f);
    }

    // What every handler answers.
    bool handles = false;
    // Presses and releases answer instead whether they land on the widget, as a widget's own
    // hit test does.
    bool hitTest = false;
    Uint32 fill = 0;

private:
    bool pressAnswer(int mx, int my) const {
        return hitTest ? contains(static_cast<unsigned>(mx), static_cast<unsigned>(my)) : handles;
    }
    void note(const std::string& what) { log->push_back(name + " " + what); }
    std::vector<std::string>* log;
    std::string name;
};

} // namespace zxtest
