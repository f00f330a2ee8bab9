#pragma once
// CRouteListScreen: what the two list screens of the route-planning job share (the route planner
// and the route's turn list): the screen frame and the list body of the Share package with the
// title-bar help button, the list box with the page controls and the drawer (its menu the back
// button alone), all from the Find package. Back (30002) and help (13116) leave the screen; the
// drawer button opens or closes the drawer and the page buttons page the list as they are pressed.
#include "screens/find/list_screen_parts.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CGFile;

class CRouteListScreen : public CUILayoutModeView,
                         public CMapPaintLink,
                         public CDialogOwner,
                         public CListScreenParts {
public:
    static constexpr unsigned short kFrameGroupID = 13216;
    static constexpr unsigned short kBodyGroupID = 13149;
    static constexpr unsigned short kHelpGroupID = 13115;
    static constexpr unsigned short kHelpButtonID = 13116;
    static constexpr uint32_t kHelpJob = 0x07020000;

    CRouteListScreen(CSceneBase* parent, int sceneID, int link, unsigned short rowLayoutID);

    // Marks the resources ready, loads the groups, makes the list box with the page controls and
    // the drawer, then fills the list. 1.
    int InitRes() override;
    // The view's release, then the list box, the drawer's menu and the page controls go.
    void ReleaseRes() override;
    // The drawer button opens or closes the drawer; any other control goes to the page buttons.
    int DoMouseLDownFunction(CUIBase* object) override;
    // Back goes back a job, help opens the help job. 1.
    int DoMouseLUpFunction(CUIBase* object) override;
    int CreateCallBack(CUIBase*) override { return 0; }
    void OnUpdateUI() override { UpdateCtrlStatus(); }
    void OnItemDrawEnd(CUIBase*) override {}
    int Render() override;
    // Rendering on again; 0 for result 1, else -1.
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override;

    // The list's rows from the route control (with a list box).
    virtual void ResetListData() = 0;

protected:
    virtual CNUIFullDataFindListBox* CreateListBox() = 0;
    // After the list is made: the list's rows and the title.
    virtual void ShowList() = 0;
    // The Share package's groups: the frame (with clearing), the list body, the help button.
    virtual void LoadGroups(CGFile* share);

private:
    unsigned short m_nRowLayoutID;
};
