/*
 * Parses one segment with libexif inside a scoped owner and copies a few entries into a plain
 * struct, so no libexif memory outlives the call. Each helper looks up its entry and checks the
 * stored format before using the bytes; an unsuitable entry leaves zero or empty text. Numbers are
 * decoded in the byte order the record itself declares. The helpers use the record without a null
 * check, so they must run after ReadExifSegment has established that it exists.
 */
#include "platform/imagekit/exif_reader.h"

#include <libexif/exif-data.h>

#include <cstring>

namespace {

// libexif defines the GPS tags as plain macros, not ExifTag enumerators, because their numbers
// overlap with the interoperability tags. Hence the casts, and hence lookups that must name the
// GPS directory.
constexpr ExifTag kGpsLatitudeRef = static_cast<ExifTag>(EXIF_TAG_GPS_LATITUDE_REF);
constexpr ExifTag kGpsLatitude = static_cast<ExifTag>(EXIF_TAG_GPS_LATITUDE);
constexpr ExifTag kGpsLongitudeRef = static_cast<ExifTag>(EXIF_TAG_GPS_LONGITUDE_REF);
constexpr ExifTag kGpsLongitude = static_cast<ExifTag>(EXIF_TAG_GPS_LONGITUDE);

// Owns one parsed record.
class CExifData {
public:
    CExifData(const uint8_t* segment, size_t size) : m_data(exif_data_new()) {
        if (!m_data) {
            return;
        }
        // Read as stored: no entries made up for what the standard calls mandatory.
        exif_data_unset_option(m_data, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
        // Loading is where the option takes effect, so it has to be unset before this call. The
        // caller has refused sizes above UINT32_MAX, so the cast keeps the full length.
        exif_data_load_data(m_data, segment, static_cast<unsigned int>(size));
    }
    ~CExifData() {
        if (m_data) {
            exif_data_unref(m_data);
        }
    }
    // A copy would release the same reference a second time.
    CExifData(const CExifData&) = delete;
    CExifData& operator=(const CExifData&) = delete;

    ExifData* Get() const { return m_data; }
    ExifByteOrder Order() const { return exif_data_get_byte_order(m_data); }
    ExifEntry* Entry(ExifIfd ifd, ExifTag tag) const { return exif_content_get_entry(m_data->ifd[ifd], tag); }

private:
    ExifData* m_data;
};

// Degrees, minutes and seconds as three rationals; 0 when the entry is not that.
float Degrees(const CExifData& exif, ExifTag tag) {
    const ExifEntry* entry = exif.Entry(EXIF_IFD_GPS, tag);
    // Three rationals of a 4-byte numerator and a 4-byte denominator make 24 bytes.
    if (!entry || entry->format != EXIF_FORMAT_RATIONAL || entry->components < 3 || entry->size < 24) {
        return 0;
    }
    double value = 0;
    const double scale[3] = {1.0, 60.0, 3600.0};
    for (int i = 0; i < 3; ++i) {
        const ExifRational part = exif_get_rational(entry->data + 8 * i, exif.Order());
        // A part with a zero denominator counts as nothing, and the others still add up: 48/1,
        // 30/1, 0/0 gives 48 + 30/60 = 48.5.
        if (part.denominator != 0) {
            value += static_cast<double>(part.numerator) / part.denominator / scale[i];
        }
    }
    return static_cast<float>(value);
}

// The first letter of an ASCII entry; 0 when absent.
char Letter(const CExifData& exif, ExifTag tag) {
    const ExifEntry* entry = exif.Entry(EXIF_IFD_GPS, tag);
    return entry && entry->format == EXIF_FORMAT_ASCII && entry->size >= 1 ? static_cast<char>(entry->data[0])
                                                                           : 0;
}

// The date-time text of IFD 0, else the time of taking; at most 19 characters.
void CopyDateTime(const CExifData& exif, char* out) {
    const ExifEntry* entry = exif.Entry(EXIF_IFD_0, EXIF_TAG_DATE_TIME);
    // The fallback depends on the entry being absent; a present entry of another format leaves the
    // text empty.
    if (!entry) {
        entry = exif.Entry(EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL);
    }
    if (!entry || entry->format != EXIF_FORMAT_ASCII) {
        return;
    }
    size_t n = 0;
    // The stored text need not be terminated, so the entry's size bounds the loop too. Stopping at
    // 19 leaves the last of the 20 bytes in dateTime for the terminator.
    for (; n < entry->size && n < 19 && entry->data[n]; ++n) {
        out[n] = static_cast<char>(entry->data[n]);
    }
    out[n] = 0;
}

int32_t Orientation(const CExifData& exif) {
    const ExifEntry* entry = exif.Entry(EXIF_IFD_0, EXIF_TAG_ORIENTATION);
    return entry && entry->format == EXIF_FORMAT_SHORT && entry->size >= 2
               ? exif_get_short(entry->data, exif.Order())
               : 0;
}

// libexif's load call reports no result and leaves a record object even for bytes it could not
// parse. One entry in some directory, or a thumbnail, is therefore taken as proof that something
// was read.
bool HoldsAnything(const ExifData& data) {
    for (int ifd = 0; ifd < EXIF_IFD_COUNT; ++ifd) {
        if (data.ifd[ifd] && data.ifd[ifd]->count > 0) {
            return true;
        }
    }
    return data.data != nullptr;
}

}  // namespace

bool ReadExifSegment(const uint8_t* segment, size_t size, SExifInfo* info) {
    *info = SExifInfo();
    if (!segment || size == 0 || size > UINT32_MAX) {
        return false;
    }
    const CExifData exif(segment, size);
    if (!exif.Get() || !HoldsAnything(*exif.Get())) {
        return false;
    }
    info->latitude = Degrees(exif, kGpsLatitude);
    info->longitude = Degrees(exif, kGpsLongitude);
    info->latitudeRef = Letter(exif, kGpsLatitudeRef);
    info->longitudeRef = Letter(exif, kGpsLongitudeRef);
    CopyDateTime(exif, info->dateTime);
    info->orientation = Orientation(exif);
    // libexif copies the thumbnail only when its offset and length lie inside the segment.
    if (exif.Get()->data && exif.Get()->size <= size) {
        info->thumbnailLength = exif.Get()->size;
    }
    return true;
}
