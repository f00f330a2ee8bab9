#pragma once
// CRouteRoadInfoProcess: the road and area texts of the navigation panel, every frame. The road
// text names the matched road, on motorways with the name of a nearby facility that belongs to it
// and on small roads with the nearest place along it; the area text names the road's city and
// town. Its target data is the navigation run's SNaviSharedData.
#include "host/process_core.h"

struct SGisObject;
struct SNaviSharedData;

class CRouteRoadInfoProcess final : public CBaseProcess {
public:
    static constexpr int kProcessID = 287;

    CRouteRoadInfoProcess() : CBaseProcess(kProcessID) {}

    int DoFunction() override;

private:
    static void BuildRoadText(SNaviSharedData& shared, const SGisObject& road);
    static void BuildAreaText(SNaviSharedData& shared, const SGisObject& road);
};
