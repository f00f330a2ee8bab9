#pragma once
// CUIMainMenu (scene 3020): the screen of the main-menu job (0x02000000), the first screen after
// the start-up. Its buttons lie on three pages that the user swipes sideways (a dragging menu over
// the frame object 29020 of the body group): the favourites page on the left (where the
// favourite-place and travel-book screens come back to), the search page in the middle (shown
// by default), the settings page on the right. Under the pages a row of buttons depends on
// whether a route is planned: back to the map (group 29012), or resume navigation and the route
// overview (group 29014). Every button asks for a job, except Home and Office without a place
// (the home/office dialog 3054 or 3055) and Exit (the confirmation 3182), which open their dialog
// over the menu.
//
// While the menu is shown the root scene's background is white; every button that leaves the menu
// puts the start-up colour back.
#include "ui/screenkit/paint_links.h"
#include "ui/views/dialog_base.h"
#include "ui/views/layout_mode_view.h"

class CGFile;
class CUIDraggingMenu;

class CUIMainMenu final : public CUILayoutModeView, public CMapDataLink, public CDialogOwner {
public:
    // Groups: the common frame of the Share package, then the MainMenu package's body, pages and
    // the two button rows.
    static constexpr unsigned short kFrameGroupID = 13100;
    static constexpr unsigned short kBodyGroupID = 29017;
    static constexpr unsigned short kPagesGroupID = 29001;
    static constexpr unsigned short kPlainRowGroupID = 29012;
    static constexpr unsigned short kRouteRowGroupID = 29014;
    // The body's frame of the pages, and the pages' object whose width is how far the pages may
    // slide (the pages' window).
    static constexpr unsigned short kMenuFrameID = 29020;
    static constexpr unsigned short kPageWindowID = 29047;
    // Buttons.
    static constexpr unsigned short kNavigateButton = 29013;
    static constexpr unsigned short kRouteBrowseButton = 29016;
    static constexpr unsigned short kHomeButton = 29034;
    static constexpr unsigned short kOfficeButton = 29035;
    static constexpr unsigned short kMyPOIButton = 29036;
    static constexpr unsigned short kTravelBookButton = 29037;
    static constexpr unsigned short kDistrictRoadButton = 29038;
    static constexpr unsigned short kRoadButton = 29039;
    static constexpr unsigned short kPOIButton = 29040;
    static constexpr unsigned short kNearbyButton = 29041;
    static constexpr unsigned short kSettingButton = 29042;
    static constexpr unsigned short kExitButton = 29043;
    // Dialogs the menu opens or answers.
    static constexpr int kHomeDialog = 3054;
    static constexpr int kOfficeDialog = 3055;
    static constexpr int kKeepRouteDialog = 3094;
    static constexpr int kExitDialog = 3182;
    static constexpr long kExitQuestion = 40531;
    // The root background while the menu is shown, and the colour the root starts with.
    static constexpr unsigned int kMenuBackColor = 0xFFFFFF;
    static constexpr unsigned int kRootBackColor = 0x41332E;
    // The pages: the one the main job opens by default, and how fast a swipe must be.
    static constexpr int kDefaultPage = 1;
    static constexpr int kPageSwipePixels = 20;
    static constexpr float kPageSwipeSeconds = 0.4f;

    CUIMainMenu(CSceneBase* parent, int sceneID, int link);
    ~CUIMainMenu() override = default;

    // The main job's parameter: 1 shows the right page, -1 the left one, anything else the middle.
    void InitDialog(int mode);
    // The button row for the route state now: 29014 while a route is planned, else 29012.
    void UpdateUI();
    // The root scene's background back to the colour it starts with.
    static void RestoreBackColor();

    // The root background white; the frame (clearing the view) and the body; the pages in their
    // dragging menu over the body's frame object, on the middle page; the button row; the old
    // find results deleted. 1 when the body loaded.
    int InitRes() override;
    // The pages' dragging menu goes before the view's own resources.
    void ReleaseRes() override;
    int Render() override;
    int CreateCallBack(CUIBase* object) override;
    // Each button's job or dialog (the old find results are deleted on every release first).
    int DoMouseLUpFunction(CUIBase* object) override;
    // Nothing happens on a press; 1.
    int DoMouseLDownFunction(CUIBase* object) override;
    // Rendering back on and the menu shown; then the keep-route question and the exit
    // confirmation are acted on.
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override;

    CUIDraggingMenu* GetDraggingMenu() const { return m_pDraggingMenu; }

private:
    // The pages in a dragging menu over the frame object, sliding a page at a time.
    void CreateDraggingMenu(CGFile* package, const CUIBase& frame);
    // A job of the table; the menu's colour goes back first when the job leaves it.
    void LeaveForJob(uint32_t job, void* param);
    // Navigation to the first place of the favourite layer, or its dialog when there is none.
    void DriveToFavourite(unsigned char layer, int dialogID);
    // A dialog of the id under the menu, modal, answered to the menu, on top.
    CSceneBase* StartOwnDialog(CSceneBase* dialog);

    CUIDraggingMenu* m_pDraggingMenu = nullptr;
};
