/*
 * Puts CObjectPtrList<int> through inserting, removing, walking and emptying, and compares the
 * list with the values expected from head to tail. The tests read the list through Values(), which
 * follows the next links and also checks the prev links against them, so a broken back link fails
 * even a test that looks only at the order. The list stores pointers to ints that Objects owns,
 * and Objects is declared before the list so that it outlives it. As each int equals its index,
 * expected lists can be written as plain numbers.
 */
#include "foundation/object_ptr_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using List = CObjectPtrList<int>;

// The objects of a few list tests: the value of each is its index.
struct Objects {
    Objects() {
        for (int i = 0; i < 6; ++i) {
            values[i] = i;
        }
    }
    // Gives the pointer itself, which is what the list stores; i must be 0 to 5.
    int* operator[](int i) { return &values[i]; }
    int values[6];
};

// The values from head to tail; checks on the way that the tail-to-head walk is its mirror.
std::vector<int> Values(const List& list) {
    std::vector<int> forward;
    for (List::Node* node = list.GetHead(); node; node = node->next) {
        forward.push_back(*node->object);
    }
    std::vector<int> backward;
    for (List::Node* node = list.GetTail(); node; node = node->prev) {
        backward.push_back(*node->object);
    }
    std::reverse(backward.begin(), backward.end());
    // EXPECT rather than ASSERT, because the fatal form can be used only in functions returning
    // void.
    EXPECT_EQ(forward, backward) << "prev links disagree with next links";
    return forward;
}

TEST(ObjectPtrListTest, InsertionsLinkWhereTheySay) {
    struct Case {
        const char* name;
        std::function<void(List&, Objects&)> build;
        std::vector<int> values;
    };
    const std::vector<Case> cases = {
        {"tail in order",
         [](List& l, Objects& o) {
             l.AddTail(o[1]);
             l.AddTail(o[2]);
             l.AddTail(o[3]);
         },
         {1, 2, 3}},
        {"head in reverse",
         [](List& l, Objects& o) {
             l.AddHead(o[1]);
             l.AddHead(o[2]);
             l.AddHead(o[3]);
         },
         {3, 2, 1}},
        {"before into an empty list", [](List& l, Objects& o) { l.InsertBefore(o[1], o[2]); }, {1}},
        {"before a middle node",
         [](List& l, Objects& o) {
             l.AddTail(o[1]);
             l.AddTail(o[3]);
             l.InsertBefore(o[2], o[3]);
         },
         {1, 2, 3}},
        {"before the head",
         [](List& l, Objects& o) {
             l.AddTail(o[2]);
             l.InsertBefore(o[1], o[2]);
         },
         {1, 2}},
        {"before null goes to the head",
         [](List& l, Objects& o) {
             l.AddTail(o[1]);
             l.AddTail(o[2]);
             l.InsertBefore(o[0], nullptr);
         },
         {0, 1, 2}},
        {"before an unlisted object goes to the head",
         [](List& l, Objects& o) {
             l.AddTail(o[1]);
             l.AddTail(o[2]);
             l.InsertBefore(o[0], o[5]);
         },
         {0, 1, 2}},
        {"before the first of two nodes holding it",
         [](List& l, Objects& o) {
             l.AddTail(o[1]);
             l.AddTail(o[2]);
             l.AddTail(o[1]);
             // The first and third nodes both hold o[1]; the new node goes before the first, so 0
             // does not land between 2 and the last 1.
             l.InsertBefore(o[0], o[1]);
         },
         {0, 1, 2, 1}},
    };
    for (const Case& c : cases) {
        Objects objects;
        List list;
        c.build(list, objects);
        EXPECT_EQ(Values(list), c.values) << c.name;
        // The ends can be dereferenced since the cases above each leave at least one node; a case
        // that ended empty would crash here.
        EXPECT_EQ(list.GetHead()->prev, nullptr) << c.name;
        EXPECT_EQ(list.GetTail()->next, nullptr) << c.name;
    }
}

TEST(ObjectPtrListTest, RemoveUnlinksTheFirstNodeHoldingTheObject) {
    struct Case {
        std::vector<int> listed;
        int removed;
        bool found;
        std::vector<int> left;
    };
    // {2, 1, 2} without 2 leaves {1, 2}: one call takes out one node, not each node with that
    // object.
    const std::vector<Case> cases = {
        {{1, 2, 3}, 1, true, {2, 3}}, {{1, 2, 3}, 2, true, {1, 3}},     {{1, 2, 3}, 3, true, {1, 2}},
        {{1}, 1, true, {}},           {{1, 2, 3}, 4, false, {1, 2, 3}}, {{}, 1, false, {}},
        {{2, 1, 2}, 2, true, {1, 2}},
    };
    for (const Case& c : cases) {
        Objects objects;
        List list;
        for (int value : c.listed) {
            list.AddTail(objects[value]);
        }
        EXPECT_EQ(list.Remove(objects[c.removed]), c.found ? objects[c.removed] : nullptr) << c.removed;
        EXPECT_EQ(Values(list), c.left) << c.removed;
        // Head and tail must become null together; if one kept pointing at the removed node, the
        // additions below could link to it.
        EXPECT_EQ(list.GetHead() == nullptr, list.GetTail() == nullptr) << c.removed;
        // The list stays usable at both ends.
        list.AddTail(objects[5]);
        // Neither 0 nor 5 occurs in the cases, so finding them at the ends proves the additions:
        // {2, 3} becomes {0, 2, 3, 5}.
        list.AddHead(objects[0]);
        EXPECT_EQ(Values(list).front(), 0) << c.removed;
        EXPECT_EQ(Values(list).back(), 5) << c.removed;
    }
}

TEST(ObjectPtrListTest, WalkTakingTheSuccessorFirstSurvivesRemovingTheVisitedNode) {
    using Removal = std::function<void(List&, List::Node*)>;
    const std::vector<std::pair<const char*, Removal>> removals = {
        {"by object", [](List& list, List::Node* node) { list.Remove(node->object); }},
        {"by node", [](List& list, List::Node* node) { list.RemoveNode(node); }},
    };
    for (const auto& removal : removals) {
        Objects objects;
        List list;
        for (int i = 0; i < 6; ++i) {
            list.AddTail(objects[i]);
        }
        std::vector<int> visited;
        for (List::Node *node = list.GetHead(), *next = nullptr; node; node = next) {
            // Taken before the removal, because afterwards the node is no longer there to be read.
            next = node->next;
            visited.push_back(*node->object);
            // Takes out 0, the head, then 2 and 4 from the middle.
            if (*node->object % 2 == 0) {
                removal.second(list, node);
            }
        }
        EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 4, 5})) << removal.first;
        EXPECT_EQ(Values(list), (std::vector<int>{1, 3, 5})) << removal.first;
    }
}

TEST(ObjectPtrListTest, EmptyingFreesTheNodesButNotTheObjects) {
    // Lives outside the inner block so that the values can still be read after the list's
    // destructor has run.
    Objects objects;
    {
        List list;
        for (int i = 0; i < 6; ++i) {
            list.AddTail(objects[i]);
        }
        list.RemoveAll();
        EXPECT_EQ(list.GetHead(), nullptr);
        EXPECT_EQ(list.GetTail(), nullptr);
        list.AddTail(objects[3]);
        EXPECT_EQ(Values(list), (std::vector<int>{3}));
        list.AddTail(objects[4]);
    }  // the destructor frees the two nodes left; the leak checker would name any other
    EXPECT_EQ(objects.values[3], 3);
    EXPECT_EQ(objects.values[4], 4);
}

}  // namespace
