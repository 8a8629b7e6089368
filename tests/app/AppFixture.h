// Shared pieces of the game tests: the reset of the process-wide window and font managers between
// tests, and a fixture with the real game screen registered with the window manager on the dummy
// display and the clock moved by hand.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "FakeClock.h"
#include "SdlSupport.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Game.h"
#include "model/GameTypes.h"
#include "model/ZxGame.h"
#include "toolkit/Font.h"
#include "toolkit/Utilities.h"
#include "toolkit/WindowManager.h"
#include "toolkit/widgets/CheckBox.h"
#include "toolkit/widgets/Label.h"

namespace apptest {

using zxtest::FakeClock;
// The window manager lives for the whole test program: its windows go, and its flags are put
// back to those of a new manager. Needs SDL's event queue (one request is made and taken back so
// that no failed request from an earlier test is retried).
void resetWindowManager();

// Fonts are cached by file name, and every test's "../gfx/..." may be another folder.
void forgetFonts();

// Whether a redraw event is waiting in SDL's queue.
bool exposeQueued();

// Writes a font strip of the given height with all 94 glyphs, the three cell pictures and a logo
// into dir, as BMP files under the game's .png names (SDL_image goes by the content).
void writeTestPictures(const std::string& dir, int fontHeight, int cellWidth, int cellHeight);
// Colours of the generated cell pictures.
extern const std::tuple<int, int, int> testEmptyCell, testPlayer1Cell, testPlayer2Cell;

// The dummy display with the game's globals pointed at it, a clean window manager and font cache,
// and the fake clock.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    zxtest::SdlScreen sdl;
};

// The real game screen on the committed pictures, registered with the window manager.
class GameTest : public ScreenTest {
protected:
    GameTest() : work(ZX_SOURCE_GFX_DIR) {}
    void SetUp() override;

    // One pass of the main loop (the fake clock makes its wait instant); no quit expected.
    void pass();
    // A press and a release at (x, y) through SDL's queue and the loop's dispatch, without a
    // pass: the windows' per-frame work has not run afterwards.
    void click(int x, int y, int button = 1);
    void pushEvent(SDL_Event e);
    // Centres of the controls for the committed font (24 pixels high).
    static constexpr int newGameX = 740, newGameY = 24;
    static constexpr int undoX = 740, undoY = 54;
    static constexpr int hintX = 740, hintY = 84;
    static constexpr int easyBoxY = 238, normalBoxY = 272, hardBoxY = 306, boxX = 756;
    // x of the middle of a board column and y of a point in the board, for 80-pixel cells.
    static int columnX(int col) { return 10 + col * 80 + 40; }
    static constexpr int boardY = 300;

    std::string status() const { return game->statusLabel->getText(); }
    int discs() const { return game->model->history.size(); }
    // Plays the columns straight into the match for whoever is to move.
    void playMoves(const std::string& columns);

    zxtest::GameWorkDir work;
    Game* game = nullptr;
};

} // namespace apptest
