#pragma once
// Intrusive red-black trees. The caller embeds the links at the start of its own records, walks
// the tree itself comparing its own keys (smaller keys to the left), links the new node at the
// leaf slot its search ended at, and then asks the tree to rebalance. Nothing here allocates or
// compares keys, except CRBTree, a set of u32 keys over a preallocated node array.
//
// Two node families share one implementation: the plain rb_node, and SRB_Node, the polymorphic
// base of the nodes of the engine's own set template.
#include <cstdint>

// Parent address with the colour in bit 0 (0 red, 1 black); bit 1 is always 0. A node whose
// parent is itself counts as unlinked.
struct rb_node {
    std::uintptr_t rb_parent_color;
    rb_node* rb_right;
    rb_node* rb_left;
};

// The top node, null for an empty tree.
struct rb_root {
    rb_node* node;
};

struct SRB_Node {
    virtual ~SRB_Node() = default;
    std::uintptr_t rb_parent_color = 0;
    SRB_Node* rb_right = nullptr;
    SRB_Node* rb_left = nullptr;
};

// The second word holds the top node; the first is left to the owner of the tree.
struct SRB_Root {
    void* reserved = nullptr;
    SRB_Node* node = nullptr;
};

// Makes node a red leaf under parent (null for the top) stored into the slot the search ended at.
void rb_link_node(rb_node* node, rb_node* parent, rb_node** link);
// Rebalances after rb_link_node.
void rb_insert_color(rb_node* node, rb_root* root);
// Unlinks node and rebalances; a node with two children is replaced by its in-order successor.
void rb_erase(rb_node* node, rb_root* root);
// Leftmost and rightmost node; null for an empty tree.
rb_node* rb_first(const rb_root* root);
rb_node* rb_last(const rb_root* root);
// In-order neighbours; null past either end and for an unlinked node.
rb_node* rb_next(const rb_node* node);
rb_node* rb_prev(const rb_node* node);
// Puts replacement in old's place (links and colour) without rebalancing.
void rb_replace_node(rb_node* old, rb_node* replacement, rb_root* root);

void rb_link_node(SRB_Node* node, SRB_Node* parent, SRB_Node** link);
void rb_insert_color(SRB_Node* node, SRB_Root* root);
void rb_erase(SRB_Node* node, SRB_Root* root);
SRB_Node* rb_first(const SRB_Root* root);
SRB_Node* rb_last(const SRB_Root* root);
SRB_Node* rb_next(const SRB_Node* node);
SRB_Node* rb_prev(const SRB_Node* node);
void rb_replace_node(SRB_Node* old, SRB_Node* replacement, SRB_Root* root);

// A set of u32 keys whose nodes come, in order, from an array allocated by Init.
class CRBTree {
public:
    CRBTree() = default;
    ~CRBTree();
    CRBTree(const CRBTree&) = delete;
    CRBTree& operator=(const CRBTree&) = delete;

    // Replaces the node array by a zeroed one of capacity nodes; the tree starts empty.
    void Init(unsigned int capacity);
    // 1 when key was added; 0 when it is present already or every node is in use.
    int Insert(unsigned int key);
    // 1 when key is in the set.
    int Find(unsigned int key) const;
    // Empties the set; the node array stays for reuse.
    void Reset();
    // Empties the set and frees the node array.
    void Clean();

private:
    struct SKeyNode {
        rb_node link;
        unsigned int key;
    };

    rb_root m_root = {nullptr};
    SKeyNode* m_nodes = nullptr;
    unsigned int m_capacity = 0;
    unsigned int m_used = 0;
};
