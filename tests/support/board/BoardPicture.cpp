#include "BoardPicture.h"

namespace zxtest {

Board boardFrom(const std::array<std::string, Board::Rows>& picture) {
    Board board;
    board.clear();
    for (int line = 0; line < Board::Rows; ++line) {
        int row = Board::Rows - 1 - line;
        for (int col = 0; col < Board::Columns; ++col) {
            char c = picture[line].at(col);
            // at() throws on a line shorter than seven characters; any character but '.' is stored
            // as its offset from '0'.
            board.cells[Board::index(col, row)] = c == '.' ? 0 : c - '0';
        }
    }
    return board;
}

std::string pictureOf(const Board& board) {
    std::string out;
    for (int row = Board::Rows - 1; row >= 0; --row) {
        for (int col = 0; col < Board::Columns; ++col) {
            int v = board.cells[Board::index(col, row)];
            out += v == 0 ? '.' : static_cast<char>('0' + v);
        }
        out += '\n';
    }
    return out;
}

} // namespace zxtest
