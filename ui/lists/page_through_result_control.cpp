#include "ui/lists/page_through_result_control.h"

#include <cstdint>

#include "foundation/int_clamp.h"
#include "ui/controls/ui_text.h"
#include "ui/views/ui_view.h"

namespace {

void SetButtonEnabled(CUIBase* button, bool enabled) {
    if (button) {
        button->SetEnabled(enabled ? 1 : 0, 1);
    }
}

// Where a length sits centred in another, offset by start.
int Centred(int64_t offset, int start, int outer, int inner) {
    return ClampToInt(offset + start + (int64_t{outer} - inner) / 2);
}

}  // namespace

void CResultPageInfoImpQ9::InitScene_PageInfo(CUIView* view) {
    m_pView = view;
    m_Texts.title = view ? dynamic_cast<CUIText*>(view->Find(m_nTitleTextID)) : nullptr;
    m_Texts.pageCounter = view ? dynamic_cast<CUIText*>(view->Find(m_nPageCounterID)) : nullptr;
    m_pPreviousButton = view ? view->Find(m_nPreviousPageID) : nullptr;
    m_pNextButton = view ? view->Find(m_nNextPageID) : nullptr;
}

void CResultPageInfoImpQ9::UpdateItem_PageInfo() {
    UpdateItem_PageInfo(m_Pager.m_page, m_Pager.m_pageCount);
}

void CResultPageInfoImpQ9::UpdateCtrlStatus() {
    if (!m_pView) {
        return;
    }
    const bool pages = m_Pager.m_pageCount != 0;
    SetButtonEnabled(m_pPreviousButton, pages && !m_Pager.IsStartPage());
    SetButtonEnabled(m_pNextButton, pages && !m_Pager.IsEndPage());
}

void CResultPageInfoImpQ9::cmdPageButton(unsigned int id) {
    if (id == m_nPreviousPageID) {
        m_Pager.PageDown();
    } else if (id == m_nNextPageID) {
        m_Pager.PageUp();
    } else if (id == kLastPageCommand) {
        m_Pager.PageBottomMost();
    } else if (id == kFirstPageCommand) {
        m_Pager.PageTopMost();
    } else {
        return;
    }
    UpdateCtrlStatus();
}

void CResultPageInfoImpQ9::GetIconCenterPos(int x, int y, int, int, CUIBase* frame, CUIBase* icon,
                                            tagPOINT& out) const {
    if (!frame || !icon) {
        return;
    }
    out.x = Centred(x, frame->GetX(), frame->GetWidth(), icon->GetWidth());
    out.y = Centred(y, frame->GetY(), frame->GetHeight(), icon->GetHeight());
}
