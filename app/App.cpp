#include "app/App.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "app/Game.h"
#include "app/ScreenSize.h"
#include "model/Logger.h"
#include "toolkit/Clock.h"
#include "toolkit/WindowManager.h"

WindowManager* windowManager = WindowManager::instance();
SDL_Surface* screen = nullptr;
SDL_Event event;

namespace {

const int askedDepth = 32;
const Uint32 frameLength = 33;

const int audioRate = 44100;
// The program plays no sound, so the device is opened in the machine's own byte order rather
// than always big-endian.
const Uint16 audioFormat = AUDIO_S16SYS;
const int audioChannels = 2;
const int audioBuffer = 2048;
const int musicVolume = 64;
const int mixChannels = 16;

const char* const windowTitle = "Vormo Zanderix";
const char* const iconPath = "../gfx/icon.png";

} // namespace

Uint32 videoFlagsFor(const SDL_VideoInfo& info) {
    Uint32 flags = SDL_SWSURFACE;
    if (info.hw_available) flags = SDL_HWSURFACE | SDL_DOUBLEBUF;
    if (info.blit_hw) flags |= SDL_HWACCEL;
    return flags;
}

void startUp(SDL_Surface** screenOut) {
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO) < 0)
        Logger::instance()->fatal(1, "Couldn't initialize SDL: %s\n", SDL_GetError());
    std::atexit(SDL_Quit);

    SDL_Surface* icon = IMG_Load(iconPath);
    if (icon) {
        SDL_WM_SetIcon(icon, nullptr);
        SDL_FreeSurface(icon);
    } else {
        Logger::instance()->write(4, 1, "Couldn't find the icon ../gfx/icon.png");
    }

    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (info == nullptr)
        Logger::instance()->fatal(1, "Failed getting Video info: %s\n", SDL_GetError());

    const Uint32 flags = videoFlagsFor(*info);
    int depth = SDL_VideoModeOK(screenWidth, screenHeight, askedDepth, flags);
    if (depth == 0)
        Logger::instance()->fatal(1, "Video Mode %d, %d, 32 not supported", screenWidth,
                                  screenHeight);

    *screenOut = SDL_SetVideoMode(screenWidth, screenHeight, depth, flags);
    if (*screenOut == nullptr)
        Logger::instance()->fatal(2, "Couldn't set 800x600x16 video mode: %s\n", SDL_GetError());

    if (Mix_OpenAudio(audioRate, audioFormat, audioChannels, audioBuffer) == -1)
        Logger::instance()->fatal(2, "Mix_OpenAudio: [FAILED INITIALISE] %s\n", SDL_GetError());
    Mix_VolumeMusic(musicVolume);
    Mix_AllocateChannels(mixChannels);

    SDL_WM_SetCaption(windowTitle, nullptr);

    windowManager->addWindow(new Game(*screenOut));
}

void waitFrame(Uint32 frameStart) {
    Uint32 elapsed = Clock::ticks() - frameStart; // unsigned: right across the wrap
    if (elapsed < frameLength) Clock::delay(frameLength - elapsed);
}

void shutDown() {
    Mix_HaltMusic();
    Mix_CloseAudio();
    windowManager->closeAll();
}

void dispatchEvent(const SDL_Event& e, bool& quit) {
    switch (e.type) {
    case SDL_KEYUP:
        windowManager->onKey(e.key.keysym.sym, e.key.keysym.mod, 0);
        break;
    case SDL_MOUSEMOTION:
        windowManager->mouseMove(e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
        windowManager->mouseDown(e.button.x, e.button.y, e.button.button);
        break;
    case SDL_MOUSEBUTTONUP:
        windowManager->mouseUp(e.button.x, e.button.y, e.button.button);
        break;
    case SDL_QUIT:
        quit = true;
        break;
    case SDL_VIDEOEXPOSE:
        windowManager->drawAll(screen);
        SDL_Flip(screen);
        break;
    default:
        break;
    }
}

void drainEvents(bool& quit) {
    while (SDL_PollEvent(&event)) dispatchEvent(event, quit);
}

void runPass(bool& quit, Uint32& frameStart) {
    frameStart = Clock::ticks();
    windowManager->update(screen);
    drainEvents(quit);
    waitFrame(frameStart);
}

void postFirstExpose() {
    // Under X11 the window is mapped by the time SDL_SetVideoMode returns (SDL waits for the map
    // itself and keeps the event), and SDL 1.2 answers X's expose events by refreshing its own
    // picture without telling the program. So this stands in for the display's first expose. A
    // back-end that posts one of its own just causes one more redraw.
    SDL_Event expose{};
    expose.type = SDL_VIDEOEXPOSE;
    SDL_PushEvent(&expose);
}
