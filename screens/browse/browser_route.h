#pragma once
// CUIBrowserRoute (scene 3034, job 0x09060000): the planned route's overview over the map, centred
// on the route's start. Its drawer (menu group 16026) offers back, clearing the route, the turn
// list, the settings and a simulated drive.
#include <cstdint>

#include "screens/browse/route_browse_screen.h"
#include "ui/screenkit/paint_links.h"

class CUIBrowserRoute final : public CRouteBrowseScreen, public CDialogOwner, public CMapDataLink, public CStatusLink {
public:
    static constexpr unsigned short kMenuGroupID = 16026;
    static constexpr unsigned short kClearRouteID = 16027;
    static constexpr unsigned short kTurnListID = 16030;
    static constexpr unsigned short kSettingsID = 16031;
    static constexpr unsigned short kSimulateID = 16032;
    static constexpr int kStartScale = 2;
    static constexpr int kNoSimulationMessage = 3082;
    static constexpr uint32_t kTurnListJob = 0x50020000;
    static constexpr uint32_t kSettingsJob = 0x03000000;
    static constexpr uint32_t kNavigationJob = 0x01000000;

    CUIBrowserRoute(CSceneBase* parent, int sceneID, int link);

    // The drawer; with a planned route the map at scale 2, centred on the route's start. 1.
    int InitRes() override;
    int DoMouseLUpFunction(CUIBase* object) override;
    // Rendering of the map and of the screen on again; 0 for result 1, else -1.
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override;

    // The route's nodes deleted and the browse view saved, then back; nothing without a route.
    void ClearRoute();
    // The navigation job with the simulation rebuilt; guidance starts only when a simulation was
    // built (else message 3082 is asked for), then the navigation scenes are arranged.
    void SimulateDrive();

private:
    bool HasRoute() const;
};
