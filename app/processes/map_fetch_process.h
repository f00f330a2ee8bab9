#pragma once
// CFetchMapProcess: keeps the map data of the map scene in step with the view. Every frame while
// the map scene is open it compares the zoom control's view (scale, map width, centre, north
// angle, pitch, distance factor) with the one it last fetched for; when the view changed or the
// map-fetch context asks for a refetch, it rebuilds the camera and visible ground of the core
// data's line intersection, asks the map engine for the elements in view and lets the map scene
// render. It runs for the whole run with the core data as target data.
#include <cstdint>

#include "host/process_core.h"

class CWendaxCoreData;

// How many map fetches have run.
extern uint32_t g_nFetchMapCount;

// The detail value of a view query for r = map width / the larger viewport side.
int32_t MapFetchDetailValue(float r);

class CFetchMapProcess final : public CBaseProcess {
public:
    static constexpr int kProcessID = 263;

    CFetchMapProcess();

    void Construct(int reset) override;
    int DoFunction() override;

private:
    // The view as the zoom control shows it.
    struct SViewState {
        uint32_t scale;
        int mapWidth;
        int32_t x;
        int32_t y;
        int northAngle;
        int pitch;
        long distanceFactor;  // rounded

        bool operator==(const SViewState& o) const {
            return scale == o.scale && mapWidth == o.mapWidth && x == o.x && y == o.y &&
                   northAngle == o.northAngle && pitch == o.pitch && distanceFactor == o.distanceFactor;
        }
    };

    static SViewState ViewOf(const CWendaxCoreData& data);
    // Gives the engine, the projection and the zoom control the screen size; false for a screen
    // without a size.
    static bool SetupScreenSize(CWendaxCoreData& data);
    static void FetchMapData(CWendaxCoreData& data);

    SViewState m_last{};
    bool m_bPending = true;  // a fetch is owed: none has run yet
};
