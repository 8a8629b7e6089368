// Vormo Zanderix: four in a row against the computer.
#include <SDL.h>

#include <cstdlib>
#include <ctime>

#include "app/App.h"

int main(int argc, char** argv) {
    (void)argc, (void)argv;
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    bool quit = false;
    Uint32 frameStart = 0;
    startUp(&screen);
    postFirstExpose();
    while (!quit) runPass(quit, frameStart);
    shutDown();
    return 0;
}
