#pragma once
// The outline of the region a closed path winds around, for outlines that are assembled side by
// side and may cross and fold over themselves (the bands and arrow heads of route arrows): one
// simple polygon around everything the path encloses.
#include <vector>

#include "foundation/geometry_types.h"

// The outer boundary of the region of non-zero winding of the closed path (its last point joined
// back to its first): the largest of the region's outer rings, counter-clockwise with y upwards,
// without a repeated closing point. Holes are filled. Details of the boundary below `detail`
// units go: corners that close to each other or to the line through their neighbours, and
// slivers that thin. Empty when the path encloses no area.
std::vector<tagPOINT> SimpleOutline(const std::vector<tagPOINT>& path, double detail);
