/*
 * Builds the grid's 25 lines and two tables, once each and on first use, then runs the hard
 * player's negamax over them. Each searchMoves call makes a SearchState that reads the column
 * heights, each line's base-3 key and the packed sum of judgements from the board. place and lift
 * then update those keys and the sum disc by disc, so a leaf is read from the totals and a win
 * from the runs table. judgeLine is shared with AIMinimax, so both paths judge lines the same way.
 */
#include "ai/MinimaxSearch.h"

#include <array>
#include <cstdint>

#include "model/GameTypes.h"

namespace minimax {

namespace {

// Start cells of the diagonals that have at least four cells; shorter diagonals can never hold a
// four.
const int FallingStarts[6][2] = {{0, 3}, {0, 4}, {0, 5}, {1, 5}, {2, 5}, {3, 5}};
const int RisingStarts[6][2] = {{0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}};

void walkLine(Line& l, int col, int row, int stepCol, int stepRow) {
    l.length = 0;
    // The line stops at the first step off the grid, and that sets its length.
    for (; Board::onBoard(col, row); col += stepCol, row += stepRow)
        l.cells[l.length++] = Board::index(col, row);
}

std::array<Line, LineTotal> buildLines() {
    std::array<Line, LineTotal> all{};
    int n = FirstColumnLine;
    for (int col = 0; col < Board::Columns; ++col) walkLine(all[n++], col, 0, 0, 1);
    for (int row = 0; row < Board::Rows; ++row) walkLine(all[n++], 0, row, 1, 0);
    for (const auto& start : FallingStarts) walkLine(all[n++], start[0], start[1], 1, -1);
    for (const auto& start : RisingStarts) walkLine(all[n++], start[0], start[1], 1, 1);
    return all;
}

const std::array<Line, LineTotal>& lines() {
    // Built on the first call; every later call returns the same array.
    static const std::array<Line, LineTotal> all = buildLines();
    return all;
}

const int MaxLineKey = 2187;  // 3^7

using Packed = std::uint64_t;

// One line's judgement for player, placed in that player's two fields.
Packed packedCounts(int player, int judgement) {
    // A four adds only to the fours field. Once either side has a four, linesScore and leafValue
    // ignore the score fields.
    static const int weight[5] = {0, 1, 5, 20, 0};
    Packed fields = (judgement == 4 ? 1u : 0u) | (Packed(weight[judgement]) << 16);
    return player == 1 ? fields : fields << 32;
}

struct LineRef {
    int line;
    int place;  // 3^position of the cell on the line
    int position;
};

struct Tables {
    int lineLength[LineTotal];
    LineRef cellLines[Board::CellCount][4];
    int cellLineCount[Board::CellCount];
    // Indexed by line length - 4, then by the line's key.
    Packed judgement[4][MaxLineKey];
    std::uint16_t runs[4][MaxLineKey];
};

Tables buildTables() {
    Tables t{};
    for (int n = 0; n < LineTotal; ++n) {
        const Line& l = line(n);
        t.lineLength[n] = l.length;
        // place steps through 1, 3, 9 and so on, so ref.place is 3^position: the amount a value-1
        // disc adds to the key.
        for (int position = 0, place = 1; position < l.length; ++position, place *= 3) {
            const int cell = l.cells[position];
            t.cellLines[cell][t.cellLineCount[cell]++] = LineRef{n, place, position};
        }
    }

    for (int length = 4; length <= MaxLineLength; ++length) {
        int keys = 1;
        for (int i = 0; i < length; ++i) keys *= 3;
        for (int key = 0; key < keys; ++key) {
            int digit[MaxLineLength];
            for (int i = 0, k = key; i < length; ++i, k /= 3) digit[i] = k % 3;
            Packed packed = 0;
            std::uint16_t runs = 0;
            for (int player = 1; player <= 2; ++player) {
                packed += packedCounts(player, judgeLine(digit, length, player));
                // Marks each cell of every window of four belonging to the player. A length-4 line
                // of player-1 discs has key 1 + 3 + 9 + 27 = 40, runs 0xF and judgement 1. For
                // player 2, start 1 sets bits 9 to 12.
                for (int start = 0; start + 4 <= length; ++start) {
                    if (digit[start] == player && digit[start + 1] == player &&
                        digit[start + 2] == player && digit[start + 3] == player)
                        runs |= static_cast<std::uint16_t>(0xF << (start + (player - 1) * 8));
                }
            }
            t.judgement[length - 4][key] = packed;
            t.runs[length - 4][key] = runs;
        }
    }
    return t;
}

const Tables& tables() {
    static const Tables t = buildTables();
    return t;
}

// One search's view of the grid; lives on the stack, nothing is allocated.
struct SearchState {
    const Tables& t;
    Board& board;
    int rootPlayer;
    int winUnit;
    int heights[Board::Columns];
    int key[LineTotal];
    Packed totals;

    SearchState(const Tables& tables, Board& grid, int root, int unit)
        : t(tables), board(grid), rootPlayer(root), winUnit(unit), totals(0) {
        for (int col = 0; col < Board::Columns; ++col) heights[col] = board.columnHeight(col);
        for (int& k : key) k = 0;
        // Keys and totals are rebuilt from the cells, so they match whatever board comes in; after
        // that, place and lift only make updates.
        for (int cell = 0; cell < Board::CellCount; ++cell)
            for (int i = 0; i < t.cellLineCount[cell]; ++i)
                key[t.cellLines[cell][i].line] += board.cells[cell] * t.cellLines[cell][i].place;
        for (int n = 0; n < LineTotal; ++n) totals += t.judgement[t.lineLength[n] - 4][key[n]];
    }

    // Puts player's disc into the cell and answers whether it lies in a run of four or more.
    bool place(int cell, int player) {
        // The cell must be empty: adding player x place to the key is right only over a 0 digit.
        board.cells[cell] = player;
        bool won = false;
        const int shift = (player - 1) * 8;
        for (int i = 0; i < t.cellLineCount[cell]; ++i) {
            const LineRef& ref = t.cellLines[cell][i];
            const int table = t.lineLength[ref.line] - 4;
            const int before = key[ref.line];
            const int after = before + player * ref.place;
            key[ref.line] = after;
            // This unsigned difference may wrap. Modulo 2^64, totals still equals the packed sum
            // of all current judgements, whose fields never overflow, so every field reads out
            // correctly.
            totals += t.judgement[table][after] - t.judgement[table][before];
            // Only the bit at this disc's own position is tested, so a run elsewhere on the line
            // is not taken as this move's win.
            won |= ((t.runs[table][after] >> (ref.position + shift)) & 1) != 0;
        }
        return won;
    }

    void lift(int cell, int player) {
        // This must get the same cell and player as the matching place for the keys and totals to
        // return to their old values.
        board.cells[cell] = 0;
        for (int i = 0; i < t.cellLineCount[cell]; ++i) {
            const LineRef& ref = t.cellLines[cell][i];
            const int table = t.lineLength[ref.line] - 4;
            const int before = key[ref.line];
            const int after = before - player * ref.place;
            key[ref.line] = after;
            totals += t.judgement[table][after] - t.judgement[table][before];
        }
    }

    // AIMinimax::evaluateBoard for rootPlayer, from the running totals.
    int leafValue() const {
        const int fours1 = static_cast<int>(totals & 0xFFFF);
        const int sum1 = static_cast<int>((totals >> 16) & 0xFFFF);
        const int fours2 = static_cast<int>((totals >> 32) & 0xFFFF);
        const int sum2 = static_cast<int>((totals >> 48) & 0xFFFF);
        const bool rootIsOne = rootPlayer == 1;
        const int myFours = rootIsOne ? fours1 : fours2;
        const int theirFours = rootIsOne ? fours2 : fours1;
        // Mirrors linesScore for both sides. For rootPlayer 1 with fours1 0, sum1 33, fours2 0 and
        // sum2 7, the result is 33 - 7 = 26.
        const int mine = myFours > 0 ? WindowLimit : theirFours > 0 ? 0 : (rootIsOne ? sum1 : sum2);
        const int theirs =
            theirFours > 0 ? WindowLimit : myFours > 0 ? 0 : (rootIsOne ? sum2 : sum1);
        return mine - theirs;
    }

    // Each child's win test and leaf value are taken here, right after its disc is placed, with
    // the values that the child would return.
    int searchMoves(int toMove, int alpha, int beta, int remaining) {
        const int next = otherPlayer(toMove);
        const int childRemaining = remaining - 1;
        for (int col = 0; col < Board::Columns; ++col) {
            const int row = heights[col];
            if (row > Board::Rows - 1) continue;
            const int cell = Board::index(col, row);
            const bool won = place(cell, toMove);
            // Like Board::columnHeight: the first empty cell from the bottom.
            int height = row + 1;
            while (height < Board::Rows && board.cells[Board::index(col, height)] != 0) ++height;
            heights[col] = height;

            int value;
            // winUnit is negative, so the mover's own win comes out positive and grows with plies
            // left. With winUnit -357913941 and childRemaining 4, it is 5 x 357913941 =
            // 1789569705.
            if (won)
                value = -(winUnit * (childRemaining + 1));
            else if (childRemaining == 0)
                value = -leafValue();
            else
                value = -searchMoves(next, -beta, -alpha, childRemaining);

            // The height and the disc are restored before the cutoff test, so even an early return
            // leaves the board as it came.
            heights[col] = row;
            lift(cell, toMove);
            // Fail-hard: a cutoff returns beta itself. A position with no column left returns
            // alpha unchanged.
            if (value >= beta) return beta;
            if (value > alpha) alpha = value;
        }
        return alpha;
    }
};

} // namespace

const Line& line(int index) { return lines()[index]; }

int judgeLine(const int* values, int length, int player) {
    int mine = 0;
    int free = 0;
    for (int i = 0; i < length; ++i) {
        if (values[i] == player) {
            ++mine;
        } else if (values[i] == 0) {
            ++free;
        } else {
            // A disc of the other side zeroes both counts, so only the stretch after the last such
            // disc is judged. For player 1, 1 0 2 0 0 1 0 leaves mine 1 and free 3, giving
            // judgement 1.
            mine = 0;
            free = 0;
        }
    }
    // Discs are counted, not adjacency: for player 1, 1 1 0 1 1 gives mine 4 and judgement 4.
    if (mine > 3) return 4;
    if (mine == 3 && free > 0) return 3;
    if (mine == 2 && free > 1) return 2;
    if (mine == 1 && free > 2) return 1;
    return 0;
}

int searchMoves(Board& board, int rootPlayer, int toMove, int winUnit, int alpha, int beta,
                int remaining) {
    // Every call rebuilds the keys and totals with one pass over all cells before searching.
    SearchState state(tables(), board, rootPlayer, winUnit);
    return state.searchMoves(toMove, alpha, beta, remaining);
}

} // namespace minimax
