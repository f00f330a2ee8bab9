// The scroll bar's position in its range, the thumb's place for it, and the pointer: arrows,
// page steps, dragging the thumb, hovering and the wheel.
#include "foundation/int_clamp.h"
#include "ui/controls/ui_scroll_bar.h"

// The range is stored first because ShowPosition clamps against it: position 50 in 0 to 100
// becomes 20 when the range shrinks to 0 to 20, and the next arrow is disabled.
void CUIScrollBar::SetScrollRange(int minimum, int maximum, int redraw) {
    m_nMin = minimum;
    m_nMax = maximum;
    ShowPosition(redraw);
}

// Both pointers are written unchecked, so neither may be null.
void CUIScrollBar::GetScrollRange(int* minimum, int* maximum) const {
    *minimum = m_nMin;
    *maximum = m_nMax;
}

// The page sizes later steps of PageTowards and OnMouseWheel; the thumb stays where it is, and
// with 0 those steps change nothing.
int CUIScrollBar::SetScrollPage(int page) {
    const int previous = m_nPage;
    m_nPage = page;
    return previous;
}

int CUIScrollBar::SetScrollPos(int position, int redraw) {
    if (!m_pThumb || position == m_nPos) {
        return 0;
    }
    const int previous = m_nPos;
    m_nPos = position;
    // A request outside the range is clamped here: 15 in 0 to 10 becomes 10 before the thumb is
    // placed.
    VerifyPos();
    if (m_nMax == m_nMin) {
        return 0;
    }
    PlaceThumb(redraw);
    return previous;
}

void CUIScrollBar::VerifyPos() {
    // Both arrows start enabled so that one disabled at an end comes back once the position leaves
    // it; an empty range meets both tests below and disables both.
    for (CUIBase* arrow : {m_pPrevious, m_pNext}) {
        if (arrow) {
            arrow->SetEnabled(1, 1);
        }
    }
    if (m_nPos <= m_nMin) {
        m_nPos = m_nMin;
        if (m_pPrevious) {
            m_pPrevious->SetEnabled(0, 1);
        }
    }
    if (m_nPos >= m_nMax) {
        m_nPos = m_nMax;
        if (m_pNext) {
            m_pNext->SetEnabled(0, 1);
        }
    }
}

// A position set before the range, the bar's rectangle or the parts changed is brought into the
// range and shown: SetScrollPos alone would return at once for the unchanged position and leave
// the thumb and the arrows as they were.
void CUIScrollBar::ShowPosition(int redraw) {
    VerifyPos();
    PlaceThumb(redraw);
}

// ThumbStart, ThumbLength and MoveThumbTo use the thumb unchecked, so callers test m_pThumb first.
int CUIScrollBar::ThumbStart() const {
    return Vertical() ? m_pThumb->GetY() : m_pThumb->GetX();
}

int CUIScrollBar::ThumbLength() const {
    return Vertical() ? m_pThumb->GetHeight() : m_pThumb->GetWidth();
}

void CUIScrollBar::MoveThumbTo(int start) {
    if (Vertical()) {
        m_pThumb->SetPoint(m_pThumb->GetX(), start);
    } else {
        m_pThumb->SetPoint(start, m_pThumb->GetY());
    }
    // Without a fresh offset, the next move of the bar would put the thumb back at its old place.
    KeepOffset(SCROLL_PART_THUMB);
}

void CUIScrollBar::PlaceThumb(int redraw) {
    if (!m_pThumb || m_nMax == m_nMin) {
        return;
    }
    // The free length is brought into the int range so that the product below fits 64 bits.
    const int64_t freeLength = ClampToInt(int64_t{BarLength()} - ThumbLength());
    const int64_t end = int64_t{BarStart()} + freeLength;
    // A bar at 100 of length 200 with a thumb of 20 leaves 180 free, so position 5 in 0 to 10
    // lands at 100 + 5 * 180 / 10 = 190.
    int64_t start = BarStart() + (int64_t{m_nPos} - m_nMin) * freeLength / (int64_t{m_nMax} - m_nMin);
    if (start > end) {
        start = end;
    }
    MoveThumbTo(ClampToInt(start));
    m_bDirty = redraw;
}

// The point is the wanted start of the thumb, not the raw pointer; OnMouseMove has already added
// the drag offset.
void CUIScrollBar::SetMousePos(tagPOINT point) {
    if (!m_pThumb) {
        return;
    }
    const int64_t first = BarStart();
    const int64_t last = first + BarLength() - ThumbLength();
    int64_t along = Vertical() ? point.y : point.x;
    if (along > last) {
        along = last;
    }
    // Tested last so that a thumb longer than the bar stays at the bar's start.
    if (along < first) {
        along = first;
    }
    MoveThumbTo(ClampToInt(along));
    const int64_t span = int64_t{m_nMax} + 1 - m_nMin;
    const int64_t freeLength = last - first;
    // A thumb as long as the bar leaves no way to drag it: the position is the minimum.
    if (span == 0 || freeLength == 0) {
        SetScrollPos(m_nMin, 1);
        return;
    }
    // The span counts both ends, so each position gets an equal share of the way: with 180 free
    // and a range of 0 to 10, 90 along gives 11 * 90 / 180 + 0.1 = 5.6, cut to 5. The far end
    // gives 11, which SetScrollPos clamps to 10.
    const double exact =
        static_cast<double>(span) * static_cast<double>(along - first) / static_cast<double>(freeLength) +
        m_nMin + 0.1;
    SetScrollPos(ClampToInt(static_cast<int64_t>(exact)), 1);
}

void CUIScrollBar::StepBy(int64_t delta) {
    SetScrollPos(ClampToInt(int64_t{m_nPos} + delta), 1);
}

void CUIScrollBar::PageTowards(tagPOINT point) {
    if (!m_pThumb) {
        return;
    }
    const int64_t along = Vertical() ? point.y : point.x;
    // The thumb covers its start but not its end: at 190 with length 20, 189 steps back, 210 steps
    // forward and 190 to 209 do nothing.
    if (along < ThumbStart()) {
        StepBy(-int64_t{m_nPage});
    } else if (along >= int64_t{ThumbStart()} + ThumbLength()) {
        StepBy(m_nPage);
    }
}

void CUIScrollBar::FollowPart(int code) {
    if (code >= SCROLL_PART_THUMB && code <= SCROLL_PART_TRACK) {
        m_pCurrent = Part(code);
    }
}

int CUIScrollBar::OnLButtonDown(unsigned int, tagPOINT point) {
    m_nHitPart = HitRect(point);
    switch (m_nHitPart) {
        case SCROLL_PART_THUMB:
            m_pCurrent = m_pThumb;
            SetSelected(1);
            // A thumb at 190 pressed at 195 keeps -5, so a pointer dragged to 205 puts it at 200
            // instead of jumping to the pointer.
            m_nDragOffsetX = ClampToInt(int64_t{m_pThumb->GetX()} - point.x);
            m_nDragOffsetY = ClampToInt(int64_t{m_pThumb->GetY()} - point.y);
            break;
        case SCROLL_PART_PREVIOUS:
        case SCROLL_PART_NEXT:
            OnRepeatDown(0, point);
            break;
        case SCROLL_PART_TRACK:
        case SCROLL_PART_BACKGROUND:
            if (!m_pThumb) {
                break;
            }
            m_pCurrent = m_nHitPart == SCROLL_PART_TRACK ? m_pTrack : nullptr;
            SetSelected(1);
            PageTowards(point);
            break;
        default:
            break;
    }
    return m_nHitPart;
}

int CUIScrollBar::OnRepeatDown(unsigned int, tagPOINT) {
    // Repeats go by the stored part code and do not test the point again.
    if (m_nHitPart != SCROLL_PART_PREVIOUS && m_nHitPart != SCROLL_PART_NEXT) {
        return 0;
    }
    m_pCurrent = Part(m_nHitPart);
    SetSelected(1);
    StepBy(m_nHitPart == SCROLL_PART_PREVIOUS ? -1 : 1);
    return 1;
}

int CUIScrollBar::OnMouseMove(unsigned int flags, tagPOINT point) {
    if (!(flags & 1u) || m_nHitPart != SCROLL_PART_THUMB || !m_pThumb || m_pCurrent != m_pThumb) {
        return 0;
    }
    SetMousePos(tagPOINT{ClampToInt(int64_t{point.x} + m_nDragOffsetX),
                         ClampToInt(int64_t{point.y} + m_nDragOffsetY)});
    return 1;
}

int CUIScrollBar::OnLButtonUp(unsigned int flags, tagPOINT point) {
    SetSelected(0);
    const int under = HitRect(point);
    // OnMouseLeave reads the old part code through FollowPart, so the new one is stored only
    // afterwards.
    if (under != m_nHitPart) {
        OnMouseLeave(flags, point);
    }
    m_nHitPart = under;
    return 1;
}

int CUIScrollBar::OnMouseEnter(unsigned int, tagPOINT point) {
    if (!m_bEnabled) {
        return 0;
    }
    m_nHitPart = HitRect(point);
    FollowPart(m_nHitPart);
    SetMouseOver(1);
    return 1;
}

int CUIScrollBar::OnMouseLeave(unsigned int, tagPOINT) {
    if (!m_bEnabled) {
        return 0;
    }
    FollowPart(m_nHitPart);
    SetMouseOver(0);
    return 1;
}

int CUIScrollBar::OnMouseWheel(unsigned int, short delta, tagPOINT) {
    if (!m_bEnabled) {
        return 0;
    }
    // The size of delta is ignored: one event moves one page.
    StepBy(delta < 0 ? int64_t{m_nPage} : -int64_t{m_nPage});
    return 1;
}
