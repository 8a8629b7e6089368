/*
 * Hard player. getMove drops the mover's disc into each column with room, asks search for that
 * position's value to the opponent, and keeps the negation as the column's score; pickBestColumn
 * then chooses. search does the win test and leaf value for that first child itself and hands
 * deeper plies to minimax::searchMoves. The plain line counting here yields evaluateBoard, whose
 * values the table-driven leafValue reproduces.
 */
#include "ai/AIMinimax.h"

#include "ai/MinimaxSearch.h"
#include "model/GameTypes.h"

using minimax::WindowLimit;

namespace {

void addJudgement(LineCounts& counts, int judgement) {
    switch (judgement) {
    case 4: ++counts.fours; break;
    case 3: ++counts.threes; break;
    case 2: ++counts.twos; break;
    case 1: ++counts.ones; break;
    default: break;
    }
}

// Adds the judgement of lines first to first + count - 1 to counts.
void countLineRange(const Board& board, int player, int first, int count, LineCounts& counts) {
    // judgeLine takes the line's cell values in walking order, so they are copied into a flat
    // array first.
    for (int n = first; n < first + count; ++n) {
        const minimax::Line& l = minimax::line(n);
        int values[minimax::MaxLineLength];
        for (int i = 0; i < l.length; ++i) values[i] = board.cells[l.cells[i]];
        addJudgement(counts, minimax::judgeLine(values, l.length, player));
    }
}

} // namespace

LineCounts::LineCounts() : fours(0), threes(0), twos(0), ones(0) {}

AIMinimax::AIMinimax() : rules(nullptr), depth(5) {
    rules = new GamesRules();
    logLevel = 3;
}

AIMinimax::~AIMinimax() {
    if (rules != nullptr) {
        delete rules;
        rules = nullptr;
    }
}

int AIMinimax::getMove(Board board, int player) {
    resetScores();
    int opponent = otherPlayer(player);
    for (int col = 0; col < Board::Columns; ++col) {
        if (board.isColumnFull(col)) continue;
        int row = board.columnHeight(col);
        int& cell = board.cells[Board::index(col, row)];
        cell = player;
        // The window is symmetric around zero and WindowLimit is INT_MAX, so negating either bound
        // at any depth never overflows.
        scores[col] =
            -search(board, player, opponent, col, row, -WindowLimit, WindowLimit, depth);
        cell = 0;
    }
    // On a full grid pickBestColumn answers -1, the program's "no column".
    return pickBestColumn(scores, board);
}

// The position handed in gets the plain win test and leaf value; the moves below it run on the
// fast search's tables, which give the same values (see ai/MinimaxSearch.h).
int AIMinimax::search(Board& board, int rootPlayer, int toMove, int lastCol, int lastRow,
                      int alpha, int beta, int remaining) {
    // With depth 5, winUnit = -2147483647 / 6 = -357913941. A winning disc at the root child
    // (remaining 5) scores 6 * -357913941 = -2147483646 for toMove, and getMove negates that.
    // Dividing by depth + 1 keeps the largest product inside int.
    const int winUnit = -WindowLimit / (depth + 1);
    if (rules->winnerAt(board, lastCol, lastRow) != GameResult::InProgress)
        return winUnit * (remaining + 1);
    if (remaining == 0) return evaluateBoard(board, rootPlayer);
    return minimax::searchMoves(board, rootPlayer, toMove, winUnit, alpha, beta, remaining);
}

int AIMinimax::evaluateBoard(const Board& board, int player) const {
    int other = otherPlayer(player);
    LineCounts mine;
    LineCounts theirs;
    countLines(board, player, mine);
    countLines(board, other, theirs);
    // Example: mine with 1 three, 2 twos and 3 ones scores 33; theirs with 1 two and 2 ones scores
    // 7; the value is 26. If both sides hold a four, the two WindowLimits cancel to 0.
    return linesScore(mine, theirs) - linesScore(theirs, mine);
}

void AIMinimax::countLines(const Board& board, int player, LineCounts& counts) const {
    countColumnLines(board, player, counts);
    countRowLines(board, player, counts);
    countDiagonalLines(board, player, counts);
}

void AIMinimax::countColumnLines(const Board& board, int player, LineCounts& counts) const {
    countLineRange(board, player, minimax::FirstColumnLine, Board::Columns, counts);
}

void AIMinimax::countRowLines(const Board& board, int player, LineCounts& counts) const {
    countLineRange(board, player, minimax::FirstRowLine, Board::Rows, counts);
}

void AIMinimax::countDiagonalLines(const Board& board, int player, LineCounts& counts) const {
    // The diagonals are the last 12 of the 25 lines.
    countLineRange(board, player, minimax::FirstDiagonalLine,
                   minimax::LineTotal - minimax::FirstDiagonalLine, counts);
}

int AIMinimax::linesScore(const LineCounts& mine, const LineCounts& theirs) const {
    if (mine.fours > 0) return WindowLimit;
    if (theirs.fours > 0) return 0;
    return 20 * mine.threes + 5 * mine.twos + mine.ones;
}
