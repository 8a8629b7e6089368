/*
 * Makes test positions by playing seeded random games. Each move picks, with a Mersenne Twister, a
 * column that has room and for which GamesRules::winnerFor reports the game still in progress,
 * then hands the move to the other side.
 */
#include "RandomPositions.h"

#include <random>

#include "model/GameTypes.h"
#include "model/GamesRules.h"

namespace zxtest {

std::vector<Position> randomPositions(int count, std::uint32_t seed) {
    std::mt19937 rng(seed);
    GamesRules rules;
    std::vector<Position> positions;
    positions.reserve(count);
    while (static_cast<int>(positions.size()) < count) {
        Position p;
        p.board.clear();
        // Disc count 0 to 30; the side to move starts as 1 or 2 at random.
        p.discs = static_cast<int>(rng() % 31);
        p.toMove = 1 + static_cast<int>(rng() % 2);
        bool stuck = false;
        for (int i = 0; i < p.discs && !stuck; ++i) {
            // A random column among those with room whose disc completes no line.
            int choices[7];
            int n = 0;
            for (int c = 0; c < 7; ++c) {
                int r = p.board.columnHeight(c);
                if (r > 5) continue;
                if (rules.winnerFor(p.board, p.toMove, c, r) != GameResult::InProgress) continue;
                choices[n++] = c;
            }
            // When no column qualifies, the game is dropped and a new one is drawn. The outer loop
            // runs until count games have survived, and since only the seed drives the draws, the
            // output is still the same for the same seed.
            if (n == 0) {
                stuck = true;
                break;
            }
            int c = choices[rng() % n];
            p.board.cells[Board::index(c, p.board.columnHeight(c))] = p.toMove;
            p.toMove = otherPlayer(p.toMove);
        }
        if (!stuck) positions.push_back(p);
    }
    return positions;
}

} // namespace zxtest
