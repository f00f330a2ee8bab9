#pragma once
// CMapPaintRoute: the painter of a planned route over the map. It draws the route lines of the
// legs and alternatives (flat, raised with the elevated roads, or darker as an overlay when they
// run below ground), the small direction arrows along the active leg, the wide turn arrow that
// shows the road through each turn ahead, the icons of the route's start and target nodes, and
// the marching dashed straight line from the route's origin to its first target.
//
// The turn arrow's polyline is built in process-wide work lists that every turn arrow reuses;
// the straight line's dash pattern and its stopwatch live for the whole run. Host thread only.
#include <cstdint>
#include <deque>
#include <vector>

#include "foundation/geometry_types.h"
#include "guidance/lanes.h"
#include "mapengine/routing/route_search.h"
#include "mapengine/view/map_view_elements.h"
#include "mapview/painters/map_paint_ground.h"

struct SRoutingPath;

// The lines of one route gathering, as the map engine returns them.
using SMapViewElements_SLine = SMapViewRouteElements;

// The turn arrow's work lists: its polyline (GIS) and the road lines it runs along.
constexpr int kAmpleLineSlots = 100;
constexpr int kAmpleLinePoints = 99;     // points held at most
constexpr int kAmplePathSlots = 8;       // line ids held at most
constexpr int kAmplePathPointLimit = 9;  // line ids are recorded only while this many points are held
extern tagPOINT g_pntAmpleLine[kAmpleLineSlots];
extern uint8_t g_nPntNum_AmpleTurn;
extern uint32_t g_dwAmplePath[kAmplePathSlots];
extern uint8_t g_nPathCount_AmpleTurn;

// The straight line's marching dashes: the pattern turns by one bit every kStraightLineStepMs.
constexpr uint32_t kStraightLineStepMs = 200;
constexpr uint32_t kStraightLinePattern = 0xDDDDDDDD;
struct SStraightLineBlink {
    bool started = false;
    uint32_t lastTick = 0;
    uint32_t accumulated = 0;  // milliseconds since the pattern last turned
    uint32_t pattern = kStraightLinePattern;
};
extern SStraightLineBlink g_straightLineBlink;

// Empties the work lists and restarts the straight line's dashes (for tests: one process runs
// many cases).
void ResetRoutePaintState();

class CMapPaintRoute : public virtual CMapPaintGround {
public:
    // Height units of the raised turn arrow above its base.
    static constexpr int kTurnArrowHeight = 30;
    // Route lines of this many points or more are not drawn (the trimmer's buffer).
    static constexpr unsigned kMaxRoutePoints = 1600;

    CMapPaintRoute();
    ~CMapPaintRoute() override = default;
    CMapPaintRoute(const CMapPaintRoute&) = delete;
    CMapPaintRoute& operator=(const CMapPaintRoute&) = delete;

    // Route lines (map_paint_route_lines.cpp).
    // The lines of one leg or alternative, widened by extraWidth; colour 0 is the route colour.
    void GisDrawRoutingPath_3D(const SMapViewElements_SLine* lines, uint32_t colour, uint8_t extraWidth);
    // One route line on the ground, width w pixels.
    void DrawFlatRoutingPath(SLine* line, uint32_t colour, uint8_t width);

    // Direction arrows along the active leg (map_paint_route_arrows.cpp).
    // The leg's part in view (the steps of the first and last line in view) and the spacing.
    void SetRoutePathArrowParam(SRoutingPath* leg, const SMapViewElements_SLine* lines);
    void GisDrawRoutingPathArrow(uint32_t fillColour, uint32_t borderColour);

    // Turn arrows (map_paint_route_turn_arrow.cpp). The flag changes nothing.
    void GisDrawRouteAmpleTurnArrow(SRoutingPath* leg, uint8_t flag);
    // The polyline of the turn at step `step` (node position turnNode) into the work lists; the
    // index of the last step the arrow covers.
    int MakeAmpleTurnArrowLine(SRoutingPath* leg, tagPOINT turnNode, int step);
    // Appends the whole road line, or its first `distance` metres, from the end at attach.
    void MakeAmpleTurnLine(tagPOINT attach, uint32_t lineId);
    void MakeAmpleTurnLine(tagPOINT attach, int distance, uint32_t lineId);
    static void Reset_AmpleTurn();
    static void AddPoint2AmpleTurnList(tagPOINT point);
    static void AddPath2AmpleTurnPath(uint32_t lineId);

    // Route nodes and the straight line (map_paint_route_nodes.cpp).
    void GisDrawRouteNodes_2D();
    void GisDrawTargetStraightLine();

    // The direction arrows of the leg being drawn, and the leg's record they sample.
    CRoutePathArrow m_RoutePathArrow;
    SRoutingResult m_ArrowRoute{};

private:
    // A route line lifted at the levels of the raised road it lies on. The elevated-road batch
    // refers to its line until the batch is freed, longer than the engine keeps a route gathering,
    // so the painter keeps such lines with their points.
    struct SKeptLine {
        SLine line;
        std::vector<tagPOINT> points;
    };
    SLine* KeepLine(const SLine& line);
    // Drops the kept lines once no record of the batch refers to them (a new frame).
    void ReleaseKeptLines();
    void DrawRouteLine(const SLine& viewLine, uint32_t colour, int width);

    // The position of a road node, masked to its coordinate bits; false when it cannot be read.
    bool NodePosition(uint32_t node, tagPOINT* out) const;
    // The turn arrow's base height: the highest batch record of its roads.
    int TurnArrowBase() const;
    void DrawTurnArrow(uint32_t roof, int base, int top);
    // The turn arrow's outline on the map, in the order it is raised in, for the n points of its
    // line at the width: kept from the last pass while the line and width stay, as they do while
    // only the view changes.
    std::vector<tagPOINT>& TurnArrowOutline(const tagPOINT* line, int n, int width);
    // Forgets the outlines the last pass did not use and marks the others unused.
    void AgeTurnArrowOutlines();
    // Arrow heights from the batch record of the arrow's road.
    int ArrowHeight(uint32_t road, int* cached) const;
    void DrawNodeIcon(tagPOINT point, tagPOINT chosenFrom);

    std::deque<SKeptLine> m_KeptLines;
    // A turn arrow's line and width, and its outline.
    struct STurnArrowOutline {
        std::vector<tagPOINT> line;
        int width;
        std::vector<tagPOINT> outline;
        bool used;
    };
    std::vector<STurnArrowOutline> m_TurnArrowOutlines;
};
