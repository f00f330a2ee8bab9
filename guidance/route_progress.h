#pragma once
// Progress along a planned leg: from a road and shape vertex of the leg, the walk toward the next
// guidance point in steps of a given planar distance, producing position-and-heading records.
// CRouteSimulateToward keeps its records in a temporary file and drives the GPS imitation;
// CRouteToward keeps at most five in memory.
//
// A shape vertex here is the index of the road point the travel heads for next.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "foundation/gfile.h"
#include "guidance/route_plan.h"

class IGuidanceMap;

// The walk shared by both variants; each decides where its records go.
class CRouteProgressWalk {
public:
    virtual ~CRouteProgressWalk() = default;

    // The first record of the leg on road: 1 with legIndex 0 and its record index, else 0.
    int SearchRoutingPath(uint32_t road, int* legIndex, int* record) const;
    // 1 when b lies less than half a turn counter-clockwise of a.
    static int IsAngleForward(int a, int b);
    // The point d planar units from from toward to, truncated.
    static tagPOINT GetMovePoint(const tagPOINT& from, const tagPOINT& to, double d);

    // Emits a record every step units along from -> to, carrying what is left to the next call.
    // false when a record was refused.
    bool MakeBy2Point(const tagPOINT& from, const tagPOINT& to, int step, uint32_t road, int vertex);
    // Walks the leg from start (on road, heading for shape vertex) to the next guidance point.
    // 0 without map, leg or road, for step 9 or less, or when road is not in the leg.
    int MakeProgressionByDistance(const tagPOINT& start, int step, uint32_t road, int vertex);

    virtual void ResetProgress();
    int InPlayingProgression() const { return m_playIndex < m_count ? 1 : 0; }
    int RecordCount() const { return m_count; }
    double CarriedDistance() const { return m_carried; }

protected:
    void InitWalk(IGuidanceMap* map, const SRoutingPath* leg);
    virtual bool AddRecord(const tagPOINT& point, int heading, uint32_t road, int vertex) = 0;

    IGuidanceMap* m_map = nullptr;
    const SRoutingPath* m_leg = nullptr;
    int m_count = 0;
    int m_playIndex = 0;

private:
    // Walks road of record k from current; false when the walk must stop.
    bool WalkRecord(int k, tagPOINT* current, int step, int firstVertex, bool first);

    double m_carried = 0;
};

class CRouteSimulateToward : public CRouteProgressWalk {
public:
    struct SRecord {
        int32_t x;
        int32_t y;
        uint16_t value;  // the Init value
        uint16_t heading;
    };
    static constexpr unsigned int kRecordBytes = 12;

    CRouteSimulateToward() = default;
    ~CRouteSimulateToward() override;

    // The temporary file becomes folder/~rstf2.tmp.
    void SetPath(const unsigned short* folder);
    void Init(IGuidanceMap* map, const SRoutingPath* leg, uint16_t value);
    // Also closes and deletes the temporary file.
    void ResetProgress() override;
    // The next record; null at the end or when it cannot be read.
    const SRecord* PlayingProgression();

protected:
    // Writes the record at index count, opening the file on first use; false when it cannot.
    bool AddRecord(const tagPOINT& point, int heading, uint32_t road, int vertex) override;

private:
    static constexpr int kPathUnits = 260;

    uint16_t m_value = 0;
    CGFile m_file;
    unsigned short m_path[kPathUnits] = {};
    SRecord m_played{};
};

class CRouteToward : public CRouteProgressWalk {
public:
    struct SRecord {
        int32_t x;
        int32_t y;
        uint16_t heading;
        uint16_t spare;
        uint32_t road;
        uint32_t vertex;
    };
    static constexpr int kMaxRecords = 5;

    void Init(IGuidanceMap* map, const SRoutingPath* leg) { InitWalk(map, leg); }
    const SRecord* PlayingProgression();
    // The point distance planar units on from point (on road, heading for vertex) in the leg's
    // direction of travel, stopping at the road's end, and the vertex it then heads for. 0 when
    // the road is not in the leg or cannot be read. step is not used.
    int MoveByDistance(const tagPOINT& point, int step, double distance, uint32_t road, int vertex,
                       tagPOINT* outPoint, int* outVertex) const;

protected:
    bool AddRecord(const tagPOINT& point, int heading, uint32_t road, int vertex) override;

private:
    SRecord m_records[kMaxRecords] = {};
};
