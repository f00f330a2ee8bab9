/*
 * Keeps binary search trees balanced by red-black colouring, with one set of templates behind two
 * overload families, and builds a set of unsigned keys on top. Insertion takes two calls in a
 * fixed order: linking hangs a red leaf in the slot the caller found, then recolouring and
 * rotations repair a red parent above it. Erasing splices a node out and repairs the tree only
 * when a black node left its position. Parent address and colour share one word, so every change
 * of one has to preserve the other. Nothing here locks, so threads sharing a tree must serialise
 * their calls.
 */
#include "foundation/rb_tree.h"

#include <utility>

// One implementation for both node families: Node has rb_parent_color, rb_left and rb_right,
// Root has node. Mirror-image cases are written once with a side and its opposite.
namespace {

constexpr std::uintptr_t kBlack = 1;
// Both low bits are masked off to get the parent address, so nodes must be aligned to at least 4
// bytes.
constexpr std::uintptr_t kLowBits = 3;

enum class Side { Left, Right };

Side Opposite(Side side) {
    return side == Side::Left ? Side::Right : Side::Left;
}

template <class Node>
Node*& Child(Node* node, Side side) {
    return side == Side::Left ? node->rb_left : node->rb_right;
}

template <class Node>
Node* Parent(const Node* node) {
    return reinterpret_cast<Node*>(node->rb_parent_color & ~kLowBits);
}

template <class Node>
void SetParent(Node* node, Node* parent) {
    node->rb_parent_color = reinterpret_cast<std::uintptr_t>(parent) | (node->rb_parent_color & kBlack);
}

template <class Node>
bool IsRed(const Node* node) {
    // A null child counts as black, which lets the rebalancing code test missing nephews and
    // uncles without a separate check.
    return node && (node->rb_parent_color & kBlack) == 0;
}

template <class Node>
void SetBlack(Node* node) {
    node->rb_parent_color |= kBlack;
}

template <class Node>
void SetRed(Node* node) {
    node->rb_parent_color &= ~kBlack;
}

template <class Node>
void CopyColour(Node* node, const Node* from) {
    node->rb_parent_color = (node->rb_parent_color & ~kBlack) | (from->rb_parent_color & kBlack);
}

// Points the link that held old (in parent, or the top of the tree) at replacement.
template <class Node, class Root>
void ReplaceChild(Node* parent, const Node* old, Node* replacement, Root* root) {
    // The side is found by comparing links, so this must run while parent still points at old.
    if (!parent) {
        root->node = replacement;
    } else if (parent->rb_left == old) {
        parent->rb_left = replacement;
    } else {
        parent->rb_right = replacement;
    }
}

// Moves node down to the given side; its child on the other side takes its place.
template <class Node, class Root>
void Rotate(Node* node, Side down, Root* root) {
    const Side up = Opposite(down);
    Node* riser = Child(node, up);
    Node* parent = Parent(node);
    // The riser's inner subtree sorts between the two nodes, so it can change sides without
    // breaking the key order. The riser must not be null; colours stay with their nodes.
    Child(node, up) = Child(riser, down);
    if (Child(riser, down)) {
        SetParent(Child(riser, down), node);
    }
    SetParent(riser, parent);
    ReplaceChild(parent, node, riser, root);
    Child(riser, down) = node;
    SetParent(node, riser);
}

template <class Node>
void LinkNode(Node* node, Node* parent, Node** link) {
    // An aligned address has bit 0 clear, so this also colours the node red. A red leaf leaves the
    // black count of every path unchanged; only a red parent can now be wrong.
    node->rb_parent_color = reinterpret_cast<std::uintptr_t>(parent);
    node->rb_left = nullptr;
    node->rb_right = nullptr;
    *link = node;
}

template <class Node, class Root>
void InsertColour(Node* node, Root* root) {
    Node* parent;
    // A red parent is never the top node, which is black between calls, so grand is not null
    // below.
    while ((parent = Parent(node)) && IsRed(parent)) {
        Node* grand = Parent(parent);
        const Side side = parent == grand->rb_left ? Side::Left : Side::Right;
        Node* uncle = Child(grand, Opposite(side));
        // With a red uncle, recolouring is enough: paths through grand keep their black count, but
        // grand is now red and may clash with its own parent, two levels up.
        if (IsRed(uncle)) {
            SetBlack(parent);
            SetBlack(uncle);
            SetRed(grand);
            node = grand;
            continue;
        }
        // An inner grandchild is first rotated to the outside. That puts node above parent, so the
        // names are swapped to suit the final rotation.
        if (node == Child(parent, Opposite(side))) {
            Rotate(parent, side, root);
            std::swap(node, parent);
        }
        SetBlack(parent);
        SetRed(grand);
        Rotate(grand, Opposite(side), root);
    }
    // The loop may have turned the top node red, and a first node is linked red; blackening the
    // top adds one black to every path alike.
    SetBlack(root->node);
}

// Restores the black height after a black node was removed above child (which may be null).
template <class Node, class Root>
void EraseColour(Node* child, Node* parent, Root* root) {
    // Paths through child are one black short. Child may be null, so its parent is passed
    // separately; when the tree has become empty, both sides of the first test are null and parent
    // is not touched.
    while (child != root->node && !IsRed(child)) {
        const Side side = parent->rb_left == child ? Side::Left : Side::Right;
        Node* sibling = Child(parent, Opposite(side));
        // A red sibling has black children, so this rotation gives child a black sibling and one
        // of the cases below applies.
        if (IsRed(sibling)) {
            SetBlack(sibling);
            SetRed(parent);
            Rotate(parent, side, root);
            sibling = Child(parent, Opposite(side));
        }
        // Reddening the sibling makes both sides equally short, so the shortage moves up to
        // parent. If parent is red, the loop ends and blackening it settles the count.
        if (!IsRed(sibling->rb_left) && !IsRed(sibling->rb_right)) {
            SetRed(sibling);
            child = parent;
            parent = Parent(child);
            continue;
        }
        // Only the near nephew is red: rotating it up puts a red node on the far side, where the
        // last step needs it.
        if (!IsRed(Child(sibling, Opposite(side)))) {
            SetBlack(Child(sibling, side));
            SetRed(sibling);
            Rotate(sibling, Opposite(side), root);
            sibling = Child(parent, Opposite(side));
        }
        // The sibling takes over parent's place and colour, while parent, now black, supplies the
        // missing black on child's side. The far nephew turns black to make up for the sibling on
        // its own side.
        CopyColour(sibling, parent);
        SetBlack(parent);
        SetBlack(Child(sibling, Opposite(side)));
        Rotate(parent, side, root);
        child = root->node;
        break;
    }
    if (child) {
        SetBlack(child);
    }
}

template <class Node, class Root>
void Erase(Node* node, Root* root) {
    Node* child;
    Node* parent;
    bool removedBlack;
    if (!node->rb_left || !node->rb_right) {
        child = node->rb_left ? node->rb_left : node->rb_right;
        parent = Parent(node);
        removedBlack = !IsRed(node);
        if (child) {
            SetParent(child, parent);
        }
        ReplaceChild(parent, node, child, root);
    } else {
        // With 10 over 5 and 20, and 15 left of 20, erasing 10 picks 15: 20 loses its left child
        // and 15 takes 10's place.
        Node* successor = node->rb_right;
        while (successor->rb_left) {
            successor = successor->rb_left;
        }
        child = successor->rb_right;
        parent = Parent(successor);
        removedBlack = !IsRed(successor);
        // The successor is node's own right child: it keeps its right subtree and becomes the
        // parent from which rebalancing starts.
        if (parent == node) {
            parent = successor;
        } else {
            if (child) {
                SetParent(child, parent);
            }
            parent->rb_left = child;
            successor->rb_right = node->rb_right;
            SetParent(node->rb_right, successor);
        }
        // Taking node's colour too means the only colour lost is the one at the successor's old
        // position, which removedBlack recorded.
        successor->rb_parent_color = node->rb_parent_color;
        successor->rb_left = node->rb_left;
        SetParent(node->rb_left, successor);
        ReplaceChild(Parent(node), node, successor, root);
    }
    if (removedBlack) {
        EraseColour(child, parent, root);
    }
}

template <class Node, class Root>
Node* Extreme(const Root* root, Side side) {
    Node* node = root->node;
    while (node && Child(node, side)) {
        node = Child(node, side);
    }
    return node;
}

// The in-order neighbour on the given side.
template <class Node>
Node* Step(const Node* start, Side side) {
    Node* node = const_cast<Node*>(start);
    if (Parent(node) == node) {
        return nullptr;
    }
    if (Child(node, side)) {
        node = Child(node, side);
        while (Child(node, Opposite(side))) {
            node = Child(node, Opposite(side));
        }
        return node;
    }
    Node* parent;
    // Climbs while coming from the requested side; the first ancestor reached from the other side
    // is the neighbour. Running off the top leaves parent null.
    while ((parent = Parent(node)) && node == Child(parent, side)) {
        node = parent;
    }
    return parent;
}

template <class Node, class Root>
void ReplaceNode(Node* old, Node* replacement, Root* root) {
    // No keys are compared, so replacement must sort exactly where old did. The links in old
    // itself are left unchanged.
    ReplaceChild(Parent(old), old, replacement, root);
    if (old->rb_left) {
        SetParent(old->rb_left, replacement);
    }
    if (old->rb_right) {
        SetParent(old->rb_right, replacement);
    }
    replacement->rb_parent_color = old->rb_parent_color;
    replacement->rb_left = old->rb_left;
    replacement->rb_right = old->rb_right;
}

}  // namespace

void rb_link_node(rb_node* node, rb_node* parent, rb_node** link) {
    LinkNode(node, parent, link);
}
void rb_insert_color(rb_node* node, rb_root* root) {
    InsertColour(node, root);
}
void rb_erase(rb_node* node, rb_root* root) {
    Erase(node, root);
}
rb_node* rb_first(const rb_root* root) {
    // The node type appears only in the return type of Extreme, so it cannot be deduced and is
    // named here.
    return Extreme<rb_node>(root, Side::Left);
}
rb_node* rb_last(const rb_root* root) {
    return Extreme<rb_node>(root, Side::Right);
}
rb_node* rb_next(const rb_node* node) {
    return Step(node, Side::Right);
}
rb_node* rb_prev(const rb_node* node) {
    return Step(node, Side::Left);
}
void rb_replace_node(rb_node* old, rb_node* replacement, rb_root* root) {
    ReplaceNode(old, replacement, root);
}

void rb_link_node(SRB_Node* node, SRB_Node* parent, SRB_Node** link) {
    LinkNode(node, parent, link);
}
void rb_insert_color(SRB_Node* node, SRB_Root* root) {
    InsertColour(node, root);
}
void rb_erase(SRB_Node* node, SRB_Root* root) {
    Erase(node, root);
}
SRB_Node* rb_first(const SRB_Root* root) {
    return Extreme<SRB_Node>(root, Side::Left);
}
SRB_Node* rb_last(const SRB_Root* root) {
    return Extreme<SRB_Node>(root, Side::Right);
}
SRB_Node* rb_next(const SRB_Node* node) {
    return Step(node, Side::Right);
}
SRB_Node* rb_prev(const SRB_Node* node) {
    return Step(node, Side::Left);
}
void rb_replace_node(SRB_Node* old, SRB_Node* replacement, SRB_Root* root) {
    ReplaceNode(old, replacement, root);
}

CRBTree::~CRBTree() {
    Clean();
}

void CRBTree::Init(unsigned int capacity) {
    // Cleaning first leaves an empty set with capacity 0 should the allocation throw.
    Clean();
    m_nodes = new SKeyNode[capacity]();
    m_capacity = capacity;
}

int CRBTree::Insert(unsigned int key) {
    // Capacity is tested before the search, so a set without an array refuses every key here.
    if (m_used >= m_capacity) {
        return 0;
    }
    rb_node** link = &m_root.node;
    rb_node* parent = nullptr;
    while (*link) {
        parent = *link;
        // The cast relies on link being the first member of SKeyNode.
        const unsigned int parentKey = reinterpret_cast<SKeyNode*>(parent)->key;
        if (key == parentKey) {
            return 0;
        }
        link = key < parentKey ? &parent->rb_left : &parent->rb_right;
    }
    // A node is taken only once the key is known to be new, so duplicates use up no capacity.
    SKeyNode& node = m_nodes[m_used++];
    node.key = key;
    rb_link_node(&node.link, parent, link);
    rb_insert_color(&node.link, &m_root);
    return 1;
}

int CRBTree::Find(unsigned int key) const {
    const rb_node* node = m_root.node;
    while (node) {
        const unsigned int nodeKey = reinterpret_cast<const SKeyNode*>(node)->key;
        if (key == nodeKey) {
            return 1;
        }
        node = key < nodeKey ? node->rb_left : node->rb_right;
    }
    return 0;
}

// Nodes are taken from the array in order and relinked on insertion, so forgetting the top node
// empties the tree as erasing each node would.
void CRBTree::Reset() {
    m_root.node = nullptr;
    m_used = 0;
}

void CRBTree::Clean() {
    Reset();
    delete[] m_nodes;
    m_nodes = nullptr;
    m_capacity = 0;
}
