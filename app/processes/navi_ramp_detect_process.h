#pragma once
// CRouteRampDetectProcess: decides every frame whether the junction view is wanted for the
// junction ahead, by the junction's kind, the distance to it and the class of the car's road, and
// keeps the junction-view state of the navigation run's SNaviSharedData (its target data) in step.
// The junction pictures belong to the map display; this process only keeps their state.
#include <cstdint>

#include "host/process_core.h"

class CMapDisplayMembers;
struct SJunctionViewRecord;

class CRouteRampDetectProcess final : public CBaseProcess {
public:
    static constexpr int kProcessID = 286;
    // Road classes below this are motorways and expressways.
    static constexpr int kClassLimit = 2;

    CRouteRampDetectProcess() : CBaseProcess(kProcessID) {}

    int DoFunction() override;

    // Kind 0 (a junction): within 569 m on motorways, within 469 m on other roads. Kind 1 (an
    // exit): below 520 m, on motorways only.
    static bool IsJunctionViewWanted(int roadClass, uint32_t kind, uint32_t distance);
    // The picture is shown when a new one is wanted, the view is not held and the display's
    // junction pictures have it, and taken down again unless the screen holds it; without a wanted
    // view the picture is released and the state cleared.
    static void UpdateJunctionView(SJunctionViewRecord& view, bool wanted, CMapDisplayMembers* pictures);
};
