/*
 * Implements the screenshot helpers and one game session. readCells turns a picture into a 42-cell
 * grid by sampling each cell's middle pixel, and oneNewDisc, heightOf, area and inkIn compare
 * those grids and pixel lists. GameSession::start brings up Xvfb, parks the pointer, launches the
 * game and finds its window. shoot and waitFor then number screenshots in the work folder, and
 * play and awaitAnswer poll through waitFor until the grid matches. shoot dereferences window,
 * which only start sets, so every screenshot-based call needs start to have reached that step.
 */
#include "GameSession.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace zxe2e {

int Cells::count(int value) const {
    int n = 0;
    for (int cellValue : v) n += cellValue == value;
    return n;
}

std::string Cells::text() const {
    std::string out;
    // Rows run from 5 down to 0 so the top row prints first; a lone yellow disc at column 3, row 0
    // shows as five lines of "......." and then "...1...".
    for (int r = 5; r >= 0; --r) {
        for (int c = 0; c < 7; ++c) {
            int value = at(c, r);
            out += value == 0 ? '.' : value == 1 ? '1' : value == 2 ? '2' : '?';
        }
        out += '\n';
    }
    return out;
}

Cells readCells(const Picture& shot) {
    Cells cells;
    for (int c = 0; c < 7; ++c) {
        for (int r = 0; r < 6; ++r) {
            auto rgb = shot.rgb(screen::cellX(c), screen::cellY(r));
            int value = -1;
            // The hole is tested first, with a tighter tolerance than the disc colours; a pixel
            // matching none stays -1, which makes the grid unequal to any grid of only 0, 1 and 2.
            if (near(rgb, screen::hole, 30))
                value = 0;
            else if (near(rgb, screen::yellow, 40))
                value = 1;
            else if (near(rgb, screen::red, 40))
                value = 2;
            cells.at(c, r) = value;
        }
    }
    return cells;
}

int heightOf(const Cells& cells, int column) {
    int h = 0;
    while (h < 6 && cells.at(column, h) != 0) ++h;
    return h;
}

int oneNewDisc(const Cells& before, const Cells& now, int value) {
    int found = -1;
    for (int i = 0; i < 42; ++i) {
        if (before.v[i] == now.v[i]) continue;
        // A changed cell that was not empty, does not now hold value, or is a second change ends
        // the search with -1. Before all empty and now red at index 18 (column 3, row 0) gives 18;
        // identical grids give -1.
        if (before.v[i] != 0 || now.v[i] != value || found >= 0) return -1;
        found = i;
    }
    return found;
}

bool hasRing(const Picture& shot, int column) {
    // The top point of the 8-pixel outline.
    return near(shot.rgb(screen::cellX(column), screen::markerY - 8), screen::hintRing, 12);
}

std::vector<int> ringColumns(const Picture& shot) {
    std::vector<int> columns;
    for (int c = 0; c < 7; ++c)
        if (hasRing(shot, c)) columns.push_back(c);
    return columns;
}

std::vector<std::tuple<int, int, int>> area(const Picture& shot, int x, int y, int w, int h) {
    std::vector<std::tuple<int, int, int>> pixels;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) pixels.push_back(shot.rgb(i, j));
    return pixels;
}

int inkIn(const Picture& shot, int x, int y, int w, int h) {
    int n = 0;
    // The tolerance of 8 lets slight shading of the background pass as background.
    for (const auto& rgb : area(shot, x, y, w, h)) n += !near(rgb, screen::sand, 8);
    return n;
}

std::map<std::string, std::string> gameEnvironment(const std::string& display) {
    return {
        {"DISPLAY", display},
        {"SDL_VIDEODRIVER", ""},
        {"SDL_AUDIODRIVER", "dummy"},
        // Only libX11's own memory; set here as well so that ctest alone passes.
        {"LSAN_OPTIONS", std::string("suppressions=") + ZX_LSAN_SUPPRESSIONS +
                             ":print_suppressions=0"},
    };
}

void copyGfxWithout(const std::string& dest, const std::vector<std::string>& missing) {
    fs::create_directories(dest);
    for (const auto& entry : fs::directory_iterator(ZX_SOURCE_GFX_DIR)) {
        std::string name = entry.path().filename().string();
        bool skip = false;
        // Only top-level entries are read, and only file names are compared; copy_file without
        // options throws when dest already holds the file.
        for (const auto& m : missing) skip = skip || m == name;
        if (!skip) fs::copy_file(entry.path(), fs::path(dest) / name);
    }
}

GameSession::GameSession(const std::string& gfx, std::vector<std::string> launcherWords)
    : work(gfx), launcher(std::move(launcherWords)) {}

GameSession::~GameSession() {
    // The game is stopped before the X server. The copies below use the error_code overloads, so a
    // failed copy is skipped instead of throwing from the destructor.
    process.stop();
    if (x) x->stop();
    // ZX_E2E_SHOTS=<folder> keeps every screenshot of the run, for looking at them.
    const char* keep = std::getenv("ZX_E2E_SHOTS");
    if (keep == nullptr || *keep == '\0') return;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string prefix = test ? std::string(test->name()) : std::string("run");
    std::error_code ignored;
    fs::create_directories(keep, ignored);
    for (int i = 0; i < shots; ++i) {
        std::string name = "shot" + std::to_string(i) + ".png";
        fs::copy_file(fs::path(work.root()) / name, fs::path(keep) / (prefix + "-" + name),
                      fs::copy_options::overwrite_existing, ignored);
    }
}

bool GameSession::start(std::string* why, int windowTimeoutMs) {
    // On any failure below, the pieces already started stay in place for the destructor to stop.
    x = std::make_unique<XServer>();
    if (!x->ok()) {
        *why = "Xvfb did not report a display";
        return false;
    }
    // The pointer waits in the screen's far corner, outside the 800 x 600 window, so that the
    // game sees no motion until a test moves it.
    if (runTool({"/usr/bin/xdotool", "mousemove", "1023", "767"}, {{"DISPLAY", x->display()}},
                10000) != 0) {
        *why = "xdotool could not park the pointer";
        return false;
    }
    // Launcher words come first, so {"valgrind", "-q"} runs "valgrind -q" followed by the game
    // binary.
    std::vector<std::string> argv = launcher;
    argv.push_back(ZX_GAME_BINARY);
    if (!process.start(argv, gameEnvironment(x->display()), work.runDir(),
                       work.root() + "/game-output.txt")) {
        *why = "fork failed";
        return false;
    }
    window = std::make_unique<XWindow>(x->display(), work.root());
    if (!window->find("Vormo Zanderix", windowTimeoutMs)) {
        *why = "no window titled \"Vormo Zanderix\"; game output:\n" + output() + "\nlog.txt:\n" +
               logText();
        return false;
    }
    return true;
}

std::unique_ptr<Picture> GameSession::shoot() {
    std::string name = "shot" + std::to_string(shots);
    if (!window->shoot(name)) return nullptr;
    // shots only grows after a successful import, so a failed import reuses the same name. A
    // picture that then fails to load is still counted, and lastShot points at it.
    ++shots;
    lastShot = window->shotPath(name);
    auto picture = std::make_unique<Picture>(lastShot);
    if (!picture->ok()) return nullptr;
    return picture;
}

std::unique_ptr<Picture> GameSession::waitFor(const std::function<bool(const Picture&)>& done,
                                              int timeoutMs) {
    long long deadline = nowMs() + timeoutMs;
    for (;;) {
        auto picture = shoot();
        // done is checked before the deadline, so even a zero timeout takes one shot. Failed shots
        // just count as not done.
        if (picture && done(*picture)) return picture;
        if (nowMs() >= deadline) return nullptr;
        sleepMs(40);
    }
}

std::unique_ptr<Picture> GameSession::firstPicture(int timeoutMs) {
    // (600, 300) lies right of the board, so it only matches when the background has been painted;
    // a window left black fails.
    auto drawn = [](const Picture& p) { return near(p.rgb(600, 300), screen::sand, 4); };
    return waitFor(drawn, timeoutMs);
}

bool GameSession::play(const Cells& before, int c, Cells* after, std::string* why,
                       int timeoutMs) {
    // h is the landing row: column 3 holding two discs gives h = 2, so expected gets 1 at index 3
    // * 6 + 2 = 20.
    int h = heightOf(before, c);
    if (h >= 6) {
        *why = "column " + std::to_string(c) + " is full";
        return false;
    }
    if (!clickColumn(c)) {
        *why = "xdotool failed";
        return false;
    }
    Cells expected = before;
    expected.at(c, h) = 1;
    Cells seen = before;
    bool ok = waitFor(
                  [&](const Picture& p) {
                      seen = readCells(p);
                      // The computer may have answered already by the time of the shot.
                      return seen == expected || oneNewDisc(expected, seen, 2) >= 0;
                  },
                  timeoutMs) != nullptr;
    if (!ok)
        *why = "column " + std::to_string(c) + "; expected:\n" + expected.text() + "seen:\n" +
               seen.text() + "last screenshot " + lastShot;
    *after = expected;
    return ok;
}

bool GameSession::awaitAnswer(const Cells& before, Cells* after, std::string* why,
                              int timeoutMs) {
    Cells seen = before;
    bool ok = waitFor(
                  [&](const Picture& p) {
                      seen = readCells(p);
                      return oneNewDisc(before, seen, 2) >= 0;
                  },
                  timeoutMs) != nullptr;
    if (!ok)
        *why = "no answer; before:\n" + before.text() + "seen:\n" + seen.text() +
               "last screenshot " + lastShot;
    *after = seen;
    return ok;
}

bool GameSession::quitBySigterm(int timeoutMs) {
    // Only reports whether the process ended in time; the exit status is read through game().
    process.signal(SIGTERM);
    return process.wait(timeoutMs);
}

std::string GameSession::logText() const { return zxtest::readFile(work.runDir() + "/log.txt"); }

std::vector<std::string> GameSession::logLines() const {
    return zxtest::readLines(work.runDir() + "/log.txt");
}

std::string GameSession::output() const {
    return zxtest::readFile(work.root() + "/game-output.txt");
}

} // namespace zxe2e
