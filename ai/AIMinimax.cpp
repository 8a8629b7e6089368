#include "ai/AIMinimax.h"

#include <cstdint>

#include "model/GameTypes.h"

namespace {

const int WindowLimit = 2147483647;

// What one line adds for a player: 4 four, 3 three, 2 two, 1 one, 0 nothing.
int lineCategory(int mine, int free) {
    if (mine > 3) return 4;
    if (mine == 3 && free > 0) return 3;
    if (mine == 2 && free > 1) return 2;
    if (mine == 1 && free > 2) return 1;
    return 0;
}

void addCategory(LineCounts& counts, int category) {
    switch (category) {
    case 4: ++counts.fours; break;
    case 3: ++counts.threes; break;
    case 2: ++counts.twos; break;
    case 1: ++counts.ones; break;
    default: break;
    }
}

// Walks one line from (col, row) in steps of (stepCol, stepRow) to the board's edge; a disc of
// the other side starts the judged stretch afresh.
void judgeLine(const Board& board, int player, int col, int row, int stepCol, int stepRow,
               LineCounts& counts) {
    int mine = 0;
    int free = 0;
    for (; Board::onBoard(col, row); col += stepCol, row += stepRow) {
        int cell = board.cells[Board::index(col, row)];
        if (cell == player) {
            ++mine;
        } else if (cell == 0) {
            ++free;
        } else {
            mine = 0;
            free = 0;
        }
    }
    addCategory(counts, lineCategory(mine, free));
}

const int FallingStarts[6][2] = {{0, 3}, {0, 4}, {0, 5}, {1, 5}, {2, 5}, {3, 5}};
const int RisingStarts[6][2] = {{0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}};

// The search keeps, for each of the 25 lines, the line's cells as a base-3 number (digit 0
// empty, 1 and 2 the players' discs, the walking position as the digit's place). A disc placed
// or lifted changes only the at most four lines through its cell, and tables indexed by a line's
// number give at once what the line adds to both players' counts and which of its cells lie in
// a run of four. A leaf thus costs a few table reads instead of a recount of the whole grid,
// with exactly the values that countLines and GamesRules::winnerAt give.
const int LineTotal = 25;
const int MaxLineLength = 7;
const int MaxLineKey = 2187;  // 3^7

// A line's judgement for both players, packed into four 16-bit fields that can be summed over
// all lines without carries (at most 25 fours, at most 25 x 20 weighted): player 1's fours, then
// 20 x threes + 5 x twos + ones, then the same two for player 2.
using Packed = std::uint64_t;

Packed packedCounts(int player, int category) {
    static const int weight[5] = {0, 1, 5, 20, 0};
    Packed fields = (category == 4 ? 1u : 0u) | (Packed(weight[category]) << 16);
    return player == 1 ? fields : fields << 32;
}

struct LineRef {
    int line;
    int place;  // 3^position of the cell on the line
    int position;
};

struct Tables {
    int lineLength[LineTotal];
    int lineLengthOfCell[Board::CellCount];
    LineRef cellLines[Board::CellCount][4];
    int cellLineCount[Board::CellCount];
    // Indexed by line length - 4, then by the line's number.
    Packed judgement[4][MaxLineKey];
    // Bit p: the cell at position p is in a run of four or more of player 1; bit 8 + p: of
    // player 2.
    std::uint16_t runs[4][MaxLineKey];
};

void addLine(Tables& t, int line, int col, int row, int stepCol, int stepRow) {
    int position = 0;
    int place = 1;
    for (; Board::onBoard(col, row); col += stepCol, row += stepRow, ++position, place *= 3) {
        int cell = Board::index(col, row);
        t.cellLines[cell][t.cellLineCount[cell]++] = LineRef{line, place, position};
    }
    t.lineLength[line] = position;
}

Tables buildTables() {
    Tables t{};
    int line = 0;
    for (int col = 0; col < Board::Columns; ++col) addLine(t, line++, col, 0, 0, 1);
    for (int row = 0; row < Board::Rows; ++row) addLine(t, line++, 0, row, 1, 0);
    for (const auto& start : FallingStarts) addLine(t, line++, start[0], start[1], 1, -1);
    for (const auto& start : RisingStarts) addLine(t, line++, start[0], start[1], 1, 1);

    for (int length = 4; length <= MaxLineLength; ++length) {
        int keys = 1;
        for (int i = 0; i < length; ++i) keys *= 3;
        for (int key = 0; key < keys; ++key) {
            int digit[MaxLineLength];
            for (int i = 0, k = key; i < length; ++i, k /= 3) digit[i] = k % 3;
            Packed packed = 0;
            std::uint16_t runs = 0;
            for (int player = 1; player <= 2; ++player) {
                int mine = 0;
                int free = 0;
                for (int i = 0; i < length; ++i) {
                    if (digit[i] == player) {
                        ++mine;
                    } else if (digit[i] == 0) {
                        ++free;
                    } else {
                        mine = 0;
                        free = 0;
                    }
                }
                packed += packedCounts(player, lineCategory(mine, free));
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
        for (int cell = 0; cell < Board::CellCount; ++cell)
            for (int i = 0; i < t.cellLineCount[cell]; ++i)
                key[t.cellLines[cell][i].line] += board.cells[cell] * t.cellLines[cell][i].place;
        for (int line = 0; line < LineTotal; ++line)
            totals += t.judgement[t.lineLength[line] - 4][key[line]];
    }

    // Puts player's disc into the cell and answers whether it lies in a run of four or more.
    bool place(int cell, int player) {
        board.cells[cell] = player;
        bool won = false;
        const int shift = (player - 1) * 8;
        for (int i = 0; i < t.cellLineCount[cell]; ++i) {
            const LineRef& ref = t.cellLines[cell][i];
            const int table = t.lineLength[ref.line] - 4;
            const int before = key[ref.line];
            const int after = before + player * ref.place;
            key[ref.line] = after;
            totals += t.judgement[table][after] - t.judgement[table][before];
            won |= ((t.runs[table][after] >> (ref.position + shift)) & 1) != 0;
        }
        return won;
    }

    void lift(int cell, int player) {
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

    // evaluateBoard for rootPlayer, from the running totals.
    int leafValue() const {
        const int fours1 = static_cast<int>(totals & 0xFFFF);
        const int sum1 = static_cast<int>((totals >> 16) & 0xFFFF);
        const int fours2 = static_cast<int>((totals >> 32) & 0xFFFF);
        const int sum2 = static_cast<int>((totals >> 48) & 0xFFFF);
        const bool rootIsOne = rootPlayer == 1;
        const int myFours = rootIsOne ? fours1 : fours2;
        const int theirFours = rootIsOne ? fours2 : fours1;
        const int mine = myFours > 0 ? WindowLimit : theirFours > 0 ? 0 : (rootIsOne ? sum1 : sum2);
        const int theirs =
            theirFours > 0 ? WindowLimit : myFours > 0 ? 0 : (rootIsOne ? sum2 : sum1);
        return mine - theirs;
    }

    // The move loop of AIMinimax::search for toMove. Each child's win test and leaf value are
    // taken here, right after its disc is placed, with the values that the child would return.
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
            if (won)
                value = -(winUnit * (childRemaining + 1));
            else if (childRemaining == 0)
                value = -leafValue();
            else
                value = -searchMoves(next, -beta, -alpha, childRemaining);

            heights[col] = row;
            lift(cell, toMove);
            if (value >= beta) return beta;
            if (value > alpha) alpha = value;
        }
        return alpha;
    }
};

} // namespace

LineCounts::LineCounts() : fours(0), threes(0), twos(0), ones(0) {}

AIMinimax::AIMinimax() : rules(nullptr), depth(5) {
    rules = new GamesRules();
    logLevel = 3;
}

AIMinimax::~AIMinimax() {
    if (rules != nullptr) {
        delete rules;
        rules = nullptr;
    }
}

int AIMinimax::getMove(Board board, int player) {
    resetScores();
    int opponent = otherPlayer(player);
    for (int col = 0; col < Board::Columns; ++col) {
        if (board.isColumnFull(col)) continue;
        int row = board.columnHeight(col);
        int& cell = board.cells[Board::index(col, row)];
        cell = player;
        scores[col] =
            -search(board, player, opponent, col, row, -WindowLimit, WindowLimit, depth);
        cell = 0;
    }
    // On a full grid pickBestColumn answers -1, the program's "no column".
    return pickBestColumn(scores, board);
}

int AIMinimax::search(Board& board, int rootPlayer, int toMove, int lastCol, int lastRow,
                      int alpha, int beta, int remaining) {
    const int winUnit = -WindowLimit / (depth + 1);
    if (rules->winnerAt(board, lastCol, lastRow) != GameResult::InProgress)
        return winUnit * (remaining + 1);
    if (remaining == 0) return evaluateBoard(board, rootPlayer);
    SearchState state(tables(), board, rootPlayer, winUnit);
    return state.searchMoves(toMove, alpha, beta, remaining);
}

int AIMinimax::evaluateBoard(const Board& board, int player) const {
    int other = otherPlayer(player);
    LineCounts mine;
    LineCounts theirs;
    countLines(board, player, mine);
    countLines(board, other, theirs);
    return linesScore(mine, theirs) - linesScore(theirs, mine);
}

void AIMinimax::countLines(const Board& board, int player, LineCounts& counts) const {
    countColumnLines(board, player, counts);
    countRowLines(board, player, counts);
    countDiagonalLines(board, player, counts);
}

void AIMinimax::countColumnLines(const Board& board, int player, LineCounts& counts) const {
    for (int col = 0; col < Board::Columns; ++col) judgeLine(board, player, col, 0, 0, 1, counts);
}

void AIMinimax::countRowLines(const Board& board, int player, LineCounts& counts) const {
    for (int row = 0; row < Board::Rows; ++row) judgeLine(board, player, 0, row, 1, 0, counts);
}

void AIMinimax::countDiagonalLines(const Board& board, int player, LineCounts& counts) const {
    for (const auto& start : FallingStarts)
        judgeLine(board, player, start[0], start[1], 1, -1, counts);
    for (const auto& start : RisingStarts)
        judgeLine(board, player, start[0], start[1], 1, 1, counts);
}

int AIMinimax::linesScore(const LineCounts& mine, const LineCounts& theirs) const {
    if (mine.fours > 0) return WindowLimit;
    if (theirs.fours > 0) return 0;
    return 20 * mine.threes + 5 * mine.twos + mine.ones;
}
