#pragma once
// CNUIListLayout: the templates and the row geometry of a list control. The templates live in a
// UI group the layout owns; the template of field f carries the id base ID + f. Anchoring a
// template keeps its place relative to the row: its position moves into its draw offset and it
// is placed at (0, 0).
#include "ui/lists/list_control_item.h"
#include "ui/packages/ui_group_data.h"

class CGFile;

class CNUIListLayout {
public:
    CNUIListLayout() = default;
    virtual ~CNUIListLayout() { Release(); }
    CNUIListLayout(const CNUIListLayout&) = delete;
    CNUIListLayout& operator=(const CNUIListLayout&) = delete;

    // Replaces the templates by the UI group with the id from the package, anchored when
    // anchor is non-zero; the group's id is the base ID (its object group ID + f is the template
    // of field f). 1.
    virtual int LoadLayout(CGFile* file, int groupID, int anchor);
    // Replaces the templates by the given ones (each taken over; null ones skipped), giving
    // each the id of its field. 1.
    virtual int LoadLayout(CUIBase* background, CUIBase* leading, CUIText* text, CUIText* text2,
                           CUIBase* anchorPart, CUIBase* trailing, int baseID, int anchor);
    // The row geometry; the fifth value is kept and not used.
    void PageSetup(int itemWidth, int itemHeight, int topMargin, int itemGap, int spare);
    // Releases every template.
    void Release() { m_Templates.DeleteAll(); }

    // Moves the control's position into its draw offset and places it at (0, 0).
    static void Anchor(CUIBase* object);

    int GetItemWidth() const { return m_nItemWidth; }
    int GetItemHeight() const { return m_nItemHeight; }
    int GetTopMargin() const { return m_nTopMargin; }
    int GetItemGap() const { return m_nItemGap; }
    int GetCanvasWidth() const { return m_nCanvasWidth; }
    int GetCanvasHeight() const { return m_nCanvasHeight; }
    int GetBaseID() const { return m_nBaseID; }
    CUIGroupData& GetTemplates() { return m_Templates; }

protected:
    // Height plus gap: the distance from one row's top to the next.
    int Pitch() const { return m_nItemHeight + m_nItemGap; }

    CUIGroupData m_Templates;
    int m_nBaseID = 0;
    int m_nCanvasWidth = 0;
    int m_nCanvasHeight = 0;
    int m_nItemWidth = 0;
    int m_nItemHeight = 0;
    int m_nTopMargin = 0;
    int m_nItemGap = 0;
    int m_nPageSpare = 0;
};
