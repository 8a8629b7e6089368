/*
 * Measures runs of one player's discs through a cell by a shared walk in both directions along a
 * step, and declares a win when any of the four runs reaches four. The space variants repeat the
 * same walks with empty cells accepted. winnerAt reads the cell's owner and hands it to winnerFor.
 */
#include "model/GamesRules.h"

#include "model/Board.h"
#include "model/GameTypes.h"

GamesRules::~GamesRules() = default;

bool GamesRules::cellMatches(const Board& board, int player, int col, int row,
                             bool allowEmpty) const {
    if (!Board::onBoard(col, row)) return false;
    int cell = board.cells[Board::index(col, row)];
    return cell == player || (allowEmpty && cell == 0);
}

// 1 for the cell itself, then a walk each way along (stepCol, stepRow) while cells match.
int GamesRules::countRun(const Board& board, int player, int col, int row, int stepCol,
                         int stepRow, bool allowEmpty) const {
    // The starting cell is counted without being checked, so a run through an empty or foreign
    // cell still starts at 1.
    int count = 1;
    // Walks forward until a cell fails to match or leaves the board. Example: player 1 at columns
    // 2, 3 and 4 of row 0, starting at column 3. Column 4 matches (2) and column 5 is empty, so
    // the walk stops.
    for (int c = col + stepCol, r = row + stepRow; cellMatches(board, player, c, r, allowEmpty);
         c += stepCol, r += stepRow)
        ++count;
    // The backward walk then adds column 2, giving 3. Walking both ways makes the result the same
    // from any cell of the run.
    for (int c = col - stepCol, r = row - stepRow; cellMatches(board, player, c, r, allowEmpty);
         c -= stepCol, r -= stepRow)
        ++count;
    return count;
}

int GamesRules::countHorizontal(const Board& board, int player, int col, int row,
                                bool allowEmpty) const {
    return countRun(board, player, col, row, 1, 0, allowEmpty);
}

int GamesRules::countVertical(const Board& board, int player, int col, int row,
                              bool allowEmpty) const {
    // The sign of the step does not matter, because countRun walks both ways.
    return countRun(board, player, col, row, 0, -1, allowEmpty);
}

int GamesRules::countRisingDiagonal(const Board& board, int player, int col, int row,
                                    bool allowEmpty) const {
    return countRun(board, player, col, row, 1, 1, allowEmpty);
}

int GamesRules::countFallingDiagonal(const Board& board, int player, int col, int row,
                                     bool allowEmpty) const {
    // The step (-1, 1) goes up and to the left, which covers the line that falls from left to
    // right.
    return countRun(board, player, col, row, -1, 1, allowEmpty);
}

int GamesRules::spaceHorizontal(const Board& board, int player, int col, int row) const {
    return countHorizontal(board, player, col, row, true);
}

int GamesRules::spaceVertical(const Board& board, int player, int col, int row) const {
    return countVertical(board, player, col, row, true);
}

int GamesRules::spaceRisingDiagonal(const Board& board, int player, int col, int row) const {
    return countRisingDiagonal(board, player, col, row, true);
}

int GamesRules::spaceFallingDiagonal(const Board& board, int player, int col, int row) const {
    return countFallingDiagonal(board, player, col, row, true);
}

int GamesRules::winnerFor(const Board& board, int player, int col, int row) const {
    // A count above 3 means four or more in a line. The four directions are tested in turn, and
    // the first that reaches four ends the test.
    if (countHorizontal(board, player, col, row, false) > 3 ||
        countVertical(board, player, col, row, false) > 3 ||
        countRisingDiagonal(board, player, col, row, false) > 3 ||
        countFallingDiagonal(board, player, col, row, false) > 3)
        return player == 1 ? GameResult::Player1Won : GameResult::Player2Won;
    return GameResult::InProgress;
}

int GamesRules::winnerAt(const Board& board, int col, int row) const {
    // Off-board and empty cells hold no disc, so they report no winner.
    if (!Board::onBoard(col, row)) return GameResult::InProgress;
    int cell = board.cells[Board::index(col, row)];
    if (cell == 0) return GameResult::InProgress;
    return winnerFor(board, cell, col, row);
}
