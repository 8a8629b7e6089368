// The moves of one game, oldest first, in a small doubly linked list that owns its nodes.
#pragma once

struct Move {
    int column;
    int player;
};

struct MoveNode {
    Move move;
    MoveNode* next;  // the next newer node, null for the newest
    MoveNode* prev;  // the next older node, null for the oldest
};

class MoveList {
public:
    MoveList();
    ~MoveList();
    MoveList(const MoveList&) = delete;
    MoveList& operator=(const MoveList&) = delete;

    void clear();
    void pushBack(Move move);
    int size() const;
    // Removes the newest move; nothing on an empty list.
    void popBack();
    // Links a new node holding move right after node; head, tail and count are the caller's.
    void insertAfter(MoveNode* node, Move move);

    MoveNode* head;
    MoveNode* tail;
    int count;
};
