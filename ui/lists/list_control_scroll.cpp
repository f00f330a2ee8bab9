// The list control's row geometry, paging and scrolling of its window.
#include <algorithm>
#include <cstdint>

#include "foundation/int_clamp.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_control_rects.h"

namespace {

// The slide process's end mode: it stops the seed and cleans the target's instruction.
constexpr int kSlideEndMode = PROCESS_END_TARGET;

}  // namespace

int CNUIList::GetItemRect(int index, tagRECT* rc) const {
    if (!rc) {
        return 0;
    }
    const int top = ClampToInt(int64_t{m_nTopMargin} + int64_t{Pitch()} * index);
    *rc = tagRECT{0, top, m_nItemWidth, ClampToInt(int64_t{top} + m_nItemHeight)};
    return 1;
}

int64_t CNUIList::RowIndexAt(int y) const {
    if (Pitch() <= 0) {
        return m_nCount;
    }
    return (int64_t{y} - m_nTopMargin) / Pitch();
}

int CNUIList::GetIndex(int, int y) const {
    const int64_t index = RowIndexAt(y);
    return index < m_nCount ? static_cast<int>(std::max<int64_t>(index, INT32_MIN)) : -1;
}

int CNUIList::GetVisibleIndex() const {
    tagRECT window;
    GetSourceRect(&window);
    const int index = GetIndex(window.left, window.top);
    return GetRow(index) ? index : -1;
}

CNUIListItem* CNUIList::GetObject(int x, int y, int& index) const {
    index = -1;
    const int at = GetIndex(x, y);
    CNUIListItem* row = GetRow(at);
    if (!row || !row->GetVisible() || !row->GetEnabled() || !row->HitTest(x, y)) {
        return nullptr;
    }
    index = at;
    return row;
}

void CNUIList::MoveWindow(int d) {
    tagRECT window;
    GetSourceRect(&window);
    window.top = ClampToInt(int64_t{window.top} + d);
    window.bottom = ClampToInt(int64_t{window.bottom} + d);
    UseChildScene(&window);
}

void CNUIList::GotoPos(int y) {
    const int64_t top = std::max<int64_t>(std::min<int64_t>(y, int64_t{m_nCanvasHeight} - m_nItemHeight), 0);
    tagRECT window;
    GetSourceRect(&window);
    MoveWindow(ClampToInt(top - window.top));
}

void CNUIList::MovingTo(int d) {
    if (d == 0) {
        return;
    }
    if (m_bSlideEffect && s_pSlideFactory) {
        SlideBy(d);
    } else {
        MoveWindow(d);
    }
}

void CNUIList::SlideBy(int d) {
    CProcessTarget* target = m_obSlideOwner.GetTarget();
    target->SetData(this, 0);
    // A new instruction drops the seed of a slide in progress: it stops where it stands.
    target->AssignInstruction(nullptr, kSlideProcessID);
    CBaseProcess* slide = s_pSlideFactory(d, m_fSlideTime);
    if (!slide) {
        MoveWindow(d);
        return;
    }
    slide->SetEndMode(kSlideEndMode);
    slide->SetSeed(target->ShareSeed());
    if (!g_ProcessCore.InsertProcess(slide, PROCESS_INSERT_BACK)) {
        delete slide;
        MoveWindow(d);
    }
}

tagRECT CNUIList::RowScreenRect(int index) const {
    tagRECT rc;
    GetItemRect(index, &rc);
    const tagPOINT topLeft = SceneToScreen(ListToCanvas(tagPOINT{rc.left, rc.top}));
    const tagPOINT bottomRight = SceneToScreen(ListToCanvas(tagPOINT{rc.right, rc.bottom}));
    return tagRECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

int CNUIList::HiddenPartOfFirstRow(int top) {
    tagRECT saved;
    GetSourceRect(&saved);
    tagRECT trial{saved.left, top, saved.right, ClampToInt(int64_t{top} + (saved.bottom - saved.top))};
    UseChildScene(&trial);
    tagRECT screen;
    GetScreenRect(&screen);
    int hidden = 0;
    for (int i = 0; i < m_nCount; ++i) {
        const tagRECT row = RowScreenRect(i);
        const tagRECT shown = list_rects::Intersect(row, screen);
        if (!list_rects::IsEmpty(shown)) {
            hidden = shown.top - row.top;
            break;
        }
    }
    UseChildScene(&saved);
    return hidden;
}

void CNUIList::ScrollToFitItem(int d) {
    tagRECT window;
    GetSourceRect(&window);
    const int top = window.top;
    const int64_t newTop = int64_t{top} + d;
    if (newTop < 0) {
        MovingTo(ClampToInt(-int64_t{top}));
    } else if (m_nCanvasHeight - newTop < m_nItemHeight) {
        MovingTo(ClampToInt(int64_t{m_nCanvasHeight} - m_nTopMargin - m_nItemHeight - top));
    } else {
        MovingTo(ClampToInt(int64_t{d} + HiddenPartOfFirstRow(static_cast<int>(newTop))));
    }
}

int CNUIList::GetPageSize() const {
    if (Pitch() <= 0) {
        return 1;
    }
    tagRECT dest;
    GetDestRect(&dest);
    const int rows = (dest.bottom - dest.top) / Pitch();
    return std::max(rows > 1 ? rows - 1 : rows, 1);
}

namespace {

// pages whole pages of pitch pixels, held inside the range of a coordinate.
int64_t PageDistance(int pageSize, int pages, int pitch) {
    const double distance = static_cast<double>(pageSize) * pages * pitch;
    return static_cast<int64_t>(std::clamp(distance, double{INT32_MIN}, double{INT32_MAX}));
}

}  // namespace

void CNUIList::PageUp(int pages) {
    ScrollToFitItem(static_cast<int>(std::min<int64_t>(-PageDistance(GetPageSize(), pages, Pitch()), 0)));
}

void CNUIList::PageDown(int pages) {
    ScrollToFitItem(static_cast<int>(std::max<int64_t>(PageDistance(GetPageSize(), pages, Pitch()), 0)));
}

void CNUIList::PageTop() {
    ScrollToFitItem(ClampToInt(-int64_t{m_nCanvasHeight}));
}

void CNUIList::PageBottom() {
    ScrollToFitItem(m_nCanvasHeight);
}

int CNUIList::GetPageNumber() const {
    const int visible = GetVisibleIndex();
    return visible < 0 ? 0 : visible / GetPageSize();
}

int CNUIList::GetPageCount() const {
    const int pageSize = GetPageSize();
    return (m_nCount - 1 + pageSize) / pageSize;
}

void CNUIList::GotoPage(int page) {
    page = std::min(page, GetPageCount() - 1);
    if (page < 0) {
        return;
    }
    GotoPos(static_cast<int>(PageDistance(GetPageSize(), page, Pitch())));
}
