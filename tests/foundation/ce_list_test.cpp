#include "foundation/ce_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

template <class T>
std::vector<T> Walk(CeList<T>& list) {
    std::vector<T> values;
    for (T* value = list.GetFirst(); value; value = list.GetNext()) {
        values.push_back(*value);
    }
    return values;
}

TEST(SinglyLinkedList, AppendsAtTheTailAndWalksFromTheHead) {
    CeList<int> list;
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_EQ(list.GetNext(), nullptr);
    for (int value : {3, 1, 2}) {
        EXPECT_EQ(list.AddTail(value), 1);
    }
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(Walk(list), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(list.GetNext(), nullptr) << "the cursor stays at the end";
    EXPECT_EQ(Walk(list), (std::vector<int>{3, 1, 2})) << "a new walk starts from the head";

    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetHead(), nullptr);
    list.AddTail(9);
    EXPECT_EQ(Walk(list), (std::vector<int>{9})) << "usable again after emptying";
}

// Emptying frees the nodes only: pointed-to values belong to the caller.
TEST(SinglyLinkedList, EmptyingLeavesPointedToValuesAlone) {
    unsigned short line[] = {'a', 0};
    {
        CeList<unsigned short*> lines;
        lines.AddTail(line);
        lines.AddTail(line);
        EXPECT_EQ(*lines.GetFirst(), line);
    }
    EXPECT_EQ(line[0], 'a');
}

// Removing the head, a middle node, the tail, a duplicate or a missing value keeps the rest in
// order, and appending after it still links at the tail.
TEST(SinglyLinkedList, RemovingKeepsTheOtherValuesInOrder) {
    const struct {
        int removed;
        int result;
        std::vector<int> left;
    } cases[] = {
        {3, 1, {1, 2, 1, 9}},
        {2, 1, {3, 1, 1, 9}},
        {1, 1, {3, 2, 1, 9}},  // only the first of two equal values
        {7, 0, {3, 1, 2, 1, 9}},
    };
    for (const auto& c : cases) {
        CeList<int> list;
        for (int value : {3, 1, 2, 1}) {
            list.AddTail(value);
        }
        EXPECT_EQ(list.Remove(c.removed), c.result) << c.removed;
        list.AddTail(9);
        EXPECT_EQ(Walk(list), c.left) << c.removed;
        EXPECT_EQ(list.GetCount(), static_cast<int>(c.left.size())) << c.removed;
    }
    CeList<int> single;
    single.AddTail(5);
    ASSERT_NE(single.GetFirst(), nullptr);
    EXPECT_EQ(single.Remove(5), 1);
    EXPECT_EQ(single.GetNext(), nullptr) << "the walk on the removed node ends";
    single.AddTail(6);
    EXPECT_EQ(Walk(single), (std::vector<int>{6})) << "the tail went with the last node";
}

}  // namespace
