#pragma once
// Doubly linked list owning copies of its values. Values are linked at either end and unlinked
// from either end or at an iterator; copies are deep.
#include <cstddef>
#include <iterator>

namespace WendaxStl {

template <class T>
class CnList {
    struct Link {
        Link* prev;
        Link* next;
    };
    struct Node : Link {
        explicit Node(const T& v) : Link{nullptr, nullptr}, value(v) {}
        T value;
    };

public:
    template <class Value>
    class Iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Iterator() = default;
        // A mutable iterator converts to a read-only one.
        operator Iterator<const T>() const { return Iterator<const T>(m_link); }

        reference operator*() const { return static_cast<Node*>(m_link)->value; }
        pointer operator->() const { return &static_cast<Node*>(m_link)->value; }
        Iterator& operator++() {
            m_link = m_link->next;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        Iterator& operator--() {
            m_link = m_link->prev;
            return *this;
        }
        Iterator operator--(int) {
            Iterator before = *this;
            --*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_link == other.m_link; }
        bool operator!=(const Iterator& other) const { return m_link != other.m_link; }

    private:
        friend class CnList;
        template <class>
        friend class Iterator;
        explicit Iterator(Link* link) : m_link(link) {}
        Link* m_link = nullptr;
    };
    using iterator = Iterator<T>;
    using const_iterator = Iterator<const T>;

    CnList() = default;
    CnList(const CnList& other) { AppendAll(other); }
    CnList& operator=(const CnList& other) {
        if (this != &other) {
            clear();
            AppendAll(other);
        }
        return *this;
    }
    ~CnList() { clear(); }

    void push_back(const T& value) { LinkBefore(&m_sentinel, new Node(value)); }
    void push_front(const T& value) { LinkBefore(m_sentinel.next, new Node(value)); }
    // Both do nothing on an empty list.
    void pop_front() {
        if (!empty()) {
            erase(begin());
        }
    }
    void pop_back() {
        if (!empty()) {
            erase(iterator(m_sentinel.prev));
        }
    }

    // The list must not be empty.
    T& front() { return *begin(); }
    const T& front() const { return *begin(); }
    T& back() { return static_cast<Node*>(m_sentinel.prev)->value; }
    const T& back() const { return static_cast<const Node*>(m_sentinel.prev)->value; }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    void clear() {
        while (!empty()) {
            erase(begin());
        }
    }

    iterator begin() { return iterator(m_sentinel.next); }
    iterator end() { return iterator(&m_sentinel); }
    const_iterator begin() const { return const_iterator(m_sentinel.next); }
    const_iterator end() const { return const_iterator(const_cast<Link*>(&m_sentinel)); }

    // Unlinks and frees the value at where (not end()); returns the iterator to the next value.
    iterator erase(const_iterator where) {
        Link* link = where.m_link;
        Link* next = link->next;
        link->prev->next = next;
        next->prev = link->prev;
        delete static_cast<Node*>(link);
        --m_size;
        return iterator(next);
    }

private:
    void LinkBefore(Link* next, Node* node) {
        node->prev = next->prev;
        node->next = next;
        next->prev->next = node;
        next->prev = node;
        ++m_size;
    }
    void AppendAll(const CnList& other) {
        for (const T& value : other) {
            push_back(value);
        }
    }

    // The sentinel closes the ring: its next is the first node, its prev the last.
    Link m_sentinel{&m_sentinel, &m_sentinel};
    std::size_t m_size = 0;
};

}  // namespace WendaxStl
