// Thousands of seeded presses, releases, motions and key-ups anywhere on the screen, with frames
// in between, through SDL's queue, the loop and the window manager into the real game screen, at
// each strength. After every frame the match must be consistent.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "AppFixture.h"
#include "toolkit/widgets/Button.h"

using namespace apptest;

namespace {

// A window above the game screen: the window manager gives it its tick right after the game's
// and every input event before the game. So it sees the match after every change the game
// makes, and counts the games it sees end.
class Observer : public IWidget {
public:
    // Takes the game's second child as the undo button and the status text at this moment, so the
    // first change that observe sees is a real change.
    explicit Observer(Game* g)
        : game(g), undoButton(static_cast<Control*>(g->children.head->next->item)),
          lastStatus(g->statusLabel->getText()) {}

    // Indexed by the result value; a game counts once, when observe first sees its result leave
    // InProgress, however many calls follow while it stays finished.
    int finished[4] = {0, 0, 0, 0}; // by GameResult
    // An "Undo Move" press may leave "Player N's turn" naming the other side until the next
    // status change.
    bool undoSinceStatus = false;

    // Called from every hook and once more after each pass. Any change to the status text clears
    // undoSinceStatus, so the allowance for a stale turn message lasts only until the next status
    // update.
    void observe() {
        const int result = game->model->result;
        if (lastResult == GameResult::InProgress && result != GameResult::InProgress)
            ++finished[result];
        lastResult = result;
        std::string now = game->statusLabel->getText();
        if (now != lastStatus) undoSinceStatus = false;
        lastStatus = now;
    }

    void tick() override { observe(); }
    // Observes before looking at the press, so the count reflects the match as the previous event
    // left it. Returning false claims nothing, leaving the event for the game below.
    bool mouseDown(int x, int y, int) override {
        observe();
        // Where the undo button is now: a press without its release leaves it shifted.
        if (undoButton->contains(unsigned(x), unsigned(y))) undoSinceStatus = true;
        return false;
    }
    // Every input kind is observed, so a game that ends between two events is counted before any
    // later change can hide it.
    bool mouseUp(int, int, int) override {
        observe();
        return false;
    }
    bool mouseMove(int, int) override {
        observe();
        return false;
    }
    bool onKey(int, int, Uint16) override {
        observe();
        return false;
    }

private:
    Game* game;
    Control* undoButton;
    int lastResult = GameResult::InProgress;
    std::string lastStatus;
};

// Empty when the match and the screen agree; otherwise what is wrong.
std::string inconsistency(Game* game, Observer* observer) {
    ZxGame* m = game->model;
    std::ostringstream err;

    // Rebuilds the grid from the history, dropping each disc at the column's current height.
    // previousPlayer starts at 0, so the first move may come from either side, but any two moves
    // in a row by one player are rejected.
    Board replay;
    replay.clear();
    int previousPlayer = 0;
    for (MoveNode* n = m->history.head; n; n = n->next) {
        const int col = n->move.column;
        if (col < 0 || col > 6 || replay.isColumnFull(col)) return "history move off the grid";
        if (n->move.player == previousPlayer) return "two moves in a row by one player";
        previousPlayer = n->move.player;
        replay.cells[Board::index(col, replay.columnHeight(col))] = n->move.player;
    }
    // The replayed grid and the model's grid must match in every cell.
    for (int i = 0; i < Board::CellCount; ++i)
        if (replay.cells[i] != m->board.cells[i]) return "grid differs from the history";

    // Counts the winning-line cells; each must hold currentPlayer's disc, which in a won game must
    // be the winner, as checked below.
    int maskCells = 0;
    for (int i = 0; i < Board::CellCount; ++i) {
        if (m->winMask.cells[i] == 0) continue;
        ++maskCells;
        if (m->board.cells[i] != m->currentPlayer) return "winning cell without the winner's disc";
    }

    const std::string status = game->statusLabel->getText();
    const std::string turn = m->currentPlayer == 1 ? "Player 1's turn" : "Player 2's turn";
    switch (m->result) {
    case GameResult::InProgress:
        if (maskCells != 0) return "winning line while the game runs";
        // With a history, the side to move must not be the side that made the last move.
        if (m->history.tail && m->currentPlayer == m->history.tail->move.player)
            return "side to move made the last move";
        if (status != "Player 1's turn" && status != "Player 2's turn" && status != "Column full")
            return "status '" + status + "' in a running game";
        // Unless an undo press came since the last status change, the status must name the side to
        // move. "Column full" is exempted here and allowed only on player 1's turn.
        if (!observer->undoSinceStatus && status != "Column full" && status != turn)
            return "status '" + status + "' with player " + std::to_string(m->currentPlayer) +
                   " to move";
        if (!observer->undoSinceStatus && status == "Column full" && m->currentPlayer != 1)
            return "'Column full' on the computer's turn";
        break;
    case GameResult::Player1Won:
    case GameResult::Player2Won: {
        // After a win, currentPlayer stays with the winner, and the last move in the history is
        // the winner's.
        const int winner = m->result == GameResult::Player1Won ? 1 : 2;
        if (m->currentPlayer != winner || !m->history.tail ||
            m->history.tail->move.player != winner)
            return "winner is not the side that moved last";
        if (maskCells < 4) return "winning line of fewer than four cells";
        if (status != (winner == 1 ? "Player 1 has WON" : "Player 2 has WON"))
            return "status '" + status + "' after a win";
        break;
    }
    case GameResult::Draw:
        // A draw needs a full grid and no winning line.
        if (!m->board.isFull() || maskCells != 0) return "draw on a grid that is not full";
        if (status != "Game is a draw") return "status '" + status + "' after a draw";
        break;
    default:
        return "unknown result";
    }

    // The model's totals must equal the endings the observer saw. If the model says 2/1/0 and the
    // observer saw 2/0/0, the message reads "counts 2/1/0 but games seen ending 2/0/0".
    if (m->player1Wins != observer->finished[GameResult::Player1Won] ||
        m->player2Wins != observer->finished[GameResult::Player2Won] ||
        m->draws != observer->finished[GameResult::Draw]) {
        err << "counts " << m->player1Wins << "/" << m->player2Wins << "/" << m->draws
            << " but games seen ending " << observer->finished[GameResult::Player1Won] << "/"
            << observer->finished[GameResult::Player2Won] << "/"
            << observer->finished[GameResult::Draw];
        return err.str();
    }

    // Exactly the box of the current strength is checked; any other box checked or this one
    // unchecked fails.
    const int level = m->getAILevel();
    if (game->easyBox->isChecked() != (level == AILevel::Easy) ||
        game->normalBox->isChecked() != (level == AILevel::Normal) ||
        game->hardBox->isChecked() != (level == AILevel::Hard))
        return "strength boxes do not show the strength";
    // The hint may be -1 or a column from 0 to 6.
    if (m->hintColumn < -1 || m->hintColumn > 6) return "hint off the grid";
    return "";
}

// Kinds by percent: 0–34 press, 35–59 release, 60–89 motion, 90–99 key-up. A key-up carries a sym
// from 0 to 322 and no modifier or unicode.
SDL_Event randomEvent(std::mt19937& rng) {
    std::uniform_int_distribution<int> percent(0, 99);
    int x, y;
    if (percent(rng) < 25) {
        // A quarter aim at the column of buttons and boxes, which are small targets.
        x = std::uniform_int_distribution<int>(620, 799)(rng);
        y = std::uniform_int_distribution<int>(0, 330)(rng);
    } else {
        x = std::uniform_int_distribution<int>(0, 799)(rng);
        y = std::uniform_int_distribution<int>(0, 599)(rng);
    }
    SDL_Event e{};
    const int kind = percent(rng);
    if (kind < 35) {
        e.type = SDL_MOUSEBUTTONDOWN;
    } else if (kind < 60) {
        e.type = SDL_MOUSEBUTTONUP;
    } else if (kind < 90) {
        e.type = SDL_MOUSEMOTION;
        e.motion.x = Uint16(x);
        e.motion.y = Uint16(y);
        return e;
    } else {
        e.type = SDL_KEYUP;
        e.key.keysym.sym = SDLKey(std::uniform_int_distribution<int>(0, 322)(rng));
        return e;
    }
    // Presses and releases share these fields, with buttons 1 to 5, so wheel buttons are included.
    e.button.x = Uint16(x);
    e.button.y = Uint16(y);
    e.button.button = Uint8(std::uniform_int_distribution<int>(1, 5)(rng));
    return e;
}

class RandomInputTest : public ScreenTest, public ::testing::WithParamInterface<int> {
protected:
    RandomInputTest() : work(ZX_SOURCE_GFX_DIR) {}
    zxtest::GameWorkDir work;
};

TEST_P(RandomInputTest, MatchStaysConsistentAfterEveryFrame) {
    const int level = GetParam();
    // Hard gets half the frames of the other strengths: 3000 against 6000.
    const int frames = level == AILevel::Hard ? 3000 : 6000;
    // Both std::rand and the event generator are seeded from the strength, so a failing frame
    // repeats when that strength is rerun.
    std::srand(unsigned(1234 + level));
    std::mt19937 rng(unsigned(42 + level));

    // The game is added first and the observer second, which gives the observer its tick after the
    // game's and the input before it.
    Game* game = new Game(screen);
    windowManager->addWindow(game);
    game->selectAILevel(level);
    Observer* observer = new Observer(game);
    windowManager->addWindow(observer);

    int events = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // From 0 to 3 events per frame; a frame with none still runs a pass, so the game's update
        // and tick go on.
        const int count = std::uniform_int_distribution<int>(0, 3)(rng);
        for (int i = 0; i < count; ++i) {
            SDL_Event e = randomEvent(rng);
            ASSERT_EQ(SDL_PushEvent(&e), 0);
            ++events;
        }
        // The generator never makes SDL_QUIT, so quit must stay false.
        bool quit = false;
        Uint32 frameStart = 0;
        runPass(quit, frameStart);
        ASSERT_FALSE(quit);
        // Events are handled after the ticks within a pass, so this call catches changes the last
        // events made before the totals are compared.
        observer->observe();
        std::string problem = inconsistency(game, observer);
        ASSERT_EQ(problem, "") << "frame " << frame << " after " << events << " events";
    }
    // The run must have played: games ended, and the strength is exercised.
    const int ended = game->model->player1Wins + game->model->player2Wins + game->model->draws;
    // At least one game must have ended at this strength, or the run never got to play.
    EXPECT_GT(ended, 0);
    RecordProperty("games", ended);
}

std::string strengthName(const ::testing::TestParamInfo<int>& info) {
    // The strength value indexes the names directly, so Easy, Normal and Hard must be 0, 1 and 2.
    static const char* const names[] = {"Easy", "Normal", "Hard"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Strengths, RandomInputTest,
                         ::testing::Values(AILevel::Easy, AILevel::Normal, AILevel::Hard),
                         strengthName);

} // namespace
