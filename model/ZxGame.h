// One match between the person (player 1) and the computer (player 2), with the running score.
// The game screen calls its operations and reads its fields directly.
#pragma once

#include "model/Board.h"
#include "model/MoveList.h"

class GamesRules;
class IAI;

class ZxGame {
public:
    ZxGame();
    virtual ~ZxGame();
    ZxGame(const ZxGame&) = delete;
    ZxGame& operator=(const ZxGame&) = delete;

    void newGame();
    bool isHumanTurn() const;
    // A disc of currentPlayer into col; a MoveStatus.
    int dropDisc(int col);
    // The computer's disc when it is its turn; a MoveStatus.
    int computerMove();
    int getAILevel() const;
    void setAILevel(int level);
    // The column of the newest move, -1 when the game has none.
    int lastMoveColumn() const;
    void undoMove();
    // Takes back up to n discs while the game runs.
    void undoMoves(int n);
    // Sets hintColumn to the current strength's choice for the person.
    void hint();
    void toggleLogging();
    void markWinningLine(int player, int col, int row);

    GamesRules* rules;
    int logLevel;
    IAI* ai;
    int aiLevel;
    MoveList history;
    Board board;
    Board winMask;
    int result;
    int player1Wins;
    int player2Wins;
    int draws;
    int currentPlayer;
    int firstPlayer;
    int hintColumn;
    int isHuman[2];
};
