/*
 * Forwards ticks and delay to swappable function pointers that start as SDL_GetTicks and
 * SDL_Delay; set restores either one when it is given null.
 */
#include "toolkit/Clock.h"

namespace {

Clock::TicksFunction currentTicks = SDL_GetTicks;
Clock::DelayFunction currentDelay = SDL_Delay;

} // namespace

Uint32 Clock::ticks() { return currentTicks(); }

void Clock::delay(Uint32 ms) { currentDelay(ms); }

void Clock::set(TicksFunction ticks, DelayFunction delay) {
    currentTicks = ticks ? ticks : SDL_GetTicks;
    currentDelay = delay ? delay : SDL_Delay;
}
