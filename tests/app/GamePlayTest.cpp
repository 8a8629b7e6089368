// The game screen during play, driven through SDL's queue, the loop's dispatch and the window
// manager as the program drives it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "AppFixture.h"
#include "ai/AIHeuristics.h"
#include "ai/AIRandom.h"

using namespace apptest;

namespace {

const std::tuple<int, int, int> background{247, 215, 140};
const std::tuple<int, int, int> dotColour{69, 69, 69};
const std::tuple<int, int, int> ringColour{170, 69, 69};
// The dot and the ring sit a quarter cell below the board: 10 + 6 * 80 + 20.
const int markerY = 510;

// Centre of a board cell on the screen for 80-pixel cells.
int cellX(int col) { return 10 + col * 80 + 40; }
int cellY(int row) { return 10 + (5 - row) * 80 + 40; }

// The pixels of a rectangle of the screen, to compare two pictures of one area.
std::vector<Uint32> area(SDL_Surface* s, int x1, int y1, int x2, int y2) {
    std::vector<Uint32> out;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) out.push_back(zxtest::pixelAt(s, x, y));
    return out;
}

} // namespace

TEST_F(GameTest, StatusLineTexts) {
    struct Row {
        int status, currentPlayer;
        const char* text;
    };
    const Row rows[] = {
        {MoveStatus::NextTurn, 1, "Player 1's turn"},
        {MoveStatus::NextTurn, 2, "Player 2's turn"},
        {MoveStatus::ColumnFull, 1, "Column full"},
        {MoveStatus::Draw, 2, "Game is a draw"},
        {MoveStatus::GameOver, 1, "Player 1 has WON"},
        {MoveStatus::GameOver, 2, "Player 2 has WON"},
        // Unknown codes keep whatever the line showed.
        {4, 1, "Player 2 has WON"},
        {-1, 2, "Player 2 has WON"},
    };
    for (const Row& row : rows) {
        game->model->currentPlayer = row.currentPlayer;
        game->setStatus(row.status);
        EXPECT_EQ(status(), row.text) << "status " << row.status;
    }
}

TEST_F(GameTest, StrengthBoxesActAsRadioButtons) {
    struct Step {
        int y;     // the box clicked
        int level; // the strength afterwards
    };
    const Step steps[] = {{easyBoxY, AILevel::Easy},     {easyBoxY, AILevel::Easy},
                          {normalBoxY, AILevel::Normal}, {hardBoxY, AILevel::Hard},
                          {hardBoxY, AILevel::Hard},     {normalBoxY, AILevel::Normal}};
    for (const Step& step : steps) {
        click(boxX, step.y);
        EXPECT_EQ(game->model->getAILevel(), step.level);
        EXPECT_EQ(game->easyBox->isChecked(), step.level == AILevel::Easy);
        EXPECT_EQ(game->normalBox->isChecked(), step.level == AILevel::Normal);
        EXPECT_EQ(game->hardBox->isChecked(), step.level == AILevel::Hard);
    }
    EXPECT_NE(dynamic_cast<AIHeuristics*>(game->model->ai), nullptr);

    // In the middle of a match the strength changes and the match goes on.
    click(columnX(3), boardY);
    pass();
    ASSERT_EQ(discs(), 2);
    click(boxX, easyBoxY);
    EXPECT_NE(dynamic_cast<AIRandom*>(game->model->ai), nullptr);
    EXPECT_EQ(discs(), 2);
    EXPECT_EQ(game->model->currentPlayer, 1);

    // A level that is none of the three unticks all boxes.
    game->selectAILevel(7);
    EXPECT_FALSE(game->easyBox->isChecked());
    EXPECT_FALSE(game->normalBox->isChecked());
    EXPECT_FALSE(game->hardBox->isChecked());
}

TEST_F(GameTest, BoardClickMappingAtThePixelEdges) {
    struct Row {
        int x, y, button;
        int column; // -1: not handled
    };
    const Row rows[] = {
        {10, boardY, 1, 0},  {89, boardY, 1, 0},  {90, boardY, 1, 1},  {569, boardY, 1, 6},
        {570, boardY, 1, -1}, {9, boardY, 1, -1}, {300, 490, 1, 3},    {300, 491, 1, -1},
        {300, 10, 1, 3},     {300, 9, 1, -1},     {130, 100, 3, 1},    {130, 100, 4, 1},
        {130, 100, 5, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("x " + std::to_string(row.x) + " y " + std::to_string(row.y) + " button " +
                     std::to_string(row.button));
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.x = Uint16(row.x);
        e.button.y = Uint16(row.y);
        e.button.button = Uint8(row.button);
        bool quit = false;
        dispatchEvent(e, quit);
        // A handled press is what makes the window manager ask for a redraw.
        EXPECT_EQ(exposeQueued(), row.column >= 0);
        zxtest::drainEvents();
        windowManager->redrawPending = false;
        if (row.column < 0) {
            EXPECT_EQ(discs(), 0);
            continue;
        }
        ASSERT_EQ(discs(), 1);
        EXPECT_EQ(game->model->lastMoveColumn(), row.column);
        EXPECT_EQ(game->model->board.cells[Board::index(row.column, 0)], 1);
        EXPECT_EQ(status(), "Player 2's turn");
        game->model->undoMoves(1);
    }
}

TEST_F(GameTest, ComputerAnswersInTheNextTick) {
    click(columnX(3), boardY);
    ASSERT_EQ(discs(), 1);
    EXPECT_EQ(status(), "Player 2's turn");

    // While the computer is to move the board takes no click.
    EXPECT_FALSE(game->mouseDown(columnX(0), boardY, 1));
    EXPECT_EQ(discs(), 1);

    windowManager->update(screen);
    ASSERT_EQ(discs(), 2);
    EXPECT_EQ(game->model->history.tail->move.player, 2);
    EXPECT_EQ(status(), "Player 1's turn");
    EXPECT_TRUE(exposeQueued());

    // Once per tick and only on its turn.
    zxtest::drainEvents();
    windowManager->redrawPending = false;
    windowManager->update(screen);
    EXPECT_EQ(discs(), 2);
    EXPECT_FALSE(exposeQueued());
}

TEST_F(GameTest, FullColumnSaysSoAndLeavesThePersonToMove) {
    playMoves("000000");
    click(columnX(0), boardY);
    EXPECT_EQ(status(), "Column full");
    EXPECT_EQ(discs(), 6);
    EXPECT_EQ(game->model->currentPlayer, 1);
    click(columnX(1), boardY);
    EXPECT_EQ(discs(), 7);
    EXPECT_EQ(status(), "Player 2's turn");
}

TEST_F(GameTest, UndoTakesBackBothDiscsOrTheComputersOpening) {
    click(columnX(3), boardY);
    pass();
    ASSERT_EQ(discs(), 2);
    click(undoX, undoY);
    EXPECT_EQ(discs(), 0);
    EXPECT_EQ(game->model->currentPlayer, 1);
    for (int cell : game->model->board.cells) EXPECT_EQ(cell, 0);

    // The second match is the computer's to open.
    click(newGameX, newGameY);
    EXPECT_EQ(status(), "Player 2's turn");
    pass();
    ASSERT_EQ(discs(), 1);
    click(undoX, undoY);
    EXPECT_EQ(discs(), 0);
    EXPECT_EQ(game->model->currentPlayer, 2);
    pass();
    EXPECT_EQ(discs(), 1);
    EXPECT_EQ(game->model->currentPlayer, 1);
}

TEST_F(GameTest, HintRingUnderTheHintedColumnAndDotUnderTheNewestDisc) {
    click(hintX, hintY); // the drain also serves the redraw that the click asked for
    const int h = game->model->hintColumn;
    ASSERT_GE(h, 0);
    ASSERT_LE(h, 6);
    const int cx = cellX(h);
    for (auto [x, y] : {std::pair{cx + 8, markerY}, {cx - 8, markerY}, {cx, markerY - 8},
                        {cx, markerY + 8}})
        EXPECT_EQ(zxtest::rgbAt(screen, x, y), ringColour) << x << "," << y;
    EXPECT_EQ(zxtest::rgbAt(screen, cx, markerY), background);
    EXPECT_EQ(zxtest::rgbAt(screen, cx + 10, markerY), background);

    // The next disc takes the ring away and puts the dot under its own column.
    const int played = (h + 3) % 7;
    click(columnX(played), boardY);
    EXPECT_EQ(game->model->hintColumn, -1);
    EXPECT_EQ(zxtest::rgbAt(screen, cx + 8, markerY), background);
    // Both sides of the dot: a dot off its column's centre by one pixel shows on one of them.
    for (int side : {-1, 1}) {
        EXPECT_EQ(zxtest::rgbAt(screen, cellX(played) + side * 5, markerY), dotColour) << side;
        EXPECT_EQ(zxtest::rgbAt(screen, cellX(played) + side * 6, markerY), background) << side;
    }
    EXPECT_EQ(zxtest::rgbAt(screen, cellX(played), markerY), dotColour);
}

class WonGameTest : public GameTest {
protected:
    // Player 1 builds three in column 0 against player 2's three in column 6 and completes the
    // line with a click on the screen.
    void win() {
        playMoves("060606");
        windowManager->drawAll(screen);
        scoreBefore = area(screen, 630, 110, 790, 134);
        click(columnX(0), boardY);
        ASSERT_EQ(game->model->result, GameResult::Player1Won);
    }
    std::vector<Uint32> scoreBefore;
};

TEST_F(WonGameTest, WinningLineBlinksAfterMoreThan500ms) {
    win();
    EXPECT_EQ(status(), "Player 1 has WON");
    auto p1 = zxtest::rgbAt(game->cellImage[1], 40, 40);
    auto p2 = zxtest::rgbAt(game->cellImage[2], 40, 40);
    auto empty = zxtest::rgbAt(game->cellImage[0], 40, 40);
    ASSERT_NE(p1, empty);
    EXPECT_EQ(zxtest::rgbAt(screen, cellX(0), cellY(3)), p1);

    // blinkTime is still 0 from construction, so the first tick toggles at once.
    FakeClock::now = 1000;
    windowManager->update(screen);
    EXPECT_FALSE(game->blinkPhase);
    EXPECT_EQ(game->blinkTime, 1000u);
    EXPECT_TRUE(exposeQueued());
    bool quit = false;
    drainEvents(quit);
    for (int row = 0; row < 4; ++row) EXPECT_EQ(zxtest::rgbAt(screen, cellX(0), cellY(row)), empty);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(zxtest::rgbAt(screen, cellX(6), cellY(row)), p2);

    FakeClock::now = 1500; // exactly 500 ms: not yet
    windowManager->update(screen);
    EXPECT_FALSE(game->blinkPhase);
    EXPECT_FALSE(exposeQueued());

    FakeClock::now = 1501;
    windowManager->update(screen);
    EXPECT_TRUE(game->blinkPhase);
    drainEvents(quit);
    for (int row = 0; row < 4; ++row) EXPECT_EQ(zxtest::rgbAt(screen, cellX(0), cellY(row)), p1);

    // The board takes no clicks once the match is over; the computer does not move.
    EXPECT_FALSE(game->mouseDown(columnX(2), boardY, 1));
    windowManager->update(screen);
    EXPECT_EQ(discs(), 7);
}

TEST_F(WonGameTest, CountIsShownFromTheRedrawAfterTheNext) {
    win();
    // The redraw served by the winning click's drain still shows "Won: 0".
    EXPECT_EQ(area(screen, 630, 110, 790, 134), scoreBefore);
    EXPECT_STREQ(game->wonLabel->getText(), "Won: 1");
    pass(); // the blink's redraw
    EXPECT_NE(area(screen, 630, 110, 790, 134), scoreBefore);
    EXPECT_EQ(game->model->player1Wins, 1);
}

// Three different counts, so that no label can show another one's.
TEST_F(GameTest, EachScoreLabelShowsItsOwnCount) {
    game->model->player1Wins = 1;
    game->model->player2Wins = 2;
    game->model->draws = 3;
    windowManager->requestRedraw();
    pass();
    EXPECT_STREQ(game->wonLabel->getText(), "Won: 1");
    EXPECT_STREQ(game->lostLabel->getText(), "Lost: 2");
    EXPECT_STREQ(game->drawnLabel->getText(), "Drawn: 3");
}

TEST_F(GameTest, ComputerWinLeavesOnlyNewGame) {
    playMoves("0606161"); // player 2 to move with three in column 6
    pass();
    ASSERT_EQ(game->model->result, GameResult::Player2Won);
    EXPECT_EQ(status(), "Player 2 has WON");
    EXPECT_EQ(game->model->currentPlayer, 2);
    click(columnX(2), boardY);
    pass();
    click(undoX, undoY);
    click(hintX, hintY);
    EXPECT_EQ(discs(), 8);
    EXPECT_EQ(game->model->hintColumn, -1);
    EXPECT_EQ(game->model->result, GameResult::Player2Won);

    click(newGameX, newGameY);
    EXPECT_EQ(discs(), 0);
    EXPECT_EQ(game->model->result, GameResult::InProgress);
    EXPECT_EQ(status(), "Player 2's turn");
    EXPECT_EQ(game->model->player2Wins, 1);
}

TEST_F(GameTest, PersonsDiscThatFillsTheBoardDraws) {
    // 41 discs without a line, the computer having opened; the person's 42nd goes into column 3.
    click(newGameX, newGameY);
    ASSERT_EQ(game->model->currentPlayer, 2);
    playMoves("43601455115016015510463266046520424222333");
    ASSERT_EQ(discs(), 41);
    ASSERT_EQ(game->model->currentPlayer, 1);
    click(columnX(3), boardY);
    EXPECT_EQ(game->model->result, GameResult::Draw);
    EXPECT_EQ(status(), "Game is a draw");
    EXPECT_EQ(game->model->draws, 1);
    click(columnX(3), boardY);
    pass();
    EXPECT_EQ(status(), "Game is a draw");
    EXPECT_EQ(discs(), 42);
}

TEST_F(GameTest, KeysChangeNothing) {
    click(boxX, normalBoxY); // the box now has the focus: space would flip it
    ASSERT_TRUE(game->normalBox->hasFocus());
    ASSERT_TRUE(game->normalBox->isChecked());
    for (int sym : {int(SDLK_SPACE), 0, int(SDLK_RETURN), int(SDLK_n)}) {
        SDL_Event e{};
        e.type = SDL_KEYUP;
        e.key.keysym.sym = SDLKey(sym);
        bool quit = false;
        dispatchEvent(e, quit);
        EXPECT_FALSE(exposeQueued()) << sym;
        EXPECT_FALSE(game->onKey(sym, 0, 0));
    }
    EXPECT_TRUE(game->normalBox->isChecked());
    EXPECT_EQ(game->model->getAILevel(), AILevel::Normal);
    EXPECT_EQ(discs(), 0);
    EXPECT_EQ(status(), "Player 1's turn");
}
