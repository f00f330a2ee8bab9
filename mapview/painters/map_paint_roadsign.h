#pragma once
// CMapPaintRoadsign: route-number signs on the roads of the view. A road whose class has a sign
// style and whose second name begins with a number gets a sign board from the POI icon package
// at the middle of its line, sized by perspective, with the number written into the board's text
// frame. Signs compete for room through the label overlap control, which also keeps a number from
// being shown twice in one frame: the map frame empties it before the signs, and the road-name
// plates drawn later avoid the signs.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "mapview/painters/map_line.h"
#include "mapview/painters/map_paint_ground.h"

struct SMapViewElements;

class CMapPaintRoadsign : public virtual CMapPaintGround {
public:
    // The route number is the first '|' field of the second name, cut to this many units.
    static constexpr int kMaxNumberUnits = 31;
    // A two-point road shorter than this on the screen gets no sign.
    static constexpr unsigned kMinSegmentPixels = 12;
    // The font selected while the signs are drawn.
    static constexpr unsigned short kFontSize = 8;
    static constexpr unsigned short kFontWeight = 400;

    CMapPaintRoadsign() = default;
    ~CMapPaintRoadsign() override = default;
    CMapPaintRoadsign(const CMapPaintRoadsign&) = delete;
    CMapPaintRoadsign& operator=(const CMapPaintRoadsign&) = delete;

    // The signs of the view's roads, in list order.
    void GisDrawLineLoadSign(void* dib) { GisDrawLineLoadSign_TW(dib); }
    void GisDrawLineLoadSign_TW(void* dib);

    // The elements of the current view: m_pViewElements when set, else the map engine's; null
    // when the map is not open.
    const SMapViewElements* ViewElements() const;

    // A gathering to draw instead of the engine's current one (null: the engine's).
    const SMapViewElements* m_pViewElements = nullptr;

private:
    void DrawSign(const SLine& line);
};
