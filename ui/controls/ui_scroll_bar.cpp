// The scroll bar's parts: making them from package objects or taking them over, keeping them in
// place as the bar moves, handing state on to them, copying and drawing them.
#include "ui/controls/ui_scroll_bar.h"

#include "foundation/int_clamp.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_control_refs.h"
#include "ui/packages/ui_group_data.h"
#include "ui/controls/ui_object.h"
#include "ui/controls/ui_picture.h"

namespace {

// The order matters to HitRect, which returns the first part that is hit: the thumb and the end
// buttons come before the track and the background they can lie on. Each code minus 1 is also an
// index into m_partOffsets.
constexpr int kPartCodes[] = {CUIScrollBar::SCROLL_PART_THUMB, CUIScrollBar::SCROLL_PART_PREVIOUS,
                              CUIScrollBar::SCROLL_PART_NEXT, CUIScrollBar::SCROLL_PART_TRACK,
                              CUIScrollBar::SCROLL_PART_BACKGROUND};

// The background: the object's picture where the object lies (an empty picture there when the
// object holds none).
CUIBase* MakeBackground(const CUIObject& object, int take) {
    // The info is used without a test, so callers check HasInfo first, as Attach does.
    const tagUIOBJECTINFO& info = *object.GetInfo();
    const tagPOINT at{info.x, info.y};
    const tagSIZE size{info.width, info.height};
    if (CUIBitmap* picture = NewObjectImageBitmap(&object, 0, at, size, take)) {
        return picture;
    }
    // An object without an image in slot 0 still gets a control, because drawing and SetDirect use
    // the background's pointer and rectangle.
    auto* empty = new CUIBitmap();
    empty->Create(at.x, at.y, size.cx, size.cy);
    return empty;
}

// A part button (type 0) of the object's pictures where the object lies.
CUIBase* MakePartButton(CUIObject& object, int take) {
    const tagUIOBJECTINFO& info = *object.GetInfo();
    auto* button = new CUIButton(UI_OBJECT_PLAIN_PICTURE);
    button->Create(info.x, info.y, info.width, info.height, &object, take);
    return button;
}

bool HasInfo(const CUIObject* object) {
    return object && object->GetInfo();
}

}  // namespace

CUIScrollBar::~CUIScrollBar() {
    CUIScrollBar::ReleaseData();
}

// Returns the address of the member, so that callers can release or replace the part through it.
// Codes that name no part give null.
CUIBase** CUIScrollBar::PartSlot(int code) {
    switch (code) {
        case SCROLL_PART_THUMB:
            return &m_pThumb;
        case SCROLL_PART_PREVIOUS:
            return &m_pPrevious;
        case SCROLL_PART_NEXT:
            return &m_pNext;
        case SCROLL_PART_TRACK:
            return &m_pTrack;
        case SCROLL_PART_BACKGROUND:
            return &m_pBackground;
        default:
            return nullptr;
    }
}

CUIBase* CUIScrollBar::Part(int code) const {
    // The cast only lets the const lookup share the switch in PartSlot; nothing is written through
    // it.
    CUIBase** slot = const_cast<CUIScrollBar*>(this)->PartSlot(code);
    return slot ? *slot : nullptr;
}

// The direction has to be stored after ReleaseData, which sets it back to horizontal.
int CUIScrollBar::Create(int x, int y, int width, int height, int direction) {
    ReleaseData();
    m_nDirection = direction;
    return CUIBase::Create(x, y, width, height);
}

int CUIScrollBar::Create(const tagRECT& rect, int direction) {
    // Both edges count: top 20 and bottom 219 give a height of 200.
    return Create(rect.left, rect.top, ClampToInt(int64_t{rect.right} + 1 - rect.left),
                  ClampToInt(int64_t{rect.bottom} + 1 - rect.top), direction);
}

int CUIScrollBar::Attach(CUIObject* background, CUIObject* thumb, CUIObject* previous, CUIObject* next,
                         CUIObject* track, int take) {
    // These four are required and are tested before anything is released, so a refused call leaves
    // the bar as it was. The track is optional.
    if (!HasInfo(background) || !HasInfo(thumb) || !HasInfo(previous) || !HasInfo(next)) {
        return 0;
    }
    // Releasing the parts also resets the direction given at creation, which the bar keeps.
    const int direction = m_nDirection;
    ReleaseData();
    m_pBackground = MakeBackground(*background, take);
    m_pThumb = MakePartButton(*thumb, take);
    m_pPrevious = MakePartButton(*previous, take);
    m_pNext = MakePartButton(*next, take);
    m_pTrack = HasInfo(track) ? MakePartButton(*track, take) : nullptr;
    // ReleaseData has zeroed the offsets, so they must be recorded before SetPoint places the
    // parts from them; otherwise each part would land on the bar's own point. With the bar at x
    // 100 and a part at 130, the offset is 30 and the part stays at 130.
    KeepOffsets();
    SetPoint(m_nX, m_nY);
    SetDirect(direction);
    return 1;
}

// The bar takes over the caller's references, and any part may be null. The parts must not be ones
// kept alive by this bar alone, since its old parts are released first. Unlike Attach, this leaves
// the bar's rectangle as it is; SetDirect is what fits it to the track or background.
int CUIScrollBar::LoadLayout(CUIBase* background, CUIBase* thumb, CUIBase* previous, CUIBase* next,
                             CUIBase* track, int baseID) {
    ReleaseData();
    m_pBackground = background;
    m_pThumb = thumb;
    m_pPrevious = previous;
    m_pNext = next;
    m_pTrack = track;
    CUIBase* const byOffset[] = {background, thumb, previous, next, track};
    for (int i = 0; i < kPartCount; ++i) {
        if (byOffset[i]) {
            // With a baseID of 500 the background becomes 501, the thumb 502, previous 503, next
            // 504 and the track 505. A null part leaves its number unused.
            byOffset[i]->SetID(static_cast<unsigned short>(baseID + i + 1));
        }
    }
    KeepOffsets();
    return 1;
}

int CUIScrollBar::LoadLayout(CGFile* file, unsigned short uiFileID) {
    // The old parts go before the file is read, so a failed load returns 0 with an empty bar.
    ReleaseData();
    CUIGroupData group;
    if (!group.LoadUIResource(file, uiFileID, nullptr, 1, nullptr, 0)) {
        return 0;
    }
    // By id minus the UI file's id - 1: background, thumb, previous, next, track.
    CUIBase* byOffset[kPartCount] = {};
    for (auto* node = group.GetObjects().GetHead(); node; node = node->next) {
        const int offset = int{node->object->GetID()} - uiFileID;
        // For UI file 500, a control with id 503 has offset 3 and becomes the previous button. Ids
        // outside 501 to 505 are passed over, and when an id occurs twice the first control is
        // kept.
        if (offset >= 1 && offset <= kPartCount && !byOffset[offset - 1]) {
            byOffset[offset - 1] = node->object;
        }
    }
    // The group's references pass to the bar; the other controls go with the group.
    for (CUIBase* part : byOffset) {
        // Removal waits until the walk is over, because taking a node out during it could break
        // the link to the next one.
        if (part) {
            group.GetObjects().Remove(part);
        }
    }
    return LoadLayout(byOffset[0], byOffset[1], byOffset[2], byOffset[3], byOffset[4], uiFileID);
}

// Stores where the part lies relative to the bar, for SetPoint to add back later. Part returns
// null for codes without a part, which also keeps code - 1 within the array.
void CUIScrollBar::KeepOffset(int code) {
    if (const CUIBase* part = Part(code)) {
        m_partOffsets[code - 1] =
            tagPOINT{ClampToInt(int64_t{part->GetX()} - m_nX), ClampToInt(int64_t{part->GetY()} - m_nY)};
    }
}

void CUIScrollBar::KeepOffsets() {
    for (int code : kPartCodes) {
        KeepOffset(code);
    }
}

void CUIScrollBar::SetDirect(int direction) {
    m_nDirection = direction;
    if (const CUIBase* frame = m_pTrack ? m_pTrack : m_pBackground) {
        // The base version is named on purpose: this class's own Create would release the parts,
        // the frame among them. The bar's rectangle becomes that of the track, or of the
        // background when there is no track. If the bar moves from x 100 to a track at 110, a
        // thumb at 115 stays there and its offset changes from 15 to 5.
        CUIBase::Create(frame->GetX(), frame->GetY(), frame->GetWidth(), frame->GetHeight());
        // The parts stay where they are; only the point they are kept against moved.
        KeepOffsets();
    }
    Redraw();
    // Choosing a direction also returns the bar to position 0, before ShowPosition runs.
    m_nPos = 0;
    ShowPosition(1);
}

// Parts are placed from the kept offsets and not by the distance moved, so a value clamped in one
// move does not shift them in the next. A part moved on its own returns to its offset here unless
// KeepOffset has recorded the new place. ShowPosition comes last, when all parts stand at the new
// point.
void CUIScrollBar::SetPoint(int x, int y) {
    m_nX = x;
    m_nY = y;
    for (int code : kPartCodes) {
        if (CUIBase* part = Part(code)) {
            const tagPOINT& offset = m_partOffsets[code - 1];
            part->SetPoint(ClampToInt(int64_t{x} + offset.x), ClampToInt(int64_t{y} + offset.y));
        }
    }
    ShowPosition(1);
}

// Answers from the stored hit code without testing a point; null when that code names no part or
// the part is absent.
CUIBase* CUIScrollBar::GetHitButton() const {
    return Part(m_nHitPart);
}

int CUIScrollBar::HitRect(tagPOINT point) {
    for (int code : kPartCodes) {
        CUIBase* part = Part(code);
        if (part && part->HitTest(point.x, point.y)) {
            return code;
        }
    }
    return SCROLL_PART_NONE;
}

int CUIScrollBar::HitTest(int x, int y) {
    return HitRect(tagPOINT{x, y}) != SCROLL_PART_NONE ? 1 : 0;
}

// Applies a change to the current part, if there is one, and redraws the bar only when the part is
// dirty afterwards.
template <class Change>
void CUIScrollBar::ChangeCurrent(Change change) {
    if (!m_pCurrent) {
        return;
    }
    change(*m_pCurrent);
    if (m_pCurrent->GetDirty()) {
        Redraw();
    }
}

void CUIScrollBar::SetSelected(int selected) {
    ChangeCurrent([selected](CUIBase& part) { part.SetSelected(selected); });
}

void CUIScrollBar::SetMouseOver(int over) {
    ChangeCurrent([over](CUIBase& part) { part.SetMouseOver(over); });
}

void CUIScrollBar::SetEnabled(int enabled, int hitWhenDisabled) {
    for (int code : kPartCodes) {
        if (CUIBase* part = Part(code)) {
            // The parts are given 1 whatever the caller passed; hitWhenDisabled itself goes only
            // to the bar's base class.
            part->SetEnabled(enabled, 1);
        }
    }
    if (enabled) {
        VerifyPos();
    }
    CUIBase::SetEnabled(enabled, hitWhenDisabled);
}

void CUIScrollBar::SetOpacity(unsigned char opacity) {
    for (int code : kPartCodes) {
        if (CUIBase* part = Part(code)) {
            part->SetOpacity(opacity);
        }
    }
}

void CUIScrollBar::BeforeReset() {
    for (int code : kPartCodes) {
        if (CUIBase* part = Part(code)) {
            part->BeforeReset();
        }
    }
}

int CUIScrollBar::Reset() {
    m_bDirty = 1;
    for (int code : kPartCodes) {
        CUIBase* part = Part(code);
        // An absent part counts as reset. The first result other than 1 ends the loop and is
        // returned, so later parts are not reset and ShowPosition is not called.
        if (const int result = part ? part->Reset() : 1; result != 1) {
            return result;
        }
    }
    ShowPosition(1);
    return 1;
}

// Clears the parts and the scroll state but not the rectangle, which lets Attach go on using the
// bar's position. Code that needs the direction afterwards has to save it first.
void CUIScrollBar::ReleaseData() {
    for (int code : kPartCodes) {
        // Each code in kPartCodes has a slot, so the result of PartSlot can be used without a null
        // test.
        ReleaseControl(*PartSlot(code));
        m_partOffsets[code - 1] = tagPOINT{0, 0};
    }
    // This points at one of the parts just released and must not outlive them.
    m_pCurrent = nullptr;
    m_nPos = 0;
    m_nPage = 0;
    m_nMax = 0;
    m_nMin = 0;
    m_nDirection = SCROLL_HORIZONTAL;
    m_nHitPart = SCROLL_PART_NONE_HIT;
    m_nDragOffsetX = 0;
    m_nDragOffsetY = 0;
}

CUIBase* CUIScrollBar::Duplicate() {
    auto* copy = new CUIScrollBar();
    copy->CopyBaseFrom(*this);
    for (int code : kPartCodes) {
        *copy->PartSlot(code) = DuplicateOrShare(Part(code));
        copy->m_partOffsets[code - 1] = m_partOffsets[code - 1];
        // The copy's current part must be its own part in the same role, not the original's
        // pointer. The null test keeps an absent part from matching when nothing is current.
        if (m_pCurrent && m_pCurrent == Part(code)) {
            copy->m_pCurrent = copy->Part(code);
        }
    }
    copy->m_nDirection = m_nDirection;
    copy->m_nPos = m_nPos;
    copy->m_nPage = m_nPage;
    copy->m_nMax = m_nMax;
    copy->m_nMin = m_nMin;
    copy->m_nHitPart = m_nHitPart;
    copy->m_nDragOffsetX = m_nDragOffsetX;
    copy->m_nDragOffsetY = m_nDragOffsetY;
    return copy;
}

// Parts are painted from back to front, so the thumb covers the track and the end buttons cover
// both where they overlap. The track alone is tested, as it is optional; the other four are used
// directly, behind the HasDrawnParts check. An invisible bar returns 0 and skips DrawEnd.
template <class Target>
int CUIScrollBar::DrawParts(Target* target) {
    if (!m_bVisible || !HasDrawnParts()) {
        return 0;
    }
    m_pBackground->Draw(target);
    if (m_pTrack) {
        m_pTrack->Draw(target);
    }
    m_pThumb->Draw(target);
    m_pPrevious->Draw(target);
    m_pNext->Draw(target);
    return DrawEnd();
}

int CUIScrollBar::Draw(M_DIB* target) {
    return DrawParts(target);
}

int CUIScrollBar::Draw(CPicData* target) {
    return DrawParts(target);
}

int CUIScrollBar::Draw(CUIBase* target) {
    return DrawParts(target);
}
