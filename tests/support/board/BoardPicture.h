// Builds boards from a picture of the grid: six strings, the top row (row 5) first, one character
// per column: '.' empty, '1' and '2' the players' discs.
#pragma once

#include <array>
#include <string>

#include "model/Board.h"

namespace zxtest {

Board boardFrom(const std::array<std::string, Board::Rows>& picture);

// The board in the same picture, one line per row ending in '\n'.
std::string pictureOf(const Board& board);

} // namespace zxtest
