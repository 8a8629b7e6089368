// The hard player's lines and its fast search.
//
// The 25 judged lines, in the order in which they are numbered and walked:
//
//   lines  0..6   columns 0..6, from row 0 up                                   6 cells each
//   lines  7..12  rows 0..5, from column 0 to column 6                          7 cells each
//   lines 13..18  falling diagonals from (col, row) (0,3) (0,4) (0,5) (1,5)    4 5 6 6 5 4
//                 (2,5) (3,5), step (+1, -1)
//   lines 19..24  rising diagonals from (0,2) (0,1) (0,0) (1,0) (2,0) (3,0),   4 5 6 6 5 4
//                 step (+1, +1)
//
// The fast search keeps each line as a base-3 number of its cells, the first cell walked in the
// lowest place (digit 0 empty, 1 and 2 the players' discs):
//
//   key = d0 + 3 d1 + 9 d2 + ... + 3^(n-1) d(n-1),   0 <= key < 3^n <= 3^7 = 2187
//
//   row 0 holding  1 . 2 . . . .  (columns 0 to 6)  is line 7 with key 1 + 2 x 9 = 19
//
// Player p's disc at position i of a line adds p x 3^i to its key, and lifting it takes that off
// again, so a disc changes only the at most four lines through its cell. Two tables, indexed by
// (length - 4, key), hold everything the search needs of a line:
//
// - its judgement: what the line adds to both players' counts, in one 64-bit word
//
//     bits  63 .. 48         47 .. 32         31 .. 16         15 .. 0
//         +----------------+----------------+----------------+----------------+
//         | player 2 score | player 2 fours | player 1 score | player 1 fours |
//         +----------------+----------------+----------------+----------------+
//     score = 20 x threes + 5 x twos + ones (0, 1, 5 or 20 for one line)
//
//   Summed over the 25 lines no field carries into the next (at most 25 fours and a score of at
//   most 25 x 20 = 500 each), so the running total of all lines is one addition per change.
//
// - its runs: bit p set when the cell at position p lies in a run of four or more of player 1,
//   bit 8 + p the same for player 2; this is the win test of the disc just placed.
//
// A leaf thus costs a few table reads instead of a recount of the whole grid, with exactly the
// values that AIMinimax::countLines and GamesRules::winnerAt give.
#pragma once

#include "model/Board.h"

namespace minimax {

constexpr int LineTotal = 25;
constexpr int MaxLineLength = 7;
// Where each kind of line starts among the 25.
constexpr int FirstColumnLine = 0;
constexpr int FirstRowLine = FirstColumnLine + Board::Columns;
constexpr int FirstDiagonalLine = FirstRowLine + Board::Rows;

// The widest search window, and also the score of a side that holds a four.
constexpr int WindowLimit = 2147483647;

struct Line {
    int length;                 // 4 to 7
    int cells[MaxLineLength];   // board indices, in walking order
};

// Line 0 to 24 as numbered above.
const Line& line(int index);

// What one line adds to a player's counts, judged from its cell values in walking order: 4 a
// four, 3 a three, 2 a two, 1 a one, 0 nothing. A disc of the other side starts the judged
// stretch afresh.
int judgeLine(const int* values, int length, int player);

// The move loop of AIMinimax::search for toMove, run on the tables: the value of the position
// for toMove, whose opponent's last disc did not win. winUnit is the win score of one remaining
// move. The board is changed during the call and restored before it returns.
int searchMoves(Board& board, int rootPlayer, int toMove, int winUnit, int alpha, int beta,
                int remaining);

} // namespace minimax
