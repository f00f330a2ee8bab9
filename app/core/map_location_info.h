#pragma once
// The chosen place as the stored records of the application core hold it: the favourite-place
// record and the browse headers of the search result files begin with it. The record itself is
// the one the balloons and browse screens fill; what the stored files rely on is its 296-byte
// layout, checked here: i32 x, i32 y (micro-degrees), name (64 UTF-16 units), telephone (16),
// address (64), every text zero-terminated inside its field.
#include <cstddef>

#include "ui/screenkit/map_location_info.h"

static_assert(offsetof(SMapLocationInfo, point) == 0, "place record layout");
static_assert(offsetof(SMapLocationInfo, name) == 8, "place record layout");
static_assert(offsetof(SMapLocationInfo, telephone) == 136, "place record layout");
static_assert(offsetof(SMapLocationInfo, address) == 168, "place record layout");
static_assert(sizeof(SMapLocationInfo) == 296, "place record size");
