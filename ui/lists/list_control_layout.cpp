// The templates and row geometry of a list control.
#include "ui/lists/list_control_layout.h"

#include "ui/controls/ui_text.h"

// The position must be read before it is reset. Call it once per object: a second call would
// record (0, 0) as the offset and lose the part's place in the row.
void CNUIListLayout::Anchor(CUIBase* object) {
    object->SetDrawOffset(object->GetX(), object->GetY());
    object->SetPoint(0, 0);
}

int CNUIListLayout::LoadLayout(CGFile* file, int groupID, int anchor) {
    // Drops only the templates; rows already made hold their own references and stay.
    Release();
    // The group's objects carry the ids group ID + field, as the rows of every list layout do.
    m_nBaseID = groupID;
    m_Templates.LoadUIResource(file, static_cast<unsigned short>(groupID), nullptr, 0, nullptr, 0);
    if (anchor) {
        for (auto* node = m_Templates.GetObjects().GetHead(); node; node = node->next) {
            Anchor(node->object);
        }
    }
    return 1;
}

int CNUIListLayout::LoadLayout(CUIBase* background, CUIBase* leading, CUIText* text, CUIText* text2,
                               CUIBase* anchorPart, CUIBase* trailing, int baseID, int anchor) {
    Release();
    m_nBaseID = baseID;
    const struct {
        CUIBase* object;
        EListItemField field;
    } templates[] = {{background, LIST_FIELD_BACKGROUND},
                     {leading, LIST_FIELD_LEADING},
                     {text, LIST_FIELD_TEXT},
                     {text2, LIST_FIELD_TEXT2},
                     {anchorPart, LIST_FIELD_ANCHOR},
                     {trailing, LIST_FIELD_TRAILING}};
    for (const auto& entry : templates) {
        if (!entry.object) {
            continue;
        }
        if (anchor) {
            Anchor(entry.object);
        }
        // With base ID 300 the first text gets 302, the id under which GetDefaultField looks it
        // up. The group keeps the caller's pointer without sharing it.
        entry.object->SetID(static_cast<unsigned short>(baseID + entry.field));
        m_Templates.GetObjects().AddTail(entry.object);
    }
    return 1;
}

// Only stores the values. CreateList sizes the rows and the canvas from them, so call this first;
// a later call leaves existing rows and the canvas at their old size.
void CNUIListLayout::PageSetup(int itemWidth, int itemHeight, int topMargin, int itemGap, int spare) {
    m_nItemWidth = itemWidth;
    m_nItemHeight = itemHeight;
    m_nTopMargin = topMargin;
    m_nItemGap = itemGap;
    m_nPageSpare = spare;
}
