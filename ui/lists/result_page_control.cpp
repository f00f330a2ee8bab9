#include "ui/lists/result_page_control.h"

#include <cstdint>

#include "foundation/int_clamp.h"
#include "raster/dib.h"
#include "ui/lists/find_list_box.h"
#include "ui/controls/ui_text.h"
#include "ui/views/ui_view.h"

namespace {

// The rectangle an object covers in its owner's coordinates.
tagRECT RectOf(const CUIBase& object) {
    return tagRECT{object.GetX(), object.GetY(), ClampToInt(int64_t{object.GetX()} + object.GetWidth()),
                   ClampToInt(int64_t{object.GetY()} + object.GetHeight())};
}

CUIText* FindText(const CUIView& view, unsigned short id, int groupID) {
    return dynamic_cast<CUIText*>(view.Find(id, groupID));
}

void SetButtonEnabled(CUIBase* button, bool enabled) {
    if (button) {
        button->SetEnabled(enabled ? 1 : 0, 1);
    }
}

void SetButtonVisible(CUIBase* button, bool visible) {
    if (button) {
        button->SetVisible(visible ? 1 : 0);
    }
}

}  // namespace

void CResultPageInfoImpQ9_KVO::InitScene_PageInfo(CUIView* view, CGFile* file, CNUIFullDataFindListBox* listBox) {
    if (!m_pListBox && listBox && view) {
        m_pListBox = listBox;
        m_bDynamic = 1;
        listBox->LinkMapPaint();
        BuildListArea(view, file, file);
        BuildButtonView(view, file);
    }
    TakeView(view);
}

void CResultPageInfoImpQ9_KVO::InitScene_PageInfo(CUIView* view, CGFile* file, CGFile* layoutFile,
                                                  CNNUIListBox* listBox) {
    if (!m_pListBox && listBox && view) {
        m_pListBox = listBox;
        m_bDynamic = 0;
        listBox->LinkMapPaint();
        BuildListArea(view, file, layoutFile);
        listBox->SetListMode(LIST_MODE_SINGLE_CHECK);
    }
    TakeView(view);
}

void CResultPageInfoImpQ9_KVO::BuildListArea(CUIView* view, CGFile* file, CGFile* layoutFile) {
    CNUIList& list = *m_pListBox;
    view->LoadUIResource(file, m_nListGroupID, 0, 1, nullptr, 0);
    list.CreateVirtualScene(view, 1);
    list.SetVisible(1);
    list.SetActive(1);
    CUIBase* area = view->Find(m_nListAreaID, m_nListGroupID);
    if (area) {
        tagRECT window{0, 0, area->GetWidth(), area->GetHeight()};
        list.UseChildScene(&window);
        list.UseChildView(&window);
    }
    if (CUIBase* row = view->Find(m_nRowTemplateID, m_nListGroupID)) {
        list.PageSetup(row->GetWidth(), row->GetHeight(), 0, 0, 0);
        list.EnableCentring(0);
    }
    list.LoadLayout(layoutFile, m_nRowLayoutGroupID, 1);
    if (area) {
        const tagRECT at = RectOf(*area);
        list.SetRect(&at);
        list.InheritBackground(1, at.left, at.top, at.left, at.top, area->GetWidth(), area->GetHeight());
    }
    // Without a root flip surface the list keeps drawing into its parent's surface.
    CSceneBase* root = view->GetRoot();
    M_DIB* rootFlip = root ? root->GetFlipRecord() : nullptr;
    if (MDibIsExist(rootFlip) && list.CreateFlip(rootFlip, 0)) {
        list.Flip(FLIP_PRESENT);
    }
}

void CResultPageInfoImpQ9_KVO::BuildButtonView(CUIView* view, CGFile* file) {
    m_pButtonView = new CUIView(view, -1, 1);
    CUIView& buttons = *m_pButtonView;
    buttons.CreateVirtualScene(view, 1);
    buttons.SetActive(1);
    buttons.SetVisible(1);
    buttons.EnableInput(1);
    buttons.MoveToEnd();
    buttons.LoadUIResource(file, m_nButtonGroupID, 0, 1, nullptr, 0);
    buttons.SetParent(view);
    buttons.SetTopMost(1);
    m_pPageUpButton = buttons.Find(m_nPageUpID, m_nButtonGroupID);
    m_pPageDownButton = buttons.Find(m_nPageDownID, m_nButtonGroupID);
    m_Texts.pageCounter = FindText(buttons, m_nPageCounterID, m_nButtonGroupID);
}

void CResultPageInfoImpQ9_KVO::TakeView(CUIView* view) {
    m_pView = view;
    m_Texts.title = view ? FindText(*view, m_nTitleTextID, 0) : nullptr;
}

void CResultPageInfoImpQ9_KVO::RealseScene_PageInfo() {
    if (m_pButtonView) {
        m_pButtonView->DestroyScene(1);
        m_pButtonView = nullptr;
    }
    // The buttons and the counter lived in the button view.
    m_pPageUpButton = nullptr;
    m_pPageDownButton = nullptr;
    m_Texts.pageCounter = nullptr;
    m_pListBox = nullptr;
    m_bDynamic = 0;
}

void CResultPageInfoImpQ9_KVO::SetItemCount(int count, int itemID) {
    if (!m_pListBox) {
        return;
    }
    m_pListBox->CreateList(nullptr, nullptr, count, itemID, 0);
    if (m_bDynamic) {
        auto* dynamicList = static_cast<CNUIFullDataFindListBox*>(m_pListBox);
        dynamicList->CreateDyItems(dynamicList->GetPageSize() + 2, itemID, 0);
    }
}

void CResultPageInfoImpQ9_KVO::cmdPageButton(unsigned int id) {
    if (!m_pListBox) {
        return;
    }
    if (id == m_nPageUpID) {
        m_pListBox->PageUp(1);
    } else if (id == m_nPageDownID) {
        m_pListBox->PageDown(1);
    }
}

void CResultPageInfoImpQ9_KVO::UpdateItem_PageInfo() {
    if (m_pListBox) {
        UpdateItem_PageInfo(m_pListBox->GetPageNumber(), m_pListBox->GetPageCount());
    }
}

void CResultPageInfoImpQ9_KVO::UpdateCtrlStatus() {
    if (!m_pListBox) {
        return;
    }
    CNUIList& list = *m_pListBox;
    const int count = list.GetPageCount();
    if (count != 0) {
        list.EnableDragging(count > 1 ? 1 : 0);
        SetButtonEnabled(m_pPageUpButton, list.GetVisibleIndex() != 0);
        SetButtonEnabled(m_pPageDownButton, list.GetPageNumber() != count - 1);
        UpdateItem_PageInfo(list.GetPageNumber(), count);
    } else {
        SetButtonEnabled(m_pPageUpButton, false);
        SetButtonEnabled(m_pPageDownButton, false);
        UpdateItem_PageInfo(0, 0);
    }
    const bool severalPages = m_Texts.shownPageCount > 1;
    SetButtonVisible(m_pPageUpButton, severalPages);
    SetButtonVisible(m_pPageDownButton, severalPages);
}
