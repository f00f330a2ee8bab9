/*
 * Tests an intrusive red-black tree through plain struct nodes and through nodes used as a base
 * class, and then a set of integer keys with a fixed capacity. The insertion helpers do the
 * caller's share of the work: they walk down to an empty link, attach the node there and then ask
 * the tree to rebalance. CheckTree recomputes the structure from the root, while KeysForward and
 * KeysBackward read the order through the iteration functions, so shape and sequence are judged
 * separately. The tree links nodes that sit inside the items, so an item must keep its address for
 * as long as it is linked.
 */
#include "foundation/rb_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace {

// The node has to stay the first member, because ItemOf casts a node's address straight to an
// Item.
struct Item {
    rb_node node;
    int key;
};

Item* ItemOf(rb_node* node) {
    return reinterpret_cast<Item*>(node);
}

// One word holds both the parent's address and the colour, so the two low bits are masked off to
// get the address. A stored 0x1001 means a black node whose parent is at 0x1000.
rb_node* ParentOf(const rb_node* node) {
    return reinterpret_cast<rb_node*>(node->rb_parent_color & ~std::uintptr_t{3});
}
// A missing child counts as black, which lets callers pass child pointers without testing them
// first.
bool IsBlack(const rb_node* node) {
    return !node || (node->rb_parent_color & 1) != 0;
}

// Links item where a search by key ends, as every user of the tree does.
void Insert(rb_root& root, Item& item) {
    // The walk keeps the address of the pointer to fill, not just a node. In an empty tree that is
    // the root pointer itself, with a null parent, so the first item needs no special case.
    rb_node** link = &root.node;
    rb_node* parent = nullptr;
    while (*link) {
        parent = *link;
        // An equal key goes right, but CheckSubtree compares strictly, so a tree passed to it
        // needs distinct keys.
        link = item.key < ItemOf(parent)->key ? &parent->rb_left : &parent->rb_right;
    }
    // The node must be linked before it is coloured, since rebalancing climbs through the parent
    // link set here.
    rb_link_node(&item.node, parent, link);
    rb_insert_color(&item.node, &root);
}

// A null subtree has black height 1 and depth 0, so a lone black node gives black height 2, depth
// 1 and count 1.
struct Shape {
    int blackHeight;
    int depth;
    int count;
};

// Checks parent links, key order and the red-black rules below node.
Shape CheckSubtree(const rb_node* node, const rb_node* parent) {
    if (!node) {
        return {1, 0, 0};
    }
    EXPECT_EQ(parent, ParentOf(node));
    EXPECT_EQ(0u, node->rb_parent_color & 2);
    if (!IsBlack(node)) {
        EXPECT_TRUE(IsBlack(node->rb_left) && IsBlack(node->rb_right)) << "red node with a red child";
    }
    // Just the direct children are compared here; order across whole subtrees shows in the lists
    // from KeysForward.
    const int key = reinterpret_cast<const Item*>(node)->key;
    if (node->rb_left) {
        EXPECT_LT(reinterpret_cast<const Item*>(node->rb_left)->key, key);
    }
    if (node->rb_right) {
        EXPECT_GT(reinterpret_cast<const Item*>(node->rb_right)->key, key);
    }
    const Shape left = CheckSubtree(node->rb_left, node);
    const Shape right = CheckSubtree(node->rb_right, node);
    // Both sides must agree at each node, which is why passing up the left height alone is enough.
    EXPECT_EQ(left.blackHeight, right.blackHeight);
    return {left.blackHeight + (IsBlack(node) ? 1 : 0), 1 + std::max(left.depth, right.depth),
            1 + left.count + right.count};
}

Shape CheckTree(const rb_root& root) {
    EXPECT_TRUE(IsBlack(root.node));
    return CheckSubtree(root.node, nullptr);
}

std::vector<int> KeysForward(const rb_root& root) {
    std::vector<int> keys;
    for (rb_node* node = rb_first(&root); node; node = rb_next(node)) {
        keys.push_back(ItemOf(node)->key);
    }
    return keys;
}

std::vector<int> KeysBackward(const rb_root& root) {
    std::vector<int> keys;
    for (rb_node* node = rb_last(&root); node; node = rb_prev(node)) {
        keys.push_back(ItemOf(node)->key);
    }
    // Reversed so that both directions can be compared with the same ascending list.
    std::reverse(keys.begin(), keys.end());
    return keys;
}

TEST(RbTree, EmptyAndSingleNodeTrees) {
    rb_root root = {nullptr};
    EXPECT_EQ(nullptr, rb_first(&root));
    EXPECT_EQ(nullptr, rb_last(&root));
    Item only{{}, 5};
    Insert(root, only);
    EXPECT_EQ(&only.node, rb_first(&root));
    EXPECT_EQ(&only.node, rb_last(&root));
    EXPECT_EQ(nullptr, rb_next(&only.node));
    EXPECT_EQ(nullptr, rb_prev(&only.node));
    EXPECT_TRUE(IsBlack(&only.node));
}

TEST(RbTree, AscendingInsertionOfAThousandStaysOrderedAndShallow) {
    // Sized before the first insertion, because a growing vector would move nodes that others
    // already point to.
    std::vector<Item> items(1000);
    rb_root root = {nullptr};
    for (int i = 0; i < 1000; ++i) {
        items[i].key = i + 1;
        Insert(root, items[i]);
    }
    std::vector<int> expected(1000);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(expected, KeysForward(root));
    EXPECT_EQ(expected, KeysBackward(root));
    const Shape shape = CheckTree(root);
    EXPECT_EQ(1000, shape.count);
    // A red-black tree of n nodes is at most 2·log2(n + 1) deep, about 19.9 for 1000. Without
    // rebalancing, ascending keys would form a chain 1000 deep.
    EXPECT_LE(shape.depth, 2 * std::log2(1001.0));
}

TEST(RbTree, ErasingTheRootOfThreeLeavesAValidPair) {
    Item items[3] = {{{}, 1}, {{}, 2}, {{}, 3}};
    rb_root root = {nullptr};
    for (Item& item : items) {
        Insert(root, item);
    }
    // Inserting 1, 2, 3 forces a rotation that lifts 2 to the root, so the erase below removes a
    // node with two children.
    ASSERT_EQ(&items[1].node, root.node);
    rb_erase(root.node, &root);
    EXPECT_EQ((std::vector<int>{1, 3}), KeysForward(root));
    EXPECT_EQ(2, CheckTree(root).count);
}

// Random insertions and erasures reach every rebalancing case; the tree must stay valid after
// each step and hold exactly the keys not yet erased.
TEST(RbTree, RandomInsertAndEraseKeepTheRules) {
    // A constant seed gives the same engine output on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<Item> items(600);
    std::vector<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    rb_root root = {nullptr};
    for (int i : order) {
        items[i].key = i;
        Insert(root, items[i]);
    }
    std::shuffle(order.begin(), order.end(), random);
    std::vector<int> remaining(items.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    for (int i : order) {
        rb_erase(&items[i].node, &root);
        remaining.erase(std::find(remaining.begin(), remaining.end(), i));
        ASSERT_EQ(static_cast<int>(remaining.size()), CheckTree(root).count);
        // CheckTree reports through EXPECT, which doesn't stop the test. This leaves before
        // another erase works on a broken tree.
        if (HasFailure()) {
            return;
        }
    }
    EXPECT_EQ(nullptr, root.node);
}

TEST(RbTree, ReplaceNodeTakesThePlaceWithoutRebalancing) {
    std::vector<Item> items(7);
    rb_root root = {nullptr};
    for (int i = 0; i < 7; ++i) {
        items[i].key = i * 10;
        Insert(root, items[i]);
    }
    // Item 3 is an inner node with two children and item 0 is a leaf, so replacement is tried both
    // with and without children to redirect.
    for (Item* old : {&items[3], &items[0]}) {
        Item replacement{{}, old->key};
        const std::uintptr_t colour = old->node.rb_parent_color & 1;
        rb_replace_node(&old->node, &replacement.node, &root);
        EXPECT_EQ(colour, replacement.node.rb_parent_color & 1);
        CheckTree(root);
        EXPECT_EQ((std::vector<int>{0, 10, 20, 30, 40, 50, 60}), KeysForward(root));
        // The old node goes back before the replacement leaves scope; otherwise the tree would
        // keep a pointer to a dead local.
        rb_replace_node(&replacement.node, &old->node, &root);
    }
}

TEST(RbTree, UnlinkedNodeHasNoNeighbours) {
    Item item{{}, 1};
    // A parent field holding the node's own address marks it as unlinked, and iteration from it
    // must end at once.
    item.node.rb_parent_color = reinterpret_cast<std::uintptr_t>(&item.node);
    EXPECT_EQ(nullptr, rb_next(&item.node));
    EXPECT_EQ(nullptr, rb_prev(&item.node));
}

struct SetEntry : SRB_Node {
    explicit SetEntry(int k) : key(k) {}
    int key;
};

void Insert(SRB_Root& root, SetEntry& entry) {
    SRB_Node** link = &root.node;
    SRB_Node* parent = nullptr;
    while (*link) {
        parent = *link;
        // The static_cast adjusts the address from base to derived if needed, so this version
        // doesn't depend on member layout as ItemOf does.
        link = entry.key < static_cast<SetEntry*>(parent)->key ? &parent->rb_left : &parent->rb_right;
    }
    rb_link_node(&entry, parent, link);
    rb_insert_color(&entry, &root);
}

TEST(RbTree, PolymorphicNodesBehaveTheSame) {
    // The vector is filled completely before any entry is linked, since emplace_back may move the
    // earlier ones.
    std::vector<SetEntry> entries;
    for (int key : {5, 1, 9, 3, 7, 2, 8}) {
        entries.emplace_back(key);
    }
    SRB_Root root;
    for (SetEntry& entry : entries) {
        Insert(root, entry);
    }
    // Entries 0 and 1 hold keys 5 and 1, in the order of the list above, which leaves 2, 3, 7, 8
    // and 9.
    rb_erase(&entries[0], &root);
    rb_erase(&entries[1], &root);
    std::vector<int> forward;
    for (SRB_Node* node = rb_first(&root); node; node = rb_next(node)) {
        forward.push_back(static_cast<SetEntry*>(node)->key);
    }
    EXPECT_EQ((std::vector<int>{2, 3, 7, 8, 9}), forward);
    EXPECT_EQ(9, static_cast<SetEntry*>(rb_last(&root))->key);
    EXPECT_EQ(8, static_cast<SetEntry*>(rb_prev(rb_last(&root)))->key);
    EXPECT_EQ(1u, root.node->rb_parent_color & 1);
}

TEST(RbKeySet, DuplicatesCapacityAndReset) {
    CRBTree set;
    set.Init(3);
    EXPECT_EQ(1, set.Insert(20));
    EXPECT_EQ(0, set.Insert(20));  // present: no node used up
    EXPECT_EQ(1, set.Insert(10));
    EXPECT_EQ(1, set.Insert(30));
    EXPECT_EQ(0, set.Insert(40));  // full
    EXPECT_EQ(1, set.Find(10));
    EXPECT_EQ(0, set.Find(40));
    // Reset drops the keys but keeps the capacity, so three insertions succeed again. After Clean,
    // even a first key is refused.
    set.Reset();
    EXPECT_EQ(0, set.Find(20));
    for (unsigned int key : {30u, 20u, 10u}) {
        EXPECT_EQ(1, set.Insert(key));
    }
    EXPECT_EQ(1, set.Find(30));
    set.Clean();
    EXPECT_EQ(0, set.Insert(1));
    EXPECT_EQ(0, set.Find(30));
}

}  // namespace
