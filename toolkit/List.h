// The toolkit's doubly linked list of item pointers. The list owns its nodes, never implicitly
// its items: a holder that owns them releases them with deleteAll.
#pragma once

template <typename T> class List;

template <typename T> struct ListNode {
    T item;
    ListNode* next;
    ListNode* prev;

    ListNode(T value, ListNode* nextNode, ListNode* prevNode)
        : item(value), next(nextNode), prev(prevNode) {}

    // Joins the neighbours to each other; the node's own links stay as they were.
    void unlink() {
        if (prev) prev->next = next;
        if (next) next->prev = prev;
    }
};

// Two pointers, copied by value. A null node means past either end.
template <typename T> struct ListIterator {
    ListNode<T>* node;
    List<T>* list;

    ListIterator(List<T>* l, ListNode<T>* n) : node(n), list(l) {}

    void first() {
        if (list) node = list->head;
    }
    void last() {
        if (list) node = list->tail;
    }
    void next() {
        if (node) node = node->next;
    }
    void prev() {
        if (node) node = node->prev;
    }
    bool isValid() const { return node != nullptr; }
    // Only for a valid iterator.
    T& get() { return node->item; }
    const T& get() const { return node->item; }
};

template <typename T> class List {
public:
    ListNode<T>* head;
    ListNode<T>* tail;
    int count;

    List() : head(nullptr), tail(nullptr), count(0) {}
    ~List() { freeNodes(); }
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    void append(T item) {
        if (head == nullptr) {
            head = tail = new ListNode<T>(item, nullptr, nullptr);
        } else {
            insertAfter(tail, item);
            tail = tail->next;
        }
        ++count;
    }

    // Links a new node after node; head, tail and count of its list are left alone.
    static void insertAfter(ListNode<T>* node, T item) {
        ListNode<T>* n = new ListNode<T>(item, node->next, node);
        if (node->next) node->next->prev = n;
        node->next = n;
    }

    ListIterator<T> begin() { return ListIterator<T>(this, head); }
    int size() const { return count; }

    // Frees the nodes; the items stay with whoever holds them.
    void clear() {
        freeNodes();
        head = tail = nullptr;
        count = 0;
    }

    // The only operation that deletes items (null items are skipped).
    void deleteAll() {
        ListNode<T>* n = head;
        while (n) {
            ListNode<T>* following = n->next;
            if (n->item) delete n->item;
            delete n;
            n = following;
        }
        head = tail = nullptr;
        count = 0;
    }

    // Frees the iterator's node and moves the iterator on to the following node. The item is
    // not deleted.
    void remove(ListIterator<T>& it) {
        if (!it.isValid()) return;
        ListNode<T>* n = it.node;
        if (n == head)
            head = n->next;
        else if (n == tail)
            tail = n->prev;
        it.next();
        n->unlink();
        delete n;
        if (head == nullptr) tail = nullptr;
        --count;
    }

private:
    void freeNodes() {
        ListNode<T>* n = head;
        while (n) {
            ListNode<T>* following = n->next;
            delete n;
            n = following;
        }
    }
};
