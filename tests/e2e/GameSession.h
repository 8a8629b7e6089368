// One run of the real game in a private X display, seen through screenshots.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "E2eHarness.h"
#include "TestSupport.h"

namespace zxe2e {

// Where things are on the game screen with the committed pictures (24-pixel font strip, 80-pixel
// cells).
namespace screen {
constexpr int boardLeft = 10;
constexpr int boardTop = 10;
constexpr int cell = 80;
// Middle of the cell at column c, row r (rows counted from the bottom).
constexpr int cellX(int c) { return boardLeft + cell * c + cell / 2; }
constexpr int cellY(int r) { return boardTop + cell * (5 - r) + cell / 2; }
// Height of the newest-move dot and the hint ring: a quarter cell below the board.
constexpr int markerY = boardTop + 6 * cell + cell / 4;
// Buttons (100 x 28) and the strength boxes (13 x 13).
constexpr int buttonX = 690;
constexpr int newGameY = 10;
constexpr int undoY = 40;
constexpr int hintY = 70;
constexpr int boxX = 750;
constexpr int easyBoxY = 232;
constexpr int normalBoxY = 266;
constexpr int hardBoxY = 300;

const std::tuple<int, int, int> sand{247, 215, 140};
const std::tuple<int, int, int> boardBlue{40, 80, 170};
const std::tuple<int, int, int> hole{34, 42, 66};
const std::tuple<int, int, int> yellow{250, 205, 40};
const std::tuple<int, int, int> red{160, 20, 35};
const std::tuple<int, int, int> buttonBack{115, 138, 165};
const std::tuple<int, int, int> buttonHover{136, 170, 136};
const std::tuple<int, int, int> hintRing{170, 69, 69};
const std::tuple<int, int, int> lastMoveDot{69, 69, 69};
} // namespace screen

// The 42 cells as a screenshot shows them: 0 empty, 1 yellow (the person), 2 red (the
// computer), -1 anything else. Indexed column * 6 + row, rows from the bottom.
struct Cells {
    std::array<int, 42> v{};
    int at(int c, int r) const { return v[c * 6 + r]; }
    int& at(int c, int r) { return v[c * 6 + r]; }
    int count(int value) const;
    bool operator==(const Cells& other) const { return v == other.v; }
    bool operator!=(const Cells& other) const { return v != other.v; }
    std::string text() const;  // six lines, top row first
};
Cells readCells(const Picture& shot);

int heightOf(const Cells& cells, int column);
// The index of the one cell in which now differs from before, when it was empty and now holds
// value and nothing else changed; -1 otherwise.
int oneNewDisc(const Cells& before, const Cells& now, int value);
// Whether the hint ring is drawn under the column, and under which columns it is.
bool hasRing(const Picture& shot, int column);
std::vector<int> ringColumns(const Picture& shot);

// The pixels of a w x h area, for comparing two areas of two pictures.
std::vector<std::tuple<int, int, int>> area(const Picture& shot, int x, int y, int w, int h);
// Pixels of an area that are not the background colour.
int inkIn(const Picture& shot, int x, int y, int w, int h);

class GameSession {
public:
    // gfx: the folder that the game's "../gfx" points at. launcher: words put before the game's
    // path (a valgrind command line, say).
    explicit GameSession(const std::string& gfx = ZX_SOURCE_GFX_DIR,
                         std::vector<std::string> launcher = {});
    ~GameSession();

    // Xvfb, the game and its window; *why tells what failed.
    bool start(std::string* why, int windowTimeoutMs = 20000);

    // Waits for the first drawn picture, without any input: the pointer stays parked outside
    // the window, so no motion (a button's hover, say) can ask for a redraw that would hide a
    // window left black at the start. nullptr when the window shows no picture in time.
    std::unique_ptr<Picture> firstPicture(int timeoutMs = 20000);

    // A fresh screenshot, numbered; nullptr when import failed.
    std::unique_ptr<Picture> shoot();
    // Polls screenshots until done says yes; the last one comes back (nullptr after timeoutMs).
    std::unique_ptr<Picture> waitFor(const std::function<bool(const Picture&)>& done,
                                     int timeoutMs);
    const std::string& lastShotPath() const { return lastShot; }

    bool click(int x, int y) { return window->click(x, y); }
    bool moveTo(int x, int y) { return window->moveTo(x, y); }
    bool windowProperty(const std::string& name, std::string* text) {
        return window->property(name, text);
    }
    // A click in the middle of the column's top cell: the disc must still fall to the bottom.
    bool clickColumn(int c) { return click(screen::cellX(c), screen::cellY(5)); }
    bool clickButton(int top) { return click(screen::buttonX + 50, top + 14); }
    bool clickBox(int top) { return click(screen::boxX + 6, top + 6); }

    // Plays column c (a click in its top cell) and waits until the screen shows before with a
    // yellow disc in the column's lowest free cell (and perhaps the computer's answer already).
    // *after is before with the yellow disc; false (and *why) when it did not appear within
    // timeoutMs.
    bool play(const Cells& before, int c, Cells* after, std::string* why, int timeoutMs = 10000);
    // Waits for the computer's answer: before with one red disc more.
    bool awaitAnswer(const Cells& before, Cells* after, std::string* why, int timeoutMs = 40000);

    Process& game() { return process; }
    // SIGTERM (SDL turns it into a quit event), then a bounded wait for the end.
    bool quitBySigterm(int timeoutMs = 20000);

    std::string logText() const;
    std::vector<std::string> logLines() const;
    std::string output() const;  // the game's stdout and stderr
    std::string runDir() const { return work.runDir(); }

private:
    zxtest::GameWorkDir work;
    std::vector<std::string> launcher;
    std::unique_ptr<XServer> x;
    Process process;
    std::unique_ptr<XWindow> window;
    int shots = 0;
    std::string lastShot;
};

// The environment of the game process: no dummy video (the test main chose it for itself),
// dummy audio, and LeakSanitizer's suppressions for libX11 in the sanitized build.
std::map<std::string, std::string> gameEnvironment(const std::string& display);

// Copies the given gfx folder without the named files into dest.
void copyGfxWithout(const std::string& dest, const std::vector<std::string>& missing);

} // namespace zxe2e
