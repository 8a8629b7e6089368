// The real game in a real X display, played as a person plays it: pointer clicks, and what the
// window shows afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "GameSession.h"
#include "TestSupport.h"

using namespace zxe2e;
namespace sc = zxe2e::screen;

namespace {

// Cells of player that lie in a line of four or more.
std::vector<int> lineCells(const Cells& cells, int player) {
    std::vector<int> out;
    const int dirs[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (int c = 0; c < 7; ++c) {
        for (int r = 0; r < 6; ++r) {
            for (const auto& d : dirs) {
                bool four = true;
                for (int k = 0; k < 4 && four; ++k) {
                    int cc = c + k * d[0], rr = r + k * d[1];
                    four = cc >= 0 && cc < 7 && rr >= 0 && rr < 6 && cells.at(cc, rr) == player;
                }
                for (int k = 0; k < 4 && four; ++k) {
                    int i = (c + k * d[0]) * 6 + (r + k * d[1]);
                    if (std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
                }
            }
        }
    }
    return out;
}

// Longest run of player through (c, r).
int runThrough(const Cells& cells, int player, int c, int r) {
    const int dirs[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    int best = 0;
    for (const auto& d : dirs) {
        int n = 1;
        for (int s : {1, -1}) {
            int cc = c + s * d[0], rr = r + s * d[1];
            while (cc >= 0 && cc < 7 && rr >= 0 && rr < 6 && cells.at(cc, rr) == player) {
                ++n;
                cc += s * d[0];
                rr += s * d[1];
            }
        }
        best = std::max(best, n);
    }
    return best;
}

// The person's plan against the random computer: win when possible, block a four, else make the
// longest line, central columns first.
int chooseColumn(const Cells& cells) {
    const int order[7] = {3, 2, 4, 1, 5, 0, 6};
    for (int player : {1, 2}) {
        for (int c : order) {
            int h = heightOf(cells, c);
            if (h < 6 && runThrough(cells, player, c, h) >= 4) return c;
        }
    }
    int best = -1, bestRun = -1;
    for (int c : order) {
        int h = heightOf(cells, c);
        if (h >= 6) continue;
        int run = runThrough(cells, 1, c, h);
        if (run > bestRun) {
            best = c;
            bestRun = run;
        }
    }
    return best;
}

class GameE2e : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(session.start(&why)) << why;
        first = session.firstPicture();
        ASSERT_TRUE(first) << "nothing drawn without input; last screenshot "
                           << session.lastShotPath();
    }

    // The person plays column c; the test stops when the disc does not appear.
    Cells play(const Cells& before, int c) {
        Cells after;
        std::string why;
        if (!session.play(before, c, &after, &why)) ADD_FAILURE() << why;
        return after;
    }

    Cells awaitAnswer(const Cells& before) {
        Cells after;
        std::string why;
        if (!session.awaitAnswer(before, &after, &why)) ADD_FAILURE() << why;
        return after;
    }

    void expectQuitWithStatusZero() {
        ASSERT_TRUE(session.quitBySigterm()) << "still running after SIGTERM";
        EXPECT_FALSE(session.game().signalled())
            << "killed by signal " << session.game().exitCode() << "\n" << session.output();
        EXPECT_EQ(session.game().exitCode(), 0) << session.output();
    }

    GameSession session;
    std::unique_ptr<Picture> first;
};

TEST_F(GameE2e, FirstPictureShowsTheBoardButtonsLabelsAndBoxes) {
    const Picture& p = *first;
    ASSERT_EQ(p.width(), 800);
    ASSERT_EQ(p.height(), 600);

    Cells cells = readCells(p);
    EXPECT_EQ(cells.count(0), 42) << cells.text();
    // The board between the holes, and the background around it.
    for (int c = 0; c < 7; ++c) {
        EXPECT_TRUE(near(p.rgb(sc::boardLeft + c * sc::cell + 3, sc::boardTop + 3), sc::boardBlue))
            << "column " << c << describe(p.rgb(sc::boardLeft + c * sc::cell + 3, 13));
    }
    for (auto [x, y] : {std::pair{5, 5}, {600, 300}, {5, 540}, {795, 595}, {600, 20}})
        EXPECT_TRUE(near(p.rgb(x, y), sc::sand, 4)) << x << "," << y << describe(p.rgb(x, y));
    // No newest-move dot and no hint ring before the first move.
    for (int c = 0; c < 7; ++c) {
        EXPECT_TRUE(near(p.rgb(sc::cellX(c), sc::markerY), sc::sand, 4)) << c;
        EXPECT_FALSE(hasRing(p, c)) << c;
    }

    // Three buttons in their back colour with a caption on each.
    for (int top : {sc::newGameY, sc::undoY, sc::hintY}) {
        int back = 0, other = 0;
        for (const auto& rgb : area(p, sc::buttonX + 3, top + 3, 94, 22))
            near(rgb, sc::buttonBack, 6) ? ++back : ++other;
        EXPECT_GT(back, 94 * 22 / 2) << "button at y " << top;
        EXPECT_GT(other, 40) << "button at y " << top << " has no caption";
        EXPECT_EQ(inkIn(p, sc::buttonX, top + 28 + 1, 100, 1), 0) << "button at y " << top;
    }

    // Text in the status line, the three counts and the three strength captions.
    EXPECT_GT(inkIn(p, 10, 556, 780, 34), 150);
    for (int y : {110, 144, 178}) EXPECT_GT(inkIn(p, 630, y, 160, 24), 60) << "label at y " << y;
    for (int y : {sc::easyBoxY, sc::normalBoxY, sc::hardBoxY})
        EXPECT_GT(inkIn(p, 630, y, 115, 24), 60) << "caption at y " << y;

    // Only the hard box is ticked.
    auto easy = area(p, sc::boxX, sc::easyBoxY, 13, 13);
    EXPECT_EQ(easy, area(p, sc::boxX, sc::normalBoxY, 13, 13));
    EXPECT_NE(easy, area(p, sc::boxX, sc::hardBoxY, 13, 13));
    EXPECT_GT(inkIn(p, sc::boxX, sc::easyBoxY, 13, 13), 0) << "no box drawn";

    // The logo fills its square.
    EXPECT_GT(inkIn(p, 618, 418, 135, 135), 135 * 135 / 2);

    expectQuitWithStatusZero();
}

// Whether the inside of the button whose top is at y is filled with colour (the caption and
// the bevel left out).
bool buttonFilledWith(const Picture& p, int top, const std::tuple<int, int, int>& colour) {
    for (auto [x, y] : {std::pair{sc::buttonX + 3, top + 3}, std::pair{sc::buttonX + 96, top + 3},
                        std::pair{sc::buttonX + 3, top + 24}, std::pair{sc::buttonX + 96, top + 24}})
        if (!near(p.rgb(x, y), colour, 6)) return false;
    return true;
}

TEST_F(GameE2e, HintButtonLosesItsHoverColourWhenThePointerLeaves) {
    ASSERT_TRUE(buttonFilledWith(*first, sc::hintY, sc::buttonBack));
    ASSERT_TRUE(session.moveTo(sc::buttonX + 50, sc::hintY + 14));
    auto hovered = session.waitFor(
        [](const Picture& p) { return buttonFilledWith(p, sc::hintY, sc::buttonHover); }, 5000);
    ASSERT_TRUE(hovered) << "no hover colour; last screenshot " << session.lastShotPath();

    // Off to an empty part of the window; nothing else happens.
    ASSERT_TRUE(session.moveTo(600, 300));
    auto left = session.waitFor(
        [](const Picture& p) { return buttonFilledWith(p, sc::hintY, sc::buttonBack); }, 5000);
    EXPECT_TRUE(left) << "the hover colour stays; last screenshot " << session.lastShotPath();

    expectQuitWithStatusZero();
}

TEST_F(GameE2e, DiscFallsTheComputerAnswersAndNewGameClearsTheBoard) {
    Cells empty = readCells(*first);
    ASSERT_EQ(empty.count(0), 42);

    // A click in the top cell of column 3 drops the disc to the bottom.
    Cells mine = play(empty, 3);
    ASSERT_FALSE(HasFailure());
    Cells answered = awaitAnswer(mine);
    ASSERT_FALSE(HasFailure());
    int answer = oneNewDisc(mine, answered, 2);
    ASSERT_GE(answer, 0);
    int answerColumn = answer / 6, answerRow = answer % 6;
    EXPECT_EQ(answerRow, answerColumn == 3 ? 1 : 0) << answered.text();
    // The newest-move dot sits under the computer's column.
    auto shot = session.waitFor(
        [&](const Picture& p) {
            return near(p.rgb(sc::cellX(answerColumn), sc::markerY), sc::lastMoveDot, 12);
        },
        5000);
    EXPECT_TRUE(shot) << "no dot under column " << answerColumn;

    // "New Game": the board empties; the computer starts this second match.
    ASSERT_TRUE(session.clickButton(sc::newGameY));
    Cells fresh;
    auto cleared = session.waitFor(
        [&](const Picture& p) {
            fresh = readCells(p);
            return fresh.count(1) == 0 && fresh.count(2) == 1 && fresh.count(0) == 41;
        },
        40000);
    ASSERT_TRUE(cleared) << fresh.text();
    int opening = oneNewDisc(empty, fresh, 2);
    ASSERT_GE(opening, 0);
    EXPECT_EQ(opening % 6, 0) << "the opening disc is not on the bottom row\n" << fresh.text();

    expectQuitWithStatusZero();
}

TEST_F(GameE2e, StrengthBoxesActAsRadioButtons) {
    auto ticked = area(*first, sc::boxX, sc::hardBoxY, 13, 13);
    auto unticked = area(*first, sc::boxX, sc::easyBoxY, 13, 13);
    ASSERT_NE(ticked, unticked);
    struct Step {
        int box;
        const char* what;
    };
    // The last step clicks the box that is already ticked: it stays ticked.
    for (Step step : {Step{sc::easyBoxY, "Easy"}, Step{sc::normalBoxY, "Normal"},
                      Step{sc::hardBoxY, "Hard"}, Step{sc::hardBoxY, "Hard again"}}) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(session.clickBox(step.box));
        // A few frames, so that the click has surely been drawn.
        sleepMs(300);
        auto shot = session.waitFor(
            [&](const Picture& p) {
                for (int y : {sc::easyBoxY, sc::normalBoxY, sc::hardBoxY}) {
                    if (area(p, sc::boxX, y, 13, 13) != (y == step.box ? ticked : unticked))
                        return false;
                }
                return true;
            },
            5000);
        EXPECT_TRUE(shot) << "last screenshot " << session.lastShotPath();
    }

    expectQuitWithStatusZero();
}

TEST_F(GameE2e, HintRingAndUndoMove) {
    Cells cells = readCells(*first);
    Cells beforeLast;
    for (int c : {3, 2, 4}) {
        beforeLast = cells;
        if (heightOf(cells, c) >= 6) c = chooseColumn(cells);
        cells = play(cells, c);
        ASSERT_FALSE(HasFailure());
        cells = awaitAnswer(cells);
        ASSERT_FALSE(HasFailure());
        ASSERT_EQ(cells.count(1), cells.count(2)) << cells.text();
    }

    // "Hint": one ring under one column with room.
    ASSERT_TRUE(session.clickButton(sc::hintY));
    auto hinted = session.waitFor([](const Picture& p) { return !ringColumns(p).empty(); }, 40000);
    ASSERT_TRUE(hinted) << "no hint ring; last screenshot " << session.lastShotPath();
    std::vector<int> rings = ringColumns(*hinted);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_LT(heightOf(cells, rings[0]), 6);
    EXPECT_EQ(readCells(*hinted), cells) << "the hint moved a disc";
    // ZX_E2E_SCREENSHOT=<file.png> keeps this position: the README's picture.
    if (const char* keep = std::getenv("ZX_E2E_SCREENSHOT"); keep && *keep)
        std::filesystem::copy_file(session.lastShotPath(), keep,
                                   std::filesystem::copy_options::overwrite_existing);

    // "Undo Move" takes back the computer's disc and the person's; the hint stays.
    ASSERT_TRUE(session.clickButton(sc::undoY));
    Cells seen;
    auto undone = session.waitFor(
        [&](const Picture& p) {
            seen = readCells(p);
            return seen == beforeLast;
        },
        10000);
    EXPECT_TRUE(undone) << "expected:\n" << beforeLast.text() << "seen:\n" << seen.text();
    ASSERT_TRUE(undone);
    EXPECT_EQ(ringColumns(*undone), rings);

    // The person is still to move: the next click plays, and the ring goes with that disc.
    play(beforeLast, 0);
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(session.waitFor([](const Picture& p) { return ringColumns(p).empty(); }, 5000))
        << "the ring stays; last screenshot " << session.lastShotPath();

    expectQuitWithStatusZero();
}

TEST_F(GameE2e, WinAgainstEasyBlinksTheWinningLine) {
    auto ticked = area(*first, sc::boxX, sc::hardBoxY, 13, 13);
    ASSERT_TRUE(session.clickBox(sc::easyBoxY));
    ASSERT_TRUE(session.waitFor(
        [&](const Picture& p) { return area(p, sc::boxX, sc::easyBoxY, 13, 13) == ticked; },
        5000));
    auto wonLabelBefore = area(*first, 630, 110, 160, 24);

    Cells cells = readCells(*first);
    bool won = false;
    int matches = 0;
    // The random computer may block or even win; a new match then follows (bounded).
    while (!won && matches < 8) {
        ++matches;
        for (int moves = 0; moves < 21; ++moves) {
            int c = chooseColumn(cells);
            ASSERT_GE(c, 0);
            cells = play(cells, c);
            ASSERT_FALSE(HasFailure());
            if (!lineCells(cells, 1).empty()) {
                won = true;
                break;
            }
            if (cells.count(0) == 0) break;  // a draw
            cells = awaitAnswer(cells);
            ASSERT_FALSE(HasFailure());
            if (!lineCells(cells, 2).empty() || cells.count(0) == 0) break;
        }
        if (won) break;
        // Every second match the computer starts.
        bool computerStarts = matches % 2 == 1;
        ASSERT_TRUE(session.clickButton(sc::newGameY));
        Cells seen;
        ASSERT_TRUE(session.waitFor(
            [&](const Picture& p) {
                seen = readCells(p);
                return seen.count(1) == 0 && seen.count(2) == (computerStarts ? 1 : 0) &&
                       seen.count(-1) == 0;
            },
            10000))
            << seen.text();
        cells = seen;
    }
    ASSERT_TRUE(won) << "no win in " << matches << " matches";

    // The winning discs alternate with empty cells; every other cell stays as it is.
    std::vector<int> line = lineCells(cells, 1);
    struct Seen {
        long long at;
        bool shown;
    };
    std::vector<Seen> phases;
    int toggles = 0;
    long long deadline = nowMs() + 6000;
    while (toggles < 3 && nowMs() < deadline) {
        auto shot = session.shoot();
        long long at = nowMs();
        ASSERT_TRUE(shot);
        Cells now = readCells(*shot);
        int shown = 0, hidden = 0;
        for (int i = 0; i < 42; ++i) {
            bool inLine = std::find(line.begin(), line.end(), i) != line.end();
            if (inLine) {
                now.v[i] == 1 ? ++shown : now.v[i] == 0 ? ++hidden : 0;
            } else {
                ASSERT_EQ(now.v[i], cells.v[i]) << "cell " << i << " changed:\n" << now.text();
            }
        }
        ASSERT_TRUE(shown == static_cast<int>(line.size()) ||
                    hidden == static_cast<int>(line.size()))
            << "the line is neither shown nor hidden:\n" << now.text();
        bool isShown = shown == static_cast<int>(line.size());
        if (!phases.empty() && phases.back().shown != isShown) ++toggles;
        phases.push_back({at, isShown});
        sleepMs(60);
    }
    ASSERT_GE(toggles, 2) << "the winning line does not blink";
    // Each whole phase between two toggles lasted more than 500 ms: it began after the shot
    // before the first toggle and ended before the shot of the second.
    std::vector<size_t> at;
    for (size_t i = 1; i < phases.size(); ++i)
        if (phases[i].shown != phases[i - 1].shown) at.push_back(i);
    for (size_t k = 1; k < at.size(); ++k) {
        long long longest = phases[at[k]].at - phases[at[k - 1] - 1].at;
        long long shortest = phases[at[k] - 1].at - phases[at[k - 1]].at;
        EXPECT_GT(longest, 500) << "a blink phase shorter than 500 ms";
        EXPECT_LT(shortest, 1500) << "a blink phase far longer than the period";
    }
    // "Won: 0" became "Won: 1".
    auto last = session.shoot();
    ASSERT_TRUE(last);
    EXPECT_NE(area(*last, 630, 110, 160, 24), wonLabelBefore);

    expectQuitWithStatusZero();
}

// SDL 1.2 hands X the window icon as the icon pixmap of the window's WM_HINTS. Without the
// picture the window has none, the game says so in "log.txt" and plays on.
class GameIcon : public ::testing::TestWithParam<bool> {};

TEST_P(GameIcon, WindowCarriesTheIconOnlyWhenItsPictureLoads) {
    const bool withIcon = GetParam();
    zxtest::GameWorkDir gfx("");
    copyGfxWithout(gfx.gfxDir(),
                   withIcon ? std::vector<std::string>{} : std::vector<std::string>{"icon.png"});
    GameSession session(gfx.gfxDir());
    std::string why;
    ASSERT_TRUE(session.start(&why)) << why;
    ASSERT_TRUE(session.firstPicture()) << "last screenshot " << session.lastShotPath();

    std::string hints;
    ASSERT_TRUE(session.windowProperty("WM_HINTS", &hints));
    EXPECT_EQ(hints.find("bitmap id # to use for icon:") != std::string::npos, withIcon) << hints;
    EXPECT_EQ(session.logLines(),
              withIcon ? std::vector<std::string>{}
                       : std::vector<std::string>{"Couldn't find the icon ../gfx/icon.png"});

    ASSERT_TRUE(session.quitBySigterm()) << "still running after SIGTERM";
    EXPECT_EQ(session.game().exitCode(), 0) << session.output();
}

INSTANTIATE_TEST_SUITE_P(Icon, GameIcon, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Present" : "Missing");
                         });

// A picture that the screen needs and cannot load ends the program with status 1 and its message
// as the last line of "log.txt". These run on SDL's dummy video driver: the pictures are loaded
// after the video mode is set, the same path as on a real display, and no X server is needed.
struct MissingFile {
    const char* file;
    const char* lastLine;
};

void PrintTo(const MissingFile& m, std::ostream* os) { *os << m.file; }

class GameMissingFile : public ::testing::TestWithParam<MissingFile> {};

TEST_P(GameMissingFile, EndsWithStatusOneAndTheMessage) {
    zxtest::GameWorkDir work("");
    copyGfxWithout(work.gfxDir(), {GetParam().file});
    auto env = gameEnvironment("");
    env["SDL_VIDEODRIVER"] = "dummy";
    Process game;
    ASSERT_TRUE(game.start({ZX_GAME_BINARY}, env, work.runDir(), work.root() + "/out.txt"));
    ASSERT_TRUE(game.wait(30000)) << "still running";
    std::string output = zxtest::readFile(work.root() + "/out.txt");
    EXPECT_FALSE(game.signalled()) << output;
    EXPECT_EQ(game.exitCode(), 1) << output;
    std::vector<std::string> lines = zxtest::readLines(work.runDir() + "/log.txt");
    ASSERT_FALSE(lines.empty()) << "no log.txt";
    EXPECT_EQ(lines.back(), GetParam().lastLine);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, GameMissingFile,
    ::testing::Values(
        MissingFile{"player2cell.png", "Trouble loading image ../gfx/player2cell.png"},
        MissingFile{"font-bauhaus93-blue-18pt.png",
                    "Font::load unable to load file ../gfx/font-bauhaus93-blue-18pt.png"}),
    [](const ::testing::TestParamInfo<MissingFile>& info) {
        return info.index == 0 ? std::string("CellPicture") : std::string("FontStrip");
    });

} // namespace
