/*
 * Keeps a table of placed rectangles and texts, filled from the front up to m_nCount. The checking
 * operations test boundary, free space and placed items in turn, and the placing ones all end in
 * InsertOtherObject, which stores the rectangle normalised. ResetObjects starts the table afresh.
 */
#include "mapview/stores/rect_lmt_ctrl.h"

#include <algorithm>
#include <cstring>

#include "foundation/mstring.h"

namespace {

tagRECT Normalised(const tagRECT& r) {
    // Corners (30, 5, 10, 20) become (10, 5, 30, 20).
    return tagRECT{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                   std::max(r.top, r.bottom)};
}

// Both rectangles normalised.
bool OpenRectsIntersect(const tagRECT& a, const tagRECT& b) {
    // Strict comparisons let neighbours touch: spans 0 to 10 and 10 to 20 fail at 10 > 10.
    return a.left < b.right && a.right > b.left && a.top < b.bottom && a.bottom > b.top;
}

// The item's text (may be null) equals the text (not null); the first unit decides most
// comparisons without the call.
bool SameText(const unsigned short* itemText, const unsigned short* text) {
    return itemText && itemText[0] == text[0] && MStrCmp(itemText, text) == 0;
}

}  // namespace

CRectLmtCtrl::CRectLmtCtrl() : m_nCount(0), m_Items(), m_rcBoundary() {}

CRectLmtCtrl::~CRectLmtCtrl() = default;

void CRectLmtCtrl::ResetObjects() {
    // Items are placed only at the count, so those past it were never placed since the table was
    // made or last emptied, and are clear already.
    std::memset(m_Items, 0, sizeof(Item) * static_cast<size_t>(m_nCount));
    m_nCount = 0;
}

void CRectLmtCtrl::SetBoundary(const tagRECT* boundary) {
    // A null boundary becomes (0, 0, 0, 0), which only a rectangle with the origin strictly inside
    // still overlaps.
    m_rcBoundary = boundary ? *boundary : tagRECT{};
}

int CRectLmtCtrl::CheckRectOverlap(const tagRECT* a, const tagRECT* b) const {
    if (!a || !b) {
        return 0;
    }
    return OpenRectsIntersect(Normalised(*a), Normalised(*b)) ? 1 : 0;
}

int CRectLmtCtrl::CheckRectOutBoundary(const tagRECT* r) const {
    return CheckRectOverlap(r, &m_rcBoundary) ? 0 : 1;
}

bool CRectLmtCtrl::OverlapsPlacedItem(const tagRECT& normalised) const {
    for (int i = 0; i < m_nCount; ++i) {
        if (OpenRectsIntersect(m_Items[i].rect, normalised)) {
            return true;
        }
    }
    return false;
}

int CRectLmtCtrl::IsItemRectEmpty(const tagRECT* r) const {
    // A null r counts as outside the boundary, so it returns here and may be dereferenced below.
    if (CheckRectOutBoundary(r) || IsFull()) {
        return 0;
    }
    return OverlapsPlacedItem(Normalised(*r)) ? 0 : 1;
}

int CRectLmtCtrl::CheckPointItemExists(const tagRECT* r) {
    return IsItemRectEmpty(r) ? InsertOtherObject(nullptr, r, kNoValue) : 0;
}

int CRectLmtCtrl::CheckTextItemExists(const tagRECT* r, const unsigned short* text) {
    if (CheckRectOutBoundary(r) || IsFull()) {
        return 0;
    }
    const tagRECT normalised = Normalised(*r);
    for (int i = 0; i < m_nCount; ++i) {
        const Item& item = m_Items[i];
        // A null text skips the name test, leaving only the rectangles to decide.
        if ((text && SameText(item.text, text)) || OpenRectsIntersect(item.rect, normalised)) {
            return 0;
        }
    }
    return InsertOtherObject(text, r, kNoValue);
}

int CRectLmtCtrl::InsertText(const unsigned short* text) {
    if (!text) {
        return 0;
    }
    // The item mainly serves the text comparison, but its point still blocks rectangles around the
    // origin: (-5, -5, 5, 5) overlaps it, (0, 0, 10, 10) does not.
    const tagRECT origin{};
    return InsertOtherObject(text, &origin, kNoValue);
}

int CRectLmtCtrl::DetectText(const unsigned short* text) const {
    if (!text) {
        return 0;
    }
    for (int i = 0; i < m_nCount; ++i) {
        if (SameText(m_Items[i].text, text)) {
            return 1;
        }
    }
    return 0;
}

int CRectLmtCtrl::InsertOtherObject(const unsigned short* text, const tagRECT* r, int value) {
    if (!r || IsFull()) {
        return 0;
    }
    // Neither overlap nor boundary is tested here; callers that need that check first. The text
    // pointer is stored without copying the string.
    m_Items[m_nCount++] = Item{text, Normalised(*r), value};
    return 1;
}
