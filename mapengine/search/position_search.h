#pragma once
// The position lookups of the find: points of interest around a point (nearest first, or each
// one handed to a callback), around every node of a route, roads around a point, and points of
// interest by layer and area. They walk the spatial index of the map with the hit callbacks
// CFindPosAux_POI and CFindPosAux_Line, whose walk context is the SFindPosQuery.
#include <cstdint>
#include <vector>

#include "foundation/geometry_types.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/database/ridx_codec.h"

class CSSCore;
struct SLyrMskList;
struct SAdmList;

// One position lookup: what it searches and where its results go.
struct SFindPosQuery {
    CSSCore* core = nullptr;
    tagPOINT centre{};
    int32_t range = 0;                        // metres; the box is centre ± 9 × range
    const unsigned short* keyword = nullptr;  // null or empty: any name
    const SLyrMskList* layers = nullptr;      // null: every layer
    const SAdmList* areas = nullptr;          // null: any area
    SGisObject* results = nullptr;
    uint16_t capacity = 0;
    uint16_t count = 0;  // results written (callback form: objects passed)
    int (*callback)(void* context, SGisObject* object) = nullptr;  // callback form only
    void* callbackContext = nullptr;
};

// Points of interest (kinds 4 and 6 of the walk).
class CFindPosAux_POI : public ICBTravHitOP {
public:
    CFindPosAux_POI(uint8_t kind, SFindPosQuery* query) : ICBTravHitOP(kind, query) {}
    int _cbFindByPosition_SPOI(tagSPoiElemHdr* hdr, void* context) override;
    int _cbFindByPosition_SPOICB(tagSPoiElemHdr* hdr, void* context) override;
};

// Roads (kind 5 of the walk).
class CFindPosAux_Line : public ICBTravHitOP {
public:
    explicit CFindPosAux_Line(SFindPosQuery* query) : ICBTravHitOP(kFindLine, query) {}
    int _cbFindByPosition_SLine(tagSLineElemHdr* hdr, void* context) override;
};

// The named points of interest of the allowed layers around the centre, the nearest ones kept,
// sorted by haversine distance; once the results are full after a layer, later layers are not
// visited. Results already in the query count (their names are not taken twice).
void FindPoiAround(SFindPosQuery& query);
// FindPoiAround around each centre in turn, until the results are full.
void FindPoiAroundEach(SFindPosQuery& query, const std::vector<tagPOINT>& centres);
// Every point of interest of the allowed layers around the centre goes to the callback until it
// answers 0.
void FindPoiAroundToCallback(SFindPosQuery& query);
// The roads of the allowed layers whose box meets the query box, in index order.
void FindRoadsAround(SFindPosQuery& query);
// The points of interest of the layers whose flag is 1 that lie in one of the areas; nothing
// unless the layer list covers every point-of-interest layer and an area is given.
void FindPoiByLayerAndArea(SFindPosQuery& query);
