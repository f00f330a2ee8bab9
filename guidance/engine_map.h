#pragma once
// The map engine facade as the map of guidance: route control, the turn-instruction generators,
// the map matcher and route following read the map through CMapEngine, so the facade's guard
// covers every read.
// While the map is closed or a route search holds it, each read gets the facade's closed result
// (0, null, or an earth ratio of 0), and a route search asked meanwhile does not run (0).
#include <cstdint>

#include "guidance/navigation_route.h"

class CMapEngine;

class CEngineMap : public INavigationMap {
public:
    explicit CEngineMap(CMapEngine& engine) : m_engine(engine) {}
    CEngineMap(const CEngineMap&) = delete;
    CEngineMap& operator=(const CEngineMap&) = delete;

    // Road geometry, for guidance and the matcher alike.
    const tagPOINT* GetSLineByID_StaticBuffer(uint32_t road, unsigned short* count) override;
    int GetSLineObjectByID(uint32_t road, SGisObject* obj) override;
    int GetSNodeInfo_ByID(uint32_t node, S_NWNode* out) override;
    float GetEarthRatio(const tagPOINT& p) override;

    // Route planning.
    int GetRoutingPoint(const tagPOINT& p, const tagPOINT& q, SRoutingPoint* out) override;
    int Dijkstra_Global(SRoutingPoint from, SRoutingPoint& to, SRtParamIn* params,
                        RoutingProgressCallback progress) override;
    SRoutingResult* GetRoutingResult() override;
    int SetRoutingWeight(int (*pairs)[2], float* factors, RoutingMode mode, float limit) override;
    const unsigned short* GetLayerName(unsigned int category, unsigned int layer) override;

    // Map matching.
    const SMmfFileHead* GetMmfHead() override;
    int Find(SFindInParams* params, const SRoutingResult* route) override;
    int GetSNodeInfo_BySNodeID(uint32_t node, SNodeFRT* out) override;
    int GetSNodeInfo_BySPathID_SGisObject(const SGisObject* road, SNodeFRT* from, SNodeFRT* to) override;

    // Route following.
    int IsSLineRoutable(int layer) override;

private:
    CMapEngine& m_engine;
};
