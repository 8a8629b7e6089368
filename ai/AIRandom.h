// The easy strength: a random column that still has room.
#pragma once

#include "ai/IAI.h"

class AIRandom : public IAI {
public:
    AIRandom();

    // Ignores player. -1 when no column has room.
    int getMove(Board board, int player) override;
    ~AIRandom() override;
};
