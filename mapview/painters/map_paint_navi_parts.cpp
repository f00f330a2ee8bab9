/*
 * Places icons, fills text objects and finds both by id for the navigation painters. The lookups
 * give null for a missing object and the draw functions ignore null, so callers can pass one
 * straight to the other without checks. The text helpers write into the caller's buffer and keep
 * it terminated.
 */
#include "mapview/painters/map_paint_navi_parts.h"

#include "ui/packages/ui_group_data.h"
#include "ui/controls/ui_text.h"

namespace {

constexpr int kLargestIconIndex = 255;

}  // namespace

void DrawIconAt(CUIBase* icon, const CUIBase* at) {
    if (!icon || !at) {
        return;
    }
    icon->SetPoint(at->GetX(), at->GetY());
    icon->Draw(static_cast<M_DIB*>(nullptr));
}

void DrawNaviIcon(CAniPOIShareBitmaps* icons, EAniNaviUIType type, EAniNaviUISize size, int index,
                  const CUIBase* at, ENaviIconPlace place) {
    // The range is tested before the cast to unsigned char, which would turn 256 into 0 and draw a
    // different icon.
    if (!icons || !at || index < 0 || index > kLargestIconIndex) {
        return;
    }
    CUIBase* icon = icons->GetNaviAniUIBase(type, size, static_cast<unsigned char>(index));
    if (!icon) {
        return;
    }
    if (place == ENaviIconPlace::Centred) {
        // An icon 24 wide in an object 40 wide moves in by 8; one larger than the object gets a
        // negative offset and overhangs both sides.
        icon->SetPoint(at->GetX() + (at->GetWidth() - icon->GetWidth()) / 2,
                       at->GetY() + (at->GetHeight() - icon->GetHeight()) / 2);
        icon->Draw(static_cast<M_DIB*>(nullptr));
    } else {
        DrawIconAt(icon, at);
    }
}

void DrawNaviText(CUIText* object, const unsigned short* text) {
    if (!object || !text) {
        return;
    }
    object->SetText(text);
    object->Draw(static_cast<M_DIB*>(nullptr));
}

void DrawNaviTextCentred(CUIText* object, const unsigned short* text) {
    if (object) {
        object->Font().SetAlign(UI_FONT_ALIGN_CENTRE);
    }
    DrawNaviText(object, text);
}

CUIBase* FindNaviObject(CUIGroupData* group, unsigned short id) {
    return group ? group->FindID(id) : nullptr;
}

CUIText* FindNaviText(CUIGroupData* group, unsigned short id) {
    CUIBase* object = FindNaviObject(group, id);
    // The type is tested first because static_cast itself checks nothing.
    return object && object->GetType() == UI_OBJECT_TEXT ? static_cast<CUIText*>(object) : nullptr;
}

void WidenNaviText(const char* text, unsigned short* out, int capacity) {
    int i = 0;
    for (; text[i] && i + 1 < capacity; ++i) {
        // Going through unsigned char keeps a byte such as 0xE9 at 0x00E9 where plain char is
        // signed.
        out[i] = static_cast<unsigned char>(text[i]);
    }
    out[i] = 0;
}

CNaviTextBuilder::CNaviTextBuilder(unsigned short* out, int capacity) : m_out(out), m_capacity(capacity) {
    m_out[0] = 0;
}

CNaviTextBuilder& CNaviTextBuilder::Append(const unsigned short* text) {
    // One unit is always kept back, so m_length stays below m_capacity and the terminator fits.
    for (; text && *text && m_length + 1 < m_capacity; ++text) {
        m_out[m_length++] = *text;
    }
    m_out[m_length] = 0;
    return *this;
}
