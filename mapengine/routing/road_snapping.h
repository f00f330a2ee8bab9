#pragma once
// The road snapping part of the engine: heading tests between a position's heading and a road's
// direction, used by the position correction of the map root for one-way roads, and a snapping
// entry that puts a position onto the stored route or, failing that, onto the nearest road.
// Headings are whole degrees 0 to 359 counted counter-clockwise from north (0 north, 90 west,
// 180 south, 270 east).
#include <cstdint>

#include "foundation/geometry_types.h"
#include "mapengine/database/ss_core.h"
#include "mapengine/routing/route_search.h"

// One request of StickyRoad_V7 and, on a match, its answer.
struct SStickyRoadStut_V7 {
    static constexpr int kNoHeading = -1;

    // Given by the caller.
    tagPOINT position;
    int heading;                  // degrees; kNoHeading (or anything outside 0-359) when unknown
    int speed;                    // km/h
    float tolerance;              // metres: how far from the position a road may lie
    const SRoutingResult* route;  // the route to snap onto first; null for none

    // Filled on a match.
    uint32_t road;     // the matched road
    tagPOINT matched;  // the point of that road the position snaps to
    uint32_t segment;  // the road's segment holding that point
    float distance;    // metres from the position to the matched point
    int onRoute;       // 1 when the match lies on the route
};

class CNavi : public IRoadHeadingTests {
public:
    // Units of the working area that holds the last matched road's name (terminator included).
    static constexpr int kNameUnits = 128;

    CNavi() = default;
    CNavi(const CNavi&) = delete;
    CNavi& operator=(const CNavi&) = delete;

    // Keeps the map root and resets; always 1.
    int Open(CSSCore* core);
    // Forgets the map root and resets.
    void Close();
    CSSCore* GetCore() const { return m_core; }
    // Forgets the last match and the working area.
    void ResetParam();

    // Scales p's distance in latitude from ref by the metric ratio at ref, so that a micro-degree
    // spans the same ground on both axes around ref.
    static void ModifyEarthRatio(tagPOINT ref, tagPOINT* p);
    // The heading from q to p in the corrected neighbourhood of p.
    int GetAngle_WithModifyEarthRatio(tagPOINT p, tagPOINT q) override;
    // 1 when heading agrees with a one-way road of roadHeading: direction 1 runs along the road,
    // 2 against it; any other direction gives 0.
    int CheckOneway2(int direction, int heading, int roadHeading) override;
    // 1 when heading runs along the line in either direction (within 45 degrees), else 0.
    static int CheckLineAngle(int lineHeading, int heading);
    // Copies a road object's id, layer and box into a line header.
    static void SubsetSgo2Hdr_SLine(tagSLineElemHdr* hdr, const SGisObject* road);

    // Metres from p to the nearest road of the route records around gLastRedoRet (ten either
    // way; the whole route when it is 0 or less), which moves to the record of that road. 0 when
    // no road of the window could be read.
    float DistToRoutingPath(tagPOINT p, SRoutingResult* route);
    // Snaps the request's position onto its route (within 0.9 times the tolerance, the one-way
    // roads taken only along the heading from a speed of 11 on), unless the heading runs across
    // the matched road or the route match jumped away from the recent matches a second time in a
    // row; else onto the nearest road within the tolerance, preferring the road of the last match
    // by its name. 1 and the answer filled in on a match, else 0.
    int StickyRoad_V7(SStickyRoadStut_V7* request);

private:
    // One road point a stage found.
    struct SRoadMatch {
        int record;  // route record index, -1 off the route
        tagSLineElemHdr hdr;
        tagPOINT point;
        uint32_t segment;
    };

    // Metres of one micro-degree of latitude against one of longitude at p.
    static float EarthRatioAt(const tagPOINT& p);
    // The box around a and b widened by metres on every side.
    static tagSBndBox BoxAround(const tagPOINT& a, const tagPOINT& b, float metres);
    // The heading of the road's segment along its point order.
    int SegmentHeading(const tagSLineElemHdr& hdr, uint32_t segment);
    // The nearest road point to p of the route records around gLastRedoRet (planar), which
    // moves to its record; one-way roads against heading are passed over unless heading is
    // kNoHeading. False when no road of the window came nearer than 999,999 micro-degrees.
    bool NearestOnRoute(const tagPOINT& p, const SRoutingResult& route, int heading, SRoadMatch* match);
    bool StickyRoad_V7_RoutingPath(const SStickyRoadStut_V7& request, SRoadMatch* match);
    // Whether a route match agrees with the heading and stays near the recent matches; counts
    // the jumps away from them.
    bool KeepsRouteMatch(const SStickyRoadStut_V7& request, const SRoadMatch& match);
    bool StickyRoad_V7_No_Routing(const SStickyRoadStut_V7& request, SRoadMatch* match);
    // Keeps the match as the last one and fills in the request's answer.
    void TakeMatch(const SRoadMatch& match, SStickyRoadStut_V7* request);

    CSSCore* m_core = nullptr;
    uint32_t m_lastRoad = kNoTopologyId;
    tagPOINT m_lastPoints[2] = {};           // the last match first
    int m_matches = 0;                       // of m_lastPoints held, 0 to 2
    int m_repeat = 0;                        // route matches in a row outside the recent matches' box
    unsigned short m_name[kNameUnits] = {};  // the last matched road's name, the preferred one
};
