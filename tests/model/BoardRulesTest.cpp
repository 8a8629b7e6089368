/*
 * Checks the Board grid and the GamesRules run counting against small boards built by boardFrom. A
 * picture is six strings with the top row first: a digit is that player's disc and a dot is an
 * empty cell. Cells are stored column by column from the bottom, so index(col, row) is col * 6 +
 * row. The count functions measure the run through one cell in one direction. The tested cell
 * itself always counts, and allowEmpty lets empty cells extend the run. winnerFor treats the
 * tested cell as the given player's, while winnerAt reads its owner from the board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardPicture.h"
#include "TestSupport.h"
#include "model/Board.h"
#include "model/GameTypes.h"
#include "model/GamesRules.h"
#include "model/Logger.h"

using zxtest::boardFrom;

namespace {

// The empty grid shared by several board tests and run cases.
const std::array<std::string, Board::Rows> emptyPicture = {
    ".......", ".......", ".......", ".......", ".......", "......."};

TEST(BoardTest, ClearedBoardIsEmpty) {
    Board board;
    board.clear();
    EXPECT_FALSE(board.isFull());
    for (int col = 0; col < Board::Columns; ++col) {
        EXPECT_EQ(board.columnHeight(col), 0);
        EXPECT_FALSE(board.isColumnFull(col));
    }
}

TEST(BoardTest, StorageIsColumnByColumnFromTheBottom) {
    // The last string is row 0, so "2.....1" puts 2 at column 0 and 1 at column 6. The line above
    // it puts 1 at column 0, row 1. Column 6, row 0 sits at index 6 * 6 + 0 = 36.
    Board board = boardFrom({".......", ".......", ".......", ".......", "1......", "2.....1"});
    EXPECT_EQ(board.cells[0], 2);  // column 0, row 0
    EXPECT_EQ(board.cells[1], 1);  // column 0, row 1
    EXPECT_EQ(board.cells[36], 1); // column 6, row 0
}

TEST(BoardTest, ColumnHeightCountsDiscsUpToTheFirstGap) {
    // Column 5 holds discs in rows 0 to 3 with row 4 empty, so its height is 4.
    Board board = boardFrom({"1......", "2......", "1....2.", "2....1.", "1....2.", "2....1."});
    EXPECT_EQ(board.columnHeight(0), 6);
    EXPECT_TRUE(board.isColumnFull(0));
    EXPECT_EQ(board.columnHeight(5), 4);
    EXPECT_FALSE(board.isColumnFull(5));

    // Column 0 is filled in rows 0 to 4 with the top row empty: a height of 5 is not full.
    Board five = boardFrom({".......", "1......", "2......", "1......", "2......", "1......"});
    EXPECT_EQ(five.columnHeight(0), 5);
    EXPECT_FALSE(five.isColumnFull(0));
}

TEST(BoardTest, ColumnsOffTheBoardCountAsFull) {
    Board board;
    board.clear();
    // Off-board columns report the full height of 6, so a caller that only asks isColumnFull never
    // plays outside the grid.
    for (int col : {-1, 7, 100}) {
        EXPECT_EQ(board.columnHeight(col), 6) << col;
        EXPECT_TRUE(board.isColumnFull(col)) << col;
    }
}

TEST(BoardTest, FullBoardIsFullWithOrWithoutALine) {
    // isFull only looks for empty cells and never judges lines. index(3, 5) is the top cell of
    // column 3.
    Board drawn = boardFrom({"1212121", "1212121", "2121212", "2121212", "1212121", "1212121"});
    EXPECT_TRUE(drawn.isFull());
    Board won = boardFrom({"1111111", "2222222", "1111111", "2222222", "1111111", "2222222"});
    EXPECT_TRUE(won.isFull());
    drawn.cells[Board::index(3, 5)] = 0;
    EXPECT_FALSE(drawn.isFull());
}

TEST(BoardTest, CopiesAreIndependent) {
    Board board = boardFrom(emptyPicture);
    Board copy(board);
    copy.cells[Board::index(2, 0)] = 1;
    EXPECT_EQ(board.cells[Board::index(2, 0)], 0);
    board = copy;
    EXPECT_EQ(board.cells[Board::index(2, 0)], 1);
    // Onto itself: the cells stay.
    const Board& same = board;
    // Assigning a board to itself through a reference must leave its cells as they were.
    board = same;
    EXPECT_EQ(zxtest::pictureOf(board), zxtest::pictureOf(copy));
}

TEST(BoardTest, DumpWritesSixLinesTopRowFirst) {
    // dump writes to log.txt in the working directory, so the case runs in a scratch directory of
    // its own.
    zxtest::ScopedWorkDir dir;
    Board board = boardFrom({".......", ".......", ".......", ".......", "2......", "1.....3"});
    board.dump();
    // Empty cells are written as 0, and the 3 in column 6 is expected to come out as 2.
    std::vector<std::string> expected = {"0000000", "0000000", "0000000",
                                         "0000000", "2000000", "1000002"};
    EXPECT_EQ(zxtest::readLines("log.txt"), expected);
}

// One run measured through one cell: which operation, the position, the player and the cell.
struct RunCase {
    const char* name;
    // A pointer to the count method under test, so that one parameterised body covers all four
    // directions.
    int (GamesRules::*count)(const Board&, int, int, int, bool) const;
    std::array<std::string, Board::Rows> picture;
    int player, col, row;
    bool allowEmpty;
    int expected;
};

// Gives gtest a readable name for each case instead of a byte dump of the struct.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class RunLengthTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunLengthTest, CountsTheRunThroughTheCell) {
    const RunCase& c = GetParam();
    GamesRules rules;
    Board board = boardFrom(c.picture);
    // Calls the chosen direction through the member pointer on a fresh GamesRules.
    EXPECT_EQ((rules.*c.count)(board, c.player, c.col, c.row, c.allowEmpty), c.expected);
}

const auto H = &GamesRules::countHorizontal;
const auto V = &GamesRules::countVertical;
const auto R = &GamesRules::countRisingDiagonal;
const auto F = &GamesRules::countFallingDiagonal;

const std::array<std::string, Board::Rows> fourInRow0 = {
    ".......", ".......", ".......", ".......", ".......", "11112.."};
const std::array<std::string, Board::Rows> gapAtColumn2 = {
    ".......", ".......", ".......", ".......", ".......", "11.1..."};
const std::array<std::string, Board::Rows> fiveInRow2 = {
    ".......", ".......", ".......", ".11111.", ".22122.", ".21212."};
const std::array<std::string, Board::Rows> rising = {
    ".......", ".......", "...1...", "..1....", ".1.....", "......."};
const std::array<std::string, Board::Rows> falling = {
    ".......", ".......", "...1...", "....1..", ".....1.", "......."};
const std::array<std::string, Board::Rows> column2 = {
    ".......", "..1....", "..2....", "..2....", "..2....", "..2...."};

// Traces: fourAtRightEnd starts at (3, 0), walks left over columns 2, 1 and 0, and stops at column
// 4's 2, giving 4. spaceRisingLongest at (2, 2) runs from (0, 0) to (5, 5), giving 6.
// risingFromCorner counts the empty (0, 0) plus the three discs above it, giving 4.
// spaceDiagonalStopped counts the tested cell although it holds player 1's disc, then (4, 1), and
// stops at (5, 2), giving 2.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunLengthTest,
    ::testing::Values(
        RunCase{"emptyHorizontal", H, emptyPicture, 1, 3, 2, false, 1},
        RunCase{"emptyVertical", V, emptyPicture, 2, 0, 0, false, 1},
        RunCase{"emptyRising", R, emptyPicture, 1, 6, 5, false, 1},
        RunCase{"emptyFalling", F, emptyPicture, 2, 0, 5, false, 1},
        RunCase{"spaceRowEverywhere", H, emptyPicture, 1, 4, 3, true, 7},
        RunCase{"spaceColumnEverywhere", V, emptyPicture, 1, 4, 0, true, 6},
        RunCase{"spaceRisingLongest", R, emptyPicture, 1, 2, 2, true, 6},
        RunCase{"spaceFallingCorner", F, emptyPicture, 1, 6, 0, true, 6},
        RunCase{"fourAtLeftEnd", H, fourInRow0, 1, 0, 0, false, 4},
        RunCase{"fourAtRightEnd", H, fourInRow0, 1, 3, 0, false, 4},
        RunCase{"otherPlayerStopsRun", H, fourInRow0, 2, 4, 0, false, 1},
        RunCase{"gapBreaksRun", H, gapAtColumn2, 1, 0, 0, false, 2},
        RunCase{"afterGap", H, gapAtColumn2, 1, 3, 0, false, 1},
        RunCase{"spaceThroughGap", H, gapAtColumn2, 1, 3, 0, true, 7},
        RunCase{"fiveInARow", H, fiveInRow2, 1, 3, 2, false, 5},
        RunCase{"fiveInARowAtEnd", H, fiveInRow2, 1, 5, 2, false, 5},
        RunCase{"risingFromCorner", R, rising, 1, 0, 0, false, 4},
        RunCase{"risingWithoutCorner", R, rising, 1, 2, 2, false, 3},
        RunCase{"fallingToCorner", F, falling, 1, 6, 0, false, 4},
        RunCase{"fallingWithoutCorner", F, falling, 1, 3, 3, false, 3},
        RunCase{"verticalDownwards", V, column2, 2, 2, 3, false, 4},
        RunCase{"verticalStoppedAbove", V, column2, 2, 2, 0, false, 4},
        RunCase{"verticalOtherOnTop", V, column2, 1, 2, 4, false, 1},
        RunCase{"spaceStoppedByOther", V, column2, 1, 2, 5, true, 2},
        RunCase{"spaceDiagonalStopped", R, fiveInRow2, 2, 3, 0, true, 2}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// The space operations must equal the counts with empty cells accepted, for both players and every
// cell of a mixed board.
TEST(SpaceOperationsTest, MatchTheCountsWithEmptyCellsAccepted) {
    GamesRules rules;
    Board board = boardFrom({".......", ".......", "..2....", ".1.2...", ".12.1..", "1122.1."});
    for (int player = 1; player <= 2; ++player)
        for (int col = 0; col < Board::Columns; ++col)
            for (int row = 0; row < Board::Rows; ++row) {
                EXPECT_EQ(rules.spaceHorizontal(board, player, col, row),
                          rules.countHorizontal(board, player, col, row, true));
                EXPECT_EQ(rules.spaceVertical(board, player, col, row),
                          rules.countVertical(board, player, col, row, true));
                EXPECT_EQ(rules.spaceRisingDiagonal(board, player, col, row),
                          rules.countRisingDiagonal(board, player, col, row, true));
                EXPECT_EQ(rules.spaceFallingDiagonal(board, player, col, row),
                          rules.countFallingDiagonal(board, player, col, row, true));
            }
}

// An own disc always matches and the other player's never does. An empty cell matches only when
// allowed, and an off-board cell never does.
TEST(CellMatchesTest, AcceptsOwnDiscsAndOptionallyEmptyCells) {
    GamesRules rules;
    Board board = boardFrom({".......", ".......", ".......", ".......", ".......", "12....."});
    EXPECT_TRUE(rules.cellMatches(board, 1, 0, 0, false));
    EXPECT_FALSE(rules.cellMatches(board, 1, 1, 0, true));
    EXPECT_FALSE(rules.cellMatches(board, 1, 2, 0, false));
    EXPECT_TRUE(rules.cellMatches(board, 1, 2, 0, true));
    EXPECT_FALSE(rules.cellMatches(board, 1, -1, 0, true));
    EXPECT_FALSE(rules.cellMatches(board, 1, 0, 6, true));
}

TEST(WinnerTest, LinesOfFourOrMoreWinInEveryDirection) {
    GamesRules rules;
    Board row = boardFrom(fourInRow0);
    // Each of the four cells in the row, tested as player 1's, finds the whole line.
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(rules.winnerFor(row, 1, col, 0), GameResult::Player1Won) << col;
    EXPECT_EQ(rules.winnerFor(row, 2, 4, 0), GameResult::InProgress);

    Board column = boardFrom(column2);
    EXPECT_EQ(rules.winnerFor(column, 2, 2, 3), GameResult::Player2Won);
    // winnerAt takes the player from the cell: (2, 3) holds 2 and wins, while (2, 4) holds player
    // 1's lone disc.
    EXPECT_EQ(rules.winnerAt(column, 2, 3), GameResult::Player2Won);
    EXPECT_EQ(rules.winnerAt(column, 2, 4), GameResult::InProgress);

    EXPECT_EQ(rules.winnerAt(boardFrom(rising), 2, 2), GameResult::InProgress); // only three
    Board risingFour = boardFrom(rising);
    risingFour.cells[Board::index(0, 0)] = 1;
    // The added corner disc makes four on the rising diagonal (0, 0) to (3, 3).
    EXPECT_EQ(rules.winnerAt(risingFour, 0, 0), GameResult::Player1Won);
    Board fallingFour = boardFrom(falling);
    fallingFour.cells[Board::index(2, 4)] = 1;
    // The added disc at (2, 4) makes four with (3, 3), (4, 2) and (5, 1), checked from the lower
    // end.
    EXPECT_EQ(rules.winnerAt(fallingFour, 5, 1), GameResult::Player1Won);

    EXPECT_EQ(rules.winnerFor(boardFrom(fiveInRow2), 1, 1, 2), GameResult::Player1Won);
}

TEST(WinnerTest, TestedCellCountsForThePlayerWithoutBeingRead) {
    GamesRules rules;
    Board board = boardFrom({".......", ".......", ".......", ".......", ".......", "111...."});
    // The empty (3, 0) counts as player 1's disc for winnerFor. winnerAt reads it as empty, and
    // player 2 has no discs there.
    EXPECT_EQ(rules.winnerFor(board, 1, 3, 0), GameResult::Player1Won);
    EXPECT_EQ(rules.winnerAt(board, 3, 0), GameResult::InProgress);
    EXPECT_EQ(rules.winnerFor(board, 2, 3, 0), GameResult::InProgress);
}

TEST(WinnerTest, AnyPlayerOtherThanOneWinsAsPlayerTwo) {
    GamesRules rules;
    Board board = boardFrom({".......", ".......", ".......", ".......", ".......", "3333..."});
    // Any player number other than 1 is reported as a player 2 win.
    EXPECT_EQ(rules.winnerFor(board, 3, 0, 0), GameResult::Player2Won);
}

TEST(WinnerTest, CellsOffTheBoardAreNoWin) {
    GamesRules rules;
    Board board = boardFrom(fourInRow0);
    // Off-board cells are reported as no win.
    EXPECT_EQ(rules.winnerAt(board, 7, 0), GameResult::InProgress);
    EXPECT_EQ(rules.winnerAt(board, 0, -1), GameResult::InProgress);
}

} // namespace
