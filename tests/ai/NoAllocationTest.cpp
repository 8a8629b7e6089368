// The players think without touching the heap: this program counts every operator new while a
// decision is under way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "RandomPositions.h"
#include "ai/AIHeuristics.h"
#include "ai/AIMinimax.h"

// The replacements below pair malloc with free by design; GCC cannot see that through them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
bool counting = false;
long allocations = 0;
} // namespace

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(NoAllocationTest, CounterSeesAnAllocation) {
    allocations = 0;
    counting = true;
    // A direct call: the compiler may leave out the allocation of a new-expression.
    void* p = ::operator new(sizeof(int));
    counting = false;
    ::operator delete(p);
    EXPECT_EQ(allocations, 1);
}

TEST(NoAllocationTest, DecisionsAllocateNothing) {
    const auto positions = zxtest::randomPositions(60, 5150);
    AIMinimax minimax;
    AIHeuristics heuristics;
    minimax.getMove(positions[0].board, positions[0].toMove);
    allocations = 0;
    counting = true;
    for (const zxtest::Position& p : positions) {
        minimax.getMove(p.board, p.toMove);
        heuristics.getMove(p.board, p.toMove);
        Board b = p.board;
        minimax.search(b, p.toMove, p.toMove, 0, 0, -2147483647, 2147483647, 3);
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
}

} // namespace
