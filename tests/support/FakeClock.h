// A clock in place of SDL's for the toolkit and the game: its milliseconds move only when a test
// (or a delay) moves them, and every delay asked for is kept.
#pragma once

#include <SDL.h>

#include <vector>

#include "toolkit/Clock.h"

namespace zxtest {

struct FakeClock {
    static inline Uint32 now = 0;
    static inline std::vector<Uint32> delays;

    static Uint32 ticks() { return now; }
    static void delay(Uint32 ms) {
        delays.push_back(ms);
        now += ms;
    }
    static void install(Uint32 start) {
        now = start;
        delays.clear();
        Clock::set(ticks, delay);
    }
    // SDL's clock again.
    static void remove() { Clock::set(nullptr, nullptr); }
};

} // namespace zxtest
