/*
 * Moves texts between the fixed fields of a record and terminated buffers. PlaceOf maps a field to
 * its bytes and its size, and both ReadMyPOIText and WriteMyPOIText copy through it, so a change
 * of the layout is made there. The functions for shown names first make a terminated copy and then
 * cut it at the first '|', because FindFirstToken is given no length for its source.
 */
#include "screens/favourites/my_poi_texts.h"

#include <algorithm>
#include <cstring>

#include "foundation/str_token.h"

namespace {

constexpr unsigned short kFieldSeparator = '|';
// Where the note and the photo's path lie in the store's part of the record.
constexpr unsigned kNoteOffset = 0;
// The offset is in bytes: the note's 64 units of two bytes put the path at byte 128.
constexpr unsigned kPhotoOffset = 2 * kMyPOINoteUnits;

// The field's units, wherever the record holds them (the store's part is bytes: copied unit by
// unit, never read through a cast).
struct SFieldPlace {
    const unsigned char* bytes;
    int units;
};

SFieldPlace PlaceOf(const tagMYPOI_INFOQ3& record, EMyPOITextField field) {
    switch (field) {
        case MYPOI_TEXT_NAME:
            return {reinterpret_cast<const unsigned char*>(record.name), kMyPOINameUnits};
        case MYPOI_TEXT_TELEPHONE:
            return {reinterpret_cast<const unsigned char*>(record.telephone), kMyPOITelephoneUnits};
        case MYPOI_TEXT_ADDRESS:
            return {reinterpret_cast<const unsigned char*>(record.address), kMyPOINameUnits};
        case MYPOI_TEXT_NOTE:
            return {record.rest + kNoteOffset, kMyPOINoteUnits};
        case MYPOI_TEXT_PHOTO:
            return {record.rest + kPhotoOffset, kMyPOINoteUnits};
    }
    // An unknown field has zero units. ReadMyPOIText then works with a limit of -1, copies nothing
    // and gives an empty text.
    return {nullptr, 0};
}

}  // namespace

int MyPOIFieldUnits(EMyPOITextField field) {
    return field == MYPOI_TEXT_TELEPHONE ? kMyPOITelephoneUnits : kMyPOINameUnits;
}

void ReadMyPOIText(const tagMYPOI_INFOQ3& record, EMyPOITextField field, unsigned short* out, int outUnits) {
    if (!out || outUnits <= 0) {
        return;
    }
    const SFieldPlace place = PlaceOf(record, field);
    // The smaller of the two sizes counts, less one unit for the terminator: a telephone field of
    // 16 units read into a buffer of 64 gives at most 15 characters.
    const int most = std::min(place.units, outUnits) - 1;
    int length = 0;
    for (; length < most; ++length) {
        unsigned short unit;
        std::memcpy(&unit, place.bytes + 2 * length, sizeof(unit));
        if (unit == 0) {
            break;
        }
        out[length] = unit;
    }
    out[length] = 0;
}

void WriteMyPOIText(tagMYPOI_INFOQ3& record, EMyPOITextField field, const unsigned short* text) {
    const SFieldPlace place = PlaceOf(record, field);
    // The place lies inside the record given, which is not const.
    auto* bytes = const_cast<unsigned char*>(place.bytes);
    // Clearing the whole field first removes the tail of a longer old text and leaves the
    // terminator in place, as the loop stops before the last unit. The text passed in must not lie
    // in this same field, or it would be erased before it is copied.
    std::memset(bytes, 0, 2 * static_cast<size_t>(place.units));
    for (int i = 0; text && i + 1 < place.units && text[i] != 0; ++i) {
        std::memcpy(bytes + 2 * i, &text[i], sizeof(text[i]));
    }
}

void ShownMyPOIName(const tagMYPOI_INFOQ3& record, unsigned short* out) {
    unsigned short name[kMyPOINameUnits];
    ReadMyPOIText(record, MYPOI_TEXT_NAME, name, kMyPOINameUnits);
    FindFirstToken(name, kFieldSeparator, out, kMyPOIShownUnits - 1);
}

void ShownLayerName(const tagMYPOI_LAYER* layer, unsigned short* out) {
    out[0] = 0;
    if (!layer) {
        return;
    }
    unsigned short name[kMyPOILayerNameUnits];
    std::memcpy(name, layer->name, sizeof(name));
    // A stored name may fill its array to the end, so the last unit of the copy is forced to zero;
    // a name of full length loses its last character.
    name[kMyPOILayerNameUnits - 1] = 0;
    FindFirstToken(name, kFieldSeparator, out, kMyPOIShownUnits - 1);
}

bool HasMyPOIPhoto(const tagMYPOI_INFOQ3& record) {
    // Two units are the least that work here, one for the first character and one for the
    // terminator. With a single unit the text would always come back empty.
    unsigned short first[2];
    ReadMyPOIText(record, MYPOI_TEXT_PHOTO, first, 2);
    return first[0] != 0;
}
