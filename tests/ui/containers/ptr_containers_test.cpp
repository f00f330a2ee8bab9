/*
 * Checks growth, insertion, removal, search and self-insertion in the pointer array and the
 * pointer list. Small integers cast to pointers serve as elements, so a test can read the contents
 * back into a vector and compare it with a literal sequence. Most array tests first fill an array
 * to its exact capacity, because only a full array shows its growth step on the next write. The
 * list tests also keep node positions and compare them by identity.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/containers/ptr_array.h"
#include "ui/containers/ptr_list.h"

namespace {

// The result is only a label and must not be dereferenced. P(0) is a null pointer, which the node
// order test stores as ordinary data.
void* P(intptr_t value) {
    return reinterpret_cast<void*>(value);
}

std::vector<void*> Elements(const CGPtrArray& array) {
    std::vector<void*> out;
    for (int i = 0; i < array.GetSize(); ++i) {
        out.push_back(array.GetAt(i));
    }
    return out;
}

std::vector<void*> Elements(const CGPtrList& list) {
    std::vector<void*> out;
    for (CGPtrList::CNode* node = list.GetHead(); node; node = node->pNext) {
        out.push_back(node->data);
    }
    return out;
}

// An array of `size` filled elements whose capacity equals its size.
void FillExactly(CGPtrArray& array, int size) {
    // The -1 leaves the growth step as it was, which the test expecting a capacity of 103 relies
    // on. Capacity equals size only if the array held no larger block before, since shrinking
    // keeps the block.
    array.SetSize(size, -1);
    for (int i = 0; i < size; ++i) {
        array.SetAt(i, P(i + 1));
    }
}

// A full array gains size / 8 slots, held between 4 and 1024: 31 / 8 = 3 is raised to 4, 40 / 8 =
// 5 stands, 8199 / 8 = 1024 just meets the cap and 10000 / 8 = 1250 is cut to 1024.
TEST(PtrArray, GrowsByAnEighthBetweenFourAnd1024) {
    struct Case {
        int size;
        int gained;
    } cases[] = {{10, 4}, {31, 4}, {40, 5}, {8199, 1024}, {10000, 1024}};
    for (const Case& c : cases) {
        CGPtrArray array;
        FillExactly(array, c.size);
        ASSERT_EQ(array.GetCapacity(), c.size);
        array.SetAtGrow(c.size, P(99));
        EXPECT_EQ(array.GetCapacity(), c.size + c.gained) << "size " << c.size;
        EXPECT_EQ(array.GetSize(), c.size + 1);
        EXPECT_EQ(array.GetAt(c.size - 1), P(c.size));
        EXPECT_EQ(array.GetAt(c.size), P(99));
    }
}

TEST(PtrArray, SetGrowByWinsAndSurvivesEmptying) {
    CGPtrArray array;
    FillExactly(array, 8);
    // Size 0 gives up the storage but keeps the step of 100, so the full array of 3 later grows to
    // 103 and not to 7.
    array.SetSize(0, 100);
    EXPECT_EQ(array.GetCapacity(), 0);
    EXPECT_EQ(array.GetGrowBy(), 100);
    FillExactly(array, 3);
    array.SetAtGrow(3, P(1));
    EXPECT_EQ(array.GetCapacity(), 103);
}

TEST(PtrArray, ShrinkKeepsCapacityAndRegrowthZeroes) {
    CGPtrArray array;
    FillExactly(array, 6);
    array.SetSize(2, -1);
    EXPECT_EQ(array.GetCapacity(), 6);
    // Slots 2 to 4 held P(3) to P(5) before the shrink, so growing again within the old capacity
    // has to clear them.
    array.SetSize(5, -1);
    EXPECT_EQ(Elements(array), (std::vector<void*>{P(1), P(2), nullptr, nullptr, nullptr}));
    array.FreeExtra();
    EXPECT_EQ(array.GetCapacity(), 5);
}

TEST(PtrArray, InsertRemoveAppendCopy) {
    CGPtrArray array;
    FillExactly(array, 3);
    array.InsertAt(1, P(7), 2);
    EXPECT_EQ(Elements(array), (std::vector<void*>{P(1), P(7), P(7), P(2), P(3)}));
    array.InsertAt(7, P(8), 1);  // beyond the end: the gap is zeroed
    EXPECT_EQ(Elements(array), (std::vector<void*>{P(1), P(7), P(7), P(2), P(3), nullptr, nullptr, P(8)}));
    // Indices 1 to 5 go, which are both sevens, P(2), P(3) and the first null, and the remaining
    // null and P(8) close up.
    array.RemoveAt(1, 5);
    EXPECT_EQ(Elements(array), (std::vector<void*>{P(1), nullptr, P(8)}));
    array.RemoveAt(2, 5);  // a range past the end changes nothing
    EXPECT_EQ(array.GetSize(), 3);

    CGPtrArray other;
    FillExactly(other, 2);
    array.InsertAt(0, &other);
    EXPECT_EQ(Elements(array), (std::vector<void*>{P(1), P(2), P(1), nullptr, P(8)}));
    // The five old elements land at 1 to 5 and the old tail moves to 6 to 9, giving 1, 1, 2, 1,
    // null, 8, 2, 1, null, 8. Reading the source while it shifts would give other values.
    array.InsertAt(1, &array);  // into itself: its elements as they were
    EXPECT_EQ(Elements(array).size(), 10u);
    EXPECT_EQ(array.GetAt(1), P(1));
    EXPECT_EQ(array.GetAt(5), P(8));
    EXPECT_EQ(array.GetAt(6), P(2));

    CGPtrArray empty;
    // Append returns the index of the first element it added, which is the old size: 0, then 2,
    // then 4 for the array appended to itself.
    EXPECT_EQ(empty.Append(other), 0);
    EXPECT_EQ(empty.Append(other), 2);
    EXPECT_EQ(Elements(empty), (std::vector<void*>{P(1), P(2), P(1), P(2)}));
    EXPECT_EQ(empty.Append(empty), 4);
    EXPECT_EQ(empty.GetSize(), 8);
    CGPtrArray copy;
    copy.Copy(other);
    EXPECT_EQ(Elements(copy), Elements(other));
}

TEST(PtrList, PositionsAndSearch) {
    CGPtrList list(10);
    POSITION b = list.AddTail(P(2));
    list.AddHead(P(1));
    POSITION c = list.InsertAfter(b, P(3));
    list.InsertBefore(b, P(9));
    // A null position puts the element at the tail.
    list.InsertAfter(nullptr, P(4));
    EXPECT_EQ(Elements(list), (std::vector<void*>{P(1), P(9), P(2), P(3), P(4)}));
    EXPECT_EQ(list.FindIndex(2), b);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
    EXPECT_EQ(list.FindIndex(5), nullptr);
    EXPECT_EQ(list.Find(P(3), nullptr), c);
    // The search starts after the given position, so a node does not find itself, and it does not
    // wrap round to the head.
    EXPECT_EQ(list.Find(P(3), c), nullptr);
    EXPECT_EQ(list.Find(P(1), list.GetTailPosition()), nullptr);
    list.RemoveAt(b);
    EXPECT_EQ(list.RemoveHead(), P(1));
    EXPECT_EQ(list.RemoveTail(), P(4));
    EXPECT_EQ(Elements(list), (std::vector<void*>{P(9), P(3)}));
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(PtrList, NodesComeInAscendingOrderAndEmptyingReturnsTheBlocks) {
    for (int blockSize : {1, 3, 10}) {
        CGPtrList list(blockSize);
        std::vector<CGPtrList::CNode*> nodes;
        for (int i = 0; i < 7; ++i) {
            nodes.push_back(CGPtrList::NodeAt(list.AddTail(P(i))));
        }
        // Only nodes of the first block are compared, as separate blocks have no fixed distance.
        // Block size 1 therefore checks no pair, 3 checks two and 10 checks six.
        for (int i = 1; i < blockSize && i < 7; ++i) {
            EXPECT_EQ(nodes[i], nodes[i - 1] + 1) << "block size " << blockSize;
        }
        while (!list.IsEmpty()) {
            list.RemoveHead();
        }
        EXPECT_EQ(list.GetHead(), nullptr);
        list.AddTail(P(5));  // a fresh block after the old ones went
        EXPECT_EQ(Elements(list), (std::vector<void*>{P(5)}));
    }
}

TEST(PtrList, AddListsKeepTheirOrder) {
    CGPtrList front(10);
    front.AddTail(P(1));
    front.AddTail(P(2));
    CGPtrList list(10);
    list.AddTail(P(3));
    // The other list goes in as a whole, giving 1, 2, 3; pushing its elements to the head one at a
    // time would give 2, 1, 3.
    list.AddHead(&front);
    EXPECT_EQ(Elements(list), (std::vector<void*>{P(1), P(2), P(3)}));
    list.AddTail(&front);
    EXPECT_EQ(Elements(list), (std::vector<void*>{P(1), P(2), P(3), P(1), P(2)}));
    // Adding a list to itself has to stop at the elements it had at the start, or the walk would
    // keep meeting its own new nodes. The count goes from 2 to 4 and then to 8.
    front.AddTail(&front);
    front.AddHead(&front);
    EXPECT_EQ(Elements(front), (std::vector<void*>{P(1), P(2), P(1), P(2), P(1), P(2), P(1), P(2)}));
}

}  // namespace
