/*
 * Runs one match and keeps the running score. The constructor creates the owned rules object and
 * the hard computer player, then starts a game. dropDisc writes currentPlayer's disc into the
 * lowest empty cell, appends it to history, asks rules for a winner, updates result and the
 * tallies, and passes the turn. computerMove and hint ask the current IAI for a column, and
 * undoMoves walks history back from its tail. Once result leaves InProgress, moves, undo and hints
 * are refused until newGame resets it.
 */
#include "model/ZxGame.h"

#include "ai/AIHeuristics.h"
#include "ai/AIMinimax.h"
#include "ai/AIRandom.h"
#include "model/GameTypes.h"
#include "model/GamesRules.h"
#include "model/Logger.h"

// logLevel starts at 3 (normal), the level the minimax player starts with, so the first
// toggleLogging switches detailed logging on.
ZxGame::ZxGame()
    : rules(nullptr), logLevel(3), ai(nullptr), aiLevel(-1), result(GameResult::InProgress),
      player1Wins(0), player2Wins(0), draws(0), currentPlayer(1), firstPlayer(1),
      hintColumn(-1), isHuman{1, 0} {
    rules = new GamesRules();
    setAILevel(AILevel::Hard);
    newGame();
}

ZxGame::~ZxGame() {
    delete rules;
    delete ai;
}

void ZxGame::newGame() {
    isHuman[0] = 1;
    isHuman[1] = 0;
    board.clear();
    winMask.clear();
    currentPlayer = firstPlayer;
    history.clear();
    result = GameResult::InProgress;
    hintColumn = -1;
    // Flipped after use, so the first game starts with player 1, the next newGame with player 2,
    // and so on alternately.
    firstPlayer = otherPlayer(firstPlayer);
}

bool ZxGame::isHumanTurn() const { return isHuman[currentPlayer - 1] != 0; }

int ZxGame::dropDisc(int col) {
    if (result != GameResult::InProgress) return MoveStatus::GameOver;
    // The board counts a column off the grid as full, so nothing is read or written outside it.
    if (board.isColumnFull(col)) return MoveStatus::ColumnFull;

    // columnHeight is the number of discs already in col, so it is the row the new disc lands in:
    // with 2 discs in col, the disc goes to row 2.
    int row = board.columnHeight(col);
    board.cells[Board::index(col, row)] = currentPlayer;
    history.pushBack(Move{col, currentPlayer});
    hintColumn = -1;
    result = rules->winnerFor(board, currentPlayer, col, row);
    if (result != GameResult::InProgress) {
        markWinningLine(currentPlayer, col, row);
        if (result == GameResult::Player1Won)
            ++player1Wins;
        else
            ++player2Wins;
        return MoveStatus::GameOver;
    }
    // Checked only after the win test, so a disc that fills the grid and also completes a line
    // counts as a win, not a draw.
    if (board.isFull()) {
        result = GameResult::Draw;
        ++draws;
        return MoveStatus::Draw;
    }
    currentPlayer = otherPlayer(currentPlayer);
    return MoveStatus::NextTurn;
}

int ZxGame::computerMove() {
    // On the person's turn nothing is played and NextTurn is returned.
    if (isHumanTurn()) return MoveStatus::NextTurn;
    if (result != GameResult::InProgress) return MoveStatus::GameOver;
    if (board.isFull()) return MoveStatus::Draw;
    int col = ai->getMove(board, currentPlayer);
    return dropDisc(col);
}

int ZxGame::getAILevel() const { return aiLevel; }

void ZxGame::setAILevel(int level) {
    // Asking for the level already in use keeps the existing player object instead of building a
    // new one.
    if (level == aiLevel && ai != nullptr) return;
    // An unknown level keeps the current player: the match always has one.
    if (level < AILevel::Easy || level > AILevel::Hard) return;
    delete ai;
    ai = nullptr;
    if (level == AILevel::Easy)
        ai = new AIRandom();
    else if (level == AILevel::Normal)
        ai = new AIHeuristics();
    else
        ai = new AIMinimax();
    aiLevel = level;
}

int ZxGame::lastMoveColumn() const {
    if (history.size() == 0) return -1;
    return history.tail->move.column;
}

void ZxGame::undoMove() { undoMoves(1); }

void ZxGame::undoMoves(int n) {
    if (result != GameResult::InProgress) return;
    // Each step clears the top disc of the newest move's column, drops that move and hands the
    // turn back. undoMoves(2) after the person's and the computer's discs returns the grid and the
    // turn to the person.
    while (n > 0 && history.size() > 0) {
        int col = history.tail->move.column;
        int row = board.columnHeight(col) - 1;
        if (row < 0) break;
        board.cells[Board::index(col, row)] = 0;
        history.popBack();
        currentPlayer = otherPlayer(currentPlayer);
        --n;
    }
}

void ZxGame::hint() {
    if (!isHumanTurn() || result != GameResult::InProgress || board.isFull()) return;
    hintColumn = ai->getMove(board, currentPlayer);
}

void ZxGame::toggleLogging() {
    if (logLevel == 3) {
        logLevel = 4;
        Logger::instance()->log("Logging Enabled");
    } else {
        logLevel = 3;
        Logger::instance()->log("Logging Disabled");
    }
    ai->logLevel = logLevel;
}

void ZxGame::markWinningLine(int player, int col, int row) {
    winMask.clear();
    struct Direction {
        int (GamesRules::*count)(const Board&, int, int, int, bool) const;
        int stepCol;
        int stepRow;
        bool bothWays;
    };
    // The vertical walk goes downwards only: the disc just placed is the top of its column.
    const Direction directions[4] = {
        {&GamesRules::countHorizontal, 1, 0, true},
        {&GamesRules::countVertical, 0, -1, false},
        {&GamesRules::countFallingDiagonal, -1, 1, true},
        {&GamesRules::countRisingDiagonal, 1, 1, true},
    };
    for (const Direction& d : directions) {
        // A count above 3 means the new disc lies on a line of at least four in this direction.
        // Other directions are skipped, and several are marked when one disc completes two lines.
        if ((rules->*d.count)(board, player, col, row, false) <= 3) continue;
        winMask.cells[Board::index(col, row)] = 1;
        // way takes 1 then -1 for two-way directions and only 1 for the vertical one. Each walk
        // starts next to the new disc and continues while the cells hold player's discs.
        for (int way = 1; way >= (d.bothWays ? -1 : 1); way -= 2) {
            int c = col + way * d.stepCol;
            int r = row + way * d.stepRow;
            while (Board::onBoard(c, r) && board.cells[Board::index(c, r)] == player) {
                winMask.cells[Board::index(c, r)] = 1;
                c += way * d.stepCol;
                r += way * d.stepRow;
            }
        }
    }
}
