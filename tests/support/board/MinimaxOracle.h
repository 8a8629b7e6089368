// A plain reading of the computer players' scoring, kept outside the product as an oracle: the
// minimax search recounts all 25 lines for both players at every leaf, and the heuristic
// measures its runs with walks of its own. Used by the tests and by the benchmark.
//
// It is independent of the product on purpose: it takes the board and its cell layout from the
// model and nothing from ai/, and writes out its own lines, line judgement, win test and search,
// even where the product has one routine for the same thing. A mistake in that routine then shows
// as a difference here instead of being shared by both sides of the comparison.
#pragma once

#include "model/Board.h"

namespace zxoracle {

// The static value of the board for player: all 25 lines recounted for both players.
int evaluateBoard(const Board& board, int player);

// The plain search.
class Minimax {
public:
    int depth = 5;

    // The value of the position after the disc in (lastCol, lastRow), toMove to play next, with
    // remaining plies left to search in the window (alpha, beta).
    int search(Board& board, int rootPlayer, int toMove, int lastCol, int lastRow, int alpha,
               int beta, int remaining);
    // The seven column scores of a decision; full columns 0.
    void scores(Board board, int player, int out[7]);
};

// The heuristic's column scores, with runs measured by walks of their own.
class Heuristic {
public:
    void scores(Board board, int player, int out[7]) const;
};

} // namespace zxoracle
