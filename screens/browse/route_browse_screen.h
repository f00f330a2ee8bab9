#pragma once
// CRouteBrowseScreen: what the route's browse screens over the map share (the overview, the fit
// screen and the step screen): a transparent view with the browse family's drawer from the
// BrowseMap package (drawer group 16041 with the closed place 16042 and the open place 16043,
// the handle 16025; vertical, not draggable) showing the screen's menu group; the drawer button
// 16021 opens or closes it as it is pressed.
#include "screens/browse/browse_drawer.h"
#include "ui/views/layout_mode_view.h"

class CRouteBrowseScreen : public CUILayoutModeView, public CBrowseDrawer {
public:
    static constexpr unsigned short kBrowseMenuID = CBrowseDrawer::kMenuGroupID;
    static constexpr unsigned short kBackButtonID = 16020;

    CRouteBrowseScreen(CSceneBase* parent, int sceneID, int link, unsigned short menuGroupID);

    // Marks the resources ready and sets up the drawer. 1.
    int InitRes() override;
    // The view's release, then the drawer's menu goes.
    void ReleaseRes() override;
    // The drawer button opens or closes the drawer; other presses do nothing.
    int DoMouseLDownFunction(CUIBase* object) override;
    int DoMouseLUpFunction(CUIBase*) override { return 0; }
    int CreateCallBack(CUIBase*) override { return 0; }
    void DoBrowserMapCallback(long, long, unsigned char) override {}
    int Render() override;

private:
    unsigned short m_nScreenMenuID;
};
