#pragma once
// The texts of a favourite-place record as the favourite-place screens show and edit them. The
// record holds them in fixed fields: the name (64 units), the telephone (16) and the address (64)
// at its start, a note (64) and the photo's path (64) at the start of the store's part. A record
// read from a file may fill a field to its end without a terminator, so every text is read as a
// terminated copy, and every text written keeps its field's last unit for the terminator (63 or 15
// characters).
#include "app/stores/mypoi_record.h"

enum EMyPOITextField : int {
    MYPOI_TEXT_NAME = 0,
    MYPOI_TEXT_TELEPHONE = 1,
    MYPOI_TEXT_ADDRESS = 2,
    MYPOI_TEXT_NOTE = 3,
    MYPOI_TEXT_PHOTO = 4,
};

// The most units a field holds, its terminator included.
constexpr int kMyPOINameUnits = 64;
constexpr int kMyPOITelephoneUnits = 16;
constexpr int kMyPOINoteUnits = 64;
// The most units of a text a list row or a button shows, terminator included (31 characters).
constexpr int kMyPOIShownUnits = 32;

int MyPOIFieldUnits(EMyPOITextField field);

// The field's text into out (outUnits units with the terminator): at most the field's units - 1
// and outUnits - 1 units, always terminated.
void ReadMyPOIText(const tagMYPOI_INFOQ3& record, EMyPOITextField field, unsigned short* out, int outUnits);
// Replaces the field's text with at most the field's units - 1 units of text (null: empty); the
// rest of the field is cleared.
void WriteMyPOIText(tagMYPOI_INFOQ3& record, EMyPOITextField field, const unsigned short* text);

// The name as the screens show it: its first '|' field, at most 31 characters, into out
// (kMyPOIShownUnits units).
void ShownMyPOIName(const tagMYPOI_INFOQ3& record, unsigned short* out);
// The category's name as the screens show it (its first '|' field, at most 31 characters) into
// out (kMyPOIShownUnits units); empty for no category.
void ShownLayerName(const tagMYPOI_LAYER* layer, unsigned short* out);
// Whether the record names a photo.
bool HasMyPOIPhoto(const tagMYPOI_INFOQ3& record);
