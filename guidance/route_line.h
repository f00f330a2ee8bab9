#pragma once
// The planned route as lists for the screens and voice: CRouteLine, the display list of a whole
// leg or route (start line, one line per named road stretch, end line), and CRouteLineTurn, the
// short list of the stretches after each guidance point ahead of the car, which route following
// refreshes on every fix. Plus the free functions that map turn and road codes to icon indices
// and split the one-byte guidance codes.
//
// Lines point at guidance records inside route control's legs: they stay valid until the plan
// changes, so readers on another thread than planning use them under CRouteCtrl::LockPlan().
#include <cstdint>

#include "guidance/guidance_records.h"

class CRouteCtrl;

// One display line.
struct SROUTERESULT_LINESHOW_DATA {
    static constexpr int kNameUnits = 32;  // terminator included

    uint16_t kind;  // 1: a node line (start, stop or destination); 0: a road line
    uint16_t city;  // of the line's road
    uint16_t town;
    uint16_t layer;
    int32_t x;  // where the line begins, micro-degrees
    int32_t y;
    int32_t heading;    // from the previous line's point to this point
    uint32_t length;    // metres: the sum of the line's record values
    uint32_t distance;  // metres from the start of the leg to the end of the line
    SRtPathNavInfo* navInfo;
    unsigned short name[kNameUnits];
};

constexpr uint16_t kLineKindRoad = 0;
constexpr uint16_t kLineKindNode = 1;

// Icon indices and guidance code fields.
int GetNaviBmpIdex_Forward();
int GetNaviBmpIdex_Target();
int GetNaviBmpIdex_Unknown();
int GetNaviBmpIdex_Out();
int GetRouteVoiceGuidanceTurn(uint8_t code);
int GetRouteVoiceGuidanceStatus(uint8_t code);
int GetRouteVoiceGuidanceDistFlag(uint8_t code);
int GetRouteVoiceGuidanceReminder(uint8_t code);
// 2 for the exit situations, 1 for the other announced ones, 0 otherwise.
int GetRouteVoiceGuidanceVoiceType(int situation);
int GetReallyLayerType(int layer);
// 4 for "Stop", 5 for "Destination", else -1.
int GetNavModeStopBmpIndex(const unsigned short* name);
int GetNaviModeRoadTypeBmpIndex(int type);
// The icon of situation type with turn kind sub; extra picks the roundabout exit icon.
int GetNavModeDirectionBmpIndex(int type, int sub, int extra);

class CRouteLine {
public:
    static constexpr int kSlots = 256;
    static constexpr int kMaxLines = 255;
    static constexpr int kAllLegs = 255;

    explicit CRouteLine(CRouteCtrl* routeCtrl = nullptr) : m_routeCtrl(routeCtrl) { ResetData(); }
    void SetRouteCtrl(CRouteCtrl* routeCtrl) { m_routeCtrl = routeCtrl; }

    void ResetData();
    // Appends while fewer than kMaxLines lines are held.
    bool Add2List(const SROUTERESULT_LINESHOW_DATA& line);
    // The last line; null when the list is empty.
    SROUTERESULT_LINESHOW_DATA* GetLastList();

    // leg kAllLegs: every leg (RouteResultAllOutput); else that leg with its start and end lines.
    void RouteResultOutput(int leg, uint32_t currentRoad);
    // Every leg: leg 0 with its start line, each with its end line. No current road is marked.
    void RouteResultAllOutput(uint32_t road);
    void RouteResult(int leg, uint32_t currentRoad, bool withStart, bool withEnd);

    int Count() const { return m_count; }
    int CurrentIndex() const { return m_currentIndex; }
    const SROUTERESULT_LINESHOW_DATA& Line(int i) const { return m_lines[i]; }

private:
    SROUTERESULT_LINESHOW_DATA m_lines[kSlots];
    int m_count = 0;
    int m_currentIndex = -1;
    CRouteCtrl* m_routeCtrl;
};

class CRouteLineTurn {
public:
    static constexpr int kSlots = 8;
    static constexpr int kMaxLines = 7;

    explicit CRouteLineTurn(CRouteCtrl* routeCtrl = nullptr) : m_routeCtrl(routeCtrl) { ResetData(); }
    void SetRouteCtrl(CRouteCtrl* routeCtrl) { m_routeCtrl = routeCtrl; }

    void ResetData();
    // Appends while fewer than kMaxLines are held; the count before adding.
    int Add2List(const SROUTERESULT_LINESHOW_DATA& line);
    // The stretches of leg 0 after each guidance point ahead of currentRoad (-1: from the start).
    void RouteResultOutput_TurnByTurn(uint32_t currentRoad);

    int Count() const { return m_count; }
    const SROUTERESULT_LINESHOW_DATA& Line(int i) const { return m_lines[i]; }

private:
    SROUTERESULT_LINESHOW_DATA m_lines[kSlots];
    int m_count = 0;
    CRouteCtrl* m_routeCtrl;
};
