// Filling place records from place texts.
#include "ui/screenkit/map_location_info.h"

#include "foundation/mstring.h"
#include "foundation/str_token.h"

void CopyPlaceText(unsigned short* out, unsigned capacity, const unsigned short* text) {
    // Terminating first gives callers an empty text when text is null. The write is unconditional,
    // so capacity must be at least 1.
    out[0] = 0;
    if (text != nullptr) {
        MStrNCpy(out, text, static_cast<int>(capacity) - 1);
    }
}

void CopyPlaceField(unsigned short* out, unsigned capacity, const unsigned short* text, int index) {
    GetStringItemByToken(text, kPlaceFieldSeparator, index, out, capacity - 1);
}

void SMapLocationInfo::Clear() {
    *this = SMapLocationInfo{};
}

void SMapLocationInfo::ClearTexts() {
    // Clear resets the whole record, the point included, so the point is saved around it.
    const tagPOINT kept = point;
    Clear();
    point = kept;
}

void SMapLocationInfo::SetInfo(tagPOINT where, const unsigned short* text, const unsigned short* addressText,
                               const unsigned short* telephoneText) {
    // The three texts must not point into this record, because they would be emptied here before
    // being read.
    Clear();
    point = where;
    CopyPlaceField(name, kNameUnits, text, 0);
    if (HasText(addressText)) {
        CopyPlaceText(address, kAddressUnits, addressText);
    } else {
        // For text "Cafe|123|Elm 4" and a null addressText, the address becomes "Elm 4"; a
        // non-empty argument wins over the field.
        CopyPlaceField(address, kAddressUnits, text, 2);
    }
    if (HasText(telephoneText)) {
        CopyPlaceText(telephone, kTelephoneUnits, telephoneText);
    } else {
        CopyPlaceField(telephone, kTelephoneUnits, text, 1);
    }
}
