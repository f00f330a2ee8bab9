#pragma once
// The map reads the map matcher makes, in the names of the map engine facade, which implements
// them; tests give a scripted map. GetSLineByID_StaticBuffer and GetSLineObjectByID have the
// shapes of IGuidanceMap's, so one override in the facade serves both interfaces.
#include <cstdint>

#include "foundation/geometry_types.h"

struct SFindInParams;
struct SGisObject;
struct SMmfFileHead;
struct SNodeFRT;
struct SRoutingResult;

class IMapMatchingMap {
public:
    virtual ~IMapMatchingMap() = default;

    // The open map's header; null while no map is open.
    virtual const SMmfFileHead* GetMmfHead() = 0;
    // Runs a find request; the number of objects written, or a negative value when the request
    // is refused. route is read by route searches only (null here).
    virtual int Find(SFindInParams* params, const SRoutingResult* route) = 0;
    // The road's shape points in a shared buffer valid until the next read; null (count 0) when
    // the road cannot be read.
    virtual const tagPOINT* GetSLineByID_StaticBuffer(uint32_t road, unsigned short* count) = 0;
    // The road's map object; 0 when it cannot be read.
    virtual int GetSLineObjectByID(uint32_t road, SGisObject* obj) = 0;
    // A topology node with all its links in stored order; 0 when it cannot be read.
    virtual int GetSNodeInfo_BySNodeID(uint32_t node, SNodeFRT* out) = 0;
    // Both end nodes of the road with the object's id; 1 when both were read.
    virtual int GetSNodeInfo_BySPathID_SGisObject(const SGisObject* road, SNodeFRT* from, SNodeFRT* to) = 0;
};
