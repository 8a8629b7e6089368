// The 7 x 6 grid, stored column by column: column c, row r (row 0 at the bottom) is cells[c * 6 + r].
#pragma once

class Board {
public:
    static constexpr int Columns = 7;
    static constexpr int Rows = 6;
    static constexpr int CellCount = Columns * Rows;

    static constexpr int index(int col, int row) { return col * Rows + row; }
    static constexpr bool onBoard(int col, int row) {
        return col >= 0 && col < Columns && row >= 0 && row < Rows;
    }

    // Owners clear a board before they read it; the cells start at 0 all the same, so that a
    // board read too early holds a defined position rather than garbage.
    Board();
    Board(const Board& other);
    Board& operator=(const Board& other);
    virtual ~Board();

    void clear();
    bool isFull() const;
    // Number of discs in the column, which is also the row where the next disc lands. A column
    // outside the board counts as full (6), so that nothing is ever placed there.
    int columnHeight(int col) const;
    bool isColumnFull(int col) const;
    // Writes the grid to the log, top row first: 0 empty, 1 player 1, 2 anything else.
    void dump() const;

    int cells[CellCount];
};
