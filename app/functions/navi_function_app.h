#pragma once
// CNaviFunctionApp: the navigation scenarios of the configuration (which navigation screen set
// each plot opens, north up) and starting and stopping navigation through the navigation
// processes on their process-target slots. It holds no state; everything lives in g_pCoreData.
#include <cstdint>

class CBaseProcess;

class CNaviFunctionApp {
public:
    static constexpr uint8_t kScenarioCount = 4;
    static constexpr uint8_t kPlotCount = 8;

    virtual ~CNaviFunctionApp() = default;

    // Scenarios: the active scenario (0 to 3) and its current plot (0 to 7); larger values are
    // ignored.
    void SwitchScenarioMode(uint8_t mode);
    void SwitchScenarioPlot(uint8_t plot);
    uint8_t GetCurScenarioPlotType();
    void SwitchMapToNorth(bool north);
    int IsMapToNorth();
    // Asks for the navigation job of the active scenario's plot.
    void ArrangeSceneByScenario();
    void ResetNavigatorData();

    // Navigation.
    // Starts the navigation start detection (it starts navigation once planning is over) and,
    // with withDone non-zero, the route-done process. 0 when the detection cannot be started;
    // else the detection process (withDone 0) or 1.
    int StartNavigation(int withDone);
    // Starts the route-done process on a target of its own.
    void RouteDoneCheck();
    // Starts the navigation kick-off process unless it runs; 1.
    int GoNavi();
    // Ends the kick-off process, the simulation and the navigation data; 1.
    int StopNavi();
    // The end of navigation at the destination: the map as it stands, where the car arrived,
    // becomes the browse view, navigation stops and the free browse job opens.
    void FinishNavigation();
};
