/*
 * Passes each map call of guidance straight to the CMapEngine held by reference and hands the
 * engine's return value back unaltered. Nothing is cached, converted or checked on the way, so
 * ids, null pointers and output buffers reach the engine just as the caller gave them. The engine
 * is not owned here: the object given to the constructor must outlive this one.
 */
#include "guidance/engine_map.h"

#include "mapengine/map_engine.h"

const tagPOINT* CEngineMap::GetSLineByID_StaticBuffer(uint32_t road, unsigned short* count) {
    return m_engine.GetSLineByID_StaticBuffer(road, count);
}

int CEngineMap::GetSLineObjectByID(uint32_t road, SGisObject* obj) {
    return m_engine.GetSLineObjectByID(road, obj);
}

int CEngineMap::GetSNodeInfo_ByID(uint32_t node, S_NWNode* out) {
    return m_engine.GetSNodeInfo_ByID(node, out);
}

float CEngineMap::GetEarthRatio(const tagPOINT& p) {
    return m_engine.GetEarthRatio(p);
}

int CEngineMap::GetRoutingPoint(const tagPOINT& p, const tagPOINT& q, SRoutingPoint* out) {
    return m_engine.GetRoutingPoint(p, q, out);
}

// from travels as a copy, while to is handed on by reference, so whatever the engine writes to it
// lands in the caller's own end point.
int CEngineMap::Dijkstra_Global(SRoutingPoint from, SRoutingPoint& to, SRtParamIn* params,
                                RoutingProgressCallback progress) {
    return m_engine.Dijkstra_Global(from, to, params, progress);
}

SRoutingResult* CEngineMap::GetRoutingResult() {
    return m_engine.GetRoutingResult();
}

int CEngineMap::SetRoutingWeight(int (*pairs)[2], float* factors, RoutingMode mode, float limit) {
    return m_engine.SetRoutingWeight(pairs, factors, mode, limit);
}

const unsigned short* CEngineMap::GetLayerName(unsigned int category, unsigned int layer) {
    return m_engine.GetLayerName(category, layer);
}

const SMmfFileHead* CEngineMap::GetMmfHead() {
    return m_engine.GetMmfHead();
}

int CEngineMap::Find(SFindInParams* params, const SRoutingResult* route) {
    return m_engine.Find(params, route);
}

int CEngineMap::GetSNodeInfo_BySNodeID(uint32_t node, SNodeFRT* out) {
    return m_engine.GetSNodeInfo_BySNodeID(node, out);
}

int CEngineMap::GetSNodeInfo_BySPathID_SGisObject(const SGisObject* road, SNodeFRT* from, SNodeFRT* to) {
    return m_engine.GetSNodeInfo_BySPathID_SGisObject(road, from, to);
}

int CEngineMap::IsSLineRoutable(int layer) {
    return m_engine.IsSLineRoutable(layer);
}
