/*
 * Tests the three computer players. They cover AIRandom's rand() draws, AIHeuristics' per-column
 * scores and tie-breaking, and AIMinimax's search values and line counting. Boards come from row
 * pictures, from onlyColumnsOpen or from seeded random positions. Every rand-driven choice is made
 * reproducible by calling std::srand first, and the tests read the players' public scores, weights
 * and helper methods directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "BoardPicture.h"
#include "RandomPositions.h"
#include "ai/AIHeuristics.h"
#include "ai/AIMinimax.h"
#include "ai/AIRandom.h"
#include "model/GameTypes.h"
#include "model/GamesRules.h"

using zxtest::boardFrom;
using Scores = std::array<int, 7>;

namespace {

// Pictures list the rows top first, so the last string is row 0, the bottom.
const std::array<std::string, 6> Empty = {".......", ".......", ".......",
                                          ".......", ".......", "......."};
// Player 2's discs in columns 0 to 2 of row 0, player 1's at (0, 1), (1, 1) and (6, 0).
const std::array<std::string, 6> ThreeInRow = {".......", ".......", ".......",
                                               ".......", "11.....", "222...1"};
// The same with the players' discs exchanged.
const std::array<std::string, 6> OpponentThree = {".......", ".......", ".......",
                                                  ".......", "22.....", "111...2"};
// Column 3 full with 2, 1, 2, 1, 2, 1 from the bottom.
const std::array<std::string, 6> FullMiddle = {"...1...", "...2...", "...1...",
                                               "...2...", "...1...", "...2..."};

// Copies the scores into a std::array so that EXPECT_EQ can compare all seven at once and print
// them.
Scores scoresOf(const AIHeuristics& ai) {
    Scores s;
    for (int c = 0; c < 7; ++c) s[c] = ai.scores[c];
    return s;
}

// Column c goes to column 6 - c and rows stay as they are, so the mirror of the mirror is the
// original.
Board mirrored(const Board& b) {
    Board m;
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 6; ++r) m.cells[Board::index(6 - c, r)] = b.cells[Board::index(c, r)];
    return m;
}

// Every column but the given ones filled with alternating discs that make no line of four.
Board onlyColumnsOpen(const std::set<int>& open) {
    Board b;
    b.clear();
    for (int c = 0; c < 7; ++c) {
        if (open.count(c)) continue;
        // Columns pair up by c / 2 and each pair alternates by row. Row 0 reads 1122112 and row 1
        // reads 2211221, so no row or column holds more than two equal discs in a row.
        for (int r = 0; r < 6; ++r) b.cells[Board::index(c, r)] = 1 + ((r + c / 2) % 2);
    }
    return b;
}

// The columns that a player chooses over many seeded decisions.
template <class Player>
std::vector<int> choicesOver(Player& ai, const Board& board, int player, int draws) {
    std::vector<int> counts(7, 0);
    for (int i = 0; i < draws; ++i) {
        // A fresh seed per decision makes each draw reproducible while still varying between
        // draws.
        std::srand(1000 + i);
        int col = ai.getMove(board, player);
        EXPECT_GE(col, 0);
        EXPECT_LE(col, 6);
        // The guard keeps a failed range check from indexing outside counts.
        if (col >= 0 && col <= 6) ++counts[col];
    }
    return counts;
}

std::set<int> chosenColumns(const std::vector<int>& counts) {
    std::set<int> chosen;
    for (int c = 0; c < 7; ++c)
        if (counts[c] > 0) chosen.insert(c);
    return chosen;
}

// ---- AIRandom ----

TEST(AIRandomTest, OnlyOpenColumnIsReturned) {
    AIRandom ai;
    // The single open column is tried at both edges and in the middle.
    for (int open : {0, 6, 3}) {
        Board b = onlyColumnsOpen({open});
        for (int seed = 1; seed <= 20; ++seed) {
            std::srand(seed);
            EXPECT_EQ(ai.getMove(b, 2), open) << "open column " << open;
        }
    }
}

TEST(AIRandomTest, NeverReturnsAFullColumnAndReachesEveryOpenOne) {
    AIRandom ai;
    Board b = onlyColumnsOpen({0, 2, 4, 6});
    std::vector<int> counts = choicesOver(ai, b, 1, 2000);
    EXPECT_EQ(chosenColumns(counts), (std::set<int>{0, 2, 4, 6}));
}

TEST(AIRandomTest, EachColumnAboutOneTimeInSevenOnAnEmptyGrid) {
    AIRandom ai;
    Board b = boardFrom(Empty);
    std::srand(20261216);
    std::vector<int> counts(7, 0);
    // Over 7000 draws each column expects about 1000 hits; the bounds allow 800 to 1200.
    for (int i = 0; i < 7000; ++i) ++counts.at(ai.getMove(b, 2));
    for (int c = 0; c < 7; ++c) {
        EXPECT_GT(counts[c], 800) << "column " << c;
        EXPECT_LT(counts[c], 1200) << "column " << c;
    }
}

TEST(AIRandomTest, AnswersDoNotDependOnThePlayer) {
    AIRandom ai;
    Board b = onlyColumnsOpen({1, 3, 4});
    std::vector<int> asOne, asTwo;
    std::srand(77);
    // The same seed is used for both players, so equal sequences mean the player argument takes no
    // part in the draw.
    for (int i = 0; i < 50; ++i) asOne.push_back(ai.getMove(b, 1));
    std::srand(77);
    for (int i = 0; i < 50; ++i) asTwo.push_back(ai.getMove(b, 2));
    EXPECT_EQ(asOne, asTwo);
}

// One draw is rand() % 7, drawn again while that column is full: for a given seed the player
// returns the column that loop ends on and has used exactly as many rand calls.
TEST(AIRandomTest, DrawsRandModuloSevenAgainWhileTheColumnIsFull) {
    AIRandom ai;
    const Board boards[] = {boardFrom(Empty), onlyColumnsOpen({0, 2, 4, 6}),
                            onlyColumnsOpen({1, 6}), onlyColumnsOpen({5})};
    for (const Board& b : boards) {
        for (unsigned seed = 1; seed <= 100; ++seed) {
            std::srand(seed);
            int expected;
            do {
                expected = std::rand() % 7;
            } while (b.isColumnFull(expected));
            // Replays the expected loop by hand. The next rand() value then shows how far the
            // sequence has moved, and getMove must leave it at the same point.
            const int nextDraw = std::rand();
            std::srand(seed);
            ASSERT_EQ(ai.getMove(b, 1), expected) << zxtest::pictureOf(b) << "seed " << seed;
            ASSERT_EQ(std::rand(), nextDraw) << zxtest::pictureOf(b) << "seed " << seed;
        }
    }
}

// No caller asks on a full grid; every player answers -1 there instead of looping or guessing.
TEST(AIPlayersTest, FullGridGivesNoColumn) {
    // With an empty set, every column is filled.
    Board full = onlyColumnsOpen({});
    AIRandom random;
    AIHeuristics heuristics;
    AIMinimax minimax;
    EXPECT_EQ(random.getMove(full, 1), -1);
    EXPECT_EQ(heuristics.getMove(full, 2), -1);
    EXPECT_EQ(minimax.getMove(full, 2), -1);
    // The minimax scores stay at 0 when no column can be tried.
    for (int c = 0; c < 7; ++c) EXPECT_EQ(minimax.scores[c], 0);
}

// ---- AIHeuristics ----

TEST(AIHeuristicsTest, ConstructionSetsWeightsAndClearsScores) {
    AIHeuristics ai;
    EXPECT_EQ(ai.ownWeight, 10);
    EXPECT_EQ(ai.opponentWeight, 10);
    EXPECT_EQ(scoresOf(ai), (Scores{0, 0, 0, 0, 0, 0, 0}));
}

TEST(AIHeuristicsTest, LineScoreExamples) {
    AIHeuristics ai;
    struct Case {
        int count, space, weight, value;
    };
    // The cases fit three rules, each shown with a row of the table. A single disc or fewer than
    // four spaces gives count × space × weight, as with 2, 3, 10 giving 60. Two or three discs
    // with four or more spaces multiply that again by count × space, as with 2, 4, 10 giving 80 ×
    // 8 = 640. Four or more discs give count × weight × 1000, as with 4, 6, -5 giving -20000.
    const Case cases[] = {{1, 7, 10, 70},    {2, 3, 10, 60},     {2, 4, 10, 640},
                          {3, 4, 10, 1440},  {4, 4, 10, 40000},  {4, 7, 10, 40000},
                          {5, 5, 10, 50000}, {1, 5, -5, -25},    {4, 6, -5, -20000},
                          {3, 3, 10, 90},    {7, 7, 10, 70000},  {2, 7, -5, -980}};
    for (const Case& c : cases)
        EXPECT_EQ(ai.lineScore(c.count, c.space, c.weight), c.value)
            << c.count << " " << c.space << " " << c.weight;
}

// One position: the player to move, the seven scores expected after getMove, and every column
// getMove may choose for it.
struct ScoreCase {
    const char* name;
    std::array<std::string, 6> picture;
    int player;
    Scores scores;
    std::set<int> choices;
};

class HeuristicScoreTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(HeuristicScoreTest, ColumnScoresAndChoice) {
    const ScoreCase& c = GetParam();
    AIHeuristics ai;
    Board b = boardFrom(c.picture);
    // 200 seeded decisions. The scores checked afterwards come from the last decision, so they
    // must not depend on the seed.
    std::vector<int> counts = choicesOver(ai, b, c.player, 200);
    EXPECT_EQ(scoresOf(ai), c.scores);
    EXPECT_EQ(chosenColumns(counts), c.choices);
    if (c.choices.size() == 2) {
        // Two tied columns: each about half of the time.
        for (int col : c.choices) {
            // Each of two tied columns should be chosen about 100 times out of 200, and 60 to 140
            // are accepted.
            EXPECT_GT(counts[col], 60) << "column " << col;
            EXPECT_LT(counts[col], 140) << "column " << col;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, HeuristicScoreTest,
    ::testing::Values(
        ScoreCase{"EmptyPlayer1", Empty, 1, {305, 315, 310, 310, 310, 315, 305}, {1, 5}},
        ScoreCase{"EmptyPlayer2", Empty, 2, {305, 315, 310, 310, 310, 315, 305}, {1, 5}},
        ScoreCase{"CompletesFour", ThreeInRow, 2, {1225, 2205, 6940, 40215, 270, 185, 1660}, {3}},
        ScoreCase{"BlocksFour", OpponentThree, 2, {1225, 2205, 7420, 39745, 280, 890, 1660}, {3}},
        ScoreCase{"FullMiddleColumn", FullMiddle, 2, {245, 235, 2150, 0, 2150, 235, 245}, {2, 4}}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

TEST(AIHeuristicsTest, ScoresAreMirrorSymmetric) {
    AIHeuristics ai;
    // 300 positions from seed 4242. Column c of a position must score what column 6 - c scores on
    // its mirror image.
    for (const zxtest::Position& p : zxtest::randomPositions(300, 4242)) {
        ai.getMove(p.board, p.toMove);
        Scores plain = scoresOf(ai);
        ai.getMove(mirrored(p.board), p.toMove);
        Scores mirror = scoresOf(ai);
        for (int c = 0; c < 7; ++c)
            ASSERT_EQ(mirror[6 - c], plain[c]) << zxtest::pictureOf(p.board) << "column " << c;
    }
}

TEST(AIHeuristicsTest, TopRowLandingGetsNoReplyScore) {
    // Column 0 lands in row 5; the reply pass must leave it alone, the others get their share.
    AIHeuristics ai;
    // Column 0 holds five discs, so the next disc there lands in row 5, the top row.
    Board b = boardFrom({".......", "1......", "2......", "1......", "2......", "1......"});
    // Scores are reset first, so only what the reply pass writes is read.
    ai.resetScores();
    ai.scoreOpponentReplies(b, 2, 1, -5);
    EXPECT_EQ(ai.scores[0], 0);
    for (int c = 1; c < 7; ++c) EXPECT_LT(ai.scores[c], 0) << "column " << c;
}

TEST(AIHeuristicsTest, ReplyScoresDependOnlyOnTheirOwnColumn) {
    // Each column is judged with only its own trial disc: scoring all columns at once gives
    // what scoring on a board with the other columns unchanged gives.
    AIHeuristics ai;
    Board b = boardFrom(ThreeInRow);
    ai.resetScores();
    ai.scoreOpponentReplies(b, 2, 1, -5);
    Scores together = scoresOf(ai);
    for (int c = 0; c < 7; ++c) {
        // Puts player 2's disc in column c's landing row on a private copy. The expected reply
        // score is player 1's evaluation of the cell just above it, weighted -5.
        int row = b.columnHeight(c);
        Board one = b;
        one.cells[Board::index(c, row)] = 2;
        EXPECT_EQ(together[c], ai.evaluateCell(one, 1, c, row + 1, -5)) << "column " << c;
    }
}

TEST(PickBestColumnTest, TiesAreDrawnWithRandAmongExactlyTheTiedColumns) {
    AIHeuristics ai;
    // Column 3 is the only full column, and its score must never take part.
    Board b = onlyColumnsOpen({0, 1, 2, 4, 5, 6});  // column 3 full
    struct Case {
        Scores scores;
        std::vector<int> tied;
    };
    const Case cases[] = {
        {{5, 9, 9, 99, 1, 9, 0}, {1, 2, 5}},  // the full column's higher score is ignored
        {{-3, -3, -7, 0, -3, -9, -3}, {0, 1, 4, 6}},  // nor its 0 above negative scores
        {{4, 4, 4, 4, 4, 4, 4}, {0, 1, 2, 4, 5, 6}},
        {{-2147483647 - 1, -2147483647 - 1, 0, 0, -2147483647 - 1, 0, 0}, {2, 5, 6}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int seed = 1; seed <= 100; ++seed) {
            std::srand(seed);
            // The tie is expected to be broken with one rand() value indexing the tied columns in
            // ascending order: a draw of 7 against {1, 2, 5} gives 7 % 3 = 1, so column 2.
            int drawn = std::rand();
            std::srand(seed);
            int col = ai.pickBestColumn(c.scores.data(), b);
            EXPECT_EQ(col, c.tied[drawn % c.tied.size()]);
            seen.insert(col);
        }
        // 100 seeds must reach every tied column and nothing else.
        EXPECT_EQ(seen, std::set<int>(c.tied.begin(), c.tied.end()));
    }
}

TEST(PickBestColumnTest, SingleBestDrawsNoRandomNumber) {
    AIHeuristics ai;
    Board b = boardFrom(Empty);
    const Scores s = {1, 2, 3, 70, 3, 2, 1};
    std::srand(99);
    const int expectedNext = std::rand();
    std::srand(99);
    EXPECT_EQ(ai.pickBestColumn(s.data(), b), 3);
    // A single best column leaves the rand() sequence where it was.
    EXPECT_EQ(std::rand(), expectedNext);
}

TEST(PickBestColumnTest, SmallestIntStillCounts) {
    AIHeuristics ai;
    Board b = onlyColumnsOpen({4});
    const Scores s = {0, 0, 0, 0, -2147483647 - 1, 0, 0};
    // With one open column holding the smallest int, that column is still returned rather than no
    // column.
    EXPECT_EQ(ai.pickBestColumn(s.data(), b), 4);
}

// ---- AIMinimax ----

TEST(AIMinimaxTest, ConstructionSetsDepthRulesAndLogLevel) {
    AIMinimax ai;
    EXPECT_EQ(ai.depth, 5);
    EXPECT_NE(ai.rules, nullptr);
    // The minimax player starts at log level 3, the same level ZxGame starts with.
    EXPECT_EQ(ai.logLevel, 3);
    EXPECT_EQ(ai.ownWeight, 10);
    EXPECT_EQ(ai.opponentWeight, 10);
    EXPECT_EQ(scoresOf(ai), (Scores{0, 0, 0, 0, 0, 0, 0}));
}

struct ProbeRules : GamesRules {
    explicit ProbeRules(bool* flag) : deleted(flag) {}
    // override only compiles if GamesRules has a virtual destructor, so deleting through the base
    // pointer reaches this flag.
    ~ProbeRules() override { *deleted = true; }
    bool* deleted;
};

// A copy would delete the same rules object twice.
static_assert(!std::is_copy_constructible<AIMinimax>::value &&
                  !std::is_copy_assignable<AIMinimax>::value,
              "AIMinimax owns its rules and must not be copied");

TEST(AIMinimaxTest, DeletingThroughTheInterfaceReleasesItsRules) {
    bool deleted = false;
    AIMinimax* minimax = new AIMinimax();
    // The original rules object is freed here, because the probe replaces it and the player
    // deletes only what it holds at the end.
    delete minimax->rules;
    minimax->rules = new ProbeRules(&deleted);
    IAI* ai = minimax;
    // Deleted through IAI*, so the flag can only be set if destruction reaches AIMinimax's own
    // cleanup.
    delete ai;
    EXPECT_TRUE(deleted);
}

class MinimaxScoreTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(MinimaxScoreTest, ColumnScoresAndChoice) {
    const ScoreCase& c = GetParam();
    AIMinimax ai;
    Board b = boardFrom(c.picture);
    std::set<int> chosen;
    for (int seed = 1; seed <= 8; ++seed) {
        std::srand(seed);
        chosen.insert(ai.getMove(b, c.player));
        // The scores must be the same for every seed; only the choice among exact ties may vary.
        EXPECT_EQ(scoresOf(ai), c.scores);
    }
    EXPECT_EQ(chosen, c.choices);
}

// Equal to the loss with 4 moves remaining in WinScoreGrowsWithTheRemainingMoves.
const int L4 = -1789569705;  // the opponent completes four in its first reply

INSTANTIATE_TEST_SUITE_P(
    Positions, MinimaxScoreTest,
    ::testing::Values(
        ScoreCase{"EmptyPlayer1", Empty, 1, {-5, -6, -4, -1, -4, -3, -2}, {3}},
        ScoreCase{"EmptyPlayer2", Empty, 2, {-5, -6, -4, -1, -4, -3, -2}, {3}},
        ScoreCase{"CompletesFour", ThreeInRow, 2, {-14, -9, -2, 2147483646, -7, -10, -4}, {3}},
        ScoreCase{"BlocksFour", OpponentThree, 2, {L4, L4, L4, -2, L4, L4, L4}, {3}},
        // Every playable column scores below the full column's 0, which must take no part.
        ScoreCase{"FullMiddleColumn", FullMiddle, 1, {-15, -19, -9, 0, -5, -14, -13}, {4}},
        // The disc that fills the grid completes nothing: the full grid gives the opponent the
        // lower limit of the window.
        ScoreCase{"LastCellPlayer1",
                  {".221212", "2112211", "1221112", "1112221", "1222112", "2122112"},
                  1,
                  {2147483647, 0, 0, 0, 0, 0, 0},
                  {0}},
        ScoreCase{"LastCellPlayer2",
                  {"1.21212", "2112211", "1221112", "1112221", "1222112", "2122112"},
                  2,
                  {0, 2147483647, 0, 0, 0, 0, 0},
                  {1}}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

TEST(AIMinimaxTest, WinScoreGrowsWithTheRemainingMoves) {
    // Player 1's disc at (3, 0) has just completed row 0: a loss for player 2 to move.
    AIMinimax ai;
    Board b = boardFrom({".......", ".......", ".......", ".......", "222....", "1111..."});
    // Each step adds 357913941 (2147483647 / 6, truncated) to the loss: remaining 0 gives
    // -357913941 and remaining 5 gives six times that, -2147483646.
    const int expected[6] = {-357913941,  -715827882,  -1073741823,
                             -1431655764, -1789569705, -2147483646};
    for (int remaining = 0; remaining <= 5; ++remaining)
        EXPECT_EQ(ai.search(b, 2, 2, 3, 0, -2147483647, 2147483647, remaining),
                  expected[remaining])
            << "remaining " << remaining;
}

TEST(AIMinimaxTest, FullGridWithoutLineReturnsAlpha) {
    AIMinimax ai;
    Board full =
        boardFrom({"1221212", "2112211", "1221112", "1112221", "1222112", "2122112"});
    const std::string before = zxtest::pictureOf(full);
    // Each alpha comes back unchanged, and the picture check afterwards shows that no trial disc
    // is left on the grid.
    for (int alpha : {-2147483647, -100, 0, 35})
        EXPECT_EQ(ai.search(full, 1, 2, 0, 5, alpha, 2147483647, 3), alpha);
    EXPECT_EQ(zxtest::pictureOf(full), before);
}

TEST(AIMinimaxTest, SearchRestoresTheBoard) {
    AIMinimax ai;
    for (const zxtest::Position& p : zxtest::randomPositions(20, 99)) {
        Board b = p.board;
        int col = 0;
        while (b.isColumnFull(col)) ++col;
        int row = b.columnHeight(col);
        // The other side's disc in the first open column is passed as the last move, so the search
        // starts from a real last move.
        b.cells[Board::index(col, row)] = otherPlayer(p.toMove);
        const std::string before = zxtest::pictureOf(b);
        ai.search(b, p.toMove, p.toMove, col, row, -2147483647, 2147483647, 4);
        // The board must be exactly as it was once search returns, whatever it tried.
        EXPECT_EQ(zxtest::pictureOf(b), before);
    }
}

TEST(AIMinimaxTest, LeafValueIsTheRootPlayersEvaluation) {
    AIMinimax ai;
    Board b = boardFrom({".......", ".......", ".......", ".......", ".......", "...1..."});
    // At remaining 0 the value is evaluateBoard for the first player argument: 4 for player 1 and
    // -4 for player 2, as in OneDiscCountsFourOnes.
    EXPECT_EQ(ai.search(b, 1, 2, 3, 0, -2147483647, 2147483647, 0), 4);
    EXPECT_EQ(ai.search(b, 2, 2, 3, 0, -2147483647, 2147483647, 0), -4);
}

struct CountsExpect {
    int fours, threes, twos, ones;
};

void expectCounts(const LineCounts& c, CountsExpect e, const char* what) {
    EXPECT_EQ(c.fours, e.fours) << what;
    EXPECT_EQ(c.threes, e.threes) << what;
    EXPECT_EQ(c.twos, e.twos) << what;
    EXPECT_EQ(c.ones, e.ones) << what;
}

TEST(LineCountsTest, StartsAtZero) { expectCounts(LineCounts(), {0, 0, 0, 0}, "new"); }

TEST(AIMinimaxTest, OneDiscCountsFourOnes) {
    AIMinimax ai;
    Board b = boardFrom({".......", ".......", ".......", ".......", ".......", "...1..."});
    LineCounts all, columns, rows, diagonals, other;
    ai.countLines(b, 1, all);
    ai.countColumnLines(b, 1, columns);
    ai.countRowLines(b, 1, rows);
    ai.countDiagonalLines(b, 1, diagonals);
    ai.countLines(b, 2, other);
    // One disc at (3, 0) lies on one column stretch, one row stretch and two diagonals, so it
    // gives four ones, worth 1 each.
    expectCounts(all, {0, 0, 0, 4}, "all lines");
    expectCounts(columns, {0, 0, 0, 1}, "columns");
    expectCounts(rows, {0, 0, 0, 1}, "rows");
    expectCounts(diagonals, {0, 0, 0, 2}, "diagonals");
    expectCounts(other, {0, 0, 0, 0}, "player 2");
    EXPECT_EQ(ai.evaluateBoard(b, 1), 4);
    EXPECT_EQ(ai.evaluateBoard(b, 2), -4);
}

TEST(AIMinimaxTest, CountsAddToWhatIsThere) {
    AIMinimax ai;
    Board b = boardFrom({".......", ".......", ".......", ".......", ".......", "...1..."});
    LineCounts c;
    c.fours = 1;
    c.ones = 10;
    ai.countLines(b, 1, c);
    // countLines adds to the counts it is given: 10 existing ones plus 4 new ones gives 14.
    expectCounts(c, {1, 0, 0, 14}, "added");
}

TEST(AIMinimaxTest, FourDiscsWithAGapCountAsAFour) {
    AIMinimax ai;
    Board b = boardFrom({".......", ".......", ".......", ".......", ".......", "11.11.."});
    LineCounts rows;
    ai.countRowLines(b, 1, rows);
    // Four of player 1's discs within one gap-holding stretch count as a four. That makes the
    // board worth INT_MAX to player 1 and -INT_MAX to player 2.
    EXPECT_EQ(rows.fours, 1);
    EXPECT_EQ(ai.evaluateBoard(b, 1), 2147483647);
    EXPECT_EQ(ai.evaluateBoard(b, 2), -2147483647);
}

TEST(AIMinimaxTest, OnlyTheStretchAfterTheOtherSidesLastDiscIsJudged) {
    AIMinimax ai;
    LineCounts open, blocked;
    ai.countRowLines(boardFrom({".......", ".......", ".......", ".......", ".......", "111...."}),
                     1, open);
    ai.countRowLines(boardFrom({".......", ".......", ".......", ".......", ".......", "1112..."}),
                     1, blocked);
    expectCounts(open, {0, 1, 0, 0}, "open row");
    expectCounts(blocked, {0, 0, 0, 0}, "blocked row");
    // Walking order matters: the same discs behind player 2's disc do count.
    LineCounts after;
    ai.countRowLines(boardFrom({".......", ".......", ".......", ".......", ".......", "...2111"}),
                     1, after);
    expectCounts(after, {0, 0, 0, 0}, "no room after");
    LineCounts room;
    ai.countRowLines(boardFrom({".......", ".......", ".......", ".......", ".......", "..2111."}),
                     1, room);
    expectCounts(room, {0, 1, 0, 0}, "room after");
}

TEST(AIMinimaxTest, LinesScoreAndBothSidesWithAFour) {
    AIMinimax ai;
    LineCounts a, b;
    a.threes = 2;
    a.twos = 3;
    a.ones = 4;
    // Three 20-point threes... corrected: two threes at 20, three twos at 5 and four ones at 1
    // give 40 + 15 + 4 = 59 while neither side has a four.
    EXPECT_EQ(ai.linesScore(a, b), 20 * 2 + 5 * 3 + 4);
    b.fours = 1;
    // Once the second side has a four and the first has none, the first side's smaller lines are
    // worth 0.
    EXPECT_EQ(ai.linesScore(a, b), 0);
    a.fours = 2;
    EXPECT_EQ(ai.linesScore(a, b), 2147483647);
    // When both sides hold fours, either order gives INT_MAX.
    EXPECT_EQ(ai.linesScore(b, a), 2147483647);
    Board both =
        boardFrom({".......", ".......", ".......", ".......", "2222...", "1111..."});
    // A grid where both players have a row of four is worth 0 to each.
    EXPECT_EQ(ai.evaluateBoard(both, 1), 0);
    EXPECT_EQ(ai.evaluateBoard(both, 2), 0);
}

} // namespace
