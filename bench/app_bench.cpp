// The game screen's two costly moments: a full redraw (every window drawn and the screen
// flipped, as the loop answers an expose event) and a tick in which the hard computer moves.
// Runs on SDL's dummy video driver with the committed pictures.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/App.h"
#include "app/Game.h"
#include "model/GameTypes.h"
#include "model/ZxGame.h"
#include "toolkit/WindowManager.h"

namespace {

// 41 discs that make no line for either side; prefixes of it serve as positions.
const char* const quietGame = "43601455115016015510463266046520424222333";

Game* theGame = nullptr;

void drainQueue() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    windowManager->redrawPending = false;
}

// A new match with the person to move, then the first discs of quietGame.
void setUpPosition(int discs) {
    ZxGame* m = theGame->model;
    m->newGame();
    if (m->currentPlayer != 1) m->newGame();
    for (int i = 0; i < discs; ++i) m->dropDisc(quietGame[i] - '0');
}

void BM_FullRedraw(benchmark::State& state) {
    setUpPosition(static_cast<int>(state.range(0)));
    theGame->model->hint();
    for (auto _ : state) {
        windowManager->drawAll(screen);
        SDL_Flip(screen);
    }
}
BENCHMARK(BM_FullRedraw)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

// Discs on the board before the computer's move: 1 (its first answer) and 9 (a middle game).
void BM_HardComputerTick(benchmark::State& state) {
    theGame->selectAILevel(AILevel::Hard);
    const int discs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        setUpPosition(discs);
        drainQueue();
        state.ResumeTiming();
        theGame->tick();
        state.PauseTiming();
        if (theGame->model->history.size() != discs + 1) state.SkipWithError("no move");
        state.ResumeTiming();
    }
    drainQueue();
}
BENCHMARK(BM_HardComputerTick)->Arg(1)->Arg(9)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The game loads "../gfx/...": work in a fresh folder beside a link to the pictures.
    char dir[] = "/tmp/zx-app-bench-XXXXXX";
    if (mkdtemp(dir) == nullptr) return 1;
    const std::string top = dir;
    if (symlink(ZX_SOURCE_GFX_DIR, (top + "/gfx").c_str()) != 0) return 1;
    if (mkdir((top + "/run").c_str(), 0700) != 0 || chdir((top + "/run").c_str()) != 0) return 1;

    std::srand(1);
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return 1;
    screen = SDL_SetVideoMode(800, 600, 32, 0);
    if (screen == nullptr) return 1;
    theGame = new Game(screen);
    windowManager->addWindow(theGame);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    SDL_Quit();
    std::remove((top + "/run/log.txt").c_str());
    rmdir((top + "/run").c_str());
    unlink((top + "/gfx").c_str());
    rmdir(dir);
    return 0;
}
