#pragma once
// What both navigation panel painters draw with: an icon of the navigation icon set placed
// at a UI object, a text drawn into a text object, the objects of a layout group found by id, and
// a bounded text builder for the texts the panels put together.
#include "mapview/stores/ani_poi_share_bitmaps.h"

class CUIBase;
class CUIGroupData;
class CUIText;

// Where an icon goes in its object's rectangle.
enum class ENaviIconPlace { TopLeft, Centred };

// Draws the icon of the family, size and index at the object into the current batch-draw target;
// nothing without icons, object or icon, or for an index outside 0..255.
void DrawNaviIcon(CAniPOIShareBitmaps* icons, EAniNaviUIType type, EAniNaviUISize size, int index,
                  const CUIBase* at, ENaviIconPlace place = ENaviIconPlace::TopLeft);
// Places the icon at the object's top-left corner and draws it; nothing when either is null.
void DrawIconAt(CUIBase* icon, const CUIBase* at);

// Gives the text object the text and draws it into the current batch-draw target; nothing for a
// null object or text.
void DrawNaviText(CUIText* object, const unsigned short* text);
// The same with the object's font centred (alignment 2), as the panel's numbers are.
void DrawNaviTextCentred(CUIText* object, const unsigned short* text);

// The object with the id in the group; null without group or object.
CUIBase* FindNaviObject(CUIGroupData* group, unsigned short id);
// The text object with the id; null when there is none or the object is no text.
CUIText* FindNaviText(CUIGroupData* group, unsigned short id);

// An ASCII text as UTF-16 into out of capacity units (at least 1), cut to fit.
void WidenNaviText(const char* text, unsigned short* out, int capacity);

// Copies the text of a fixed-size record so that it is terminated even when the record's is not.
template <int N>
void CopyRecordText(const unsigned short (&text)[N], unsigned short (&out)[N + 1]) {
    for (int i = 0; i < N; ++i) {
        out[i] = text[i];
    }
    out[N] = 0;
}

// Appends texts to a zero-terminated buffer of a fixed capacity, cutting what does not fit.
class CNaviTextBuilder final {
public:
    // Clears the buffer; capacity counts the terminator and must be at least 1.
    CNaviTextBuilder(unsigned short* out, int capacity);
    // Appends as much of text (null: nothing) as fits.
    CNaviTextBuilder& Append(const unsigned short* text);
    bool Empty() const { return m_length == 0; }
    const unsigned short* Text() const { return m_out; }

private:
    unsigned short* m_out;
    int m_capacity;
    int m_length = 0;
};
