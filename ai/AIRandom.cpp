#include "ai/AIRandom.h"

#include <cstdlib>

// Nothing reads logLevel; 3 (normal, as in the minimax player) only keeps it from holding an
// indeterminate value.
AIRandom::AIRandom() { logLevel = 3; }

AIRandom::~AIRandom() {}

int AIRandom::getMove(Board board, int /*player*/) {
    // Nobody asks on a full grid, but redrawing there would never end: -1 is the program's
    // "no column", which the match refuses without changing anything.
    if (board.isFull()) return -1;
    int col;
    do {
        col = std::rand() % Board::Columns;
    } while (board.isColumnFull(col));
    return col;
}
