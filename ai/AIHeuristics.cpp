/*
 * Picks a column by looking one disc ahead. Each column with room adds up three values in scores:
 * its landing cell's value for the mover, the same cell's value for the opponent at equal weight,
 * and a negative weight for what the opponent could make in the cell above. pickBestColumn then
 * takes the highest score and draws among ties. Every method gets the board by value, so the trial
 * disc never reaches the caller.
 */
#include "ai/AIHeuristics.h"

#include <climits>
#include <cstdlib>

#include "model/GameTypes.h"

// Nothing reads logLevel; 3 (normal, as in the minimax player) only keeps it from holding an
// indeterminate value.
AIHeuristics::AIHeuristics() : ownWeight(10), opponentWeight(10) {
    logLevel = 3;
    resetScores();
}

AIHeuristics::~AIHeuristics() {}

int AIHeuristics::getMove(Board board, int player) {
    // Scores accumulate across three passes, so they must start from zero on every call.
    resetScores();
    scoreMoves(board, player, ownWeight);
    int opponent = otherPlayer(player);
    scoreMoves(board, opponent, opponentWeight);
    // With the default weights, -opponentWeight / 2 is -5. This penalises a column whose disc
    // would hand the opponent a strong cell above it.
    scoreOpponentReplies(board, player, opponent, -opponentWeight / 2);
    return pickBestColumn(scores, board);
}

void AIHeuristics::resetScores() {
    for (int& score : scores) score = 0;
}

void AIHeuristics::scoreMoves(Board board, int player, int weight) {
    for (int col = 0; col < Board::Columns; ++col) {
        if (board.isColumnFull(col)) continue;
        int row = board.columnHeight(col);
        scores[col] += evaluateCell(board, player, col, row, weight);
    }
}

void AIHeuristics::scoreOpponentReplies(Board board, int player, int opponent, int weight) {
    for (int col = 0; col < Board::Columns; ++col) {
        if (board.isColumnFull(col)) continue;
        int row = board.columnHeight(col);
        if (row > Board::Rows - 2) continue;
        int& cell = board.cells[Board::index(col, row)];
        cell = player;
        scores[col] += evaluateCell(board, opponent, col, row + 1, weight);
        // Clearing the cell matters because the same board copy serves the later columns of the
        // loop.
        cell = 0;
    }
}

int AIHeuristics::evaluateCell(Board board, int player, int col, int row, int weight) const {
    return lineScore(rules.countHorizontal(board, player, col, row, false),
                     rules.spaceHorizontal(board, player, col, row), weight) +
           lineScore(rules.countVertical(board, player, col, row, false),
                     rules.spaceVertical(board, player, col, row), weight) +
           lineScore(rules.countFallingDiagonal(board, player, col, row, false),
                     rules.spaceFallingDiagonal(board, player, col, row), weight) +
           lineScore(rules.countRisingDiagonal(board, player, col, row, false),
                     rules.spaceRisingDiagonal(board, player, col, row), weight);
}

int AIHeuristics::lineScore(int count, int space, int weight) const {
    // Examples with weight 10: count 4 gives 40000; count 2 with space 4 gives 2*2*4*4*10 = 640;
    // count 1 with space 3 gives 30. A negative weight turns each result into a penalty of the
    // same size.
    if (count > 3) return count * weight * 1000;
    if (count > 1 && space > 3) return count * count * space * space * weight;
    return count * space * weight;
}

int AIHeuristics::pickBestColumn(const int columnScores[Board::Columns],
                                 const Board& board) const {
    int best = INT_MIN;
    int candidates[Board::Columns];
    int count = 0;
    for (int col = 0; col < Board::Columns; ++col) {
        // A columnHeight above Rows - 1 means the column is full, so it stays out of the
        // comparison and the draw.
        if (board.columnHeight(col) > Board::Rows - 1) continue;
        if (columnScores[col] > best) {
            best = columnScores[col];
            candidates[0] = col;
            count = 1;
        } else if (columnScores[col] == best) {
            candidates[count++] = col;
        }
    }
    // Nobody asks on a full grid; -1, the program's "no column", is refused by the match.
    if (count == 0) return -1;
    if (count == 1) return candidates[0];
    return candidates[std::rand() % count];
}
