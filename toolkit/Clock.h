// The milliseconds clock of the toolkit and the game: SDL_GetTicks and SDL_Delay, unless a test
// puts a clock of its own in their place.
#pragma once

#include <SDL.h>

class Clock {
public:
    using TicksFunction = Uint32 (*)();
    using DelayFunction = void (*)(Uint32 ms);

    static Uint32 ticks();
    static void delay(Uint32 ms);
    // Replaces the clock; a null function brings back SDL's.
    static void set(TicksFunction ticks, DelayFunction delay);
};
