#pragma once
// What route control and the route lists ask of the map engine beyond road geometry: snapping a
// point to a road, the route search with its weights and result, and layer names. The map engine
// facade implements it; tests give a scripted map.
#include "guidance/route_geometry.h"
#include "mapengine/routing/route_search.h"

class IRoutePlanningMap : public IGuidanceMap {
public:
    // Snaps p onto the nearest routable road (q gives the direction for one-way roads); 0 when
    // there is none.
    virtual int GetRoutingPoint(const tagPOINT& p, const tagPOINT& q, SRoutingPoint* out) = 0;
    // One route search; 1 with the result kept until the next search, else a negative code.
    virtual int Dijkstra_Global(SRoutingPoint from, SRoutingPoint& to, SRtParamIn* params,
                                RoutingProgressCallback progress) = 0;
    // The last search's result; null when there is none.
    virtual SRoutingResult* GetRoutingResult() = 0;
    // The search's zone pairs, level factors, mode and limit.
    virtual int SetRoutingWeight(int (*pairs)[2], float* factors, RoutingMode mode, float limit) = 0;
    // The name of a layer of a category (kCategoryLine, ...); null for none.
    virtual const unsigned short* GetLayerName(unsigned int category, unsigned int layer) = 0;
};

// The position of a topology node; false when the map cannot read it.
inline bool ReadNodePosition(IGuidanceMap* map, uint32_t node, tagPOINT* out) {
    S_NWNode info;
    if (!map || !map->GetSNodeInfo_ByID(node, &info)) {
        return false;
    }
    *out = info.Position();
    return true;
}
