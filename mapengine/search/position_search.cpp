#include "mapengine/search/position_search.h"

#include <algorithm>
#include <cstring>

#include "foundation/geodesic.h"
#include "foundation/geometry.h"
#include "foundation/mstring.h"
#include "mapengine/database/int32_clamp.h"
#include "mapengine/database/lib_manager.h"
#include "mapengine/database/map_sub.h"
#include "mapengine/database/ss_core.h"
#include "mapengine/search/keyword_search.h"

namespace {

// The spatial walk of a category stores at most this many layers in its u16 layer field.
constexpr uint32_t kMaxWalkLayers = 65536;
// Layers whose first element kind 7 can place (the counts of the layers before it are summed).
constexpr uint32_t kMaxLayerAreaLayers = 256;
// Micro-degrees per metre of the query box.
constexpr int64_t kBoxPerMetre = 9;

tagSBndBox QueryBox(const SFindPosQuery& q) {
    const int64_t half = kBoxPerMetre * q.range;
    return {ClampToInt32(int64_t{q.centre.x} - half), ClampToInt32(int64_t{q.centre.y} - half),
            ClampToInt32(int64_t{q.centre.x} + half), ClampToInt32(int64_t{q.centre.y} + half)};
}

bool HasList(const SLyrMskList* layers) {
    return layers && layers->flags && layers->count > 0;
}

// Kinds 2 and 4: a non-zero flag selects; a layer beyond the list is not selected.
bool LayerSelected(const SLyrMskList* layers, uint32_t layer) {
    return !HasList(layers) || (layer < layers->count && layers->flags[layer] != 0);
}

// The first area pair only: its city, and its town unless that is any.
bool InFirstArea(const SAdmList* areas, uint16_t city, uint16_t town) {
    if (!areas || !areas->pairs || areas->count == 0) {
        return true;
    }
    const SAdmPair& first = areas->pairs[0];
    return city == first.city && (first.town == kAnyArea || town == first.town);
}

bool HasKeyword(const SFindPosQuery& q) {
    return q.keyword && q.keyword[0];
}

bool Full(const SFindPosQuery& q) {
    return q.count >= q.capacity;
}

// A point of interest as a find result: category, id, name, layer, position (also as its box),
// city and town, and the haversine distance from the centre.
void BuildPoi(CSSCore& core, const tagSPoiElemHdr& hdr, const tagPOINT& centre, SGisObject* obj) {
    std::memset(obj, 0, sizeof *obj);
    obj->category = kCategoryPoi;
    obj->uid = hdr.uid;
    core.GetNameFromib_POI(hdr.nameOffset, SGisObject::kNameUnits, obj->name);
    obj->layer = hdr.layer;
    obj->x = hdr.x;
    obj->y = hdr.y;
    obj->box = {hdr.x, hdr.y, hdr.x, hdr.y};
    obj->city = hdr.city;
    obj->town = hdr.town;
    obj->distance = static_cast<int32_t>(DistLoLa_WGS84_Haversine(centre, {hdr.x, hdr.y}));
}

bool NameTaken(const SFindPosQuery& q, const unsigned short* name) {
    return std::any_of(q.results, q.results + q.count,
                       [name](const SGisObject& kept) { return MStrCmp(kept.name, name) == 0; });
}

// Puts the object in distance order; when the results are full it takes the place of the
// farthest one only when it is nearer.
void KeepNearest(SFindPosQuery& q, const SGisObject& obj) {
    if (Full(q)) {
        if (q.capacity == 0 || obj.distance >= q.results[q.count - 1].distance) {
            return;
        }
        --q.count;
    }
    SGisObject* end = q.results + q.count;
    SGisObject* at = std::upper_bound(q.results, end, obj, [](const SGisObject& a, const SGisObject& b) {
        return a.distance < b.distance;
    });
    std::move_backward(at, end, end + 1);
    *at = obj;
    ++q.count;
}

// Walks the category's spatial index over the query box, layer by layer, for the layers the
// list selects that hold objects, until stop() says so after a layer or a walk is stopped.
template <class Stop>
void WalkLayers(SFindPosQuery& q, unsigned int category, ICBTravHitOP& callback, Stop stop) {
    SSCSQUAREParam param{0, static_cast<uint8_t>(category), QueryBox(q), &callback};
    const uint32_t layers = std::min(q.core->GetTotalLyrNum(category), kMaxWalkLayers);
    for (uint32_t layer = 0; layer < layers && !stop(); ++layer) {
        if (q.core->GetTotalObjNumByLyr(category, layer) == 0 || !LayerSelected(q.layers, layer)) {
            continue;
        }
        param.layer = static_cast<uint16_t>(layer);
        if (q.core->GetMapElementSquare(&param) != 1) {
            return;
        }
    }
}

// Kind 7: a pair whose city is any matches everything; else the city must be equal and the
// town any or equal. Pairs are tried in order.
bool InAnyArea(const SAdmList& areas, const tagSPoiElemHdr& hdr) {
    return std::any_of(areas.pairs, areas.pairs + areas.count, [&hdr](const SAdmPair& pair) {
        return pair.city == kAnyArea ||
               (pair.city == hdr.city && (pair.town == kAnyArea || pair.town == hdr.town));
    });
}

// The headers of one layer, from element index first on, while they belong to the layer.
void TakeLayerInAreas(SFindPosQuery& query, uint32_t layer, uint64_t first, uint32_t count) {
    CSSCore& core = *query.core;
    for (uint64_t i = first; i < first + count && !Full(query); ++i) {
        const uint64_t offset = i * kPoiElemHdrBytes;
        unsigned char bytes[kPoiElemHdrBytes] = {};
        if (offset > UINT32_MAX) {
            return;
        }
        core.ReadPOIElemHdrByIbRange(static_cast<uint32_t>(offset), bytes, sizeof bytes);
        tagSPoiElemHdr hdr;
        DecodeElemHdr(bytes, &hdr);
        if (hdr.layer != layer) {
            return;
        }
        if (InAnyArea(*query.areas, hdr) && core.GetSGisObjByUID_POI(hdr.uid, &query.results[query.count])) {
            ++query.count;
        }
    }
}

}  // namespace

int CFindPosAux_POI::_cbFindByPosition_SPOI(tagSPoiElemHdr* hdr, void* context) {
    SFindPosQuery& q = *static_cast<SFindPosQuery*>(context);
    if (!InFirstArea(q.areas, hdr->city, hdr->town)) {
        return 1;
    }
    SGisObject obj;
    BuildPoi(*q.core, *hdr, q.centre, &obj);
    if (obj.name[0] == 0 || (HasKeyword(q) && !MStrStr(obj.name, q.keyword)) || NameTaken(q, obj.name)) {
        return 1;
    }
    KeepNearest(q, obj);
    return 1;
}

int CFindPosAux_POI::_cbFindByPosition_SPOICB(tagSPoiElemHdr* hdr, void* context) {
    SFindPosQuery& q = *static_cast<SFindPosQuery*>(context);
    SGisObject obj;
    BuildPoi(*q.core, *hdr, q.centre, &obj);
    ++q.count;
    return q.callback(q.callbackContext, &obj);
}

int CFindPosAux_Line::_cbFindByPosition_SLine(tagSLineElemHdr* hdr, void* context) {
    SFindPosQuery& q = *static_cast<SFindPosQuery*>(context);
    if (Full(q)) {
        return 0;
    }
    if (!InFirstArea(q.areas, hdr->city, hdr->town) || !CLibManager::CheckOverlap(hdr->box, QueryBox(q))) {
        return 1;
    }
    SGisObject& obj = q.results[q.count];
    std::memset(&obj, 0, sizeof obj);
    q.core->GetNameFromib_Line(hdr->nameOffset, SGisObject::kNameUnits, obj.name);
    if (HasKeyword(q) && !MStrStr(obj.name, q.keyword)) {
        return 1;
    }
    const tagPOINT centre = BoxCentre(hdr->box);
    obj.category = kCategoryLine;
    obj.uid = hdr->uid;
    obj.layer = hdr->layer;
    obj.x = centre.x;
    obj.y = centre.y;
    obj.box = hdr->box;
    obj.city = hdr->city;
    obj.town = hdr->town;
    obj.attributes[1] = OneWayCode(hdr->attributes);
    obj.attributes[2] = static_cast<uint8_t>(hdr->attributes & 0x1F);
    obj.attributes[3] = static_cast<uint8_t>(hdr->attributes >> 5 & 0x1F);
    obj.distance = static_cast<int32_t>(Get2PointDist(q.centre, centre) / kBoxPerMetre);
    ++q.count;
    return Full(q) ? 0 : 1;
}

void FindPoiAround(SFindPosQuery& query) {
    CFindPosAux_POI callback(ICBTravHitOP::kFindPoi, &query);
    WalkLayers(query, kCategoryPoi, callback, [&query] { return Full(query); });
}

void FindPoiAroundEach(SFindPosQuery& query, const std::vector<tagPOINT>& centres) {
    for (const tagPOINT& centre : centres) {
        if (Full(query)) {
            return;
        }
        query.centre = centre;
        FindPoiAround(query);
    }
}

void FindPoiAroundToCallback(SFindPosQuery& query) {
    if (!query.callback) {
        return;
    }
    CFindPosAux_POI callback(ICBTravHitOP::kFindPoiCB, &query);
    WalkLayers(query, kCategoryPoi, callback, [] { return false; });
}

void FindRoadsAround(SFindPosQuery& query) {
    CFindPosAux_Line callback(&query);
    WalkLayers(query, kCategoryLine, callback, [&query] { return Full(query); });
}

void FindPoiByLayerAndArea(SFindPosQuery& query) {
    const uint32_t layers = std::min(query.core->GetTotalLyrNum(kCategoryPoi), kMaxLayerAreaLayers);
    if (!HasList(query.layers) || query.layers->count < layers || !query.areas || !query.areas->pairs ||
        query.areas->count == 0) {
        return;
    }
    uint64_t first = 0;
    for (uint32_t layer = 0; layer < layers && !Full(query); ++layer) {
        const uint32_t count = query.core->GetTotalObjNumByLyr(kCategoryPoi, layer);
        if (query.layers->flags[layer] == 1) {
            TakeLayerInAreas(query, layer, first, count);
        }
        first += count;
    }
}
