#pragma once
// CUITravelBookMenu (scene 3186, job 0x0A000000): the travel book's three searches (by province
// or city, by distance, by scenery name) and the way back to the main menu.
#include "ui/screenkit/drawer_utility.h"
#include "ui/views/dialog_base.h"
#include "ui/views/layout_mode_view.h"

class CUITravelBookMenu final : public CUILayoutModeView, public CDialogOwner, public CDraggingUtility {
public:
    static constexpr unsigned short kFrameGroupID = 13100;
    static constexpr unsigned short kMenuGroupID = 50000;
    static constexpr unsigned short kTitleID = 13101;
    static constexpr unsigned short kAreaButtonID = 50001;
    static constexpr unsigned short kDistanceButtonID = 50002;
    static constexpr unsigned short kKeywordButtonID = 50003;
    static constexpr unsigned short kFirstIconID = 50021;
    static constexpr long kTitleString = 43406;
    static constexpr int kTitleUnits = 128;

    CUITravelBookMenu(CSceneBase* parent, int sceneID, int link);
    ~CUITravelBookMenu() override;

    // Marks the resources ready, loads the frame and the menu, lets scene 1 render again and
    // sets up the drawer. 1.
    int InitRes() override;
    void ReleaseRes() override;
    // The three searches (each job with parameter 100) and back to the main menu.
    int DoMouseLUpFunction(CUIBase* object) override;
    // The drawer button opens or closes the drawer.
    int DoMouseLDownFunction(CUIBase* object) override;
    // The title's text.
    int CreateCallBack(CUIBase* object) override;
    void OnItemDrawEnd(CUIBase*) override {}
    int Render() override;
    int DialogEndCallback(CSceneBase*, unsigned int) override;
};
