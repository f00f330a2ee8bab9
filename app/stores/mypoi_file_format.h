#pragma once
// Byte layout of the favourite-place file "WDXPOIQ3.DAT", little-endian:
//   0     32 bytes   signature: the 21 characters "WDXNE_MYPOI_090513.Q3", then zero bytes
//   32    3200 bytes 64 layer records of 50 bytes: u8 status bits, u8 icon number, name of 24
//                    UTF-16 units
//   3232  u32        record count
//   3236  n x 560    records: i32 x, i32 y, name (64 units), telephone (16), address (64), 256 bytes
//                    of the favourite-place screens, u8 layer, u8 use count, u8 lock index,
//                    reserved byte, u32 time stamp
#include <cstdint>

#include "app/stores/mypoi_record.h"

constexpr unsigned kMyPOISignatureSize = 32;
constexpr unsigned kMyPOILayerRecordSize = 50;
constexpr unsigned kMyPOILayerTableOffset = 32;
constexpr unsigned kMyPOILayerTableSize = kMyPOILayerCount * kMyPOILayerRecordSize;
constexpr unsigned kMyPOICountOffset = kMyPOILayerTableOffset + kMyPOILayerTableSize;
constexpr unsigned kMyPOIRecordsOffset = kMyPOICountOffset + 4;
constexpr unsigned kMyPOIHeaderSize = kMyPOIRecordsOffset;
constexpr unsigned kMyPOIRecordSize = 560;
// A stored count above this marks a damaged file.
constexpr uint32_t kMyPOIMostRecords = 6000;

static_assert(kMyPOICountOffset == 3232 && kMyPOIRecordsOffset == 3236, "favourite-place file layout");
static_assert(sizeof(tagMYPOI_INFOQ3) == kMyPOIRecordSize, "favourite-place record size");

// The file's header as it is read: whether the signature matched, the layers and the count.
struct SMyPOIHeader {
    bool signatureMatches;
    tagMYPOI_LAYER layers[kMyPOILayerCount];
    uint32_t count;
};

// Writes signature, layer table and count into out (kMyPOIHeaderSize bytes).
void EncodeMyPOIHeader(const tagMYPOI_LAYER* layers, uint32_t count, unsigned char* out);
// Reads the kMyPOIHeaderSize bytes at in. Every layer name comes out zero-terminated.
void DecodeMyPOIHeader(const unsigned char* in, SMyPOIHeader& out);

// One record to and from its kMyPOIRecordSize bytes. Decoded texts come out zero-terminated
// inside their fields.
void EncodeMyPOIRecord(const tagMYPOI_INFOQ3& record, unsigned char* out);
void DecodeMyPOIRecord(const unsigned char* in, tagMYPOI_INFOQ3& out);
