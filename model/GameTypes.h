// Small codes shared by the board, the match, the computer players and the game screen.
#pragma once

// The state of the current game.
namespace GameResult {
enum : int { InProgress = 0, Draw = 1, Player1Won = 2, Player2Won = 3 };
}

// What a move attempt reports back to the screen.
namespace MoveStatus {
enum : int { NextTurn = 0, ColumnFull = 1, Draw = 2, GameOver = 3 };
}

// The computer's strength.
namespace AILevel {
enum : int { Easy = 0, Normal = 1, Hard = 2 };
}

// Player 1 is the person, player 2 the computer. The side to move is switched everywhere by this
// one rule: the other player of 2 is 1, of anything else 2.
inline int otherPlayer(int player) { return player == 2 ? 1 : 2; }
