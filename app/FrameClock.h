// The milliseconds clock of the frame loop and the blinking: SDL_GetTicks and SDL_Delay, unless a
// test puts a clock of its own in their place.
#pragma once

#include <SDL.h>

struct FrameClock {
    Uint32 (*getTicks)();
    void (*delay)(Uint32 ms);
};

Uint32 frameTicks();
void frameDelay(Uint32 ms);
// Replaces the clock; a null field brings back SDL's function.
void setFrameClock(const FrameClock& clock);
