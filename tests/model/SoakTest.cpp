// Thousands of seeded games of the computer against itself at mixed strengths: the person's side
// plays the hint, the computer's side computerMove, the strength changes between discs, and now
// and then two discs are taken back. After every step the grid must match the history, and each
// finished game must be counted exactly once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "BoardPicture.h"
#include "model/GameTypes.h"
#include "model/ZxGame.h"

namespace {

const int ShardCount = 8;
const int GamesPerShard = 500;

// The history replayed onto an empty grid must give the match's grid, with the players
// alternating from the game's first player and the side to move following the rules.
void expectConsistent(const ZxGame& game, int opener) {
    Board replay;
    replay.clear();
    int expectedPlayer = opener;
    int moves = 0;
    for (MoveNode* n = game.history.head; n != nullptr; n = n->next, ++moves) {
        ASSERT_EQ(n->move.player, expectedPlayer);
        ASSERT_GE(n->move.column, 0);
        ASSERT_LE(n->move.column, 6);
        int row = replay.columnHeight(n->move.column);
        ASSERT_LT(row, 6);
        replay.cells[Board::index(n->move.column, row)] = n->move.player;
        expectedPlayer = otherPlayer(expectedPlayer);
        if (n->next == nullptr) {
            ASSERT_EQ(n, game.history.tail);
        }
    }
    ASSERT_EQ(moves, game.history.size());
    ASSERT_EQ(zxtest::pictureOf(replay), zxtest::pictureOf(game.board));
    ASSERT_EQ(game.lastMoveColumn(), moves == 0 ? -1 : game.history.tail->move.column);

    int marked = 0;
    for (int cell = 0; cell < Board::CellCount; ++cell) {
        if (game.winMask.cells[cell] == 0) continue;
        ++marked;
        ASSERT_EQ(game.winMask.cells[cell], 1);
        ASSERT_EQ(game.board.cells[cell], game.currentPlayer);
    }
    if (game.result == GameResult::InProgress) {
        ASSERT_EQ(game.currentPlayer, expectedPlayer);
        ASSERT_EQ(marked, 0);
    } else {
        // The game's last disc is the current player's.
        ASSERT_EQ(game.currentPlayer, otherPlayer(expectedPlayer));
        if (game.result == GameResult::Draw) {
            ASSERT_EQ(marked, 0);
            ASSERT_TRUE(game.board.isFull());
        } else {
            ASSERT_GE(marked, 4);
            ASSERT_EQ(game.result,
                      game.currentPlayer == 1 ? GameResult::Player1Won : GameResult::Player2Won);
        }
    }
}

class SoakTest : public ::testing::TestWithParam<int> {};

TEST_P(SoakTest, ComputerAgainstItselfAtMixedStrengths) {
    const int shard = GetParam();
    std::mt19937 rng(9000 + shard);
    std::srand(77 + shard);
    ZxGame game;
    int finished[4] = {0, 0, 0, 0};

    for (int g = 0; g < GamesPerShard; ++g) {
        if (g > 0) game.newGame();
        const int opener = game.currentPlayer;
        ASSERT_EQ(opener, g % 2 == 0 ? 1 : 2);
        const int wins1 = game.player1Wins, wins2 = game.player2Wins, draws = game.draws;

        for (int step = 0; game.result == GameResult::InProgress; ++step) {
            ASSERT_LT(step, 400) << "game " << g;
            // Hard is slow in debug builds; it takes a small share of the discs.
            const unsigned pick = rng() % 100;
            game.setAILevel(pick < 55   ? AILevel::Easy
                            : pick < 95 ? AILevel::Normal
                                        : AILevel::Hard);

            if (rng() % 100 < 3) {
                game.undoMoves(2);
            } else if (game.isHumanTurn()) {
                game.hint();
                const int col = game.hintColumn;
                ASSERT_GE(col, 0) << "game " << g;
                ASSERT_LE(col, 6) << "game " << g;
                ASSERT_FALSE(game.board.isColumnFull(col)) << "game " << g;
                ASSERT_NE(game.dropDisc(col), MoveStatus::ColumnFull);
                ASSERT_EQ(game.hintColumn, -1);
            } else {
                const int before = game.history.size();
                const int status = game.computerMove();
                ASSERT_NE(status, MoveStatus::ColumnFull) << "game " << g;
                ASSERT_EQ(game.history.size(), before + 1);
            }
            expectConsistent(game, opener);
            if (game.result == GameResult::InProgress) {
                ASSERT_EQ(game.player1Wins, wins1);
                ASSERT_EQ(game.player2Wins, wins2);
                ASSERT_EQ(game.draws, draws);
            }
            if (HasFatalFailure()) return;
        }

        // Exactly one counter moved, by one, the one that matches the result.
        ++finished[game.result];
        ASSERT_EQ(game.player1Wins, wins1 + (game.result == GameResult::Player1Won ? 1 : 0));
        ASSERT_EQ(game.player2Wins, wins2 + (game.result == GameResult::Player2Won ? 1 : 0));
        ASSERT_EQ(game.draws, draws + (game.result == GameResult::Draw ? 1 : 0));
        // Nothing after the end counts again.
        game.dropDisc(static_cast<int>(rng() % 7));
        game.computerMove();
        game.undoMoves(2);
        ASSERT_EQ(game.player1Wins + game.player2Wins + game.draws, g + 1);
    }
    EXPECT_EQ(finished[GameResult::Player1Won], game.player1Wins);
    EXPECT_EQ(finished[GameResult::Player2Won], game.player2Wins);
    EXPECT_EQ(finished[GameResult::Draw], game.draws);
    // Mixed strengths give all three endings over this many games.
    EXPECT_GT(game.player1Wins, 0);
    EXPECT_GT(game.player2Wins, 0);
    EXPECT_GT(game.draws, 0);
}

INSTANTIATE_TEST_SUITE_P(Games, SoakTest, ::testing::Range(0, ShardCount));

} // namespace
