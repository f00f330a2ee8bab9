#pragma once
// CMapPaintAtlas: the painter of the map proper. It draws the elements that the map engine gathered
// for the current view: area polygons in their colours and textures, road lines (flat, or raised
// and batched by height in the tilted view), one-way arrows, buildings and landmarks, points of
// interest and favourite places, and names. The map frame calls the passes in its fixed order;
// every pass is a plain member function over the gathered elements, which it never changes.
//
// Each pass lives in a file of its own (map_paint_atlas_<pass>.cpp); this header holds the
// operations and state of every pass, grouped by pass: a new pass adds a group of its own.
#include <cstdint>

#include "app/mypoi_ctrl.h"
#include "mapview/map_paint_atlas_buildings.h"
#include "mapview/map_paint_atlas_poi.h"
#include "mapview/map_paint_ground.h"
#include "raster/dib.h"
#include "ui/paint_links.h"

struct MM6_PROFILE_COLOR_PALETTE;
struct SMapViewElements;

class CMapPaintAtlas : public virtual CMapPaintGround, public virtual CStatusLink {
public:
    // Line classes that never get one-way arrows.
    static constexpr int kOneWayExcludedCount = 3;

    CMapPaintAtlas();
    // Frees the elevated-road batch and the plate bitmap.
    ~CMapPaintAtlas() override;
    CMapPaintAtlas(const CMapPaintAtlas&) = delete;
    CMapPaintAtlas& operator=(const CMapPaintAtlas&) = delete;

    // Areas, roads and one-way arrows (map_paint_atlas_areas.cpp, map_paint_atlas_roads.cpp,
    // map_paint_atlas_one_way.cpp).
    // Every flat area polygon of the view, last to first, in its colour or texture.
    void GisDrawAAPolygon_2D();
    // Every road line of the view, last to first: flat in the flat view; in the tilted view a
    // road below the ground at once, a raised road into the elevated-road batch.
    void GisDrawAALine_2D();
    // An arrow at the middle of every segment of every one-way road, pointing the way traffic
    // runs. The label overlap control is emptied before and after.
    void GisDrawLine_OneWay_2D();

    // Buildings and landmarks in the tilted view (map_paint_atlas_buildings.cpp): pass 0 the
    // buildings after the flat areas, pass 1 the landmarks after everything else.
    void GisDrawPolygon_3DBuilding(void* dib, int pass) {
        m_BuildingPass.GisDrawPolygon_3DBuilding(ViewElements(), dib, pass);
    }
    void BufDraw3DBuildingObject(void* dib, SLine* polygon, uint32_t roofFill, uint32_t litColour,
                                 uint32_t darkColour) {
        m_BuildingPass.BufDraw3DBuildingObject(dib, polygon, roofFill, litColour, darkColour);
    }
    void BufDraw3DLandMarkObject(void* dib, SLine* polygon) {
        m_BuildingPass.BufDraw3DLandMarkObject(dib, polygon);
    }
    void BufDraw3DLandMarkObject(int modelIndex, int groupId, tagPOINT pos) {
        m_BuildingPass.BufDraw3DLandMarkObject(modelIndex, groupId, pos);
    }

    // Point-of-interest and favourite-place icons (map_paint_atlas_poi.cpp).
    void GisDrawPOI_2D() { m_IconPass.GisDrawPOI_2D(ViewElements()); }
    void GisDrawMyPOI_2D() { m_IconPass.GisDrawMyPOI_2D(m_pMyPOICtrl); }

    // The elements of the current view: m_pViewElements when set, else the map engine's; null
    // when the map is not open.
    const SMapViewElements* ViewElements() const;

    uint8_t m_nOneWayExcluded[kOneWayExcludedCount];

    // The building pass with its sort list, and the icon pass.
    CAtlasBuildingPass m_BuildingPass{*this};
    CAtlasIconPass m_IconPass{*this};

    // The names pass: the plate bitmap behind road numbers, created on demand, owned.
    M_DIB* m_pPlateBitmap = nullptr;

    // A gathering to draw instead of the engine's current one (null: the engine's).
    const SMapViewElements* m_pViewElements = nullptr;

private:
    // Areas.
    void DrawAreaPolygon(const SLine& polygon, const MM6_PROFILE_COLOR_PALETTE& palette);
    // The texture of the area class from the polygon texture set; null when it cannot be had.
    M_DIB* AreaTexture(unsigned areaClass, const MM6_PROFILE_COLOR_PALETTE& palette) const;

    // One-way arrows.
    bool IsOneWayExcluded(unsigned lineClass) const;
    void DrawOneWayArrows(const SLine& line, const MM6_PROFILE_COLOR_PALETTE& palette);
};
