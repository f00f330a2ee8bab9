#pragma once
// Singly linked list of values. Appending links at the tail; removing or emptying frees nodes,
// never what pointer values point to (owners of pointed-to values free them first). Walks move
// the list's own cursor: GetFirst starts one, GetNext continues it.
#include <new>

template <class T>
class CeList {
public:
    struct Node {
        T value;
        Node* next;
    };

    CeList() = default;
    CeList(const CeList&) = delete;
    CeList& operator=(const CeList&) = delete;
    virtual ~CeList() { RemoveAll(); }

    // 1 when the value was appended, 0 when no node could be allocated.
    int AddTail(const T& value) {
        Node* node = new (std::nothrow) Node{value, nullptr};
        if (!node) {
            return 0;
        }
        if (m_tail) {
            m_tail->next = node;
        } else {
            m_head = node;
        }
        m_tail = node;
        ++m_count;
        return 1;
    }

    // Unlinks and frees the first node holding value; 0 when no node holds it. A walk whose
    // cursor stood on that node ends.
    int Remove(const T& value) {
        Node* previous = nullptr;
        for (Node* node = m_head; node; previous = node, node = node->next) {
            if (!(node->value == value)) {
                continue;
            }
            (previous ? previous->next : m_head) = node->next;
            if (m_tail == node) {
                m_tail = previous;
            }
            if (m_cursor == node) {
                m_cursor = nullptr;
            }
            delete node;
            --m_count;
            return 1;
        }
        return 0;
    }

    void RemoveAll() {
        while (m_head) {
            Node* next = m_head->next;
            delete m_head;
            m_head = next;
        }
        m_tail = nullptr;
        m_cursor = nullptr;
        m_count = 0;
    }

    // The first value (the cursor moves there), or null for an empty list.
    T* GetFirst() {
        m_cursor = m_head;
        return m_cursor ? &m_cursor->value : nullptr;
    }

    // The value after the cursor (the cursor moves there), or null at the end.
    T* GetNext() {
        if (m_cursor) {
            m_cursor = m_cursor->next;
        }
        return m_cursor ? &m_cursor->value : nullptr;
    }

    Node* GetHead() const { return m_head; }
    int GetCount() const { return m_count; }

private:
    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    Node* m_cursor = nullptr;
    int m_count = 0;
};
