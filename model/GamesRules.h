// The rules of four in a row: runs of one player's discs through a cell, and the win test.
// Stateless; every operation reads only the board and the values it is given.
#pragma once

class Board;

class GamesRules {
public:
    virtual ~GamesRules();

    // True when the cell holds player, or is empty and allowEmpty is set. Cells off the board
    // never match, so no walk ever reads outside the grid.
    bool cellMatches(const Board& board, int player, int col, int row, bool allowEmpty) const;

    // Length of the unbroken run through (col, row); the cell itself always counts 1.
    int countHorizontal(const Board& board, int player, int col, int row, bool allowEmpty) const;
    int countVertical(const Board& board, int player, int col, int row, bool allowEmpty) const;
    int countRisingDiagonal(const Board& board, int player, int col, int row, bool allowEmpty) const;
    int countFallingDiagonal(const Board& board, int player, int col, int row, bool allowEmpty) const;

    // The same with empty cells accepted: the room left for a line of four.
    int spaceHorizontal(const Board& board, int player, int col, int row) const;
    int spaceVertical(const Board& board, int player, int col, int row) const;
    int spaceRisingDiagonal(const Board& board, int player, int col, int row) const;
    int spaceFallingDiagonal(const Board& board, int player, int col, int row) const;

    // GameResult::Player1Won or Player2Won when four or more of player run through the cell
    // (counted for player without being looked at), else GameResult::InProgress.
    int winnerFor(const Board& board, int player, int col, int row) const;
    // The same for whichever disc stands in the cell; InProgress for an empty cell.
    int winnerAt(const Board& board, int col, int row) const;

private:
    int countRun(const Board& board, int player, int col, int row, int stepCol, int stepRow,
                 bool allowEmpty) const;
};
