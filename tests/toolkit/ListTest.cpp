/*
 * Runs List<Item*> through scripted operation sequences, checking after each step that the list
 * matches a vector model and that its links are consistent. Separate tests cover iterator
 * stepping, removal while walking, insertAfter with unlink, and destruction. Item adds its address
 * to a shared set when built and erases it when destroyed, so each test can see whether a list
 * operation deleted an item. The tests expect remove, clear and destruction to leave items alive,
 * and deleteAll to delete every non-null one. Items the list did not delete are freed by the test
 * itself.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "toolkit/List.h"

namespace {

// An item that tells when it is deleted.
struct Item {
    int id;
    // Shared by every item of one test; an address is in the set exactly while that item exists,
    // so the set must outlive all items.
    std::set<const Item*>* live;
    Item(int i, std::set<const Item*>* l) : id(i), live(l) { live->insert(this); }
    ~Item() { live->erase(this); }
};

using ItemList = List<Item*>;

// Checks the list's invariants and that it holds exactly the ids of model (0 = null item).
void expectHolds(ItemList& list, const std::vector<int>& model, const std::string& where) {
    // Failures are tagged with where, e.g. "after -1", so a broken step in a long script can be
    // found.
    SCOPED_TRACE(where);
    EXPECT_EQ(list.count, static_cast<int>(model.size()));
    EXPECT_EQ(list.size(), list.count);
    // Head and tail must be null together, and only when count is zero.
    EXPECT_EQ(list.head == nullptr, list.tail == nullptr);
    EXPECT_EQ(list.head == nullptr, list.count == 0);
    if (list.head) {
        EXPECT_EQ(list.head->prev, nullptr);
    }
    if (list.tail) {
        EXPECT_EQ(list.tail->next, nullptr);
    }

    std::vector<int> forward;
    ListNode<Item*>* last = nullptr;
    // The walk stops after one entry more than the model holds, so a cycle in the next links ends
    // the loop and shows as a mismatch instead of hanging the test.
    for (ListNode<Item*>* n = list.head; n && forward.size() <= model.size(); n = n->next) {
        // A null item is recorded as 0, the same code the model uses for "+0".
        forward.push_back(n->item ? n->item->id : 0);
        if (n->next) {
            // Every forward link must be mirrored by the back link of the next node.
            EXPECT_EQ(n->next->prev, n);
        }
        last = n;
    }
    EXPECT_EQ(forward, model);
    // The last node reached from head must be the one the list calls tail.
    EXPECT_EQ(last, list.tail);

    // The same through the iterator, backwards.
    std::vector<int> backward;
    ListIterator<Item*> it = list.begin();
    // last() moves from head to tail; inserting at the front keeps backward in forward order so it
    // compares straight to the model, and the same size bound guards against a prev cycle.
    it.last();
    while (it.isValid() && backward.size() <= model.size()) {
        backward.insert(backward.begin(), it.get() ? it.get()->id : 0);
        it.prev();
    }
    EXPECT_EQ(backward, model);
}

struct ListCase {
    const char* name;
    // "+n" appends item n (n = 0: a null item), "-i" removes at position i (out of range: with
    // an invalid iterator), "c" clears, "D" deletes all.
    const char* ops;
};

// Shows the script in gtest's output when a case fails.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.ops; }

class ListSequenceTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListSequenceTest, InvariantsHoldAfterEveryOperation) {
    std::set<const Item*> live;
    // Every non-null item allocated, so the ones the list never deleted can be freed at the end.
    std::vector<Item*> made;
    ItemList list;
    std::vector<int> model;
    // Kept parallel to model so the "D" step can check each pointer's lifetime.
    std::vector<Item*> modelItems;
    expectHolds(list, model, "new list");

    std::istringstream ops(GetParam().ops);
    std::string op;
    while (ops >> op) {
        if (op[0] == '+') {
            int id = std::stoi(op.substr(1));
            // Id 0 appends a null pointer, not an Item.
            Item* item = id ? new Item(id, &live) : nullptr;
            if (item) made.push_back(item);
            list.append(item);
            model.push_back(id);
            modelItems.push_back(item);
        } else if (op[0] == '-') {
            size_t pos = std::stoul(op.substr(1));
            ListIterator<Item*> it = list.begin();
            it.first();
            // Steps pos times from the first node; walking past the end leaves the iterator
            // invalid, e.g. "-5" on two nodes, and that remove is expected to change nothing.
            for (size_t i = 0; i < pos; ++i) it.next();
            size_t before = live.size();
            list.remove(it);
            // remove must drop the node but never destroy its item.
            EXPECT_EQ(live.size(), before) << op << ": remove deleted an item";
            // The model changes only for an in-range position; for an out-of-range one,
            // expectHolds then checks that the list is unchanged.
            if (pos < model.size()) {
                model.erase(model.begin() + pos);
                modelItems.erase(modelItems.begin() + pos);
                // The iterator stands on the node that followed.
                if (pos < model.size()) {
                    ASSERT_TRUE(it.isValid()) << op;
                    EXPECT_EQ(it.get() ? it.get()->id : 0, model[pos]) << op;
                } else {
                    EXPECT_FALSE(it.isValid()) << op;
                }
            }
        } else if (op == "c") {
            size_t before = live.size();
            list.clear();
            // clear empties the list but, unlike deleteAll, leaves items alive.
            EXPECT_EQ(live.size(), before) << "clear deleted an item";
            model.clear();
            modelItems.clear();
        } else if (op == "D") {
            // Before deleteAll every non-null item must still be alive; afterwards none may be,
            // while null entries are skipped in both checks.
            for (Item* item : modelItems) {
                if (item) {
                    EXPECT_EQ(live.count(item), 1u);
                }
            }
            list.deleteAll();
            for (Item* item : modelItems) {
                if (item) {
                    EXPECT_EQ(live.count(item), 0u) << "an item was kept";
                }
            }
            model.clear();
            modelItems.clear();
        }
        // The invariants are checked after every token, unknown ones included.
        expectHolds(list, model, "after " + op);
    }
    // Items the list did not delete still belong to the test.
    for (Item* item : made)
        if (live.count(item)) delete item;
}

// Each instance is named after ListCase::name, e.g. Sequences/ListSequenceTest.RemoveTail.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ListSequenceTest,
    ::testing::Values(ListCase{"AppendThree", "+1 +2 +3"},
                      ListCase{"RemoveOnlyNode", "+1 -0"},
                      ListCase{"RemoveHead", "+1 +2 +3 -0"},
                      ListCase{"RemoveTail", "+1 +2 +3 -2"},
                      ListCase{"RemoveMiddle", "+1 +2 +3 -1"},
                      ListCase{"RemoveAllFromHead", "+1 +2 +3 -0 -0 -0 +4"},
                      ListCase{"RemoveAllFromTail", "+1 +2 +3 -2 -1 -0 +5"},
                      ListCase{"RemoveInvalidIterator", "+1 +2 -5 -2"},
                      ListCase{"RemoveFromEmpty", "-0"},
                      ListCase{"DuplicatesAndNulls", "+1 +0 +1 +0 -1 -2"},
                      ListCase{"ClearThenReuse", "+1 +2 c +3 -0 c"},
                      ListCase{"ClearEmpty", "c c"},
                      ListCase{"DeleteAllSkipsNulls", "+1 +0 +2 D +3 D"},
                      ListCase{"DeleteAllEmpty", "D"},
                      ListCase{"MixedWork", "+1 +2 -0 +3 +4 -1 +5 -2 -0 D +6 c"}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// On an empty list, every iterator move, even next and prev from an invalid state, must keep it
// invalid without crashing.
TEST(ListIteratorTest, EmptyListGivesInvalidIterators) {
    ItemList list;
    ListIterator<Item*> it = list.begin();
    EXPECT_FALSE(it.isValid());
    it.first();
    EXPECT_FALSE(it.isValid());
    it.last();
    EXPECT_FALSE(it.isValid());
    it.next();
    it.prev();
    EXPECT_FALSE(it.isValid());
}

TEST(ListIteratorTest, SteppingPastEitherEndStaysInvalid) {
    std::set<const Item*> live;
    ItemList list;
    list.append(new Item(1, &live));
    list.append(new Item(2, &live));

    ListIterator<Item*> it = list.begin();
    EXPECT_EQ(it.get()->id, 1);
    it.next();
    EXPECT_EQ(it.get()->id, 2);
    it.next();
    EXPECT_FALSE(it.isValid());
    it.next();
    EXPECT_FALSE(it.isValid());
    it.prev(); // an invalid iterator does not come back
    EXPECT_FALSE(it.isValid());

    it.last();
    EXPECT_EQ(it.get()->id, 2);
    it.prev();
    it.prev();
    EXPECT_FALSE(it.isValid());
    it.prev();
    EXPECT_FALSE(it.isValid());
    it.first();
    EXPECT_EQ(it.get()->id, 1);

    // An iterator built from two null pointers belongs to no list; first and last must leave it
    // invalid.
    ListIterator<Item*> detached(nullptr, nullptr);
    detached.first();
    detached.last();
    EXPECT_FALSE(detached.isValid());
    list.deleteAll();
}

// Odd ids 1, 3 and 5 are deleted and removed; remove already moves the iterator on, so only the
// kept branch calls next, and no node is skipped.
TEST(ListIteratorTest, RemovingWhileWalkingVisitsEveryNode) {
    std::set<const Item*> live;
    ItemList list;
    for (int id = 1; id <= 5; ++id) list.append(new Item(id, &live));
    std::vector<int> kept;
    ListIterator<Item*> it = list.begin();
    while (it.isValid()) {
        if (it.get()->id % 2) {
            delete it.get();
            list.remove(it); // already on the next node
        } else {
            kept.push_back(it.get()->id);
            it.next();
        }
    }
    EXPECT_EQ(kept, (std::vector<int>{2, 4}));
    expectHolds(list, {2, 4}, "after walk");
    list.deleteAll();
    // An empty set shows that deleteAll freed each remaining item and nothing was leaked or freed
    // twice.
    EXPECT_TRUE(live.empty());
}

// insertAfter is static and links a node into the chain without updating count, head or tail, so
// count stays 2 while three nodes are linked.
TEST(ListTest, InsertAfterLinksWithoutTouchingTheList) {
    std::set<const Item*> live;
    ItemList list;
    list.append(new Item(1, &live));
    list.append(new Item(3, &live));
    ListNode<Item*>* head = list.head;
    ListNode<Item*>* tail = list.tail;

    ItemList::insertAfter(list.head, new Item(2, &live));
    EXPECT_EQ(list.head, head);
    EXPECT_EQ(list.tail, tail);
    EXPECT_EQ(list.count, 2);
    ListNode<Item*>* middle = head->next;
    EXPECT_EQ(middle->item->id, 2);
    EXPECT_EQ(middle->prev, head);
    EXPECT_EQ(middle->next, tail);
    EXPECT_EQ(tail->prev, middle);

    // unlink joins the neighbours to each other, leaving the list as it was before the insert.
    middle->unlink();
    EXPECT_EQ(head->next, tail);
    EXPECT_EQ(tail->prev, head);
    EXPECT_EQ(middle->prev, head); // the node keeps its own links
    EXPECT_EQ(middle->next, tail);
    // Once unlinked, neither the node nor its item is reachable from the list, so the test frees
    // both.
    delete middle->item;
    delete middle;
    expectHolds(list, {1, 3}, "after unlink");
    list.deleteAll();
}

// The same pointer is appended twice; destroying the list must free both nodes and leave the item
// alive, so the test deletes it exactly once.
TEST(ListTest, DestructionFreesNodesButLeavesItems) {
    std::set<const Item*> live;
    Item* a = new Item(1, &live);
    {
        ItemList list;
        list.append(a);
        list.append(a);
    }
    EXPECT_EQ(live.count(a), 1u);
    delete a;
}

} // namespace
