#pragma once
// A place as the browse screens hand it over and the balloons show it: a map point with its name,
// telephone number and address. Place texts arrive as '|'-separated fields: 0 the name, 1 the
// telephone number, 2 the address.
#include "foundation/geometry_types.h"

constexpr unsigned short kPlaceFieldSeparator = '|';

struct SMapLocationInfo {
    static constexpr unsigned kNameUnits = 64;  // terminator included
    static constexpr unsigned kTelephoneUnits = 16;
    static constexpr unsigned kAddressUnits = 64;

    tagPOINT point;
    unsigned short name[kNameUnits];
    unsigned short telephone[kTelephoneUnits];
    unsigned short address[kAddressUnits];

    void Clear();
    // Empties name, telephone and address; the point stays.
    void ClearTexts();
    // Clears the record, stores the point and field 0 of text as the name; the address is the
    // address argument when it is not empty, else field 2 of text; the telephone likewise from
    // the telephone argument or field 1. Null texts count as empty; every text is cut to its field.
    void SetInfo(tagPOINT where, const unsigned short* text, const unsigned short* addressText,
                 const unsigned short* telephoneText);
};

inline bool IsZeroPoint(const tagPOINT& point) {
    return point.x == 0 && point.y == 0;
}
// Whether a text pointer holds at least one unit.
inline bool HasText(const unsigned short* text) {
    return text != nullptr && text[0] != 0;
}
// Copies at most capacity − 1 units of text (empty for null) into out, which holds capacity units.
void CopyPlaceText(unsigned short* out, unsigned capacity, const unsigned short* text);
// Field index of a place text (empty for null) into out, which holds capacity units.
void CopyPlaceField(unsigned short* out, unsigned capacity, const unsigned short* text, int index);
