#pragma once
// The map browser: gathers the points of interest, lines and polygons of one map view into flat
// element arrays that the map painters read directly, gathers the lines of a planned route for
// drawing it, and answers which object lies under a point of the view.
//
// The arrays are allocated once at Open and reused by every gathering; the route arrays are made
// anew for each route gathering. One gathering at a time: the painters read the arrays after a
// gathering has returned, and a gathering overwrites what the previous one left.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/geometry_types.h"
#include "mapengine/database/element_headers.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/database/ridx_codec.h"
#include "mapengine/database/xtr_data.h"
#include "mapengine/view/cord_trans.h"

class CSSCore;
struct SRoutingResult;

// One map view as the application asks for it.
struct SMapViewParam {
    int32_t centreX;  // micro-degrees
    int32_t centreY;
    int32_t width;  // micro-degrees
    int32_t height;
    int32_t angle;  // north angle, degrees
    // Per category (point of interest, line, polygon) a u32 per layer: 1 draws the layer (points
    // of interest: any non-zero value).
    const uint32_t* enable[3];
    // Per category a u32 per layer; 1 gathers the layer's names. Null: no names.
    const uint32_t* values[3];
    uint32_t application[2];  // carried for the application, not read here
};

// One gathered point of interest.
struct SViewPoiElement {
    uint32_t uid;
    uint16_t city;
    uint16_t town;
    tagPOINT position;  // GIS, or screen when the gathering projected
    uint8_t layer;
    uint8_t layerPad;            // always 0
    const unsigned short* name;  // in the name pool, or an empty string
};

// One gathered line or polygon.
struct SViewLineElement {
    uint32_t uid;
    tagSBndBox box;  // GIS
    uint16_t city;
    uint16_t town;
    uint8_t layer;
    uint8_t subNameLength;  // low 8 bits of the second name's length
    uint16_t nameLength;    // polygons: low 8 bits
    uint16_t pointCount;
    // Lines: 0, the one-way code (header attribute bits 10-12), attribute bits 0-4, bits 5-9.
    // Polygons: all 0.
    uint8_t attributes[4];
    uint16_t extraFirst;  // first and second value of the line's extra-data record (0 without)
    uint16_t extraSecond;
    const tagPOINT* points;         // in the point pool (route lines: the route's point pool)
    const unsigned short* name;     // in the name pool, or an empty string
    const unsigned short* subName;  // in the name pool, or an empty string
};

// What one view gathering leaves for the painters.
struct SMapViewElements {
    SViewPoiElement* pois;
    uint32_t poiCount;
    SViewLineElement* lines;
    uint32_t lineCount;
    SViewLineElement* polygons;
    uint32_t polygonCount;
    tagPOINT* points;
    uint32_t pointCount;  // used units of the point pool
    unsigned short* names;
    uint32_t nameCount;  // used units of the name pool
};

// What one route gathering leaves for the painters.
struct SMapViewRouteElements {
    SViewLineElement* lines;
    uint32_t lineCount;
    tagPOINT* points;
    uint32_t pointCount;
};

// The duration in seconds and the three element counts of the last view gathering.
extern float GetMVE_Layers_time;
extern uint32_t point_num;
extern uint32_t line_num;
extern uint32_t polygon_num;

class CMapBrowse : public ICBTravHitOP {
public:
    static constexpr uint32_t kPoiCapacity = 700;
    static constexpr uint32_t kLineCapacity = 11000;
    static constexpr uint32_t kPolygonCapacity = 7000;
    static constexpr uint32_t kPointCapacity = 72000;
    static constexpr uint32_t kNameCapacity = 149600;
    // The route point pool's first size, per route step.
    static constexpr uint32_t kRoutePointsPerStep = 6;

    CMapBrowse();
    ~CMapBrowse();
    CMapBrowse(const CMapBrowse&) = delete;
    CMapBrowse& operator=(const CMapBrowse&) = delete;

    // Keeps the map root and a copy of the screen, allocates and zeroes the arrays. 1, or 0 when
    // an argument is null or an allocation failed (nothing held then).
    int Open(CSSCore* core, const SScreenCfg* screen);
    void Close();
    void SetScreenConfig(const SScreenCfg& screen) { m_screen = screen; }

    // Gathers the enabled layers' points of interest, lines and polygons of the view; with
    // project the positions and shape points are screen pixels of the map's transform (which the
    // caller has set to the view), else GIS. 1; 0 only when closed or view is null.
    int GetMapViewElements(const SMapViewParam* view, bool project);
    // Sets the map's transform to the view and gathers the route's lines that meet it, the first
    // and last cut at the route's start and end points. 0 without a route, when a line header
    // cannot be read or the route point pool cannot grow (the lines gathered so far stay), else 1.
    int GetMapViewElements_RtRstPath(const SMapViewParam* view, const SRoutingResult* route, bool project);

    const SMapViewElements* GetSMapViewElementsStutPtr() const { return &m_elements; }
    const SMapViewRouteElements* GetSMapViewElementsSLineStut_RtRst_Ptr() const { return &m_route; }

    // Hit tests over the last gathered elements; point is in the coordinates they were gathered
    // in. Each filled record is cleared first.
    // Points of interest within range of point on both axes, in gathered order, up to max.
    int GetScreenElements_SPoint(const tagPOINT& point, SGisObject* out, int max, int range) const;
    // The (up to max) nearest lines within range of point, with their nearest points.
    int GetScreenElements_SLine(const tagPOINT& point, SGisObject* out, int max, int range) const;
    // The first polygon that contains point; 1 or 0.
    int GetScreenElements_SPolygon(const tagPOINT& point, SGisObject* out) const;
    // Clears out, then a point of interest (poiRange above 0), else a line (lineRange above 0),
    // else a polygon (polygons non-zero); 1 for a hit.
    int GetScreenElememtsByScrPnt(const tagPOINT& point, SGisObject* out, int poiRange, int lineRange,
                                  int polygons) const;

    // 1 when the box meets the outline of the last gathered view rotated by its north angle.
    int IsRecordInViewBox(int left, int top, int right, int bottom) const;

    int _cbfSPoiRetrieve(tagSPoiElemHdr* hdr) override;
    int _cbfSLineRetrieve(tagSLineElemHdr* hdr) override;
    int _cbfSPolyRetrieve(tagSPolyElemHdr* hdr) override;

private:
    struct SFree {
        void operator()(void* p) const;
    };
    template <class T>
    using CArray = std::unique_ptr<T[], SFree>;

    // A name read into the name pool: where it is and its length (an empty string and 0 when
    // there is none or it did not fit).
    struct SPoolName {
        const unsigned short* text;
        uint16_t length;
    };
    // How many pool units a name takes beyond its length.
    enum ENameSpacing : uint32_t { kNameAndTerminator = 1, kNameAndTwo = 2 };

    void GatherCategory(unsigned int category);
    bool IsLayerEnabled(unsigned int category, uint32_t layer) const;
    void SetViewQuadrilateral();
    bool IsRotated() const;

    // Decodes the element's points behind the used part of the point pool and, when projecting,
    // turns them into screen points without consecutive duplicates. The number of points
    // to take (below 2: skip the element), or -1 when the pool is full.
    int DecodeShape(unsigned int category, const tagSBndBox& box, uint32_t pointOffset, uint8_t layer);
    // Rescales, removes consecutive duplicates, then rotates; the remaining count.
    uint32_t ProjectInPlace(tagPOINT* points, uint32_t count) const;
    SViewLineElement& StartShapeElement(SViewLineElement& element, uint32_t uid, const tagSBndBox& box,
                                        uint16_t city, uint16_t town, uint8_t layer, uint32_t points);
    // Reads the name at offset of the category into the name pool; shareWith (when not null) is
    // the previous element, whose copy is used when the texts are equal.
    SPoolName AppendName(unsigned int category, uint32_t offset, ENameSpacing spacing,
                         const SViewLineElement* shareWith);

    // Route gathering.
    bool PrepareRouteArrays(uint32_t steps);
    // 1 added or skipped, 0 when the header cannot be read or the pool cannot hold the line.
    int AddRouteLine(const SRoutingResult& route, uint32_t road, const tagSBndBox& box);
    // Room in the route pool for count more points: the pool starts at its points per step and
    // grows when the roads in view carry more shape points (winding roads do), the gathered lines
    // moving with it. False only when the larger pool cannot be had.
    bool ReserveRoutePoints(uint32_t count);
    // Copies points into the route pool (projecting when asked); the count taken.
    uint32_t PlaceRoutePoints(const std::vector<tagPOINT>& points);
    void CutLastRouteLine(const SRoutingResult& route);
    bool NodePosition(uint32_t node, tagPOINT* position);

    CSSCore* m_core = nullptr;
    SScreenCfg m_screen{};
    CXtrData m_extraData;
    tagPOINT m_quad[5]{};
    SMapViewParam m_view{};
    tagSBndBox m_viewBox{};
    SMapViewElements m_elements{};
    CArray<SViewPoiElement> m_pois;
    CArray<SViewLineElement> m_lines;
    CArray<SViewLineElement> m_polygons;
    CArray<tagPOINT> m_points;
    CArray<unsigned short> m_names;
    SMapViewRouteElements m_route{};
    std::unique_ptr<SViewLineElement[]> m_routeLines;
    std::unique_ptr<tagPOINT[]> m_routePoints;
    uint32_t m_routePointCapacity = 0;
    std::vector<tagPOINT> m_routeShape;      // GIS points of the route line being added
    std::vector<tagPOINT> m_lastRouteShape;  // GIS points of the last route line added
    bool m_project = true;
};
