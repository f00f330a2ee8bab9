#pragma once
// CResultPageInfoImpQ9: the page controller of the older result screens, which show one page of
// their data at a time instead of scrolling a list. Its title, page counter and previous-page and
// next-page buttons lie in the screen itself; the pager says which page is shown. Missing UI
// objects are skipped.
#include "foundation/geometry_types.h"
#include "foundation/page_through_view.h"
#include "ui/lists/result_page_texts.h"

class CUIBase;
class CUIView;

class CResultPageInfoImpQ9 {
public:
    // The commands that go to the last and to the first page.
    static constexpr unsigned int kLastPageCommand = 17887;
    static constexpr unsigned int kFirstPageCommand = 17882;

    CResultPageInfoImpQ9() = default;
    virtual ~CResultPageInfoImpQ9() = default;
    CResultPageInfoImpQ9(const CResultPageInfoImpQ9&) = delete;
    CResultPageInfoImpQ9& operator=(const CResultPageInfoImpQ9&) = delete;

    // Stores the view and takes the title, the counter and both buttons from it.
    void InitScene_PageInfo(CUIView* view);
    // The pager's page and page count.
    virtual void UpdateItem_PageInfo();
    void UpdateItem_PageInfo(int page, int count) { m_Texts.UpdatePageInfo(page, count); }
    void UpdateItem_Title(unsigned short* title) { m_Texts.UpdateTitle(title); }
    // With pages: previous unless on the first page, next unless on the last; else both disabled.
    virtual void UpdateCtrlStatus();
    // Pages for the previous-page, next-page, last-page and first-page commands, then updates
    // the buttons; other ids are ignored.
    virtual void cmdPageButton(unsigned int id);

    // The point, offset by (x, y), at which the icon lies centred in the frame. The third and
    // fourth values are not used. Out is left as it was without a frame or an icon.
    void GetIconCenterPos(int x, int y, int, int, CUIBase* frame, CUIBase* icon, tagPOINT& out) const;

    CPageThroughView& GetPager() { return m_Pager; }
    const SResultPageTexts& GetTexts() const { return m_Texts; }
    CUIBase* GetPreviousButton() const { return m_pPreviousButton; }
    CUIBase* GetNextButton() const { return m_pNextButton; }

    // Object ids; a screen may change them before InitScene_PageInfo.
    unsigned short m_nTitleTextID = 13217;
    unsigned short m_nPageCounterID = 30034;
    unsigned short m_nPreviousPageID = 30028;
    unsigned short m_nNextPageID = 30027;

private:
    CPageThroughView m_Pager;
    SResultPageTexts m_Texts;
    CUIView* m_pView = nullptr;
    CUIBase* m_pPreviousButton = nullptr;
    CUIBase* m_pNextButton = nullptr;
};
