// The list control's drawing: rows moved to their screen place for the time of their drawing,
// the presentation into the parent, and the list, canvas and scene coordinates.
#include <algorithm>
#include <cstdint>

#include "drawing/batch_draw.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_control_rects.h"

tagPOINT CNUIList::ListToCanvas(tagPOINT point) const {
    if (!m_bCentring) {
        return point;
    }
    tagRECT source;
    tagRECT screen;
    GetSourceRect(&source);
    GetScreenRect(&screen);
    const int dw = ((screen.right - screen.left) - (source.right - source.left)) / 2;
    const int dh = ((screen.bottom - screen.top) - (source.bottom - source.top)) / 2;
    return tagPOINT{point.x + dw, point.y + std::max(dh, 0)};
}

tagPOINT CNUIList::SceneToList(tagPOINT point) const {
    const tagPOINT offset = ListToCanvas(tagPOINT{0, 0});
    return tagPOINT{point.x - offset.x, point.y - offset.y};
}

int CNUIList::Render() {
    tagRECT screen;
    GetScreenRect(&screen);
    tagRECT clip = list_rects::Intersect(tagRECT{0, 0, m_nWidth, m_nHeight}, screen);
    if (list_rects::IsEmpty(clip)) {
        return 0;
    }
    tagRECT window;
    GetSourceRect(&window);
    const tagPOINT windowTopLeft = SceneToScreen(ListToCanvas(tagPOINT{window.left, window.top}));
    const tagPOINT windowBottomRight = SceneToScreen(ListToCanvas(tagPOINT{window.right, window.bottom}));
    clip = list_rects::Intersect(
        clip, tagRECT{windowTopLeft.x, windowTopLeft.y, windowBottomRight.x, windowBottomRight.y});
    if (list_rects::IsEmpty(clip)) {
        return 0;
    }
    const tagPOINT first = SceneToList(ScreenToScene(tagPOINT{clip.left, clip.top}));
    // A clip that starts above the rows starts with the first row.
    const int64_t at = RowIndexAt(first.y);
    if (at >= m_nCount) {
        return 0;
    }
    const int firstIndex = static_cast<int>(std::max<int64_t>(at, 0));
    tagRECT previous;
    MSetBatchDrawValidRect(&clip, &previous);
    for (int i = firstIndex; i < m_nCount; ++i) {
        CNUIListItem* row = m_pRows[i];
        const tagRECT place = RowScreenRect(i);
        if (Pitch() > 0 && place.top >= clip.bottom) {
            break;  // rows lie further down in index order: none below this one is in view
        }
        if (!row || list_rects::IsEmpty(list_rects::Intersect(place, clip))) {
            continue;
        }
        row->SetPoint(place.left, place.top);
        OnItemDraw(row, i);
        OnItemDrawEnd(row);
        tagRECT home;
        GetItemRect(i, &home);
        row->SetPoint(home.left, home.top);
    }
    MSetBatchDrawValidRect(&previous, nullptr);
    return 0;
}

int CNUIList::Present() {
    if (!m_bPresentEnabled) {
        return 0;
    }
    if (m_byDeviceKind == KIND_VIRTUAL && !(m_bFlipCreated && m_eFlipState == FLIP_STATE_PRESENTED)) {
        return 0;
    }
    if (!m_pParent || m_eFlipState != FLIP_STATE_PRESENTED) {
        return CSceneBase::Present();
    }
    M_DIB* source = GetBackBuffer();
    M_DIB* target = m_pParent->GetBackBuffer();
    if (m_nCX <= 0 || m_nCY <= 0 || !source || !target || source->lpBits == target->lpBits) {
        return 0;
    }
    BlitPlain(target, source, m_nX, m_nY, m_nX, m_nY, m_nCX, m_nCY);
    return 0;
}
