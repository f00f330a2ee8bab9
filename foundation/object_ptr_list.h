#pragma once
// Doubly linked list of object pointers: the scene tree, the UI groups, the mouse tools, the result
// pages and the observer lists keep their members in one. Every insertion allocates a node and
// every removal frees it; the objects are never touched, so owners destroy them themselves.
//
// Users walk the nodes from the head (or the tail). A walk that takes a node's successor before it
// visits the node may remove the visited node; removing any other node during such a walk is the
// caller's business.
#include <new>

template <class T>
class CObjectPtrList {
public:
    struct Node {
        T* object;
        Node* next;
        Node* prev;
    };

    // Empty. The constructor is constexpr, so a list that is a static object is ready before any
    // other static object is constructed.
    constexpr CObjectPtrList() = default;
    CObjectPtrList(const CObjectPtrList&) = delete;
    CObjectPtrList& operator=(const CObjectPtrList&) = delete;
    // Frees every node, not the objects, and leaves the list empty.
    ~CObjectPtrList() { RemoveAll(); }

    // Link a new node for the object at the back or the front; the node, or null (nothing linked)
    // when it could not be allocated.
    Node* AddTail(T* object) { return LinkBefore(NewNode(object), nullptr); }
    Node* AddHead(T* object) { return LinkBefore(NewNode(object), m_pHead); }
    // Links a new node for the object before the first node holding `before`; at the head when
    // `before` is null or not listed.
    Node* InsertBefore(T* object, T* before) {
        Node* at = before ? Find(before) : nullptr;
        return LinkBefore(NewNode(object), at ? at : m_pHead);
    }

    // Unlinks and frees the first node holding the object; returns the object, or null when no
    // node holds it.
    T* Remove(T* object) {
        Node* node = Find(object);
        if (!node) {
            return nullptr;
        }
        RemoveNode(node);
        return object;
    }
    // Unlinks and frees a node of this list.
    void RemoveNode(Node* node) {
        (node->prev ? node->prev->next : m_pHead) = node->next;
        (node->next ? node->next->prev : m_pTail) = node->prev;
        delete node;
    }
    // Frees every node, from the head on.
    void RemoveAll() {
        while (m_pHead) {
            RemoveNode(m_pHead);
        }
    }

    // The first node holding the object, from the head; null when there is none.
    Node* Find(const T* object) const {
        for (Node* node = m_pHead; node; node = node->next) {
            if (node->object == object) {
                return node;
            }
        }
        return nullptr;
    }

    Node* GetHead() const { return m_pHead; }
    Node* GetTail() const { return m_pTail; }

private:
    static Node* NewNode(T* object) { return new (std::nothrow) Node{object, nullptr, nullptr}; }

    // Links the node before `at`, or at the tail when `at` is null; returns the node.
    Node* LinkBefore(Node* node, Node* at) {
        if (!node) {
            return nullptr;
        }
        node->next = at;
        node->prev = at ? at->prev : m_pTail;
        (node->prev ? node->prev->next : m_pHead) = node;
        (at ? at->prev : m_pTail) = node;
        return node;
    }

    Node* m_pHead = nullptr;
    Node* m_pTail = nullptr;
};
