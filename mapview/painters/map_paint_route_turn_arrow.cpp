// The wide turn arrow: at every turn of the leg in view, a band that follows the route from a
// little before the turn node to a little after it, drawn as a flat band in the flat view and as
// a low raised band in the tilted view. Turns closer together than the arrow's reach share one
// band.
#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/geodesic.h"
#include "guidance/route_plan.h"
#include "mapengine/database/node_path.h"
#include "mapengine/map_engine.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/painters/map_paint_route.h"
#include "mapview/painters/map_point_rect.h"
#include "mapview/painters/map_view_state.h"
#include "threed/band_outline.h"
#include "threed/line_intersection.h"

// Draws a band through each turn of the leg's part in view, using the step range that
// SetRoutePathArrowParam left in m_RoutePathArrow. For each turn the shared work lists are
// emptied, filled with the road points behind and ahead of the node, and then read to find the
// base height and to build the outline, so one arrow must be drawn before the next is made.
// Outlines are cached across passes by line and width, and those a pass leaves unused are dropped
// at the start of the following one.
tagPOINT g_pntAmpleLine[kAmpleLineSlots];
uint8_t g_nPntNum_AmpleTurn = 0;
uint32_t g_dwAmplePath[kAmplePathSlots];
uint8_t g_nPathCount_AmpleTurn = 0;

namespace {

// Node words hold the coordinate in their low 28 bits.
constexpr uint32_t kNodeCoordinateMask = 0x0FFFFFFF;
// Below this turn-arrow width no turn arrow is drawn.
constexpr int kMinTurnArrowWidth = 3;

struct STurnArrowColours {
    uint32_t roof;
    uint32_t lit;
    uint32_t dark;
    uint32_t last;
};

// Each byte of the colour through f.
template <typename F>
uint32_t PerByte(uint32_t colour, F f) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        out |= (f((colour >> shift) & 0xFF) & 0xFF) << shift;
    }
    return out;
}

// The shades are about three quarters, a half and a quarter of each byte: 200 gives 150, 100 and
// 50. Working byte by byte keeps a carry from spilling into the neighbouring channel.
STurnArrowColours TurnArrowColours(uint32_t c) {
    return STurnArrowColours{c, PerByte(c, [](uint32_t v) { return (v + v / 2) / 2; }),
                             PerByte(c, [](uint32_t v) { return v / 2; }),
                             PerByte(c, [](uint32_t v) { return v / 4; })};
}

bool IsStepNode(uint32_t id) {
    // An id with its top bit set is negative when read as signed and names no node.
    return static_cast<int32_t>(id) >= 0;
}

// A step that moves along a road: it has a road and a length.
bool IsRoadStep(const SRoutingResultRec& step) {
    return static_cast<int32_t>(step.road) >= 0 && step.length != 0;
}

bool TurnFlag(const SRoutingPath& leg, int step) {
    // navInfo may be shorter than the records; a step beyond its end counts as no turn.
    return step >= 0 && static_cast<size_t>(step) < leg.navInfo.size() && leg.navInfo[step].situation != 0;
}

// The shape points of a road copied out of the engine's shared buffer.
std::vector<tagPOINT> RoadShape(CMapEngine* engine, uint32_t lineId) {
    unsigned short count = 0;
    const tagPOINT* points = engine ? engine->GetSLineByID_StaticBuffer(lineId, &count) : nullptr;
    return points ? std::vector<tagPOINT>(points, points + count) : std::vector<tagPOINT>{};
}

// The shape from the end at attach to its other end; empty when neither end is attach.
std::vector<tagPOINT> ShapeFrom(std::vector<tagPOINT> shape, tagPOINT attach) {
    // The front is tested first, so a road that starts and ends at attach keeps its stored
    // direction.
    if (!shape.empty() && Is2PointEqual(shape.front(), attach)) {
        return shape;
    }
    if (!shape.empty() && Is2PointEqual(shape.back(), attach)) {
        std::reverse(shape.begin(), shape.end());
        return shape;
    }
    return {};
}

// prev + part * (next - prev) / whole per coordinate, the product in 64 bits.
tagPOINT CutPoint(tagPOINT prev, tagPOINT next, int64_t part, int64_t whole) {
    // From 1000 to 1600 with part 25 of 100 this gives 1000 + 25 * 600 / 100 = 1150. The whole
    // must not be zero.
    return tagPOINT{static_cast<int32_t>(prev.x + part * (int64_t{next.x} - prev.x) / whole),
                    static_cast<int32_t>(prev.y + part * (int64_t{next.y} - prev.y) / whole)};
}

}  // namespace

void CMapPaintRoute::Reset_AmpleTurn() {
    g_nPntNum_AmpleTurn = 0;
    g_nPathCount_AmpleTurn = 0;
}

void ResetRoutePaintState() {
    CMapPaintRoute::Reset_AmpleTurn();
    std::fill(std::begin(g_pntAmpleLine), std::end(g_pntAmpleLine), tagPOINT{0, 0});
    std::fill(std::begin(g_dwAmplePath), std::end(g_dwAmplePath), 0u);
    g_straightLineBlink = SStraightLineBlink{};
}

void CMapPaintRoute::AddPoint2AmpleTurnList(tagPOINT point) {
    // Joined roads share a node, so the first point of the next road repeats the last one held and
    // is dropped here. Only neighbours are compared; a line that returns to an earlier point keeps
    // both. Once 99 points are held, further ones are ignored.
    if (g_nPntNum_AmpleTurn >= kAmpleLinePoints ||
        (g_nPntNum_AmpleTurn > 0 && Is2PointEqual(g_pntAmpleLine[g_nPntNum_AmpleTurn - 1], point))) {
        return;
    }
    g_pntAmpleLine[g_nPntNum_AmpleTurn++] = point;
}

void CMapPaintRoute::AddPath2AmpleTurnPath(uint32_t lineId) {
    // The callers append a road's points before its id, so the road's own points count towards the
    // limit: a first road that adds 9 points is recorded, one that adds 10 is not. TurnArrowBase
    // looks only at recorded roads.
    if (g_nPntNum_AmpleTurn > kAmplePathPointLimit || g_nPathCount_AmpleTurn >= kAmplePathSlots) {
        return;
    }
    const uint32_t* begin = g_dwAmplePath;
    const uint32_t* end = begin + g_nPathCount_AmpleTurn;
    if (std::find(begin, end, lineId) == end) {
        g_dwAmplePath[g_nPathCount_AmpleTurn++] = lineId;
    }
}

void CMapPaintRoute::MakeAmpleTurnLine(tagPOINT attach, uint32_t lineId) {
    // A road that cannot be read, or that does not touch attach, adds no points, yet its id is
    // still offered to the path list.
    for (const tagPOINT& p : ShapeFrom(RoadShape(m_pMapEngine, lineId), attach)) {
        AddPoint2AmpleTurnList(p);
    }
    AddPath2AmpleTurnPath(lineId);
}

void CMapPaintRoute::MakeAmpleTurnLine(tagPOINT attach, int distance, uint32_t lineId) {
    const std::vector<tagPOINT> shape = ShapeFrom(RoadShape(m_pMapEngine, lineId), attach);
    if (!shape.empty()) {
        AddPoint2AmpleTurnList(attach);
    }
    int64_t sum = 0;
    for (size_t i = 1; i < shape.size(); ++i) {
        const auto length = static_cast<int64_t>(DistLoLa_WGS84_Haversine(shape[i - 1], shape[i]));
        // For a distance of 50 over segments of 30 and 40, the first is taken whole and the second
        // is cut at 20 of its 40 metres. Lengths are truncated to whole metres, so the test for a
        // positive length also guards the division in CutPoint. A road shorter than the distance
        // is taken to its end.
        if (length > 0 && sum + length >= distance) {
            AddPoint2AmpleTurnList(CutPoint(shape[i - 1], shape[i], distance - sum, length));
            break;
        }
        sum += length;
        AddPoint2AmpleTurnList(shape[i]);
    }
    AddPath2AmpleTurnPath(lineId);
}

bool CMapPaintRoute::NodePosition(uint32_t node, tagPOINT* out) const {
    SNodeFRT info;
    // On failure out is left unwritten, so callers must not use the position.
    if (!m_pMapEngine || m_pMapEngine->GetSNodeInfo_BySNodeID(node, &info) == 0) {
        return false;
    }
    *out = tagPOINT{static_cast<int32_t>(info.xWord & kNodeCoordinateMask),
                    static_cast<int32_t>(info.yWord & kNodeCoordinateMask)};
    return true;
}

int CMapPaintRoute::MakeAmpleTurnArrowLine(SRoutingPath* leg, tagPOINT turnNode, int step) {
    Reset_AmpleTurn();
    // The lists are already empty at this point, so a rejected call leaves nothing to draw.
    if (!leg || !m_pZoomCtrl || step < 0 || step >= leg->Count()) {
        return step;
    }
    const int64_t forward = m_pZoomCtrl->m_ScaleSet.FixedValue[0];
    const int64_t backward = m_pZoomCtrl->m_ScaleSet.FixedValue[1];
    const std::vector<SRoutingResultRec>& steps = leg->records;

    // Back from the turn node, each road from its end node towards the previous one.
    int64_t reached = 0;
    for (int j = step; j >= 0; --j) {
        const SRoutingResultRec& s = steps[static_cast<size_t>(j)];
        if (!IsRoadStep(s)) {
            continue;
        }
        tagPOINT attach;
        if (!NodePosition(s.node, &attach)) {
            break;
        }
        // With a backward reach of 30, a last road of 20 is taken whole and the road before it is
        // cut after 10. The remainder stays positive on later rounds because the loop only goes on
        // while the reach is not used up.
        if (backward <= reached + s.length) {
            MakeAmpleTurnLine(attach, static_cast<int>(backward - reached), s.road);
            break;
        }
        MakeAmpleTurnLine(attach, s.road);
        reached += s.length;
    }
    // The points were gathered outwards from the turn node. Turning them round before the forward
    // part is added makes the line run in the direction of travel and end at the node, where the
    // next road attaches.
    std::reverse(g_pntAmpleLine, g_pntAmpleLine + g_nPntNum_AmpleTurn);

    // On from the turn node; a short step ending in a turn carries the arrow to that turn.
    reached = 0;
    tagPOINT attach = turnNode;
    int used = 0;
    for (int j = step + 1; j < leg->Count(); ++j) {
        const SRoutingResultRec& s = steps[static_cast<size_t>(j)];
        if (!IsRoadStep(s)) {
            continue;
        }
        // With reaches of 40 forward and 30 backward, a step of 60 that ends in a turn is below 70
        // and is taken whole, since the two arrows would overlap. A step of 80 is cut at 40 and
        // its turn gets its own arrow.
        const bool shortStep = TurnFlag(*leg, j) && s.length < backward + forward;
        if (!shortStep && reached + s.length >= forward) {
            MakeAmpleTurnLine(attach, static_cast<int>(forward - reached), s.road);
            break;
        }
        MakeAmpleTurnLine(attach, s.road);
        // After a joined turn the forward reach starts again from zero, so the band extends past
        // that turn as far as past a single one.
        reached = shortStep ? 0 : reached + s.length;
        // Only steps taken whole are counted. The step in which the arrow is cut stays out, so the
        // caller still tests the turn at its end.
        ++used;
        if (!NodePosition(s.node, &attach)) {
            break;
        }
    }
    return step + used;
}

int CMapPaintRoute::TurnArrowBase() const {
    // Starting from 0 leaves the arrow on the ground when none of its roads has a record above
    // that height.
    int base = 0;
    for (int i = 0; i < g_nPathCount_AmpleTurn; ++i) {
        for (int r = 0; r < BatchElevatorCount(); ++r) {
            const SLineD3Attr* record = BatchElevatorRecord(r);
            if (record && record->m_pLine && record->m_pLine->uid == g_dwAmplePath[i] &&
                static_cast<int>(record->m_fTopHeight) > base) {
                base = static_cast<int>(record->m_fTopHeight);
                break;
            }
        }
    }
    return base;
}

std::vector<tagPOINT>& CMapPaintRoute::TurnArrowOutline(const tagPOINT* line, int n, int width) {
    const auto samePoint = [](const tagPOINT& a, const tagPOINT& b) { return a.x == b.x && a.y == b.y; };
    for (STurnArrowOutline& kept : m_TurnArrowOutlines) {
        // The four-iterator form also compares the lengths, so a line that is merely the beginning
        // of a kept one does not match.
        if (kept.width == width && std::equal(line, line + n, kept.line.begin(), kept.line.end(), samePoint)) {
            kept.used = true;
            return kept.outline;
        }
    }
    std::vector<tagPOINT> outline = FatlineOutline(line, n, width);
    // The outline is stored already reversed; a cache hit must not reverse it again.
    std::reverse(outline.begin(), outline.end());
    m_TurnArrowOutlines.push_back(
        STurnArrowOutline{std::vector<tagPOINT>(line, line + n), width, std::move(outline), true});
    // The reference points into the vector and holds only until the next outline is added or the
    // list is aged.
    return m_TurnArrowOutlines.back().outline;
}

void CMapPaintRoute::AgeTurnArrowOutlines() {
    // Erasing has to come before the flags are cleared, or the whole cache would go. An outline
    // last used in one pass survives the next and is dropped at the start of the one after.
    m_TurnArrowOutlines.erase(std::remove_if(m_TurnArrowOutlines.begin(), m_TurnArrowOutlines.end(),
                                             [](const STurnArrowOutline& kept) { return !kept.used; }),
                              m_TurnArrowOutlines.end());
    for (STurnArrowOutline& kept : m_TurnArrowOutlines) {
        kept.used = false;
    }
}

void CMapPaintRoute::DrawTurnArrow(uint32_t roof, int base, int top) {
    CLineIntersection& view = *m_pLineIntersection;
    const int n = g_nPntNum_AmpleTurn;
    // One point in view is enough to draw the whole band; an empty list gives false.
    const bool inView = std::any_of(g_pntAmpleLine, g_pntAmpleLine + n, [&](const tagPOINT& p) {
        return view.AABBvsFrustum2DInfo(&p, nullptr) == 0;
    });
    if (n < 2 || !inView) {
        return;
    }
    // Clearing the low bit makes the width even: 13 becomes 12. The smallest accepted size, 3,
    // still leaves 2.
    const int width = m_pZoomCtrl->m_ScaleSet.TurnArrow.Size0 & ~1;
    // The outline as a whole: an arrow through close or sharp turns may hold more corners than
    // its line has points.
    std::vector<tagPOINT>& outline =
        TurnArrowOutline(g_pntAmpleLine, n, static_cast<int>(static_cast<float>(width) * view.m_fScreenDotX));
    const STurnArrowColours c = TurnArrowColours(roof);
    RenderBoxFrame(outline.data(), static_cast<int>(outline.size()), nullptr, nullptr, base, top, c.roof, c.lit,
                   c.dark, c.last);
}

void CMapPaintRoute::GisDrawRouteAmpleTurnArrow(SRoutingPath* leg, uint8_t) {
    if (!leg || !m_pZoomCtrl || !m_pLineIntersection ||
        m_pZoomCtrl->m_ScaleSet.TurnArrow.Size0 < kMinTurnArrowWidth) {
        return;
    }
    // Read as signed, kNoStep is -1, so the test below also stops when only one end of the range
    // was found.
    const auto first = static_cast<int32_t>(m_RoutePathArrow.firstIndex);
    const auto last = static_cast<int32_t>(m_RoutePathArrow.lastIndex);
    const MM6_PROFILE_COLOR_PALETTE* palette = m_pZoomCtrl->GetColorPalette();
    if (first < 0 || last < 0 || !palette) {
        return;
    }
    AgeTurnArrowOutlines();
    // The step at the last index is not tested for a turn of its own. The Count test keeps the
    // indexing within this leg's records.
    for (int k = first; k < last && k < leg->Count(); ++k) {
        tagPOINT node;
        if (!IsStepNode(leg->records[static_cast<size_t>(k)].node) || !TurnFlag(*leg, k) ||
            !NodePosition(leg->records[static_cast<size_t>(k)].node, &node)) {
            continue;
        }
        // Moving k to the returned step passes over turns already joined into this band, which
        // would otherwise be drawn again on top of it.
        k = MakeAmpleTurnArrowLine(leg, node, k);
        const bool tilted = g_mapViewState.m_n3DView != 0;
        const int base = tilted ? TurnArrowBase() : 0;
        DrawTurnArrow(palette->TurnArrowRGB, base, tilted ? base + kTurnArrowHeight : 0);
    }
}
