// The computer-player interface: given a copy of the grid and the side to move, a player answers
// with the column into which that side should drop a disc.
#pragma once

#include "model/Board.h"

class IAI {
public:
    // Sets no field.
    IAI() {}

    // A column 0 to 6 with room for player (1 or 2). The board is the player's own copy.
    virtual int getMove(Board board, int player) = 0;
    virtual ~IAI() {}

    // Log verbosity handed on by the match: 3 normal, 4 detailed. Nothing reads it.
    int logLevel;
};
