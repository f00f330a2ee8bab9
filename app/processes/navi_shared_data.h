#pragma once
// What the navigation processes of one navigation run share beside the core data: the march
// record, the junction-view state, the road texts of the navigation panel and the records route
// following reads when the navigation control data has none linked. The kick-off process owns
// it; its child processes get it as their target data.
#include <cstdint>

#include "app/processes/map_motion_records.h"
#include "guidance/navigation_route.h"

class CWendaxCoreData;

// The junction view: what guidance reports of the junction ahead and the state of its picture.
struct SJunctionViewRecord {
    uint32_t kind = 0;       // 0 a junction, 1 a motorway exit
    uint32_t pictureId = 0;  // of the junction picture
    uint32_t distance = 0;   // metres to the junction
    uint8_t state = 0;       // 0 none, 1 shown, 2 held
    uint32_t cachedId = 0;   // the picture shown last
    uint32_t hold = 0;       // non-zero: the screen keeps the picture up
};

struct SNaviSharedData {
    static constexpr int kTextUnits = 256;

    CWendaxCoreData* core = nullptr;
    SMapMarchRecord march;
    SJunctionViewRecord junctionView;
    unsigned short roadText[kTextUnits] = {};  // current road, for the navigation panel
    unsigned short areaText[kTextUnits] = {};  // current city and town
    SNaviSystemConfig config;
    SNaviModeRecord naviMode;
};

// The class of the road route following matched the car to: its line layer, 0 without a record.
int MatchedRoadClass(const SNaviCtrlData& navi);
