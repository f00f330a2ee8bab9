#pragma once
// SLine: one line or polygon of the gathered map view as the map painters read it. It is the map
// browser's element record; the road attributes the painters need are read through the helpers
// below: the one-way byte is the second attribute byte, and the two values of the line's extra
// data are its start and end level (signed, 0 on the ground).
#include <cstdint>

#include "mapengine/view/map_view_elements.h"

using SLine = SViewLineElement;

// Road classes lie below this; lines of other classes are never drawn as roads.
constexpr unsigned kRoadClassCount = 64;

inline unsigned LineClass(const SLine& line) {
    return line.layer;
}
inline int LineStartLevel(const SLine& line) {
    return static_cast<int16_t>(line.extraFirst);
}
inline int LineEndLevel(const SLine& line) {
    return static_cast<int16_t>(line.extraSecond);
}
inline uint8_t LineOneWay(const SLine& line) {
    return line.attributes[1];
}
// A road line that has points to draw.
inline bool IsDrawableRoad(const SLine* line) {
    return line && line->points && line->pointCount > 0 && LineClass(*line) < kRoadClassCount;
}
