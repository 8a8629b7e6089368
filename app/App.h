// The program's spine: start-up, one pass of the 33 ms frame loop with its event dispatch, the
// frame pacing and the shutdown. main.cpp only strings these together.
#pragma once

#include <SDL.h>

class WindowManager;

// The window-manager singleton, set by static initialisation before main runs.
extern WindowManager* windowManager;
// The 800 x 600 display surface, set by startUp.
extern SDL_Surface* screen;
// The one record into which the loop polls every event.
extern SDL_Event event;

// SDL, the window icon and title, the video mode, the audio device and the game screen, in that
// order. Every failure but a missing icon ends the process with its exit code.
void startUp(SDL_Surface** screenOut);

// The video mode's flags for what the display offers: a hardware, double-buffered surface when
// it has hardware surfaces, plus hardware acceleration when it has hardware blits.
Uint32 videoFlagsFor(const SDL_VideoInfo& info);

// Stretches a pass that began at frameStart to 33 ms; a pass of 33 ms or more is not waited for.
void waitFrame(Uint32 frameStart);

// Halts the music, closes the audio device and asks the window manager to close its windows.
void shutDown();

// One event by its type: key-ups and mouse events to the window manager, a quit sets quit, an
// expose draws every window and flips the screen; everything else is ignored.
void dispatchEvent(const SDL_Event& e, bool& quit);

// Polls and dispatches until the queue is empty, also after a quit event.
void drainEvents(bool& quit);

// One pass of the main loop: frameStart = now, the windows' per-frame work, the events, then the
// wait for the rest of the frame.
void runPass(bool& quit, Uint32& frameStart);

// SDL 1.2's X11 back-end shows the window inside SDL_SetVideoMode and posts no expose event for
// it, so a new window would stay black until the first handled input. This posts the expose that
// the display does not; call it once after startUp.
void postFirstExpose();
