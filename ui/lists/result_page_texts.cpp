#include "ui/lists/result_page_texts.h"

#include <cstdint>
#include <cstdio>

#include "foundation/text_convert.h"
#include "ui/controls/ui_text.h"

namespace {

// Sets the text to the 8-bit string; the converted text lives in a buffer shared with other
// threads, so it is handed over at once.
void SetNarrowText(CUIText* text, const char* narrow) {
    if (text) {
        text->SetText(Ext_Text(narrow));
    }
}

}  // namespace

void SResultPageTexts::UpdateTitle(const unsigned short* text) {
    if (title) {
        title->SetText(text);
    }
}

void SResultPageTexts::UpdatePageInfo(int page, int count) {
    shownPage = page;
    shownPageCount = count;
    if (count == 0) {
        SetNarrowText(pageCounter, "");
        SetNarrowText(currentPage, "");
        SetNarrowText(pageCount, "");
        return;
    }
    // 64-bit, so that page + 1 never overflows.
    const long long oneBased = int64_t{page} + 1;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld/%d", oneBased, count);
    SetNarrowText(pageCounter, buffer);
    std::snprintf(buffer, sizeof buffer, "%lld", oneBased);
    SetNarrowText(currentPage, buffer);
    std::snprintf(buffer, sizeof buffer, "%d", count);
    SetNarrowText(pageCount, buffer);
}
