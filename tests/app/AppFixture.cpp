/*
 * Helpers shared by the game tests: clearing the process-wide window and font managers, writing
 * generated pictures, fixture setup and teardown, and the click and move helpers.
 * ScreenTest::SetUp clears both managers and installs the fake clock at 1000, and TearDown clears
 * them again; GameTest::SetUp then builds the game on the screen and registers it.
 */
#include "AppFixture.h"

#include "Pictures.h"

namespace apptest {

const std::tuple<int, int, int> testEmptyCell{20, 20, 60};
const std::tuple<int, int, int> testPlayer1Cell{230, 200, 30};
const std::tuple<int, int, int> testPlayer2Cell{200, 30, 30};

void resetWindowManager() {
    WindowManager* wm = WindowManager::instance();
    wm->windows.deleteAll();
    wm->pendingAdds.deleteAll();
    wm->pendingRemovals.clear();
    wm->replacePending = false;
    wm->removePending = false;
    wm->redrawPending = false;
    wm->requestRedraw();
    zxtest::drainEvents();
    // Cleared once more after the drain, so each test begins with no redraw marked pending.
    wm->redrawPending = false;
}

void forgetFonts() { FontManager::instance()->fonts.deleteAll(); }

bool exposeQueued() {
    SDL_Event e;
    SDL_PumpEvents();
    return SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_VIDEOEXPOSEMASK) > 0;
}

void writeTestPictures(const std::string& dir, int fontHeight, int cellWidth, int cellHeight) {
    // White glyphs two columns wide on black, one blank column before each.
    zxtest::writeStrip(dir + "/font-bauhaus93-blue-18pt.png", zxtest::plainStrip(), fontHeight,
                       zxtest::RGB{255, 255, 255}, zxtest::RGB{0, 0, 0});
    zxtest::writePicture(dir + "/emptycell.png", cellWidth, cellHeight, testEmptyCell);
    zxtest::writePicture(dir + "/player1cell.png", cellWidth, cellHeight, testPlayer1Cell);
    zxtest::writePicture(dir + "/player2cell.png", cellWidth, cellHeight, testPlayer2Cell);
    zxtest::writePicture(dir + "/logo.png", 135, 135, {10, 200, 10});
}

void ScreenTest::SetUp() {
    ASSERT_NE(sdl.surface(), nullptr);
    screen = sdl.surface();
    resetWindowManager();
    forgetFonts();
    FakeClock::install(1000);
}

void ScreenTest::TearDown() {
    resetWindowManager();
    forgetFonts();
    FakeClock::remove();
    screen = nullptr;
}

void GameTest::SetUp() {
    ScreenTest::SetUp();
    // The window manager's windows list holds the game from here on, so TearDown's
    // resetWindowManager deletes it.
    game = new Game(screen);
    windowManager->addWindow(game);
}

void GameTest::pass() {
    bool quit = false;
    Uint32 frameStart = 0;
    runPass(quit, frameStart);
    EXPECT_FALSE(quit);
}

void GameTest::pushEvent(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 0); }

void GameTest::click(int x, int y, int button) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = Uint8(button);
    e.button.state = SDL_PRESSED;
    e.button.x = Uint16(x);
    e.button.y = Uint16(y);
    pushEvent(e);
    // The release reuses the press's coordinates and button; only the type and state change.
    e.type = e.button.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    pushEvent(e);
    bool quit = false;
    // Dispatches both queued events and serves any redraw they asked for.
    drainEvents(quit);
    EXPECT_FALSE(quit);
}

void GameTest::playMoves(const std::string& columns) {
    // Each character is a digit column: "06" drops into column 0, then column 6. Only a full
    // column fails; a win or a draw is accepted.
    for (char c : columns) ASSERT_NE(game->model->dropDisc(c - '0'), MoveStatus::ColumnFull);
}

} // namespace apptest
