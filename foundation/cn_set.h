#pragma once
// Ordered set keeping each key once, on the intrusive red-black tree of SRB_Node. Less orders
// the keys; two keys neither of which is less than the other are the same key.
#include <cstddef>
#include <functional>
#include <iterator>

#include "foundation/cn_pair.h"
#include "foundation/cn_string.h"
#include "foundation/mstring.h"
#include "foundation/rb_tree.h"

namespace WendaxStl {

// Orders UTF-16 strings by their code units (MStrCmp).
struct lessLPCWSTR {
    bool operator()(const unsigned short* a, const unsigned short* b) const { return MStrCmp(a, b) < 0; }
    bool operator()(const CnString<unsigned short>& a, const CnString<unsigned short>& b) const {
        return (*this)(a.c_str(), b.c_str());
    }
};

template <class T, class Less = std::less<T>>
class CnSet {
    struct Node : SRB_Node {
        explicit Node(const T& k) : key(k) {}
        T key;
    };

public:
    // Walks the keys in order; keys cannot be changed in place.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        reference operator*() const { return static_cast<const Node*>(m_node)->key; }
        pointer operator->() const { return &static_cast<const Node*>(m_node)->key; }
        const_iterator& operator++() {
            m_node = rb_next(m_node);
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return m_node == other.m_node; }
        bool operator!=(const const_iterator& other) const { return m_node != other.m_node; }

    private:
        friend class CnSet;
        explicit const_iterator(SRB_Node* node) : m_node(node) {}
        SRB_Node* m_node = nullptr;
    };
    using iterator = const_iterator;

    CnSet() = default;
    CnSet(const CnSet&) = delete;
    CnSet& operator=(const CnSet&) = delete;
    ~CnSet() { clear(); }

    // The key's place in the set and whether it was added (false when it was present).
    CnPair<iterator, bool> insert(const T& key) {
        SRB_Node* parent = nullptr;
        SRB_Node** link = &m_root.node;
        while (*link) {
            parent = *link;
            const T& present = KeyOf(parent);
            if (m_less(key, present)) {
                link = &parent->rb_left;
            } else if (m_less(present, key)) {
                link = &parent->rb_right;
            } else {
                return CnPair<iterator, bool>(iterator(parent), false);
            }
        }
        Node* node = new Node(key);
        rb_link_node(node, parent, link);
        rb_insert_color(node, &m_root);
        ++m_size;
        return CnPair<iterator, bool>(iterator(node), true);
    }

    iterator find(const T& key) const {
        SRB_Node* node = m_root.node;
        while (node) {
            const T& present = KeyOf(node);
            if (m_less(key, present)) {
                node = node->rb_left;
            } else if (m_less(present, key)) {
                node = node->rb_right;
            } else {
                return iterator(node);
            }
        }
        return end();
    }
    std::size_t count(const T& key) const { return find(key) != end() ? 1 : 0; }

    // Removes the key at where (not end()); returns the iterator to the next key.
    iterator erase(iterator where) {
        SRB_Node* node = where.m_node;
        iterator next(rb_next(node));
        rb_erase(node, &m_root);
        delete node;
        --m_size;
        return next;
    }
    // The number of keys removed (0 or 1).
    std::size_t erase(const T& key) {
        const iterator where = find(key);
        if (where == end()) {
            return 0;
        }
        erase(where);
        return 1;
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    void clear() {
        FreeSubtree(m_root.node);
        m_root.node = nullptr;
        m_size = 0;
    }

    iterator begin() const { return iterator(rb_first(&m_root)); }
    iterator end() const { return iterator(nullptr); }

private:
    static const T& KeyOf(const SRB_Node* node) { return static_cast<const Node*>(node)->key; }
    // Children first, so no freed node is read; the depth is at most 2 log2(n + 1).
    static void FreeSubtree(SRB_Node* node) {
        if (node) {
            FreeSubtree(node->rb_left);
            FreeSubtree(node->rb_right);
            delete node;
        }
    }

    SRB_Root m_root;
    std::size_t m_size = 0;
    Less m_less;
};

}  // namespace WendaxStl
