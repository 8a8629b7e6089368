/*
 * Copies, clears and queries the 42-cell grid; a column's height is found by scanning up from the
 * bottom, and dump sends the grid to the log one row at a time.
 */
#include "model/Board.h"

#include <cstring>

#include "model/Logger.h"

Board::Board() { clear(); }

Board::Board(const Board& other) { std::memcpy(cells, other.cells, sizeof cells); }

Board& Board::operator=(const Board& other) {
    // memcpy must not copy a block onto itself.
    if (this != &other) std::memcpy(cells, other.cells, sizeof cells);
    return *this;
}

Board::~Board() = default;

void Board::clear() { std::memset(cells, 0, sizeof cells); }

bool Board::isFull() const {
    for (int cell : cells)
        if (cell == 0) return false;
    return true;
}

int Board::columnHeight(int col) const {
    // Any column outside 0 to 6, such as -1 or 7, reports 6, so isColumnFull treats it as full.
    if (col < 0 || col >= Columns) return Rows;
    int height = 0;
    while (height < Rows && cells[index(col, height)] != 0) ++height;
    return height;
}

// Rows - 1 is 5, so this is true only at height 6.
bool Board::isColumnFull(int col) const { return columnHeight(col) > Rows - 1; }

void Board::dump() const {
    for (int row = Rows - 1; row >= 0; --row) {
        char line[Columns + 1];
        for (int col = 0; col < Columns; ++col) {
            int cell = cells[index(col, row)];
            line[col] = cell == 0 ? '0' : cell == 1 ? '1' : '2';
        }
        line[Columns] = '\0';
        // Log level and severity are both 4, so Logger::write never filters these lines.
        Logger::instance()->write(4, 4, "%s", line);
    }
}
