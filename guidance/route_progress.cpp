/*
 * Lays evenly spaced points along a planned leg, from a given road up to the next guidance point,
 * and plays them back one at a time. The walk finds the road in the leg, reads the shape of each
 * road in travel direction and steps along its segments, carrying leftover distance across
 * vertices and roads so that the spacing stays even. Points go to AddRecord(), which one class
 * backs with a temporary file and the other with a bounded array. The map and leg must be set
 * before a walk is made, and playback comes after it.
 */
#include "guidance/route_progress.h"

#include <cmath>
#include <vector>

#include "foundation/file_path.h"
#include "foundation/gf_read_write.h"
#include "foundation/mstring.h"
#include "guidance/route_planning_map.h"

namespace {

// Smallest step accepted, in coordinate units. A step of 0 would keep the loop in MakeBy2Point()
// from ending.
constexpr int kMinStep = 10;

// The result is in coordinate units, not metres. Widening to double before subtracting keeps
// far-apart coordinates from overflowing int32_t.
double PlanarDistance(const tagPOINT& a, const tagPOINT& b) {
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The shape of the road of one record, in the order the route travels it.
struct SRoadWalk {
    std::vector<tagPOINT> points;
    bool increasing = true;  // the route runs toward the road's last point

    int Count() const { return static_cast<int>(points.size()); }
    // The first point the walk heads for: from's own vertex on the starting road, else the one
    // after the road's end where the route enters it.
    int FirstTarget(int vertex, bool startingRoad) const {
        // A vertex outside the road is pulled to the nearer end: on 5 points, -1 gives 0 and 9
        // gives 4.
        if (startingRoad) {
            return vertex < 0 ? 0 : vertex >= Count() ? Count() - 1 : vertex;
        }
        // The entry end is skipped because the previous road's walk stopped there: on 5 points the
        // first target is 1 going up and 3 going down. ReadRoadWalk() demands two points, so both
        // exist.
        return increasing ? 1 : Count() - 2;
    }
};

// The road of rec read with its travel direction (toward rec's node); false when unreadable.
bool ReadRoadWalk(IGuidanceMap* map, const SRoutingResultRec& rec, SRoadWalk* walk) {
    tagPOINT node{};
    if (!ReadNodePosition(map, rec.node, &node)) {
        return false;
    }
    unsigned short n = 0;
    const tagPOINT* points = map->GetSLineByID_StaticBuffer(rec.road, &n);
    if (!points || n < 2) {
        return false;
    }
    // Copied, so the walk does not depend on what later map calls do with the buffer.
    walk->points.assign(points, points + n);
    const tagPOINT& last = walk->points.back();
    // The comparison is exact. A closed ring, whose two ends coincide, counts as increasing when
    // it ends at the node.
    walk->increasing = node.x == last.x && node.y == last.y;
    return true;
}

}  // namespace

// --- The walk -------------------------------------------------------------------------------------

void CRouteProgressWalk::InitWalk(IGuidanceMap* map, const SRoutingPath* leg) {
    // Both pointers are borrowed and must stay valid for as long as the walk is used.
    m_map = map;
    m_leg = leg;
}

// Finds the first record on the road, so a road driven twice resolves to its earlier pass. On 0
// the outputs are left untouched.
int CRouteProgressWalk::SearchRoutingPath(uint32_t road, int* legIndex, int* record) const {
    if (!m_leg || road == kNoTopologyId) {
        return 0;
    }
    for (int k = 0; k < m_leg->Count(); ++k) {
        if (m_leg->records[k].road == road) {
            *legIndex = 0;
            *record = k;
            return 1;
        }
    }
    return 0;
}

int CRouteProgressWalk::IsAngleForward(int a, int b) {
    // Brings b - a into 0..359 and tests for the lower half: 350 to 10 gives 20, so 1; 10 to 350
    // gives 340, so 0. Exactly 180 gives 0.
    return ((b - a + 360) % 360 + 360) % 360 < 180 ? 1 : 0;
}

// d is not limited to the segment: a d above its length gives a point beyond to. Coincident points
// return from, which avoids dividing by zero.
tagPOINT CRouteProgressWalk::GetMovePoint(const tagPOINT& from, const tagPOINT& to, double d) {
    const double length = PlanarDistance(from, to);
    if (length <= 0) {
        return from;
    }
    const double t = d / length;
    return {static_cast<int32_t>(from.x + (static_cast<double>(to.x) - from.x) * t),
            static_cast<int32_t>(from.y + (static_cast<double>(to.y) - from.y) * t)};
}

void CRouteProgressWalk::ResetProgress() {
    m_count = 0;
    m_playIndex = 0;
    m_carried = 0;
}

// m_carried is the distance covered since the last record. With step 100, 30 carried and a segment
// of 250, left starts at 280: records fall 70 and 170 along the segment, and 80 is carried on.
bool CRouteProgressWalk::MakeBy2Point(const tagPOINT& from, const tagPOINT& to, int step, uint32_t road,
                                      int vertex) {
    const int heading = GetAngleBy2Pnt(0, to, from);
    double left = PlanarDistance(from, to) + m_carried;
    tagPOINT last = from;
    double advance = step - m_carried;
    // When left equals step nothing is placed yet; the whole step is carried, so the next
    // segment's first advance is 0 and the point falls on the shared vertex.
    while (left > step) {
        last = GetMovePoint(last, to, advance);
        if (!AddRecord(last, heading, road, vertex)) {
            m_carried = 0;
            return false;
        }
        advance = step;
        left -= step;
    }
    m_carried = left;
    return true;
}

// Moves *current to each vertex reached, so the next record's road starts where this one ended.
// The vertex stored with a point is the one ahead of it.
bool CRouteProgressWalk::WalkRecord(int k, tagPOINT* current, int step, int firstVertex, bool first) {
    const SRoutingResultRec& rec = m_leg->records[k];
    SRoadWalk road;
    if (!ReadRoadWalk(m_map, rec, &road)) {
        return false;
    }
    const int stride = road.increasing ? 1 : -1;
    for (int v = road.FirstTarget(firstVertex, first); v >= 0 && v < road.Count(); v += stride) {
        if (!MakeBy2Point(*current, road.points[v], step, rec.road, v)) {
            return false;
        }
        *current = road.points[v];
    }
    return true;
}

int CRouteProgressWalk::MakeProgressionByDistance(const tagPOINT& start, int step, uint32_t road,
                                                  int vertex) {
    // Resetting before the checks means that a refused call drops the earlier points too.
    ResetProgress();
    int legIndex = 0;
    int first = 0;
    if (!m_leg || !m_map || road == kNoTopologyId || step < kMinStep ||
        !SearchRoutingPath(road, &legIndex, &first)) {
        return 0;
    }
    tagPOINT current = start;
    for (int k = first; k < m_leg->Count(); ++k) {
        // The road is walked before its situation is tested, so the points include the stretch up
        // to the guidance point. An unreadable road or a refused record also ends the walk, and
        // the result is still 1.
        if (!WalkRecord(k, &current, step, vertex, k == first) || m_leg->navInfo[k].situation != 0) {
            break;
        }
    }
    return 1;
}

// --- CRouteSimulateToward -------------------------------------------------------------------------

CRouteSimulateToward::~CRouteSimulateToward() {
    m_file.Close();
}

void CRouteSimulateToward::SetPath(const unsigned short* folder) {
    static const unsigned short kName[] = {'~', 'r', 's', 't', 'f', '2', 0};
    static const unsigned short kExt[] = {'t', 'm', 'p', 0};
    m_path[0] = 0;
    std::vector<unsigned short> path(MStrLen(folder) + sizeof kName / 2 + sizeof kExt / 2 + 2, 0);
    FnFullPath(path.data(), folder, kName, kExt);
    // A path that does not fit is not cut (that would name another file): the file then cannot open.
    if (MStrLen(path.data()) < kPathUnits) {
        MStrCpy(m_path, path.data());
    }
}

void CRouteSimulateToward::Init(IGuidanceMap* map, const SRoutingPath* leg, uint16_t value) {
    InitWalk(map, leg);
    m_value = value;
}

void CRouteSimulateToward::ResetProgress() {
    CRouteProgressWalk::ResetProgress();
    if (m_file.IsAvailable()) {
        m_file.Close();
        CGFReadWrite::DeleteFile(m_path);
    }
}

bool CRouteSimulateToward::AddRecord(const tagPOINT& point, int heading, uint32_t, int) {
    // The file is opened with the first record, so a walk that places no point opens none.
    if (!m_file.IsAvailable() && !m_file.Open(m_path, GFILE_READWRITE | GFILE_CREATE | GFILE_BINARY)) {
        return false;
    }
    const uint32_t x = static_cast<uint32_t>(point.x);
    const uint32_t y = static_cast<uint32_t>(point.y);
    const uint16_t h = static_cast<uint16_t>(heading);
    const uint8_t bytes[kRecordBytes] = {
        uint8_t(x),       uint8_t(x >> 8),       uint8_t(x >> 16), uint8_t(x >> 24),
        uint8_t(y),       uint8_t(y >> 8),       uint8_t(y >> 16), uint8_t(y >> 24),
        uint8_t(m_value), uint8_t(m_value >> 8), uint8_t(h),       uint8_t(h >> 8)};
    // Playback moves the position in the same file, so each write sets its own from m_count.
    if (m_file.Seek(static_cast<long long>(m_count) * kRecordBytes, GFILE_SEEK_BEGIN) != 0) {
        return false;
    }
    m_file.Write(bytes, kRecordBytes);
    ++m_count;
    return true;
}

const CRouteSimulateToward::SRecord* CRouteSimulateToward::PlayingProgression() {
    if (!InPlayingProgression() || !m_file.IsAvailable()) {
        return nullptr;
    }
    uint8_t b[kRecordBytes];
    if (m_file.Seek(static_cast<long long>(m_playIndex) * kRecordBytes, GFILE_SEEK_BEGIN) != 0 ||
        m_file.Read(b, kRecordBytes) != kRecordBytes) {
        return nullptr;
    }
    // Advanced only after a full read, so a failed one leaves the same record due. The returned
    // pointer is to m_played, which the next successful call overwrites.
    ++m_playIndex;
    m_played.x = static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
    m_played.y = static_cast<int32_t>(b[4] | b[5] << 8 | b[6] << 16 | static_cast<uint32_t>(b[7]) << 24);
    m_played.value = static_cast<uint16_t>(b[8] | b[9] << 8);
    m_played.heading = static_cast<uint16_t>(b[10] | b[11] << 8);
    return &m_played;
}

// --- CRouteToward ---------------------------------------------------------------------------------

bool CRouteToward::AddRecord(const tagPOINT& point, int heading, uint32_t road, int vertex) {
    // A full array ends the walk through MakeBy2Point(); the records already held stay.
    if (m_count >= kMaxRecords) {
        return false;
    }
    m_records[m_count++] = {point.x, point.y, static_cast<uint16_t>(heading),
                            0,       road,    static_cast<uint32_t>(vertex)};
    return true;
}

const CRouteToward::SRecord* CRouteToward::PlayingProgression() {
    return InPlayingProgression() ? &m_records[m_playIndex++] : nullptr;
}

// Stays on the one road and stops at its end when distance reaches further. With 150 to go over
// segments of 100 and 80, the point lies 50 into the second and outVertex is that segment's far
// end. On 0 the outputs are untouched.
int CRouteToward::MoveByDistance(const tagPOINT& point, int, double distance, uint32_t road, int vertex,
                                 tagPOINT* outPoint, int* outVertex) const {
    int legIndex = 0;
    int record = 0;
    SRoadWalk walk;
    if (!m_map || !SearchRoutingPath(road, &legIndex, &record) ||
        !ReadRoadWalk(m_map, m_leg->records[record], &walk)) {
        return 0;
    }
    const int stride = walk.increasing ? 1 : -1;
    tagPOINT current = point;
    int v = walk.FirstTarget(vertex, true);
    for (; v >= 0 && v < walk.Count(); v += stride) {
        const double segment = PlanarDistance(current, walk.points[v]);
        if (segment >= distance) {
            current = GetMovePoint(current, walk.points[v], distance);
            break;
        }
        distance -= segment;
        current = walk.points[v];
    }
    *outPoint = current;
    *outVertex = v < 0 ? 0 : v >= walk.Count() ? walk.Count() - 1 : v;
    return 1;
}
