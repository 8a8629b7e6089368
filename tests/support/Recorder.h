// Records the callbacks that a control or a window's timer fires: how often each kind came, and
// all of them in order in `events`, each as its kind followed by a space. When `note` is set,
// what it says at that moment (the state the callback saw) follows the kind as "kind:note".
#pragma once

#include <functional>
#include <string>

#include "toolkit/Callback.h"

namespace zxtest {

class Recorder {
public:
    int clicks = 0;
    int changes = 0;
    int activates = 0;
    int timers = 0;
    std::string events;
    std::function<std::string()> note;

    void click() { record(clicks, "click"); }
    void change() { record(changes, "change"); }
    void activate() { record(activates, "activate"); }
    void timer() { record(timers, "timer"); }

    Callback0<Recorder> onClick() { return Callback0<Recorder>(this, &Recorder::click); }
    Callback0<Recorder> onChange() { return Callback0<Recorder>(this, &Recorder::change); }
    Callback0<Recorder> onActivate() { return Callback0<Recorder>(this, &Recorder::activate); }
    Callback0<Recorder> onTimer() { return Callback0<Recorder>(this, &Recorder::timer); }

    // Gives a control all three of its callbacks.
    template <typename W> void attach(W& widget) {
        widget.setChangeCallback(onChange());
        widget.setClickCallback(onClick());
        widget.setActivateCallback(onActivate());
    }

private:
    void record(int& count, const char* kind) {
        ++count;
        events += kind;
        if (note) events += ":" + note();
        events += ' ';
    }
};

} // namespace zxtest
