/*
 * A doubly linked list of moves that owns its nodes and is changed only at the tail. count is kept
 * alongside the links so that size needs no walk.
 */
#include "model/MoveList.h"

MoveList::MoveList() : head(nullptr), tail(nullptr), count(0) {}

MoveList::~MoveList() { clear(); }

void MoveList::clear() {
    MoveNode* node = head;
    while (node != nullptr) {
        MoveNode* next = node->next;
        delete node;
        node = next;
    }
    head = nullptr;
    tail = nullptr;
    count = 0;
}

void MoveList::pushBack(Move move) {
    // On an empty list the single new node is both head and tail.
    if (tail == nullptr) {
        head = tail = new MoveNode{move, nullptr, nullptr};
    } else {
        insertAfter(tail, move);
        // insertAfter leaves tail and count alone, so the caller must advance tail itself.
        tail = tail->next;
    }
    ++count;
}

int MoveList::size() const { return count; }

void MoveList::popBack() {
    // Popping an empty list does nothing, and count stays 0.
    if (tail == nullptr) return;
    MoveNode* old = tail;
    tail = old->prev;
    // Removing the last node empties the list, so head is cleared as well.
    if (tail != nullptr)
        tail->next = nullptr;
    else
        head = nullptr;
    delete old;
    --count;
}

void MoveList::insertAfter(MoveNode* node, Move move) {
    MoveNode* created = new MoveNode{move, node->next, node};
    if (node->next != nullptr) node->next->prev = created;
    node->next = created;
}
