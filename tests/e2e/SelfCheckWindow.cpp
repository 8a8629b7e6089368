// A tiny SDL program that proves the end-to-end harness on its own: a window that shows one
// colour, marks each click with a square of another and ends with status 0 on a quit event.
#include <SDL.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return 3;
    SDL_Surface* screen = SDL_SetVideoMode(320, 240, 32, 0);
    if (screen == nullptr) return 4;
    SDL_WM_SetCaption("Zx Harness Check", nullptr);
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 20, 120, 220));
    SDL_Flip(screen);
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            SDL_Rect mark{static_cast<Sint16>(event.button.x - 10),
                          static_cast<Sint16>(event.button.y - 10), 20, 20};
            SDL_FillRect(screen, &mark, SDL_MapRGB(screen->format, 230, 60, 30));
            SDL_Flip(screen);
        }
    }
    SDL_Quit();
    return 0;
}
