#pragma once
// The three levels of a UI resource package ("psu"), byte for byte: a group file (header, table
// of UI file offsets, UI files), UI files (header, table of object offsets, objects) and UI
// objects (header, info record, and for kinds below 1000 a table of 16 image offsets followed by
// the images, each a u16 format word and a bitmap file with opacity and mask trailer).
//
// All numbers are little-endian and fields are 2-byte aligned only, hence the packing. Table
// offsets count from the start of the structure holding the table; image offsets from the end of
// the object header. Readers identify each level by its magic alone.
#include <cstdint>

constexpr uint16_t kUIGroupMagic = 0x6D67;
constexpr uint16_t kUIFileMagic = 0x6D69;
constexpr uint16_t kUIObjectMagic = 0x6D6F;

constexpr uint32_t kUIGroupHeaderSize = 276;
constexpr uint32_t kUIFileHeaderSize = 278;
constexpr uint32_t kUIObjectHeaderSize = 14;
constexpr uint32_t kUIObjectInfoSize = 540;
constexpr int kUIImageSlots = 16;
constexpr uint32_t kUIImageTableSize = 4 * kUIImageSlots;
// Kinds from this one on carry no images.
constexpr uint16_t kUIFirstKindWithoutImages = 1000;
constexpr int kUINameSize = 256;

#pragma pack(push, 2)
struct tagUIGROUPHEADER {
    uint16_t magic;    // 0x6D67
    uint32_t size;     // header, table and every UI file
    uint16_t version;  // 0x0100
    uint16_t id;
    char name[kUINameSize];
    uint16_t reserved1;
    uint16_t reserved2;
    uint16_t count;        // UI files
    uint32_t tableOffset;  // 276
};

struct tagUIFILEHEADER {
    uint16_t magic;    // 0x6D69
    uint32_t size;     // header, table and every object
    uint16_t version;  // 0x0101
    uint16_t reserved1;
    uint16_t reserved2;
    uint16_t attribute;  // 1 in every file written; carried, never interpreted
    uint16_t id;         // the number screens load the UI file by
    uint16_t count;      // objects
    char name[kUINameSize];
    uint32_t tableOffset;  // 278
};

struct tagUIOBJECTFILEHEADER {
    uint16_t magic;  // 0x6D6F
    uint32_t size;   // header, info record, image table and images (554 without images)
    uint32_t reserved;
    uint32_t infoOffset;  // from the object's start, 14
};

struct tagUIOBJECTINFO {
    uint32_t size;  // 540
    uint16_t reserved;
    uint16_t kind;       // the control class; below 1000 the object carries images
    uint16_t imageMask;  // bit i set when image i is present
    uint16_t id;
    char name[kUINameSize];  // the text after its last "_" links related objects
    int32_t x;               // rectangle relative to where the UI file is placed
    int32_t y;
    uint16_t width;
    uint16_t height;
    char params[kUINameSize];  // parameter string, empty when its first byte is 0
    uint32_t tailSize;         // 540 in a new record; read by nobody
};
#pragma pack(pop)

// The info record under the name the object operations use.
using tagUIOBJECTINFOHEADER = tagUIOBJECTINFO;

static_assert(sizeof(tagUIGROUPHEADER) == kUIGroupHeaderSize, "group header layout");
static_assert(sizeof(tagUIFILEHEADER) == kUIFileHeaderSize, "UI file header layout");
static_assert(sizeof(tagUIOBJECTFILEHEADER) == kUIObjectHeaderSize, "object header layout");
static_assert(sizeof(tagUIOBJECTINFO) == kUIObjectInfoSize, "info record layout");
