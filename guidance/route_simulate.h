#pragma once
// The route simulation track: the first leg of the planned route turned into simulated position
// fixes, one per shape point from the snapped start point to the snapped end point, each with
// the heading of the segment that reaches it. The application's simulation process hands the
// record at the cursor to the position device on every tick and moves the cursor on, back to the
// first record after the last.
#include <cstdint>
#include <memory>

#include "foundation/geometry_types.h"
#include "foundation/gps_records.h"

class CRouteCtrl;
struct SRoutingPath;
struct SRoutingResultRec;

class CRouteSimulate {
public:
    static constexpr uint32_t kBufferRecords = 4096;
    // Points beyond this many records are dropped.
    static constexpr uint32_t kMaxRecords = kBufferRecords - 1;
    static constexpr unsigned short kSpeed = 200;  // km/h of every record
    static constexpr char kStatus = 'S';           // marks a simulated fix

    explicit CRouteSimulate(CRouteCtrl* routeCtrl = nullptr) : m_routeCtrl(routeCtrl) {}
    virtual ~CRouteSimulate() = default;
    CRouteSimulate(const CRouteSimulate&) = delete;
    CRouteSimulate& operator=(const CRouteSimulate&) = delete;

    void SetRouteCtrl(CRouteCtrl* routeCtrl) { m_routeCtrl = routeCtrl; }

    // Builds the track of leg 0; empty when there is no route control or leg 0 holds no result.
    void MakeSimulateResult();
    // Frees the track.
    void ReleaseBuffer();

    void MoveFirst() { m_cursor = 0; }
    // On to the next record; stays on the last one (and on an empty track).
    void MoveNext();
    // The record at the cursor; null when there is none.
    SCPS_BASE_RIPINFO* GetRecord();
    int IsRecordStart() const { return m_count > 0 && m_cursor == 0 ? 1 : 0; }
    int IsRecordEnd() const { return m_count > 0 && m_cursor == m_count - 1 ? 1 : 0; }
    uint32_t GetRecordCount() const { return m_count; }

private:
    // Appends (p, heading) unless the track is full or p has a zero coordinate.
    void AddRecord(const tagPOINT& p, unsigned short heading);
    // The segment from p to q: its heading, p when the track is still empty, then q.
    void MakeBy2Point(const tagPOINT& p, const tagPOINT& q);
    // Shape walks over one road of the leg, toward or away from the end node at node.
    void MakeByLineId(uint32_t road, const tagPOINT& node);
    void MakeByLineId_InPath_ToNode(uint32_t road, uint32_t idx, const tagPOINT& start, const tagPOINT& node);
    void MakeByLineId_InPath_FromNode(uint32_t road, uint32_t idx, const tagPOINT& end, const tagPOINT& node);
    void MakeByLineId_Idx_SamePath(uint32_t road, const tagPOINT& node, uint32_t idx1, const tagPOINT& start,
                                   uint32_t idx2, const tagPOINT& end);

    // The walk of record k of the leg, along the road by which its node is reached.
    void AddStep(const SRoutingPath& leg, const SRoutingResultRec& step);

    // One road's shape as the walks read it, with the end that lies at the node.
    struct SRoadShape {
        const tagPOINT* points = nullptr;
        int n = 0;  // at least 2 once read
        bool nodeAtLast = false;

        // Segment indexes come from the stored plan: only real segments are walked.
        bool HasSegment(uint32_t idx) const { return idx < static_cast<uint32_t>(n - 1); }
    };
    // False when the road cannot be read, has no segment, or neither end lies at node.
    bool ReadShape(uint32_t road, const tagPOINT& node, SRoadShape* shape) const;

    CRouteCtrl* m_routeCtrl;
    uint32_t m_count = 0;
    uint32_t m_cursor = 0;
    std::unique_ptr<SCPS_BASE_RIPINFO[]> m_records;
    unsigned short m_lastHeading = 0;
};
