#pragma once
// The texts of a result screen's page controls: the title, the page counter ("2/5"), and the
// current page and page count on their own ("2", "5"). Each text object is optional: a missing
// one is not updated. The numbers shown are one-based pages.
class CUIText;

struct SResultPageTexts {
    // Sets the title when there is one.
    void UpdateTitle(const unsigned short* title);
    // Keeps page (zero-based) and count; the counter reads page + 1 "/" count, the current-page
    // text page + 1 and the page-count text count. With count 0 all three are empty.
    void UpdatePageInfo(int page, int count);

    CUIText* title = nullptr;
    CUIText* pageCounter = nullptr;
    CUIText* currentPage = nullptr;
    CUIText* pageCount = nullptr;
    int shownPage = -1;
    int shownPageCount = -1;
};
