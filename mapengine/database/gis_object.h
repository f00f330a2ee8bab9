#pragma once
// One map object (point of interest, line or polygon) as the engine hands it out across the
// facade: filled by id from the database, by the nearest-road search, by screen hit tests and by
// the find. The layout is fixed (596 bytes, no hidden padding) because result files and callers
// on the other side of the facade read it by offset.
#include <cstddef>
#include <cstdint>

#include "mapengine/database/element_headers.h"

struct SGisObject {
    static constexpr unsigned int kNameUnits = 128;  // terminator included

    uint32_t category;  // kCategoryPoi, kCategoryLine or kCategoryPolygon (mapengine/database/map_sub.h)
    uint32_t uid;
    unsigned short name[kNameUnits];
    uint8_t layer;
    uint8_t layerPad;                    // always 0: some readers take the layer as a 16-bit value
    unsigned short subName[kNameUnits];  // lines: the road's second name
    uint8_t reserved;                    // always 0
    uint8_t reservedPad;
    uint16_t city;
    uint16_t town;
    // Point of interest: its position. Line or polygon: the centre of its box, or the query point
    // when the object comes from the nearest-road search.
    int32_t x;
    int32_t y;
    tagSBndBox box;  // lines and polygons
    // Lines: 0, the one-way code (header attribute bits 10-12), attribute bits 0-4, bits 5-9.
    uint8_t attributes[4];
    uint16_t pointCount;  // lines and polygons
    uint16_t pointCountPad;
    uint32_t elementIndex;  // position in the browser's element array after a screen hit test
    // Nearest point on the object, its segment and the distance to it (nearest-road search, hit
    // tests and the find).
    int32_t snappedX;
    int32_t snappedY;
    uint32_t segment;
    int32_t distance;
    // Lines: the extra-data record's four signed values, then its four unsigned values.
    int16_t extraSigned[4];
    uint16_t extraValues[4];
};

static_assert(offsetof(SGisObject, uid) == 4, "SGisObject layout");
static_assert(offsetof(SGisObject, name) == 8, "SGisObject layout");
static_assert(offsetof(SGisObject, layer) == 264, "SGisObject layout");
static_assert(offsetof(SGisObject, subName) == 266, "SGisObject layout");
static_assert(offsetof(SGisObject, reserved) == 522, "SGisObject layout");
static_assert(offsetof(SGisObject, city) == 524, "SGisObject layout");
static_assert(offsetof(SGisObject, town) == 526, "SGisObject layout");
static_assert(offsetof(SGisObject, x) == 528, "SGisObject layout");
static_assert(offsetof(SGisObject, box) == 536, "SGisObject layout");
static_assert(offsetof(SGisObject, attributes) == 552, "SGisObject layout");
static_assert(offsetof(SGisObject, pointCount) == 556, "SGisObject layout");
static_assert(offsetof(SGisObject, elementIndex) == 560, "SGisObject layout");
static_assert(offsetof(SGisObject, snappedX) == 564, "SGisObject layout");
static_assert(offsetof(SGisObject, segment) == 572, "SGisObject layout");
static_assert(offsetof(SGisObject, distance) == 576, "SGisObject layout");
static_assert(offsetof(SGisObject, extraSigned) == 580, "SGisObject layout");
static_assert(offsetof(SGisObject, extraValues) == 588, "SGisObject layout");
static_assert(sizeof(SGisObject) == 596, "SGisObject size");
