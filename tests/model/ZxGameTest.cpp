/*
 * Tests ZxGame, the match state that moves discs between the board, the history list, the win mask
 * and the result counters. dropDisc places a disc for the side to move, checks for a line or a
 * full grid, marks the winning cells and counts the result once. computerMove asks the IAI player
 * held in ai, undoMoves and undoMove pop the history, hint sets hintColumn, and setAILevel swaps
 * the player object. Move strings hold one column digit per disc with the players alternating.
 * Snapshot captures everything a refused action must leave alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "BoardPicture.h"
#include "TestSupport.h"
#include "ai/AIHeuristics.h"
#include "ai/AIMinimax.h"
#include "ai/AIRandom.h"
#include "model/GameTypes.h"
#include "model/MoveList.h"
#include "model/ZxGame.h"

using zxtest::boardFrom;
using zxtest::pictureOf;

namespace {

using Picture = std::array<std::string, 6>;

const Picture EmptyPicture = {".......", ".......", ".......", ".......", ".......", "......."};

// 42 discs, player 1 first, that fill the grid without a line of four.
const char* const DrawGame = "000102001311151522223243536334455566464466";
// 42 discs, player 1 first, whose last (player 2's, column 0) completes the only line of four.
const char* const WinOn42 = "010010304112121324222433633444655556565660";

// Drops one disc per character (a column digit) and returns the status of the last one; every
// earlier disc must pass the turn.
int play(ZxGame& game, const std::string& columns) {
    int status = -1;
    for (size_t i = 0; i < columns.size(); ++i) {
        // Each character is turned into its column number by subtracting the digit '0'.
        status = game.dropDisc(columns[i] - '0');
        // Only the earlier discs must pass the turn, so the last one may end the game with its own
        // status.
        if (i + 1 < columns.size()) {
            EXPECT_EQ(status, MoveStatus::NextTurn) << "disc " << i << " of " << columns;
        }
    }
    return status;
}

// As play, with a hint on show when the last disc drops.
int playWithHintShownAtTheEnd(ZxGame& game, const std::string& columns) {
    EXPECT_EQ(play(game, columns.substr(0, columns.size() - 1)), MoveStatus::NextTurn);
    // The hint is set just before the final disc, so that callers can check that a finishing disc
    // clears it.
    game.hintColumn = 5;
    return game.dropDisc(columns.back() - '0');
}

std::vector<Move> movesOf(const MoveList& list) {
    std::vector<Move> moves;
    for (MoveNode* n = list.head; n != nullptr; n = n->next) moves.push_back(n->move);
    return moves;
}

// The three counters and everything a refused action must leave alone.
struct Snapshot {
    std::string board, mask;
    // A refused action is proved harmless by comparing every one of these fields before and after
    // it.
    int current, result, wins1, wins2, draws, hint, moves, last;

    explicit Snapshot(const ZxGame& g)
        : board(pictureOf(g.board)), mask(pictureOf(g.winMask)), current(g.currentPlayer),
          result(g.result), wins1(g.player1Wins), wins2(g.player2Wins), draws(g.draws),
          hint(g.hintColumn), moves(g.history.size()), last(g.lastMoveColumn()) {}

    bool operator==(const Snapshot& o) const {
        return board == o.board && mask == o.mask && current == o.current &&
               result == o.result && wins1 == o.wins1 && wins2 == o.wins2 && draws == o.draws &&
               hint == o.hint && moves == o.moves && last == o.last;
    }
};

// A computer player that notes when it is asked and when it is deleted; it always answers 0.
struct ProbePlayer : IAI {
    // Either pointer may be null when the case does not need that record.
    explicit ProbePlayer(bool* deletedFlag, int* askedCount = nullptr)
        : deleted(deletedFlag), asked(askedCount) {}
    int getMove(Board, int) override {
        if (asked != nullptr) ++*asked;
        // Always column 0, which stays legal on any grid whose first column has room.
        return 0;
    }
    ~ProbePlayer() override {
        if (deleted != nullptr) *deleted = true;
    }
    bool* deleted;
    int* asked;
};

// ---- MoveList ----

TEST(MoveListTest, PushAndPopKeepBothDirectionsLinked) {
    MoveList list;
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.tail, nullptr);
    // Popping an empty list does nothing and leaves the count at zero.
    list.popBack();  // nothing to remove
    EXPECT_EQ(list.size(), 0);

    // i % 2 alternates the players 1, 2, 1, 2 while the columns run from 0 to 3.
    for (int i = 0; i < 4; ++i) list.pushBack(Move{i, 1 + i % 2});
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list.head->prev, nullptr);
    EXPECT_EQ(list.tail->next, nullptr);
    int col = 0;
    for (MoveNode* n = list.head; n != nullptr; n = n->next, ++col) {
        EXPECT_EQ(n->move.column, col);
        EXPECT_EQ(n->move.player, 1 + col % 2);
        if (n->next != nullptr) {
            EXPECT_EQ(n->next->prev, n);
        }
    }
    col = 3;
    // Walking back from the tail checks the prev links in reverse order.
    for (MoveNode* n = list.tail; n != nullptr; n = n->prev, --col) EXPECT_EQ(n->move.column, col);

    list.popBack();
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(list.tail->move.column, 2);
    EXPECT_EQ(list.tail->next, nullptr);
    list.popBack();
    list.popBack();
    // After three of the four nodes are popped, the single node left is both head and tail.
    EXPECT_EQ(list.head, list.tail);
    list.popBack();
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.tail, nullptr);
    list.pushBack(Move{5, 2});
    EXPECT_EQ(list.head, list.tail);
    EXPECT_EQ(list.tail->move.column, 5);
}

TEST(MoveListTest, InsertAfterLinksInTheMiddleAndLeavesTheEndsToTheCaller) {
    MoveList list;
    list.pushBack(Move{0, 1});
    list.pushBack(Move{2, 2});
    list.insertAfter(list.head, Move{1, 1});
    // insertAfter links a third node but leaves the count at 2.
    EXPECT_EQ(list.size(), 2);  // the caller's business
    MoveNode* middle = list.head->next;
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->move.column, 1);
    EXPECT_EQ(middle->prev, list.head);
    EXPECT_EQ(middle->next, list.tail);
    EXPECT_EQ(list.tail->prev, middle);
    list.clear();
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.tail, nullptr);
}

// ---- ZxGame: a new match and the alternating first player ----

TEST(ZxGameTest, NewMatch) {
    ZxGame game;
    EXPECT_EQ(game.currentPlayer, 1);
    EXPECT_TRUE(game.isHumanTurn());
    EXPECT_EQ(game.result, GameResult::InProgress);
    EXPECT_EQ(game.hintColumn, -1);
    EXPECT_EQ(game.lastMoveColumn(), -1);
    EXPECT_EQ(game.player1Wins, 0);
    EXPECT_EQ(game.player2Wins, 0);
    EXPECT_EQ(game.draws, 0);
    // A new game plays at Hard, which is backed by AIMinimax.
    EXPECT_EQ(game.getAILevel(), AILevel::Hard);
    EXPECT_NE(dynamic_cast<AIMinimax*>(game.ai), nullptr);
    // Player 1 is the person and player 2 the computer.
    EXPECT_EQ(game.isHuman[0], 1);
    EXPECT_EQ(game.isHuman[1], 0);
    EXPECT_EQ(game.history.size(), 0);
    EXPECT_EQ(game.logLevel, 3);
    EXPECT_EQ(pictureOf(game.board), pictureOf(boardFrom(EmptyPicture)));
    EXPECT_EQ(pictureOf(game.winMask), pictureOf(boardFrom(EmptyPicture)));
}

TEST(ZxGameTest, FirstPlayerAlternatesWhoeverWon) {
    ZxGame game;
    game.setAILevel(AILevel::Easy);
    // Each new game hands the opening to the other player, so the second game starts with the
    // computer.
    game.newGame();
    EXPECT_EQ(game.currentPlayer, 2);
    EXPECT_FALSE(game.isHumanTurn());
    EXPECT_EQ(game.computerMove(), MoveStatus::NextTurn);
    ASSERT_EQ(game.history.size(), 1);
    EXPECT_EQ(game.history.head->move.player, 2);
    int col = game.lastMoveColumn();
    EXPECT_EQ(game.board.cells[Board::index(col, 0)], 2);
    EXPECT_EQ(game.currentPlayer, 1);
    // On the person's turn computerMove does nothing and still reports NextTurn.
    EXPECT_EQ(game.computerMove(), MoveStatus::NextTurn);  // the person's turn: nothing
    EXPECT_EQ(game.history.size(), 1);

    game.newGame();
    EXPECT_EQ(game.currentPlayer, 1);
    EXPECT_EQ(game.history.size(), 0);
    EXPECT_EQ(game.lastMoveColumn(), -1);
    // Player 1's four discs in column 0 land on rows 0 to 3, and the seventh disc completes the
    // column.
    EXPECT_EQ(play(game, "0101010"), MoveStatus::GameOver);  // player 1 wins
    game.newGame();
    // The opener keeps alternating no matter who won the last game.
    EXPECT_EQ(game.currentPlayer, 2);
    EXPECT_EQ(game.result, GameResult::InProgress);
    EXPECT_EQ(pictureOf(game.winMask), pictureOf(boardFrom(EmptyPicture)));
    game.newGame();
    EXPECT_EQ(game.currentPlayer, 1);
    // Counters and strength survive new games.
    EXPECT_EQ(game.player1Wins, 1);
    EXPECT_EQ(game.getAILevel(), AILevel::Easy);
}

// ---- dropDisc: full columns, wins, draws ----

TEST(ZxGameTest, FullColumnChangesNothing) {
    ZxGame game;
    game.setAILevel(AILevel::Normal);
    // Six discs fill column 0, and the game is still running.
    EXPECT_EQ(play(game, "000000"), MoveStatus::NextTurn);
    game.hint();
    ASSERT_NE(game.hintColumn, -1);
    const Snapshot before(game);
    EXPECT_EQ(game.dropDisc(0), MoveStatus::ColumnFull);
    EXPECT_TRUE(Snapshot(game) == before);
    // A column off the grid is refused the same way.
    for (int col : {-1, 7, 100, -2147483647 - 1}) {
        EXPECT_EQ(game.dropDisc(col), MoveStatus::ColumnFull) << col;
        EXPECT_TRUE(Snapshot(game) == before) << col;
    }
}

struct WinCase {
    const char* name;
    const char* moves;
    int result;
    Picture mask;
};

class ZxGameWinTest : public ::testing::TestWithParam<WinCase> {};

TEST_P(ZxGameWinTest, WinMarksExactlyTheLineAndCountsOnce) {
    const WinCase& c = GetParam();
    ZxGame game;
    EXPECT_EQ(playWithHintShownAtTheEnd(game, c.moves), MoveStatus::GameOver);
    EXPECT_EQ(game.hintColumn, -1);
    const int winner = c.result == GameResult::Player1Won ? 1 : 2;
    EXPECT_EQ(game.result, c.result);
    // After a win the current player stays the winner and is not passed on.
    EXPECT_EQ(game.currentPlayer, winner);
    EXPECT_EQ(game.player1Wins, winner == 1 ? 1 : 0);
    EXPECT_EQ(game.player2Wins, winner == 2 ? 1 : 0);
    EXPECT_EQ(game.draws, 0);
    EXPECT_EQ(pictureOf(game.winMask), pictureOf(boardFrom(c.mask)));
    // The last move reported is the winning disc's column.
    EXPECT_EQ(game.lastMoveColumn(), std::string(c.moves).back() - '0');

    // A finished game takes nothing more: discs, computer moves, undo and hint.
    const Snapshot after(game);
    EXPECT_EQ(game.dropDisc(6), MoveStatus::GameOver);
    // computerMove checks the person's turn before the finished game: after player 1 wins it
    // reports NextTurn, after player 2 wins it reports GameOver.
    EXPECT_EQ(game.computerMove(), winner == 1 ? MoveStatus::NextTurn : MoveStatus::GameOver);
    game.undoMoves(2);
    game.undoMove();
    game.hint();
    EXPECT_TRUE(Snapshot(game) == after);
}

// Mask cells are 1 whoever won. Trace of HorizontalPlayer2: player 1 plays 6, 6, 6 and 5 while
// player 2 fills columns 0 to 3 of row 0. Trace of Vertical: player 2's first disc takes (0, 0),
// and player 1's four discs stand on it in rows 1 to 4.
INSTANTIATE_TEST_SUITE_P(
    Lines, ZxGameWinTest,
    ::testing::Values(
        WinCase{"Horizontal", "0011223", GameResult::Player1Won,
                {".......", ".......", ".......", ".......", ".......", "1111..."}},
        WinCase{"HorizontalPlayer2", "60616253", GameResult::Player2Won,
                {".......", ".......", ".......", ".......", ".......", "1111..."}},
        // Player 1's column stands on player 2's disc: the walk down stops there.
        WinCase{"Vertical", "100101020", GameResult::Player1Won,
                {".......", "1......", "1......", "1......", "1......", "......."}},
        WinCase{"RisingDiagonal", "01122336233", GameResult::Player1Won,
                {".......", ".......", "...1...", "..1....", ".1.....", "1......"}},
        WinCase{"FallingDiagonal", "65544330433", GameResult::Player1Won,
                {".......", ".......", "...1...", "....1..", ".....1.", "......1"}},
        // Runs of two on both sides of the gap: all five cells.
        WinCase{"LineOfFive", "112244553", GameResult::Player1Won,
                {".......", ".......", ".......", ".......", ".......", ".11111."}},
        // The disc in column 3 completes row 0 and makes three on the rising diagonal through
        // (4, 1) and (5, 2): a three is no line, so only the row goes in.
        WinCase{"FourAndAThree", "04451556263", GameResult::Player1Won,
                {".......", ".......", ".......", ".......", ".......", "1111..."}},
        // One disc completes row 0 and the falling diagonal from (0, 3) at once.
        WinCase{"TwoLinesAtOnce", "0011202415063", GameResult::Player1Won,
                {".......", ".......", "1......", ".1.....", "..1....", "1111..."}},
        // The 42nd disc completes a line: a win, not a draw.
        WinCase{"FortySecondDisc", WinOn42, GameResult::Player2Won,
                {"1......", "1......", "1......", "1......", ".......", "......."}}),
    [](const ::testing::TestParamInfo<WinCase>& info) { return std::string(info.param.name); });

TEST(ZxGameTest, VerticalMaskGoesDownwardsOnly) {
    // A disc above the marked one (which a real game never has) stays out of the mask.
    ZxGame game;
    game.board = boardFrom({".......", "1......", "1......", "1......", "1......", "1......"});
    // Marks player 1's line through column 0, row 3. Only rows 3 down to 0 go into the mask, and
    // row 4 stays out.
    game.markWinningLine(1, 0, 3);
    EXPECT_EQ(pictureOf(game.winMask),
              pictureOf(boardFrom(
                  {".......", ".......", "1......", "1......", "1......", "1......"})));
}

TEST(ZxGameTest, FortySecondDiscWithoutLineIsADraw) {
    ZxGame game;
    // The final disc fills the grid without a line, so the game reports a draw rather than
    // GameOver.
    EXPECT_EQ(playWithHintShownAtTheEnd(game, DrawGame), MoveStatus::Draw);
    EXPECT_EQ(game.hintColumn, -1);
    EXPECT_EQ(game.result, GameResult::Draw);
    EXPECT_EQ(game.draws, 1);
    EXPECT_EQ(game.player1Wins, 0);
    EXPECT_EQ(game.player2Wins, 0);
    // The current player stays player 2, who dropped the 42nd disc.
    EXPECT_EQ(game.currentPlayer, 2);  // who filled the grid
    EXPECT_TRUE(game.board.isFull());
    EXPECT_EQ(pictureOf(game.winMask), pictureOf(boardFrom(EmptyPicture)));

    const Snapshot after(game);
    EXPECT_EQ(game.dropDisc(0), MoveStatus::GameOver);
    EXPECT_EQ(game.computerMove(), MoveStatus::GameOver);
    game.undoMoves(2);
    game.hint();
    EXPECT_TRUE(Snapshot(game) == after);
    // The refused undo leaves all 42 moves in the history.
    EXPECT_EQ(game.history.size(), 42);
}

// While a game runs the grid is never full; should it be, the computer's move is a draw and its
// player is not asked.
TEST(ZxGameTest, ComputerMoveOnAFullRunningGridIsADrawWithoutAskingThePlayer) {
    ZxGame game;
    int asked = 0;
    // The game owns its player, so the old one is deleted before the probe takes its place.
    delete game.ai;
    game.ai = new ProbePlayer(nullptr, &asked);
    // A full grid without a line, forced onto a game that still reports InProgress.
    game.board = boardFrom({"1221212", "2112211", "1221112", "1112221", "1222112", "2122112"});
    game.currentPlayer = 2;
    const Snapshot before(game);
    EXPECT_EQ(game.computerMove(), MoveStatus::Draw);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(Snapshot(game) == before);
}

// ---- undo ----

TEST(ZxGameTest, UndoTwoTakesBackTheComputersAndThePersonsDisc) {
    ZxGame game;
    game.setAILevel(AILevel::Normal);
    ASSERT_EQ(game.dropDisc(3), MoveStatus::NextTurn);
    ASSERT_EQ(game.computerMove(), MoveStatus::NextTurn);
    const std::string afterTwo = pictureOf(game.board);
    ASSERT_EQ(game.dropDisc(5), MoveStatus::NextTurn);
    ASSERT_EQ(game.computerMove(), MoveStatus::NextTurn);
    // The computer's first disc is the second node of the history.
    const int computersFirst = game.history.head->next->move.column;

    game.undoMoves(2);
    EXPECT_EQ(pictureOf(game.board), afterTwo);
    EXPECT_EQ(game.currentPlayer, 1);
    EXPECT_EQ(game.history.size(), 2);
    // After two undos the last move is the computer's first disc again.
    EXPECT_EQ(game.lastMoveColumn(), computersFirst);

    game.undoMoves(2);
    EXPECT_EQ(pictureOf(game.board), pictureOf(boardFrom(EmptyPicture)));
    EXPECT_EQ(game.currentPlayer, 1);
    EXPECT_EQ(game.lastMoveColumn(), -1);
    // More than there is: stops on the empty history.
    game.undoMoves(2);
    EXPECT_EQ(game.history.size(), 0);
    EXPECT_EQ(game.currentPlayer, 1);
}

TEST(ZxGameTest, UndoWithOneMoveLeavesTheComputerToMoveAgain) {
    ZxGame game;
    game.setAILevel(AILevel::Easy);
    game.newGame();  // the computer opens
    ASSERT_EQ(game.computerMove(), MoveStatus::NextTurn);
    ASSERT_EQ(game.history.size(), 1);
    // With only one move in the history, undoMoves(2) removes that one and hands the turn back to
    // the computer.
    game.undoMoves(2);
    EXPECT_EQ(game.history.size(), 0);
    EXPECT_EQ(pictureOf(game.board), pictureOf(boardFrom(EmptyPicture)));
    EXPECT_EQ(game.currentPlayer, 2);
    EXPECT_FALSE(game.isHumanTurn());
    EXPECT_EQ(game.computerMove(), MoveStatus::NextTurn);
    EXPECT_EQ(game.history.size(), 1);
}

TEST(ZxGameTest, UndoMoveTakesBackOneDisc) {
    ZxGame game;
    play(game, "334");
    game.undoMove();
    EXPECT_EQ(pictureOf(game.board),
              pictureOf(boardFrom(
                  {".......", ".......", ".......", ".......", "...2...", "...1..."})));
    EXPECT_EQ(game.currentPlayer, 1);
    EXPECT_EQ(game.lastMoveColumn(), 3);
    // Counts of zero and below remove nothing.
    game.undoMoves(0);
    game.undoMoves(-3);
    EXPECT_EQ(game.history.size(), 2);
}

// ---- hint ----

TEST(ZxGameTest, HintIsKeptByUndoAndClearedByTheNextDisc) {
    ZxGame game;  // hard: the empty grid's best column is 3
    game.hint();
    // On Hard the empty grid's best column is 3, and a hint adds no move.
    EXPECT_EQ(game.hintColumn, 3);
    EXPECT_EQ(game.history.size(), 0);

    play(game, "06");
    game.setAILevel(AILevel::Normal);
    game.hint();
    const int hint = game.hintColumn;
    ASSERT_GE(hint, 0);
    ASSERT_LE(hint, 6);
    EXPECT_FALSE(game.board.isColumnFull(hint));
    game.undoMoves(2);
    // Undo keeps the shown hint, and only the next disc clears it.
    EXPECT_EQ(game.hintColumn, hint);
    EXPECT_EQ(game.dropDisc(1), MoveStatus::NextTurn);
    EXPECT_EQ(game.hintColumn, -1);

    // On the computer's turn a hint changes nothing.
    game.hint();
    // After the person's disc it is the computer's turn, so the hint stays -1.
    EXPECT_EQ(game.hintColumn, -1);
    // dropDisc plays for whichever side is to move, here player 2, which makes it the person's
    // turn again.
    game.dropDisc(2);
    game.hint();
    EXPECT_NE(game.hintColumn, -1);
    game.newGame();
    EXPECT_EQ(game.hintColumn, -1);
}

TEST(ZxGameTest, HintNeverNamesAFullColumn) {
    ZxGame game;
    game.setAILevel(AILevel::Easy);
    play(game, "333333");
    for (int seed = 1; seed <= 50; ++seed) {
        // The seed drives std::rand, which the random player draws on. Fifty seeds all avoid the
        // full column 3.
        std::srand(seed);
        game.hint();
        EXPECT_NE(game.hintColumn, 3);
        EXPECT_GE(game.hintColumn, 0);
    }
}

// ---- strength ----

TEST(ZxGameTest, SameLevelKeepsThePlayerObject) {
    ZxGame game;
    IAI* hard = game.ai;
    game.setAILevel(AILevel::Hard);
    // Asking for the current level keeps the same player object.
    EXPECT_EQ(game.ai, hard);
    game.setAILevel(AILevel::Normal);
    EXPECT_NE(dynamic_cast<AIHeuristics*>(game.ai), nullptr);
    EXPECT_EQ(dynamic_cast<AIMinimax*>(game.ai), nullptr);
    EXPECT_EQ(game.getAILevel(), AILevel::Normal);
    IAI* normal = game.ai;
    game.setAILevel(AILevel::Normal);
    EXPECT_EQ(game.ai, normal);
    game.setAILevel(AILevel::Hard);
    EXPECT_NE(dynamic_cast<AIMinimax*>(game.ai), nullptr);
    EXPECT_EQ(game.getAILevel(), AILevel::Hard);
}

TEST(ZxGameTest, UnknownLevelKeepsTheCurrentPlayer) {
    ZxGame game;
    IAI* hard = game.ai;
    // Unknown levels keep both the player object and the level.
    for (int level : {-1, 3, 42}) {
        game.setAILevel(level);
        EXPECT_EQ(game.ai, hard);
        EXPECT_EQ(game.getAILevel(), AILevel::Hard);
    }
}

TEST(ZxGameTest, SwappingThePlayerLeavesTheGameAndTheRandomPlayerMovesNext) {
    ZxGame game;
    // After the draw, player 2 opens the next game, and four discs leave the computer to move.
    play(game, DrawGame);
    game.newGame();  // player 2 opens; the counters hold a draw
    play(game, "3344");
    game.hint();  // the computer's turn: no hint
    const Snapshot before(game);
    game.setAILevel(AILevel::Easy);
    EXPECT_TRUE(Snapshot(game) == before);
    EXPECT_NE(dynamic_cast<AIRandom*>(game.ai), nullptr);
    EXPECT_EQ(game.getAILevel(), AILevel::Easy);

    for (int seed = 1; seed <= 10; ++seed) {
        AIRandom reference;
        // Seeding before both the reference and computerMove makes them draw the same random
        // numbers, so the columns match. undoMove then restores the position for the next seed.
        std::srand(seed);
        const int expected = reference.getMove(game.board, 2);
        std::srand(seed);
        ASSERT_EQ(game.computerMove(), MoveStatus::NextTurn);
        EXPECT_EQ(game.lastMoveColumn(), expected);
        game.undoMove();
    }
}

// ---- logging ----

TEST(ZxGameTest, ToggleLoggingWritesAndHandsTheLevelOn) {
    zxtest::ScopedWorkDir dir;
    ZxGame game;
    game.toggleLogging();
    // Toggling raises the game's level from 3 to 4 and hands it on to the current player object.
    EXPECT_EQ(game.logLevel, 4);
    EXPECT_EQ(game.ai->logLevel, 4);
    game.toggleLogging();
    EXPECT_EQ(game.logLevel, 3);
    EXPECT_EQ(game.ai->logLevel, 3);
    game.setAILevel(AILevel::Easy);
    game.toggleLogging();
    // After the swap to Easy, the next toggle reaches the new player object.
    EXPECT_EQ(game.ai->logLevel, 4);
    // Each toggle writes one line to log.txt in the scratch directory.
    EXPECT_EQ(zxtest::readLines("log.txt"),
              (std::vector<std::string>{"Logging Enabled", "Logging Disabled",
                                        "Logging Enabled"}));
}

// ---- ownership ----

TEST(ZxGameTest, ReplacingAndDestroyingDeleteThePlayerThroughItsInterface) {
    bool replaced = false;
    bool destroyed = false;
    ZxGame* game = new ZxGame();
    delete game->ai;
    game->ai = new ProbePlayer(&replaced);
    // Changing the level deletes the old player through its interface, which runs ProbePlayer's
    // destructor.
    game->setAILevel(AILevel::Easy);
    EXPECT_TRUE(replaced);
    delete game->ai;
    game->ai = new ProbePlayer(&destroyed);
    // Destroying the game deletes the player it holds as well.
    delete game;
    EXPECT_TRUE(destroyed);
}

TEST(ZxGameTest, HistoryRecordsColumnAndPlayer) {
    ZxGame game;
    play(game, "3425");
    std::vector<Move> moves = movesOf(game.history);
    ASSERT_EQ(moves.size(), 4u);
    const int cols[4] = {3, 4, 2, 5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(moves[i].column, cols[i]);
        // Players alternate from player 1, who opens the first game.
        EXPECT_EQ(moves[i].player, 1 + i % 2);
    }
}

} // namespace
