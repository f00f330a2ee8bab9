// Cutting drivable ways into junction-to-junction roads and mapping turn restrictions onto them.
#include "mapbuilder/osm_road_network.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <utility>

#include "mapbuilder/osm_tag_rules.h"

namespace fixtures {
namespace osm {
namespace {

using PointKey = std::pair<int32_t, int32_t>;

constexpr std::size_t kMaxRoadPoints = 3337;  // the engine reads no more shape points per line
// BuildRestrictionFiles throws for longer sequences, so AddSequence has to drop them first.
constexpr std::size_t kMaxRestrictedRoads = 5;
constexpr char kOutOfRangeWayNodes[] =
    "nodes of drivable ways located outside latitudes -90 to 90 or longitudes -180 to 180";

// Roads are joined by position, not by node id: two nodes that round to the same micro-degrees act
// as one junction.
PointKey KeyOf(const tagPOINT& p) {
    return {p.x, p.y};
}

// A growing bounding box that refuses points which would make it wider than a road may be.
class RoadBox {
public:
    explicit RoadBox(const tagPOINT& p) : m_min(p), m_max(p) {}
    // Changes nothing, so the caller can test a point first and still end the road before it.
    bool Fits(const tagPOINT& p) const {
        return std::max(m_max.x, p.x) - std::min(m_min.x, p.x) <= kMaxRoadExtent &&
               std::max(m_max.y, p.y) - std::min(m_min.y, p.y) <= kMaxRoadExtent;
    }
    void Add(const tagPOINT& p) {
        m_min = {std::min(m_min.x, p.x), std::min(m_min.y, p.y)};
        m_max = {std::max(m_max.x, p.x), std::max(m_max.y, p.y)};
    }

private:
    tagPOINT m_min;
    tagPOINT m_max;
};

// Points between a and b so that no step is longer than half a road's extent on either axis.
void AppendDensified(std::vector<tagPOINT>& points, const tagPOINT& b) {
    // Taken by value, because push_back may reallocate the vector and leave a reference dangling.
    // The list must not be empty.
    const tagPOINT a = points.back();
    const int64_t span = std::max(std::llabs(int64_t{b.x} - a.x), std::llabs(int64_t{b.y} - a.y));
    // Rounds up: a span of 2.5 half extents gives 3 steps, so two points are added before b. With
    // steps this short, a box holding one point accepts the next one, which CutWay relies on to
    // make no road of a single point.
    const int64_t steps = (span + kMaxRoadExtent / 2 - 1) / (kMaxRoadExtent / 2);
    for (int64_t i = 1; i < steps; ++i) {
        // Each point is computed from a, not from the point before, so rounding errors do not add
        // up.
        points.push_back({static_cast<int32_t>(a.x + (int64_t{b.x} - a.x) * i / steps),
                          static_cast<int32_t>(a.y + (int64_t{b.y} - a.y) * i / steps)});
    }
    points.push_back(b);
}

// The located nodes of the way, without repeats of the same position in a row; counts the nodes
// missing from the extract and those whose location is out of range.
std::vector<tagPOINT> WayPoints(const Extract& extract, const Way& way, OsmImportSummary& summary) {
    std::vector<tagPOINT> points;
    for (int64_t node : way.nodes) {
        const std::optional<tagPOINT> p = extract.PositionOf(node);
        if (!p) {
            summary.LeaveOut(extract.IsOutOfRange(node) ? kOutOfRangeWayNodes
                                                        : "nodes of drivable ways missing from the extract");
            continue;
        }
        if (points.empty()) {
            points.push_back(*p);
        } else if (KeyOf(*p) != KeyOf(points.back())) {
            // Repeats must go: the same position twice in a row would count as two uses in
            // CountUses and cut the road at a false junction.
            AppendDensified(points, *p);
        }
    }
    return points;
}

// Why a drivable way gives no road: too few nodes, too few of them in the extract, or all at one
// position.
const char* ShortWayReason(const Extract& extract, const Way& way) {
    // Meant for ways for which WayPoints gave fewer than two points. That makes the last reason
    // hold by elimination: two or more located nodes that still give one point must share its
    // position.
    if (way.nodes.size() < 2) {
        return "drivable ways of fewer than two nodes";
    }
    const std::size_t located = std::count_if(way.nodes.begin(), way.nodes.end(), [&](int64_t node) {
        return extract.PositionOf(node).has_value();
    });
    return located < 2 ? "drivable ways with fewer than two nodes in the extract"
                       : "drivable ways of zero length (every node at one position)";
}

struct DrivableWay {
    // Points into the extract's list of ways, which must stay unchanged while the network is
    // built.
    const Way* way;
    uint8_t layer;
    std::vector<tagPOINT> points;
};

// One way of reaching the junction of a restriction: the from road and the via roads after it.
struct Approach {
    // In driving order with the from road first, so it holds at least one road and back() is the
    // road that arrives at the junction.
    std::vector<uint32_t> roads;
    PointKey junction;
};

// Builds the network in stages that share its maps. Ways become point lists, the uses of each
// position are counted, ways are cut into roads at positions used twice, and restrictions are then
// translated from way ids to road ids. AddRoad fills the lookups by way and by end point that the
// restriction methods read. A builder serves one Build, which moves the finished network out.
class NetworkBuilder {
public:
    NetworkBuilder(const Extract& extract, OsmImportSummary& summary)
        : m_extract(extract), m_summary(summary) {}

    RoadNetwork Build() {
        const std::vector<DrivableWay> ways = DrivableWays();
        // All ways are counted before the first is cut, since a later way may turn a point of an
        // earlier one into a junction. Restrictions wait for all roads, because they look up
        // finished road ids.
        CountUses(ways);
        for (const DrivableWay& way : ways) {
            CutWay(way);
        }
        for (const Relation& relation : m_extract.restrictions) {
            AddRestriction(relation);
        }
        return std::move(m_network);
    }

private:
    std::vector<DrivableWay> DrivableWays() {
        std::vector<DrivableWay> ways;
        for (const Way& way : m_extract.ways) {
            const RoadRefusal refusal = RoadRefusalOf(way.tags);
            if (refusal != RoadRefusal::none) {
                // Ways that are no highways, such as building outlines, were not candidates for
                // roads and would only swell the tally.
                if (refusal != RoadRefusal::notAHighway) {
                    m_summary.LeaveOut(RoadRefusalText(refusal));
                }
                continue;
            }
            std::vector<tagPOINT> points = WayPoints(m_extract, way, m_summary);
            if (points.size() < 2) {
                m_summary.LeaveOut(ShortWayReason(m_extract, way));
                continue;
            }
            // The dereference relies on RoadLayerOf giving a layer for each way that RoadRefusalOf
            // lets through; the two rules must change together.
            ways.push_back({&way, *RoadLayerOf(way.tags), std::move(points)});
        }
        return ways;
    }

    // A point used twice (by two ways, or twice by one way) is a junction.
    void CountUses(const std::vector<DrivableWay>& ways) {
        // For ways A-B-C and D-B-E, B reaches 2 and the others stay at 1. A closed way counts its
        // start twice, so the start becomes a junction too.
        for (const DrivableWay& way : ways) {
            for (const tagPOINT& p : way.points) {
                ++m_uses[KeyOf(p)];
            }
        }
    }

    bool IsJunction(const tagPOINT& p) const { return m_uses.at(KeyOf(p)) >= 2; }

    // For a way A B C D with a junction at C, this adds the roads A-B-C and C-D. Neighbouring
    // roads repeat the point they are cut at, which keeps them connected.
    void CutWay(const DrivableWay& way) {
        std::vector<tagPOINT> road = {way.points.front()};
        RoadBox box(road.back());
        for (std::size_t i = 1; i < way.points.size(); ++i) {
            const tagPOINT& p = way.points[i];
            // Tested before p is added, so the road ends at the previous point and the next one
            // starts there, even though that point is no junction.
            if (!box.Fits(p) || road.size() == kMaxRoadPoints) {
                AddRoad(way, road);
                road = {road.back()};
                box = RoadBox(road.back());
            }
            road.push_back(p);
            box.Add(p);
            // A way's last point ends its road whether or not another way meets it. The one-point
            // road left over after that is dropped.
            if (i + 1 == way.points.size() || IsJunction(p)) {
                AddRoad(way, road);
                road = {p};
                box = RoadBox(p);
            }
        }
    }

    void AddRoad(const DrivableWay& way, const std::vector<tagPOINT>& points) {
        // The id is the index the road is about to get, so it must be read before the push_back.
        // Touches and AddViaWayApproaches index the roads by it.
        const uint32_t id = static_cast<uint32_t>(m_network.roads.size());
        MapRoad road;
        road.layer = way.layer;
        road.level = way.layer;
        road.points = points;
        road.oneWay = OneWayCodeOf(way.way->tags);
        road.attributeHigh = RoadFormOf(way.way->tags);
        // Level 0 leaves extra unset; any other level is stored for both the start and the end of
        // the road.
        if (const int level = RoadLevelOf(way.way->tags)) {
            const uint16_t stored = static_cast<uint16_t>(level);
            road.extra = MapRoadExtra{stored, stored};
        }
        road.name = NameOf(way.way->tags);
        road.secondName = SecondNameOf(way.way->tags);
        road.id = id;
        m_network.roads.push_back(std::move(road));
        m_network.roadWays.push_back(way.way->id);
        m_roadsOfWay[way.way->id].push_back(id);
        std::vector<uint32_t>& atFirst = m_roadsAt[KeyOf(points.front())];
        atFirst.push_back(id);
        // A loop that starts and ends at one point is listed there once; a second entry would make
        // EnteredRoads return it twice.
        if (KeyOf(points.back()) != KeyOf(points.front())) {
            m_roadsAt[KeyOf(points.back())].push_back(id);
        }
    }

    // Looking at the ends is enough, because ways are cut at every position that two roads share.
    bool Touches(uint32_t road, const PointKey& p) const {
        const std::vector<tagPOINT>& points = m_network.roads[road].points;
        return KeyOf(points.front()) == p || KeyOf(points.back()) == p;
    }

    // A way cut into pieces gives all of its roads, in order along the way; ways that gave no road
    // add nothing.
    std::vector<uint32_t> RoadsOfWays(const std::vector<int64_t>& ways) const {
        std::vector<uint32_t> roads;
        for (int64_t way : ways) {
            auto it = m_roadsOfWay.find(way);
            if (it != m_roadsOfWay.end()) {
                roads.insert(roads.end(), it->second.begin(), it->second.end());
            }
        }
        return roads;
    }

    static std::vector<int64_t> Members(const Relation& relation, char type, const std::string& role) {
        std::vector<int64_t> refs;
        for (const RelationMember& member : relation.members) {
            if (member.type == type && member.role == role) {
                refs.push_back(member.ref);
            }
        }
        return refs;
    }

    static std::string RestrictionKind(const Relation& relation) {
        const std::string kind = TagValue(relation.tags, "restriction");
        return kind.empty() ? TagValue(relation.tags, "restriction:motorcar") : kind;
    }

    void AddRestriction(const Relation& relation) {
        // Counted before any refusal, so relations is the total that used can be compared with.
        ++m_network.restrictionCounts.relations;
        const std::string kind = RestrictionKind(relation);
        // rfind with position 0 is a starts-with test: "only_straight_on" passes, "no_left_turn"
        // goes on to the second test.
        const bool only = kind.rfind("only_", 0) == 0;
        if (!only && kind.rfind("no_", 0) != 0) {
            m_summary.LeaveOut("turn restrictions of a kind other than no_* and only_*");
            return;
        }
        // A substring search, since the tag can list several vehicles, as in "bicycle;motorcar".
        if (TagValue(relation.tags, "except").find("motorcar") != std::string::npos) {
            m_summary.LeaveOut("turn restrictions that except cars");
            return;
        }
        const std::vector<uint32_t> from = RoadsOfWays(Members(relation, 'w', "from"));
        const std::vector<uint32_t> to = RoadsOfWays(Members(relation, 'w', "to"));
        bool used = false;
        for (const Approach& approach : Approaches(relation, from, to)) {
            for (uint32_t entered : EnteredRoads(approach, to, only)) {
                // The |= does not short-circuit, so AddSequence runs for every entered road, while
                // the relation counts as used at most once.
                used |= AddSequence(approach, entered);
            }
        }
        m_network.restrictionCounts.used += used ? 1 : 0;
        if (!used) {
            m_summary.LeaveOut("turn restrictions that restrict no sequence of imported roads");
        }
    }

    std::vector<Approach> Approaches(const Relation& relation, const std::vector<uint32_t>& from,
                                     const std::vector<uint32_t>& to) const {
        const std::vector<int64_t> viaNodes = Members(relation, 'n', "via");
        const std::vector<int64_t> viaWays = Members(relation, 'w', "via");
        std::vector<Approach> approaches;
        // Handles exactly one via node or a run of via ways. Any other mix gives no approach, and
        // AddRestriction then counts the relation as restricting nothing.
        if (viaNodes.size() == 1 && viaWays.empty()) {
            const std::optional<tagPOINT> via = m_extract.PositionOf(viaNodes.front());
            for (uint32_t road : from) {
                // The from way may be cut into roads 4, 5 and 6; if the via node is the far end of
                // 6, only 6 is an approach. Where the way runs on through the node, the roads on
                // both sides qualify.
                if (via && Touches(road, KeyOf(*via))) {
                    approaches.push_back({{road}, KeyOf(*via)});
                }
            }
        } else if (viaNodes.empty() && !viaWays.empty()) {
            const std::vector<uint32_t> via = RoadsOfWays(viaWays);
            for (uint32_t road : from) {
                AddViaWayApproaches(road, via, to, approaches);
            }
        }
        return approaches;
    }

    // From each end of the from road, the shortest run of via roads to an end of a to road.
    void AddViaWayApproaches(uint32_t fromRoad, const std::vector<uint32_t>& via,
                             const std::vector<uint32_t>& to, std::vector<Approach>& approaches) const {
        const MapRoad& road = m_network.roads[fromRoad];
        // The relation does not say at which end the via ways begin, so both are tried, and each
        // can add an approach of its own.
        for (const PointKey& start : {KeyOf(road.points.front()), KeyOf(road.points.back())}) {
            // Breadth-first search over end points. The map holds the roads driven to each point
            // and doubles as the visited set, so a ring of via roads cannot loop for ever, and the
            // first path to a point has the fewest roads.
            std::map<PointKey, std::vector<uint32_t>> reached = {{start, {fromRoad}}};
            std::deque<PointKey> queue = {start};
            while (!queue.empty()) {
                const PointKey at = queue.front();
                queue.pop_front();
                const std::vector<uint32_t> path = reached[at];
                // Needs at least one via road, since a to road may already touch the start. With
                // from 3, via 7 and 8 and to 9, the path grows from {3} to {3, 7} to {3, 7, 8},
                // where 9 is met; EnteredRoads then supplies the 9.
                if (path.size() > 1 &&
                    std::any_of(to.begin(), to.end(), [&](uint32_t t) { return Touches(t, at); })) {
                    approaches.push_back({path, at});
                    break;
                }
                for (uint32_t v : via) {
                    const MapRoad& step = m_network.roads[v];
                    const PointKey ends[2] = {KeyOf(step.points.front()), KeyOf(step.points.back())};
                    // A via road may be drawn against the direction of travel, so it is entered
                    // from whichever end lies at this point and left by the other.
                    for (int e = 0; e < 2; ++e) {
                        if (ends[e] == at && reached.count(ends[1 - e]) == 0) {
                            std::vector<uint32_t> longer = path;
                            longer.push_back(v);
                            reached[ends[1 - e]] = longer;
                            queue.push_back(ends[1 - e]);
                        }
                    }
                }
            }
        }
    }

    // The roads whose entry at the junction the restriction forbids: the to roads, or for an
    // "only" restriction every other road at the junction.
    std::vector<uint32_t> EnteredRoads(const Approach& approach, const std::vector<uint32_t>& to,
                                       bool only) const {
        const std::set<uint32_t> targets(to.begin(), to.end());
        std::vector<uint32_t> entered;
        auto at = m_roadsAt.find(approach.junction);
        if (at == m_roadsAt.end()) {
            return entered;
        }
        for (uint32_t road : at->second) {
            // The != only flips the choice. Arriving on road 1 at a junction of 1, 2, 3 and 4 with
            // 2 as the to road, a no_ restriction gives 2 and an only_ restriction gives 3 and 4.
            // The road just driven is passed over in both cases.
            if (road != approach.roads.back() && (targets.count(road) != 0) != only) {
                entered.push_back(road);
            }
        }
        return entered;
    }

    bool AddSequence(const Approach& approach, uint32_t entered) {
        // Copied, because one approach can serve several entered roads.
        RestrictedRoads roads = approach.roads;
        roads.push_back(entered);
        // From, three via roads and the entered road make five and fit; a fourth via road makes
        // six and the sequence is dropped.
        if (roads.size() > kMaxRestrictedRoads) {
            ++m_network.restrictionCounts.tooLong;
            m_summary.LeaveOut("restricted sequences of more than five roads");
            return false;
        }
        m_network.turns.push_back(std::move(roads));
        // One entry per stored sequence, so a junction with several restricted sequences appears
        // several times.
        m_network.turnNodes.push_back({approach.junction.first, approach.junction.second});
        return true;
    }

    const Extract& m_extract;
    OsmImportSummary& m_summary;
    RoadNetwork m_network;
    std::map<PointKey, int> m_uses;
    // Restrictions name OpenStreetMap ways, and this leads from a way to the roads cut from it.
    std::map<int64_t, std::vector<uint32_t>> m_roadsOfWay;
    std::map<PointKey, std::vector<uint32_t>> m_roadsAt;  // roads with an end at a point
};

}  // namespace

// The builder keeps references to both arguments, which outlive it because it lasts for this call
// alone.
RoadNetwork BuildRoadNetwork(const Extract& extract, OsmImportSummary& summary) {
    return NetworkBuilder(extract, summary).Build();
}

}  // namespace osm
}  // namespace fixtures
