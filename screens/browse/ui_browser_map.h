#pragma once
// CUIBrowserMap (scene 3029): the free browse screen, where a person first touches the map. The
// map scenes under it take the finger: a drag moves the map, the zoom panel's buttons step the
// scale; the screen itself is a few round buttons over the map (their groups in the ToolBar
// package) and the target balloon naming the place in view. Its buttons give the map back to the
// car (navigation goes on from the car's position), show the place under the push pin in the
// point-of-interest pop-up and take it as start or destination from there, open the main menu,
// and with a planned route browse the route. Its drawer utility is never set up.
#include "screens/screen_drawer_services.h"
#include "ui/screenkit/drawer_utility.h"
#include "ui/screenkit/map_target_info.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CUIBrowserMap final : public CUILayoutModeView,
                            public CDialogOwner,
                            public CMapTargetInfo,
                            public CDraggingUtility,
                            public CMapPaintLink {
public:
    static constexpr int kSceneID = 3029;
    // The groups of the ToolBar package, in the order they are loaded (the first with clearing).
    static constexpr unsigned short kBaseGroupID = 40015;
    static constexpr unsigned short kRouteGroupID = 40017;
    static constexpr unsigned short kCarGroupID = 40005;
    static constexpr unsigned short kBrowseGroupID = 40009;
    static constexpr unsigned short kNavigateGroupID = 40007;
    // Its buttons.
    static constexpr unsigned short kBackToCarButtonID = 40006;   // always shown
    static constexpr unsigned short kNavigateButtonID = 40008;    // without a route
    static constexpr unsigned short kPointInfoButtonID = 40010;   // the pop-up of the place
    static constexpr unsigned short kMainMenuButtonID = 40012;
    static constexpr unsigned short kDestinationAreaID = 40016;   // kept hidden
    static constexpr unsigned short kRouteBrowseButtonID = 40018; // with a route
    static constexpr unsigned short kNearbyButtonID = 16024;      // of a drawer it never has
    static constexpr int kPointPopupID = 3185;
    static constexpr int kTargetDialogID = 3183;
    static constexpr long kDestinationNameString = 30001;
    static constexpr int kDestNameUnits = 64;

    CUIBrowserMap(CSceneBase* parent, int sceneID, int link);
    ~CUIBrowserMap() override = default;

    // The browse target of the free browse file, else the browse-view centre of the
    // configuration, highlighted on the map; the parameters are not read.
    void InitParam(void* p1, void* p2) override;
    // The first time: a home or office note of the category screen stores the last pop-up's
    // place, and the pop-up's record is cleared. Then the groups are loaded and the balloon
    // hooked to the view; 1.
    int InitRes() override;
    // The view, then the balloon over the buttons in one batch.
    int Render() override;
    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    // Which buttons show (by the route state); then the balloon's hook.
    int CreateCallBack(CUIBase* object) override;
    // The buttons' actions (see the header).
    int DoMouseLUpFunction(CUIBase* object) override;
    // A press does nothing.
    int DoMouseLDownFunction(CUIBase* object) override;
    // The pop-up state ends; the pop-up's start or destination becomes a route node and
    // navigation starts (-1); any other dialog: 0 for a result of 1, else -1.
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override;

    const unsigned short* GetDestinationName() const { return m_wsDestName; }

private:
    // Button 40010: the pop-up of the map object at the target point; none there, no pop-up.
    void ShowPointInfo();
    // Button 40016: the target dialog for the target point under the map object's name.
    void AskForDestination();
    // The pop-up ended with its start (13293) or destination (13292) button.
    int TakePopupPlace(unsigned int result);

    unsigned short m_wsDestName[kDestNameUnits] = {};
    int m_bOpened = 0;  // the first InitRes has run
};
