#pragma once
// The guidance pass processes: one pass of route following (match the car to a road, analyse the
// route ahead, give the prompts, feed the map centre, give the reminders) for the latest fix, then
// the process ends. Their target data is the pair (map-centre record, navigation control data).
// CNavigationCarRouteProcess lets the map follow the car while no simulation runs;
// CNavigationPlainProcess never does.
#include "guidance/navigation_route.h"
#include "host/process_core.h"

class CNavigationPassProcess : public CBaseProcess, public CNavigationRoute {
public:
    static constexpr int kProcessID = 271;

    SNaviDataPair GetData() override;
    // One whole pass; 1, so that the process ends.
    int DoFunction() override;

protected:
    CNavigationPassProcess() : CBaseProcess(kProcessID) {}
    virtual void BeforePass() {}

private:
    void PublishRoadMatch();
};

class CNavigationCarRouteProcess final : public CNavigationPassProcess {
public:
    bool IsRealDrive() const { return m_bRealDrive; }

private:
    void BeforePass() override;

    bool m_bRealDrive = false;  // no simulation runs
};

class CNavigationPlainProcess final : public CNavigationPassProcess {};
