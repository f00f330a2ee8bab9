#pragma once
// CLayoutSwitchServiceNote: the observer base of screen-layout switches. Every object of a class
// derived from it is listed from its construction to its destruction; when the screen changes
// between landscape and portrait the application core calls NotifyChanges, and each listed
// object's ServiceNote runs. The root screen scene and the screens' base view derive from it to
// rebuild their resources; the class lives wholly in this header.
#include "foundation/object_ptr_list.h"

class CLayoutSwitchServiceNote {
public:
    enum : unsigned { LAYOUT_LANDSCAPE = 1, LAYOUT_PORTRAIT = 2 };

    virtual void ServiceNote() = 0;

    // Every listed observer in the order they were made. An observer may remove itself (be
    // destroyed) during its own notification.
    static void NotifyChanges() {
        for (Node* node = m_ServicePtrList.GetHead(); node != nullptr;) {
            Node* next = node->next;
            if (node->object != nullptr) {
                node->object->ServiceNote();
            }
            node = next;
        }
    }
    static void SetSystemLayoutType(unsigned type) { g_nSystemLayoutType = type; }
    static unsigned GetSystemLayoutType() { return g_nSystemLayoutType; }
    static const CObjectPtrList<CLayoutSwitchServiceNote>& Observers() { return m_ServicePtrList; }

protected:
    CLayoutSwitchServiceNote() { m_ServicePtrList.AddTail(this); }
    // Not virtual: observers are destroyed through their own classes.
    ~CLayoutSwitchServiceNote() { m_ServicePtrList.Remove(this); }
    CLayoutSwitchServiceNote(const CLayoutSwitchServiceNote&) = delete;
    CLayoutSwitchServiceNote& operator=(const CLayoutSwitchServiceNote&) = delete;

private:
    using Node = CObjectPtrList<CLayoutSwitchServiceNote>::Node;

    static inline unsigned g_nSystemLayoutType = 0;
    static inline CObjectPtrList<CLayoutSwitchServiceNote> m_ServicePtrList;
};
