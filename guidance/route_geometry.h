#pragma once
// Headings and distances on road geometry, shared by route control, the turn-instruction
// generators, map matching and guidance.
//
// Headings are whole degrees 0 to 359 counted counter-clockwise from north (0 north, 90 west,
// 180 south, 270 east), the convention the GPS heading is stored in as well, so that road and car
// headings compare directly. Points are GIS micro-degrees, x eastward, y northward. Distances
// along roads are haversine metres, each piece truncated to a whole metre before it is added.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "mapengine/database/node_path.h"
#include "mapengine/database/nw_node.h"

struct SGisObject;

// The map reads guidance makes, in the names of the map engine facade, which implements them.
class IGuidanceMap {
public:
    virtual ~IGuidanceMap() = default;
    // The road's shape points in a shared buffer valid until the next read; null (count 0) when
    // the road cannot be read.
    virtual const tagPOINT* GetSLineByID_StaticBuffer(uint32_t road, unsigned short* count) = 0;
    // The road's map object; 0 when it cannot be read.
    virtual int GetSLineObjectByID(uint32_t road, SGisObject* obj) = 0;
    // Reads a node's usable links into out (its old links released first); 0 when it cannot be read.
    virtual int GetSNodeInfo_ByID(uint32_t node, S_NWNode* out) = 0;
    // Metres of a latitude step against a longitude step of the same size at p.
    virtual float GetEarthRatio(const tagPOINT& p) = 0;
};

// The heading of the direction from b to a, the angle truncated to a whole degree; defaultHeading
// when a = b.
int GetAngleBy2Pnt(int defaultHeading, const tagPOINT& a, const tagPOINT& b);
// The heading of the direction from b to a in plain micro-degree units, computed in double
// precision and rounded to the nearest degree; 0 when a = b.
int GetRoundedAngleBy2Pnt(const tagPOINT& a, const tagPOINT& b);

// The base of route control and of the turn-instruction generators: holds the map through which
// road geometry is read, and the angle helpers that correct latitude offsets to square units.
class CRouteBase {
public:
    CRouteBase() = default;
    virtual ~CRouteBase() = default;

    void SetMapEngine(IGuidanceMap* map) { m_mapEngine = map; }
    IGuidanceMap* GetMapEngine() const { return m_mapEngine; }

    // The heading from b to a in square units, rounded to the nearest degree; 0 when a = b.
    int GetAngle(const tagPOINT& a, tagPOINT b) const;
    // The angle at c between the directions c -> b and c -> d, 0 to 180 degrees (180: straight
    // on, 0: reversal), after correcting b, c and d about the reference point a.
    int GetAngleS(const tagPOINT& a, tagPOINT b, tagPOINT c, tagPOINT d) const;
    // Scales p's latitude offset from ref by the earth ratio at ref (none without a map).
    void ModifyRadio(const tagPOINT& ref, tagPOINT* p) const;

private:
    IGuidanceMap* m_mapEngine = nullptr;
};

// Metres along road between point p, lying on shape segment segment, and the road's end node at
// nodePosition (its first or else its last shape point). 0 without a map, for road kNoTopologyId,
// for an unreadable road or a segment outside the road.
unsigned int GetDistanceNextCrossing(const tagPOINT& p, uint32_t road, const tagPOINT& nodePosition,
                                     int segment, IGuidanceMap* map);

// Metres along road from a (on segment segmentA) to b (on segment segmentB) travelling toward the
// end node at nodePosition. 0 when the travel direction does not lead from a to b, without a map,
// for road kNoTopologyId, an unreadable road or a segment outside the road.
unsigned int GetDistanceInSamePath(IGuidanceMap* map, uint32_t road, const tagPOINT& nodePosition,
                                   const tagPOINT& a, const tagPOINT& b, int segmentA, int segmentB);
