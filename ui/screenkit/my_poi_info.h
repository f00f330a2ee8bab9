#pragma once
// The stored favourite-place record (560 bytes). The balloon fills the point, name, telephone and
// address at its start; the favourites store owns the rest of the record.
#include <cstddef>

#include "foundation/geometry_types.h"

struct tagMYPOI_INFOQ3 {
    tagPOINT point;  // map coordinates
    unsigned short name[64];
    unsigned short telephone[16];
    unsigned short address[64];
    unsigned char rest[264];  // the favourites store's fields
};
static_assert(offsetof(tagMYPOI_INFOQ3, name) == 8, "favourite-place record layout");
static_assert(offsetof(tagMYPOI_INFOQ3, telephone) == 136, "favourite-place record layout");
static_assert(offsetof(tagMYPOI_INFOQ3, address) == 168, "favourite-place record layout");
static_assert(sizeof(tagMYPOI_INFOQ3) == 560, "favourite-place record size");
