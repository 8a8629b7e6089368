// A widget for container tests: writes what happens to it into a shared log and answers input
// as told.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "toolkit/IWidget.h"

namespace zxtest {

class ProbeWidget : public IWidget {
public:
    // journal is not owned and must outlive the widget; each entry is this widget's name, a space,
    // and the event.
    ProbeWidget(std::vector<std::string>* journal, std::string id, unsigned px = 0,
                unsigned py = 0, unsigned w = 0, unsigned h = 0)
        : IWidget(px, py, w, h), log(journal), name(std::move(id)) {}
    // Logging "deleted" lets a container test see when, and in what order, children are destroyed.
    ~ProbeWidget() override { note("deleted"); }

    void tick() override { note("tick"); }
    int update() override {
        note("update");
        // 7 is a recognisable value that a test can look for in what a container passes on.
        return 7;
    }
    void draw(SDL_Surface* target) override {
        note("draw");
        // A fill of 0 draws nothing; otherwise the widget's rectangle is filled, with its fields
        // narrowed to SDL_Rect's 16-bit types.
        if (fill != 0) {
            SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y),
                          static_cast<Uint16>(width), static_cast<Uint16>(height)};
            SDL_FillRect(target, &r, fill);
        }
    }
    bool mouseDown(int mx, int my, int button) override {
        note("down " + std::to_string(mx) + "," + std::to_string(my) + " " +
             std::to_string(button));
        // The handles field decides, for every input callback, whether the event is reported as
        // consumed.
        return handles;
    }
    bool mouseUp(int mx, int my, int button) override {
        note("up " + std::to_string(mx) + "," + std::to_string(my) + " " +
             std::to_string(button));
        return handles;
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
        // The base call keeps the focus state IWidget tracks, so the override only adds the log
        // entry.
        IWidget::setFocus(f);
    }

    bool handles = false;
    Uint32 fill = 0;

private:
    void note(const std::string& what) { log->push_back(name + " " + what); }
    std::vector<std::string>* log;
    std::string name;
};

} // namespace zxtest
