/*
 * Turns planned legs into fixed-size lists of display lines and maps turn, road and stop codes to
 * icon numbers. One list shows the start, the road stretches and the targets, joining roads of the
 * same name; the other shows one line per manoeuvre from the car onward. Both hold the plan lock
 * while they read a leg, and both take name, layer and place from the road's map object. The lines
 * keep pointers into the leg's navInfo, so they are good only until that leg is replaced.
 */
#include "guidance/route_line.h"

#include <algorithm>
#include <cstring>

#include "foundation/mstring.h"
#include "guidance/route_ctrl.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/database/map_sub.h"

// --- Icon indices and guidance code fields --------------------------------------------------------

int GetNaviBmpIdex_Forward() {
    return 0;
}

int GetNaviBmpIdex_Target() {
    return 28;
}

int GetNaviBmpIdex_Unknown() {
    return 29;
}

int GetNaviBmpIdex_Out() {
    return 38;
}

// The turn kind, status and distance fields are masked but not shifted, so they compare with
// constants in the same bit position; the reminder is reduced to 0 or 1.
int GetRouteVoiceGuidanceTurn(uint8_t code) {
    return code & kTurnKindMask;
}

int GetRouteVoiceGuidanceStatus(uint8_t code) {
    return code & kStatusMask;
}

int GetRouteVoiceGuidanceDistFlag(uint8_t code) {
    return code & kVoicePlanDistanceMask;
}

int GetRouteVoiceGuidanceReminder(uint8_t code) {
    return (code & kVoicePlanReminder) ? 1 : 0;
}

int GetRouteVoiceGuidanceVoiceType(int situation) {
    if (situation == 33 || situation == 34) {
        return 2;
    }
    const bool announced = (situation >= 1 && situation <= 9) || (situation >= 16 && situation <= 19) ||
                           situation == 32 || (situation >= 35 && situation <= 38);
    return announced ? 1 : 0;
}

int GetReallyLayerType(int layer) {
    return layer;
}

int GetNavModeStopBmpIndex(const unsigned short* name) {
    // Spelled out as 16-bit units because names are stored that way, while wchar_t is wider on
    // some platforms.
    static const unsigned short kStop[] = {'S', 't', 'o', 'p', 0};
    static const unsigned short kDestination[] = {'D', 'e', 's', 't', 'i', 'n', 'a', 't', 'i', 'o', 'n', 0};
    if (name && MStrCmp(name, kStop) == 0) {
        return 4;
    }
    if (name && MStrCmp(name, kDestination) == 0) {
        return 5;
    }
    return -1;
}

int GetNaviModeRoadTypeBmpIndex(int type) {
    switch (type) {
        case 2:
            return 0;
        case 3:
            return 1;
        case 4:
            return 7;
        case 5:
            return 6;
        case 6:
            return 5;
        case 7:
            return 8;
        case 8:
            return 9;
        case 9:
            return 3;
        case 16:
            return 4;
        case 33:
        case 34:
            return 2;
        default:
            return -1;
    }
}

namespace {

struct SDirectionIcons {
    int types[3];  // 0 ends the list
    // Indexed by turn kind less 1, so the kind must be checked to be 1 to 7 before the lookup.
    int bySub[7];  // turn kinds 1 to 7
};

constexpr SDirectionIcons kDirectionIcons[] = {
    {{1, 32, 0}, {1, 2, 5, 6, 3, 4, 0}},      {{2, 3, 0}, {15, 16, 5, 6, 13, 14, 9}},
    {{4, 0, 0}, {45, 46, 49, 50, 27, 28, 0}}, {{5, 0, 0}, {47, 48, 51, 52, 29, 30, 0}},
    {{6, 0, 0}, {59, 60, 5, 6, 3, 4, 24}},    {{7, 0, 0}, {57, 58, 5, 6, 3, 4, 53}},
    {{8, 0, 0}, {55, 56, 5, 6, 3, 4, 26}},    {{9, 0, 0}, {57, 58, 5, 6, 3, 4, 23}},
    {{16, 0, 0}, {1, 2, 5, 6, 3, 4, 25}},     {{17, 0, 0}, {1, 2, 5, 6, 3, 4, 41}},
    {{38, 0, 0}, {1, 2, 5, 6, 3, 4, 34}},     {{18, 0, 0}, {5, 6, 5, 6, 5, 6, 54}},
    {{19, 0, 0}, {-1, -1, -1, -1, 3, 4, 0}},  {{33, 34, 35}, {21, 22, 5, 6, 19, 20, 10}},
};

// The roundabout exit icon by exit direction (tens of degrees); 255 means none.
int RoundaboutExitIcon(int type, int extra) {
    // The bands are numbered from 0 and added to base: type 37 with extra 12 falls in the band 11
    // to 15, number 2, and gives 31 + 2 = 33; type 36 gives 40.
    const int base = type == 36 ? 38 : 31;  // icons of the 0-6 band
    const int none = type == 36 ? 42 : 35;
    if (extra < 0 || extra == 255 || extra > 35) {
        return none;
    }
    constexpr int kBandEnds[] = {6, 10, 15, 19, 24, 28, 35};
    // Finds the first band end not below extra, so an end belongs to its own band: 10 is still in
    // band 1 and 11 is in band 2.
    const int band = static_cast<int>(std::lower_bound(std::begin(kBandEnds), std::end(kBandEnds), extra) -
                                      std::begin(kBandEnds));
    return base + band;
}

}  // namespace

// Roundabout types take their icon from the exit direction, the others from the table: type 4 with
// sub 5 gives 27. A type or sub without an entry gives -1.
int GetNavModeDirectionBmpIndex(int type, int sub, int extra) {
    if (sub < 1 || sub > 7) {
        return -1;
    }
    if (type == 36 || type == 37) {
        return sub == 7 ? RoundaboutExitIcon(type, extra) : -1;
    }
    for (const SDirectionIcons& row : kDirectionIcons) {
        // Zero pads the type lists, so without the last test type 0 would match the first row.
        if (std::find(std::begin(row.types), std::end(row.types), type) != std::end(row.types) && type != 0) {
            return row.bySub[sub - 1];
        }
    }
    return -1;
}

// --- Reading roads for the lists ------------------------------------------------------------------

namespace {

// Leaves one unit for the closing zero.
constexpr int kNameChars = SROUTERESULT_LINESHOW_DATA::kNameUnits - 1;

// Fills a road line's name (the text before the first '|', else the layer's name), layer, city
// and town from the road's map object; an unreadable road leaves them empty.
void ReadRoadLine(IRoutePlanningMap* map, uint32_t road, SROUTERESULT_LINESHOW_DATA* line) {
    SGisObject object;
    if (!map || !map->GetSLineObjectByID(road, &object)) {
        return;
    }
    line->layer = object.layer;
    line->city = object.city;
    line->town = object.town;
    int n = 0;
    for (; n < kNameChars && object.name[n] && object.name[n] != '|'; ++n) {
        line->name[n] = object.name[n];
    }
    line->name[n] = 0;
    // An unnamed road is shown by its layer's name, when the layer has one.
    const unsigned short* layerName = n == 0 ? map->GetLayerName(kCategoryLine, object.layer) : nullptr;
    if (layerName) {
        MStrNCpy(line->name, layerName, kNameChars);
        // A layer name that fills the whole buffer may come without a closing zero.
        line->name[kNameChars] = 0;
    }
}

SROUTERESULT_LINESHOW_DATA NodeLine(const SROUTINGNODE_DATA& node, bool named) {
    SROUTERESULT_LINESHOW_DATA line{};
    line.kind = kLineKindNode;
    line.x = node.point.snapped.x;
    line.y = node.point.snapped.y;
    if (named) {
        std::copy(std::begin(node.name), std::end(node.name), line.name);
        line.name[kNameChars] = 0;
    }
    return line;
}

tagPOINT PointOf(const SROUTERESULT_LINESHOW_DATA& line) {
    return {line.x, line.y};
}

}  // namespace

// --- CRouteLine -----------------------------------------------------------------------------------

void CRouteLine::ResetData() {
    m_count = 0;
    m_currentIndex = -1;
    // Clears the navInfo pointers too, so no unused line refers to an earlier leg.
    std::memset(m_lines, 0, sizeof m_lines);
}

bool CRouteLine::Add2List(const SROUTERESULT_LINESHOW_DATA& line) {
    if (m_count >= kMaxLines) {
        return false;
    }
    m_lines[m_count++] = line;
    return true;
}

// Also when the list is full, so that the last stretch keeps its whole length.
SROUTERESULT_LINESHOW_DATA* CRouteLine::GetLastList() {
    return m_count > 0 ? &m_lines[m_count - 1] : nullptr;
}

// For a single leg both its start and its end are listed, and the line with currentRoad is marked;
// with kAllLegs no line is marked.
void CRouteLine::RouteResultOutput(int leg, uint32_t currentRoad) {
    ResetData();
    if (leg == kAllLegs) {
        RouteResultAllOutput(currentRoad);
    } else {
        RouteResult(leg, currentRoad, true, true);
    }
}

void CRouteLine::RouteResultAllOutput(uint32_t) {
    ResetData();
    for (int leg = 0; leg < kMaxRouteTargets; ++leg) {
        // A later leg starts at the target that already closes the one before, so just leg 0 lists
        // its start. Records with kNoTopologyId are skipped, which leaves the current index at -1.
        RouteResult(leg, kNoTopologyId, leg == 0, true);
    }
}

void CRouteLine::RouteResult(int legIdx, uint32_t currentRoad, bool withStart, bool withEnd) {
    if (!m_routeCtrl) {
        return;
    }
    // Held to the end, since the leg and the nodes are read through pointers into the plan.
    auto lock = m_routeCtrl->LockPlan();
    SRoutingPath* leg = m_routeCtrl->GetNavigatorResult(legIdx);
    if (!leg || leg->Count() == 0) {
        return;
    }
    IRoutePlanningMap* map = m_routeCtrl->GetPlanningMap();
    const bool fromStart = legIdx == 0;
    SROUTERESULT_LINESHOW_DATA start =
        NodeLine(fromStart ? *m_routeCtrl->GetStartNode() : *m_routeCtrl->GetTargetNode(legIdx - 1),
                 !fromStart || m_routeCtrl->GetStartFlag() == 1);
    tagPOINT firstNode{};
    if (ReadNodePosition(map, leg->records[0].node, &firstNode)) {
        // If the first node cannot be read the start keeps heading 0.
        start.heading = GetAngleBy2Pnt(0, PointOf(start), firstNode);
    }
    if (withStart) {
        Add2List(start);
    }
    tagPOINT previous = PointOf(start);
    int heading = start.heading;
    uint32_t distance = 0;
    unsigned short stretchName[SROUTERESULT_LINESHOW_DATA::kNameUnits] = {};
    bool stretchOpen = false;
    for (int k = 0; k < leg->Count(); ++k) {
        const SRoutingResultRec& rec = leg->records[k];
        if (rec.road == kNoTopologyId) {
            continue;
        }
        distance += rec.length;
        SROUTERESULT_LINESHOW_DATA road{};
        ReadRoadLine(map, rec.road, &road);
        SROUTERESULT_LINESHOW_DATA* last = GetLastList();
        // A road joins the line before it when it has no situation of its own and the same name.
        // Two roads A of 200 m and 300 m and then B of 100 m give A with length 500 and distance
        // 500, and B with length 100 and distance 600. The stretchOpen flag keeps the first road
        // from being added to a node line.
        if (stretchOpen && last && leg->navInfo[k].situation == 0 && MStrCmp(road.name, stretchName) == 0) {
            last->length += rec.length;
            last->distance = distance;
        } else {
            tagPOINT begin = previous;
            if (k > 0) {
                // A road begins where the record before it ends; the first one begins at the start
                // point.
                ReadNodePosition(map, leg->records[k - 1].node, &begin);
            }
            road.kind = kLineKindRoad;
            road.x = begin.x;
            road.y = begin.y;
            // The direction from the previous line's begin to this one's; where the two coincide,
            // the earlier heading is carried on.
            road.heading = GetAngleBy2Pnt(heading, begin, previous);
            road.length = rec.length;
            road.distance = distance;
            road.navInfo = &leg->navInfo[k];
            Add2List(road);
            std::copy(std::begin(road.name), std::end(road.name), stretchName);
            stretchOpen = true;
            previous = begin;
            heading = road.heading;
        }
        if (rec.road == currentRoad) {
            // The index is that of the line the road went into, joined or new; if the road occurs
            // twice, the later line wins.
            m_currentIndex = m_count - 1;
        }
    }
    if (withEnd) {
        SROUTERESULT_LINESHOW_DATA end = NodeLine(*m_routeCtrl->GetTargetNode(legIdx), true);
        end.heading = heading;
        end.distance = distance;
        Add2List(end);
    }
}

// --- CRouteLineTurn -------------------------------------------------------------------------------

void CRouteLineTurn::ResetData() {
    m_count = 0;
    std::memset(m_lines, 0, sizeof m_lines);
}

// Returns the index the line was given, or kMaxLines when the list is full and the line is
// dropped.
int CRouteLineTurn::Add2List(const SROUTERESULT_LINESHOW_DATA& line) {
    const int before = m_count;
    if (m_count < kMaxLines) {
        m_lines[m_count++] = line;
    }
    return before;
}

// A line here ends with the road that carries a situation, so its name is that of the first road,
// its length the sum up to the manoeuvre and its navInfo that of the last road.
void CRouteLineTurn::RouteResultOutput_TurnByTurn(uint32_t currentRoad) {
    ResetData();
    if (!m_routeCtrl) {
        return;
    }
    auto lock = m_routeCtrl->LockPlan();
    SRoutingPath* leg = m_routeCtrl->GetNavigatorResult(0);
    if (!leg || leg->Count() == 0) {
        return;
    }
    IRoutePlanningMap* map = m_routeCtrl->GetPlanningMap();
    // Without a current road the list runs from the start of the leg.
    bool reachedCar = currentRoad == kNoTopologyId;
    uint32_t distance = 0;
    SROUTERESULT_LINESHOW_DATA line{};
    bool lineStarted = false;
    for (int k = 0; k < leg->Count(); ++k) {
        const SRoutingResultRec& rec = leg->records[k];
        if (rec.road == kNoTopologyId) {
            continue;
        }
        reachedCar = reachedCar || rec.road == currentRoad;
        if (!lineStarted) {
            ReadRoadLine(map, rec.road, &line);
            lineStarted = true;
        }
        distance += rec.length;
        line.length += rec.length;
        line.distance = distance;
        line.navInfo = &leg->navInfo[k];
        // Before the car's road is reached a manoeuvre does not close the line, so the part
        // already driven runs into the first line, which is dropped at the end. If the road is not
        // in the leg, the list ends up empty.
        if (reachedCar && leg->navInfo[k].situation != 0) {
            Add2List(line);
            line = SROUTERESULT_LINESHOW_DATA{};
            lineStarted = false;
        }
    }
    // Roads after the last manoeuvre form a closing line if the first of them has a name.
    if (lineStarted && line.name[0] && line.navInfo) {
        Add2List(line);
    }
    // The first line is the stretch the car is on.
    if (m_count > 0) {
        // Moves the rest down by one and clears the freed slot. Roads of 100, 200 and 300 m with
        // situations on the last two give lines of 300 and 300 m; one stays, with length 300 and
        // distance 600, as distances still count from the start of the leg.
        std::copy(m_lines + 1, m_lines + m_count, m_lines);
        --m_count;
        m_lines[m_count] = SROUTERESULT_LINESHOW_DATA{};
    }
}
