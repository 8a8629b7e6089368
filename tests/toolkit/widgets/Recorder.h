// Records the callbacks a widget fires, in order.
#pragma once

#include <string>

#include "toolkit/Callback.h"

struct Recorder {
    std::string events;

    void click() { events += "click "; }
    void change() { events += "change "; }

    Callback0<Recorder> onClick() { return Callback0<Recorder>(this, &Recorder::click); }
    Callback0<Recorder> onChange() { return Callback0<Recorder>(this, &Recorder::change); }
};
