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

}  // namespace
