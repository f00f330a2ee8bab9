#pragma once
// CRectLmtCtrl: the screen rectangles of the labels and icons placed so far in the current map
// frame, so that a later label that would overlap one of them, or repeat a name already shown, is
// left out. The map frame sets the boundary (the label area of the view) and empties the table;
// the painters ask and place through the operations below. Rectangles may have their corners in
// either order; every comparison uses the open rectangle between the smaller and the larger
// coordinate of each axis, so rectangles that only touch do not overlap.
//
// Once kMaxItems items are placed the table is full: every operation that would place refuses
// (returns 0), so the painters leave a label out rather than draw it over another one.
#include <cstdint>

#include "foundation/geometry_types.h"

class CRectLmtCtrl {
public:
    static constexpr int kTableSize = 3000;
    static constexpr int kMaxItems = 2999;
    // The value every placing operation of the painters stores with an item.
    static constexpr int kNoValue = -1;

    CRectLmtCtrl();
    virtual ~CRectLmtCtrl();

    // Count 0 and every item cleared; the boundary stays.
    void ResetObjects();
    // The rectangle outside which nothing is placed.
    void SetBoundary(const tagRECT* boundary);
    const tagRECT& GetBoundary() const { return m_rcBoundary; }
    int GetCount() const { return m_nCount; }

    // 1 when the open rectangles a and b intersect, else 0 (also for a null rectangle).
    int CheckRectOverlap(const tagRECT* a, const tagRECT* b) const;
    // 1 when r does not overlap the boundary at all (a null r is out), else 0.
    int CheckRectOutBoundary(const tagRECT* r) const;
    // 1 when r could be placed: inside the boundary (at least in part), the table not full and no
    // placed item overlapping it. Places nothing.
    int IsItemRectEmpty(const tagRECT* r) const;
    // The test of IsItemRectEmpty; when it passes, r is placed without text and the result is 1.
    int CheckPointItemExists(const tagRECT* r);
    // 1 when r is inside the boundary, the table is not full and no placed item has the same text
    // (anywhere on the screen) or a rectangle overlapping r; r is then placed with the text. The
    // text stays the caller's and must live until the table is emptied.
    int CheckTextItemExists(const tagRECT* r, const unsigned short* text);
    // Places the text with the empty rectangle (0, 0, 0, 0); 0 when the table is full or the text
    // is null.
    int InsertText(const unsigned short* text);
    // 1 when a placed item has the text, else 0 (also for a null text).
    int DetectText(const unsigned short* text) const;
    // Places an item with the text (may be null) and the rectangle; 1 when placed, 0 when the table
    // is full or r is null.
    int InsertOtherObject(const unsigned short* text, const tagRECT* r, int value);

private:
    struct Item {
        const unsigned short* text;
        tagRECT rect;  // normalised: left <= right, top <= bottom
        int32_t value;
    };

    bool IsFull() const { return m_nCount >= kMaxItems; }
    bool OverlapsPlacedItem(const tagRECT& normalised) const;

    int32_t m_nCount;
    Item m_Items[kTableSize];
    tagRECT m_rcBoundary;
};
