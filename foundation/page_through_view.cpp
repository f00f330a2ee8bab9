/*
 * Keeps page number and page count for a list shown in pages. Init must set the counts before
 * moves have any effect, since GoTo and SetPage refuse pages at or beyond m_pageCount. The
 * relative and end moves go through GoTo, which reports whether the page changed.
 */
#include "foundation/page_through_view.h"

void CPageThroughView::Init(unsigned short itemCount, unsigned short perPage) {
    m_page = 0;
    m_itemCount = itemCount;
    m_itemsPerPage = perPage;
    if (perPage == 0) {
        m_pageCount = itemCount > 0 ? 1 : 0;
    } else {
        // Rounds up in int, so the sum can't wrap at 16 bits: 21 items at 10 per page give 30 / 10
        // = 3.
        m_pageCount = static_cast<unsigned short>((itemCount + perPage - 1) / perPage);
    }
}

void CPageThroughView::SetPage(unsigned short page) {
    if (page < m_pageCount) {
        m_page = page;
    }
}

void CPageThroughView::SetPageByIndex(unsigned short index) {
    // Also avoids dividing by zero.
    if (m_itemsPerPage != 0) {
        SetPage(static_cast<unsigned short>(index / m_itemsPerPage));
    }
}

int CPageThroughView::GetItemCountShowing() const {
    // Only a final page can fall short: for 21 items at 10 per page, page 2 has 21 - 20 = 1.
    const int rest = m_itemCount - m_page * m_itemsPerPage;
    return rest < m_itemsPerPage ? rest : m_itemsPerPage;
}

int CPageThroughView::GoTo(unsigned short page) {
    if (m_pageCount == 0 || page >= m_pageCount || page == m_page) {
        return 0;
    }
    m_page = page;
    return 1;
}

int CPageThroughView::PageUp() {
    // On the last page the sum equals m_pageCount, which GoTo refuses.
    return GoTo(static_cast<unsigned short>(m_page + 1));
}

int CPageThroughView::PageDown() {
    return m_page == 0 ? 0 : GoTo(static_cast<unsigned short>(m_page - 1));
}

int CPageThroughView::PageTopMost() {
    return GoTo(0);
}

int CPageThroughView::PageBottomMost() {
    return m_pageCount == 0 ? 0 : GoTo(static_cast<unsigned short>(m_pageCount - 1));
}

int CPageThroughView::IsStartPage() const {
    return m_page == 0 ? 1 : 0;
}

int CPageThroughView::IsEndPage() const {
    return m_pageCount == 0 || m_page + 1 >= m_pageCount ? 1 : 0;
}
