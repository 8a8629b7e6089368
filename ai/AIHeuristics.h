// The normal strength: looks one disc ahead and scores the landing cell of every column by the
// runs and the room for a line of four through it, for both sides.
#pragma once

#include "ai/IAI.h"
#include "model/GamesRules.h"

class AIHeuristics : public IAI {
public:
    AIHeuristics();

    int getMove(Board board, int player) override;
    ~AIHeuristics() override;

    void resetScores();
    // Adds to each column with room the value of its landing cell for player.
    void scoreMoves(Board board, int player, int weight);
    // Adds to each column the value, for opponent, of the cell above its landing cell once
    // player's disc stands there; columns landing in the top row get nothing.
    void scoreOpponentReplies(Board board, int player, int opponent, int weight);
    int evaluateCell(Board board, int player, int col, int row, int weight) const;
    int lineScore(int count, int space, int weight) const;
    // The best-scoring column with room, chosen with rand() among equals; -1 when every column
    // is full.
    int pickBestColumn(const int columnScores[Board::Columns], const Board& board) const;

    // The column scores of the last decision (index = column); a full column keeps 0.
    int scores[Board::Columns];
    GamesRules rules;
    int ownWeight;
    int opponentWeight;
};
