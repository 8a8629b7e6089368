// Small helpers shared by the text widget tests.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "toolkit/Callback.h"
#include "toolkit/Common.h"
#include "toolkit/Font.h"

namespace zxtest {

// Counts the callbacks of a control and remembers their order.
struct CallbackProbe {
    int changes = 0;
    int clicks = 0;
    int activates = 0;
    std::string order; // 'c' change, 'k' click, 'a' activate

    void change() {
        ++changes;
        order += 'c';
    }
    void click() {
        ++clicks;
        order += 'k';
    }
    void activate() {
        ++activates;
        order += 'a';
    }

    template <typename W> void attach(W& widget) {
        widget.setChangeCallback(Callback0<CallbackProbe>(this, &CallbackProbe::change));
        widget.setClickCallback(Callback0<CallbackProbe>(this, &CallbackProbe::click));
        widget.setActivateCallback(Callback0<CallbackProbe>(this, &CallbackProbe::activate));
    }
};

} // namespace zxtest
