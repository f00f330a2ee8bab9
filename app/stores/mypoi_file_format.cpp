/*
 * Converts the header and the records between their structs and a fixed byte layout. Numbers and
 * text units go through little-endian helpers one field at a time, so struct padding and the
 * machine's byte order do not reach the file. Each encoder and its decoder share the same offsets
 * and must change together, or stored files would be misread. Callers supply buffers of the full
 * header or record size, as no lengths are checked here.
 */
#include "app/stores/mypoi_file_format.h"

#include <cstring>

#include "app/core/map_location_info.h"

namespace {

constexpr char kSignature[] = "WDXNE_MYPOI_090513.Q3";
// sizeof also counts the terminating zero, hence 22 - 1 = 21.
static_assert(sizeof(kSignature) - 1 == 21, "signature length");

constexpr unsigned kLayerNameOffset = 2;
// The texts start after two 4-byte coordinates, and each later offset adds 2 bytes per unit of the
// field before it. The assertion below stops the build when a changed field length would shift the
// layout.
constexpr unsigned kRecordNameOffset = 8;
constexpr unsigned kRecordTelephoneOffset = kRecordNameOffset + 2 * SMapLocationInfo::kNameUnits;
constexpr unsigned kRecordAddressOffset = kRecordTelephoneOffset + 2 * SMapLocationInfo::kTelephoneUnits;
constexpr unsigned kRecordRestOffset = kRecordAddressOffset + 2 * SMapLocationInfo::kAddressUnits;
static_assert(kRecordRestOffset == 296 &&
                  kRecordRestOffset + sizeof(tagMYPOI_INFOQ3::rest) == kMyPOIRecordSize,
              "favourite-place record layout");

// Copies all count units, including whatever follows the end of the text.
void EncodeUnits(const unsigned short* units, unsigned count, unsigned char* out) {
    for (unsigned i = 0; i < count; ++i) {
        StoreLeU16(out + 2 * i, units[i]);
    }
}

// Reads count units and zeroes the last, so the text ends inside its field.
void DecodeText(const unsigned char* in, unsigned count, unsigned short* units) {
    for (unsigned i = 0; i < count; ++i) {
        units[i] = LoadLeU16(in + 2 * i);
    }
    // count must be at least 1. A field filled to its last unit loses that unit here.
    units[count - 1] = 0;
}

}  // namespace

void EncodeMyPOIHeader(const tagMYPOI_LAYER* layers, uint32_t count, unsigned char* out) {
    // Clears the bytes after the 21 signature characters too; DecodeMyPOIHeader compares the whole
    // signature field and expects zeroes there.
    std::memset(out, 0, kMyPOIHeaderSize);
    std::memcpy(out, kSignature, sizeof(kSignature) - 1);
    for (int i = 0; i < kMyPOILayerCount; ++i) {
        unsigned char* layer = out + kMyPOILayerTableOffset + i * kMyPOILayerRecordSize;
        layer[0] = layers[i].status;
        layer[1] = layers[i].icon;
        EncodeUnits(layers[i].name, kMyPOILayerNameUnits, layer + kLayerNameOffset);
    }
    StoreLeU32(out + kMyPOICountOffset, count);
}

// A wrong signature is only reported in signatureMatches. The layers and the count are decoded all
// the same, and the count is passed on unchecked, so the caller must test both before using them.
void DecodeMyPOIHeader(const unsigned char* in, SMyPOIHeader& out) {
    unsigned char signature[kMyPOISignatureSize] = {};
    std::memcpy(signature, kSignature, sizeof(kSignature) - 1);
    out.signatureMatches = std::memcmp(in, signature, kMyPOISignatureSize) == 0;
    for (int i = 0; i < kMyPOILayerCount; ++i) {
        const unsigned char* layer = in + kMyPOILayerTableOffset + i * kMyPOILayerRecordSize;
        out.layers[i].status = layer[0];
        out.layers[i].icon = layer[1];
        DecodeText(layer + kLayerNameOffset, kMyPOILayerNameUnits, out.layers[i].name);
    }
    out.count = LoadLeU32(in + kMyPOICountOffset);
}

void EncodeMyPOIRecord(const tagMYPOI_INFOQ3& record, unsigned char* out) {
    // The cast keeps the bit pattern of a negative coordinate: -1 is stored as four FF bytes, and
    // LoadLeI32 turns them back into -1.
    StoreLeU32(out, static_cast<uint32_t>(record.point.x));
    StoreLeU32(out + 4, static_cast<uint32_t>(record.point.y));
    EncodeUnits(record.name, SMapLocationInfo::kNameUnits, out + kRecordNameOffset);
    EncodeUnits(record.telephone, SMapLocationInfo::kTelephoneUnits, out + kRecordTelephoneOffset);
    EncodeUnits(record.address, SMapLocationInfo::kAddressUnits, out + kRecordAddressOffset);
    std::memcpy(out + kRecordRestOffset, record.rest, sizeof(record.rest));
}

void DecodeMyPOIRecord(const unsigned char* in, tagMYPOI_INFOQ3& out) {
    out.point = tagPOINT{LoadLeI32(in), LoadLeI32(in + 4)};
    DecodeText(in + kRecordNameOffset, SMapLocationInfo::kNameUnits, out.name);
    DecodeText(in + kRecordTelephoneOffset, SMapLocationInfo::kTelephoneUnits, out.telephone);
    DecodeText(in + kRecordAddressOffset, SMapLocationInfo::kAddressUnits, out.address);
    // These bytes are copied as they stand, with no conversion of byte order in either direction.
    std::memcpy(out.rest, in + kRecordRestOffset, sizeof(out.rest));
}
