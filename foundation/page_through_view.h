#pragma once
// Paging state of a list shown a page at a time (result lists, keyboard candidate rows).
// PageUp moves on to the next page and PageDown back to the previous one.

class CPageThroughView {
public:
    CPageThroughView() = default;
    virtual ~CPageThroughView() = default;

    // Page 0 of ceil(itemCount / perPage) pages; with perPage 0, one empty page when there are items.
    void Init(unsigned short itemCount, unsigned short perPage);
    // Goes to page when it exists.
    void SetPage(unsigned short page);
    // Goes to the page that shows item index.
    void SetPageByIndex(unsigned short index);
    // The number of items on the current page.
    int GetItemCountShowing() const;

    // Each returns 1 when the page changed.
    int PageUp();
    int PageDown();
    int PageTopMost();
    int PageBottomMost();

    int IsStartPage() const;
    // Also 1 when there are no pages.
    int IsEndPage() const;

    unsigned short m_page = 0;
    unsigned short m_pageCount = 0;
    unsigned short m_itemsPerPage = 0;
    unsigned short m_itemCount = 0;

private:
    int GoTo(unsigned short page);
};
