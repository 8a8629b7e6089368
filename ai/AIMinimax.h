// The hard strength: for each column, a negamax search with alpha-beta pruning over the next
// five discs, the end positions judged by the promising lines of both sides.
#pragma once

#include "ai/AIHeuristics.h"
#include "model/GamesRules.h"

// How many of the grid's lines hold a promising set of one player's discs (see countLines).
struct LineCounts {
    LineCounts();

    int fours;   // 4 or more of the player's discs
    int threes;  // exactly 3 and at least 1 empty cell
    int twos;    // exactly 2 and at least 2 empty cells
    int ones;    // exactly 1 and at least 3 empty cells
};

// Players are 1 or 2 and cells hold 0, 1 or 2 throughout.
class AIMinimax : public AIHeuristics {
public:
    AIMinimax();
    // It owns its rules object.
    AIMinimax(const AIMinimax&) = delete;
    AIMinimax& operator=(const AIMinimax&) = delete;

    // -1 when no column has room.
    int getMove(Board board, int player) override;
    ~AIMinimax() override;

    // Negamax, fail-hard: the value of the position for toMove, whose opponent placed the disc at
    // (lastCol, lastRow). The board is changed during the call and restored before it returns.
    int search(Board& board, int rootPlayer, int toMove, int lastCol, int lastRow, int alpha,
               int beta, int remaining);
    // The static value for player: linesScore(mine, theirs) - linesScore(theirs, mine).
    int evaluateBoard(const Board& board, int player) const;
    // Adds the judgement of all 25 lines (columns, rows, diagonals of four or more) to counts.
    void countLines(const Board& board, int player, LineCounts& counts) const;
    void countColumnLines(const Board& board, int player, LineCounts& counts) const;
    void countRowLines(const Board& board, int player, LineCounts& counts) const;
    void countDiagonalLines(const Board& board, int player, LineCounts& counts) const;
    int linesScore(const LineCounts& mine, const LineCounts& theirs) const;

    // Its own rules object for the win test, owned; separate from the inherited member.
    GamesRules* rules;
    // Moves searched after the one being judged; also the scale of the win score.
    int depth;
};
