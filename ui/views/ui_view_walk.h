#pragma once
// The walks of a view over the controls of all its groups, for the view's own files.
// ForEachControl takes a node's successor before it visits the node's control.
#include "ui/views/ui_view.h"

template <class Visit>
void CUIView::ForEachControl(Visit visit) const {
    for (auto* group = m_Groups.GetHead(); group; group = group->next) {
        for (auto* node = group->object->GetObjects().GetHead(); node;) {
            auto* next = node->next;
            visit(node->object);
            node = next;
        }
    }
}

template <class Match>
CUIBase* CUIView::FindBackward(Match match) const {
    for (auto* group = m_Groups.GetTail(); group; group = group->prev) {
        for (auto* node = group->object->GetObjects().GetTail(); node; node = node->prev) {
            if (match(node->object)) {
                return node->object;
            }
        }
    }
    return nullptr;
}
