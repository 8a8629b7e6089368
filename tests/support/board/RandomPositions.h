// Positions from seeded random games: 0 to 30 discs, no line of four on the grid, the side to
// move as in the game. The same seed gives the same positions on every run.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Board.h"

namespace zxtest {

struct Position {
    Board board;
    int toMove;
    int discs;
};

std::vector<Position> randomPositions(int count, std::uint32_t seed);

} // namespace zxtest
