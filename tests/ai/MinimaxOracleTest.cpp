// The production players against the plain reading of their scoring, on positions from seeded
// random games. The positions are split into shards that run as separate tests (in parallel
// under ctest), so that a slow build stays within reasonable time.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "BoardPicture.h"
#include "MinimaxOracle.h"
#include "RandomPositions.h"
#include "ai/AIHeuristics.h"
#include "ai/AIMinimax.h"
#include "model/GameTypes.h"
#include "model/GamesRules.h"

namespace {

using Scores = std::array<int, 7>;

// 5000 positions split into 25 shards of 200. Shard k takes positions k, k + 25, k + 50 and so on.
const int PositionCount = 5000;
const int ShardCount = 25;

const std::vector<zxtest::Position>& positions() {
    // Built once on the first call, from a fixed seed, and shared by every test in the process.
    static const std::vector<zxtest::Position> all =
        zxtest::randomPositions(PositionCount, 20261216);
    return all;
}

template <class Player>
Scores scoresOf(const Player& ai) {
    Scores s;
    for (int c = 0; c < 7; ++c) s[c] = ai.scores[c];
    return s;
}

TEST(OraclePositionsTest, SpanZeroToThirtyDiscsWithoutALineAndTheRightSideToMove) {
    const auto& all = positions();
    ASSERT_EQ(all.size(), static_cast<size_t>(PositionCount));
    GamesRules rules;
    // Indexed by disc count, 0 to 30, to check that every count is well represented.
    std::array<int, 31> byDiscs{};
    int toMoveOne = 0;
    for (const zxtest::Position& p : all) {
        int discs[3] = {0, 0, 0};
        for (int col = 0; col < 7; ++col)
            for (int row = 0; row < 6; ++row) {
                int cell = p.board.cells[Board::index(col, row)];
                ASSERT_TRUE(cell >= 0 && cell <= 2);
                ++discs[cell];
                // winnerAt is asked for every cell, so no position may hold a line anywhere.
                ASSERT_EQ(rules.winnerAt(p.board, col, row), GameResult::InProgress)
                    << zxtest::pictureOf(p.board);
                // No disc floats above an empty cell.
                if (row > 0 && cell != 0) {
                    ASSERT_NE(p.board.cells[Board::index(col, row - 1)], 0);
                }
            }
        ASSERT_EQ(discs[1] + discs[2], p.discs);
        ASSERT_LE(p.discs, 30);
        // The side to move has as many discs as the other, or one fewer.
        int other = otherPlayer(p.toMove);
        ASSERT_TRUE(discs[p.toMove] == discs[other] || discs[p.toMove] + 1 == discs[other])
            << zxtest::pictureOf(p.board) << "to move " << p.toMove;
        ++byDiscs[p.discs];
        if (p.toMove == 1) ++toMoveOne;
    }
    // Every disc count from 0 to 30 must appear more than 50 times.
    for (int n = 0; n <= 30; ++n) EXPECT_GT(byDiscs[n], 50) << n << " discs";
    // Player 1 must be the side to move in between a third and two thirds of the positions.
    EXPECT_GT(toMoveOne, PositionCount / 3);
    EXPECT_LT(toMoveOne, PositionCount * 2 / 3);
}

class OracleShardTest : public ::testing::TestWithParam<int> {
protected:
    std::vector<const zxtest::Position*> shard() const {
        std::vector<const zxtest::Position*> mine;
        const auto& all = positions();
        // Stored as pointers into the shared vector, so no position is copied per shard.
        for (int i = GetParam(); i < PositionCount; i += ShardCount) mine.push_back(&all[i]);
        return mine;
    }
};

TEST_P(OracleShardTest, MinimaxScoresMatchThePlainReading) {
    AIMinimax ai;
    zxoracle::Minimax oracle;
    for (const zxtest::Position* p : shard()) {
        // getMove gets its own copy, while the oracle reads the stored position.
        Board copy = p->board;
        int col = ai.getMove(copy, p->toMove);
        Scores expected;
        oracle.scores(p->board, p->toMove, expected.data());
        ASSERT_EQ(scoresOf(ai), expected) << zxtest::pictureOf(p->board) << "to move "
                                          << p->toMove;
        // The chosen column must still be playable in the position as stored.
        ASSERT_FALSE(p->board.isColumnFull(col));
    }
}

TEST_P(OracleShardTest, HeuristicScoresAndStaticValuesMatchThePlainReading) {
    AIHeuristics heuristics;
    AIMinimax minimax;
    zxoracle::Heuristic oracle;
    for (const zxtest::Position* p : shard()) {
        heuristics.getMove(p->board, p->toMove);
        Scores expected;
        oracle.scores(p->board, p->toMove, expected.data());
        ASSERT_EQ(scoresOf(heuristics), expected) << zxtest::pictureOf(p->board) << "to move "
                                                  << p->toMove;
        // The static value is compared from both players' sides.
        for (int player = 1; player <= 2; ++player)
            ASSERT_EQ(minimax.evaluateBoard(p->board, player),
                      zxoracle::evaluateBoard(p->board, player))
                << zxtest::pictureOf(p->board) << "player " << player;
    }
}

// Grids no game reaches (discs above empty cells, lines already standing) and arbitrary windows
// and depths for search itself: the production search still gives the plain reading's values.
TEST_P(OracleShardTest, ArbitraryGridsAndWindowsMatchThePlainReading) {
    // The seed depends on the shard, so each shard gets different grids that repeat from run to
    // run.
    std::mt19937 rng(31 + GetParam());
    AIMinimax ai;
    zxoracle::Minimax oracle;
    for (int i = 0; i < 24; ++i) {
        Board board;
        board.clear();
        const int discs = static_cast<int>(rng() % 30);
        // Cells are picked anywhere among the 42, with repeats possible. That leaves at most 29
        // discs, which may float or form lines.
        for (int k = 0; k < discs; ++k) board.cells[rng() % 42] = 1 + static_cast<int>(rng() % 2);
        const int player = 1 + static_cast<int>(rng() % 2);

        ai.getMove(board, player);
        Scores expected;
        oracle.scores(board, player, expected.data());
        ASSERT_EQ(scoresOf(ai), expected) << zxtest::pictureOf(board) << "to move " << player;

        const int lastCol = static_cast<int>(rng() % 7);
        const int lastRow = static_cast<int>(rng() % 6);
        // alpha ranges from -100 to 99 and beta from alpha to alpha + 199; the window is empty
        // when the draw gives 0.
        const int alpha = static_cast<int>(rng() % 200) - 100;
        const int beta = alpha + static_cast<int>(rng() % 200);
        // remaining ranges from 0 to 3, so each search stays small.
        const int remaining = static_cast<int>(rng() % 4);
        // Each search gets its own board, so neither can disturb the other's input.
        Board mine = board;
        Board plain = board;
        ASSERT_EQ(ai.search(mine, player, player, lastCol, lastRow, alpha, beta, remaining),
                  oracle.search(plain, player, player, lastCol, lastRow, alpha, beta, remaining))
            << zxtest::pictureOf(board) << lastCol << "," << lastRow << " [" << alpha << ", "
            << beta << "] " << remaining;
        // The production search must leave its board exactly as it found it.
        ASSERT_EQ(zxtest::pictureOf(mine), zxtest::pictureOf(board));
    }
}

// Creates one test instance for each shard index, 0 to 24.
INSTANTIATE_TEST_SUITE_P(Positions, OracleShardTest, ::testing::Range(0, ShardCount));

} // namespace
