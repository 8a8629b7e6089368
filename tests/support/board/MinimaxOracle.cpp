#include "MinimaxOracle.h"

#include "model/GameTypes.h"

// The oracle is only the yardstick: the sanitizers watch the product, and leaving the oracle's
// hot paths uninstrumented keeps comparisons over thousands of positions quick there.
#if defined(__GNUC__)
#define ZX_ORACLE_FAST __attribute__((no_sanitize("address", "undefined")))
#else
#define ZX_ORACLE_FAST
#endif

namespace zxoracle {

namespace {

struct Counts {
    int fours = 0;
    int threes = 0;
    int twos = 0;
    int ones = 0;
};

// The 25 judged lines as lists of cell indices in walking order.
struct Lines {
    int length[25];
    int cells[25][7];

    Lines() {
        int line = 0;
        auto add = [&](int col, int row, int stepCol, int stepRow) {
            int n = 0;
            for (; Board::onBoard(col, row); col += stepCol, row += stepRow)
                cells[line][n++] = Board::index(col, row);
            length[line++] = n;
        };
        for (int col = 0; col < 7; ++col) add(col, 0, 0, 1);
        for (int row = 0; row < 6; ++row) add(0, row, 1, 0);
        const int falling[6][2] = {{0, 3}, {0, 4}, {0, 5}, {1, 5}, {2, 5}, {3, 5}};
        const int rising[6][2] = {{0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}};
        for (const auto& s : falling) add(s[0], s[1], 1, -1);
        for (const auto& s : rising) add(s[0], s[1], 1, 1);
    }
};

const Lines& lines() {
    static const Lines l;
    return l;
}

// What one line adds for a player whose judged stretch holds mine discs and free empty cells.
void addLine(Counts& counts, int mine, int free) {
    if (mine > 3)
        ++counts.fours;
    else if (mine == 3 && free > 0)
        ++counts.threes;
    else if (mine == 2 && free > 1)
        ++counts.twos;
    else if (mine == 1 && free > 2)
        ++counts.ones;
}

// Recounts all 25 lines for both players in one walk each: a disc of one player starts the
// other player's stretch afresh.
ZX_ORACLE_FAST void countLines(const Board& board, Counts& one, Counts& two) {
    const Lines& l = lines();
    for (int line = 0; line < 25; ++line) {
        int mine1 = 0, free1 = 0, mine2 = 0, free2 = 0;
        for (int i = 0; i < l.length[line]; ++i) {
            switch (board.cells[l.cells[line][i]]) {
            case 0:
                ++free1;
                ++free2;
                break;
            case 1:
                ++mine1;
                mine2 = free2 = 0;
                break;
            default:
                ++mine2;
                mine1 = free1 = 0;
                break;
            }
        }
        addLine(one, mine1, free1);
        addLine(two, mine2, free2);
    }
}

int linesScore(const Counts& a, const Counts& b) {
    if (a.fours > 0) return 2147483647;
    if (b.fours > 0) return 0;
    return 20 * a.threes + 5 * a.twos + a.ones;
}

// The search's win test and column heights are written out here as well, so that the whole
// oracle is compiled (and optimised) here rather than taken from the product.
ZX_ORACLE_FAST int columnHeight(const Board& board, int col) {
    int height = 0;
    while (height < 6 && board.cells[col * 6 + height] != 0) ++height;
    return height;
}

// True when the disc in (col, row) lies in a run of four or more of its own colour.
ZX_ORACLE_FAST bool completesLine(const Board& board, int col, int row) {
    const int player = board.cells[col * 6 + row];
    if (player == 0) return false;
    const int dirs[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
    for (const auto& d : dirs) {
        int n = 1;
        for (int c = col + d[0], r = row + d[1];
             c >= 0 && c < 7 && r >= 0 && r < 6 && board.cells[c * 6 + r] == player;
             c += d[0], r += d[1])
            ++n;
        for (int c = col - d[0], r = row - d[1];
             c >= 0 && c < 7 && r >= 0 && r < 6 && board.cells[c * 6 + r] == player;
             c -= d[0], r -= d[1])
            ++n;
        if (n > 3) return true;
    }
    return false;
}

int run(const Board& b, int player, int col, int row, int dc, int dr, bool empty) {
    auto ok = [&](int c, int r) {
        if (c < 0 || c > 6 || r < 0 || r > 5) return false;
        int v = b.cells[c * 6 + r];
        return v == player || (empty && v == 0);
    };
    int n = 1;
    for (int c = col + dc, r = row + dr; ok(c, r); c += dc, r += dr) ++n;
    for (int c = col - dc, r = row - dr; ok(c, r); c -= dc, r -= dr) ++n;
    return n;
}

int cellValue(const Board& b, int player, int col, int row, int weight) {
    const int dirs[4][2] = {{1, 0}, {0, 1}, {1, -1}, {1, 1}};
    int total = 0;
    for (const auto& d : dirs) {
        int count = run(b, player, col, row, d[0], d[1], false);
        int space = run(b, player, col, row, d[0], d[1], true);
        if (count > 3)
            total += count * weight * 1000;
        else if (count > 1 && space > 3)
            total += count * count * space * space * weight;
        else
            total += count * space * weight;
    }
    return total;
}

} // namespace

ZX_ORACLE_FAST int evaluateBoard(const Board& board, int player) {
    Counts one, two;
    countLines(board, one, two);
    const Counts& mine = player == 1 ? one : two;
    const Counts& theirs = player == 1 ? two : one;
    return linesScore(mine, theirs) - linesScore(theirs, mine);
}

ZX_ORACLE_FAST int Minimax::search(Board& board, int rootPlayer, int toMove, int lastCol,
                                   int lastRow, int alpha, int beta, int remaining) {
    if (completesLine(board, lastCol, lastRow))
        return (-2147483647 / (depth + 1)) * (remaining + 1);
    if (remaining == 0) return evaluateBoard(board, rootPlayer);
    int next = otherPlayer(toMove);
    for (int c = 0; c < 7; ++c) {
        int r = columnHeight(board, c);
        if (r > 5) continue;
        board.cells[c * 6 + r] = toMove;
        int v = -search(board, rootPlayer, next, c, r, -beta, -alpha, remaining - 1);
        board.cells[c * 6 + r] = 0;
        if (v >= beta) return beta;
        if (v > alpha) alpha = v;
    }
    return alpha;
}

void Minimax::scores(Board board, int player, int out[7]) {
    for (int c = 0; c < 7; ++c) {
        out[c] = 0;
        int r = columnHeight(board, c);
        if (r > 5) continue;
        board.cells[c * 6 + r] = player;
        out[c] = -search(board, player, otherPlayer(player), c, r, -2147483647, 2147483647, depth);
        board.cells[c * 6 + r] = 0;
    }
}

void Heuristic::scores(Board board, int player, int out[7]) const {
    int opponent = otherPlayer(player);
    for (int c = 0; c < 7; ++c) {
        out[c] = 0;
        int r = board.columnHeight(c);
        if (r > 5) continue;
        out[c] += cellValue(board, player, c, r, 10) + cellValue(board, opponent, c, r, 10);
        if (r < 5) {
            board.cells[Board::index(c, r)] = player;
            out[c] += cellValue(board, opponent, c, r + 1, -5);
            board.cells[Board::index(c, r)] = 0;
        }
    }
}

} // namespace zxoracle
