#pragma once
// CUINaviToolbarCN (scene 3022): the buttons and strip over the map during navigation. It shows
// - the orientation button (3-D view, flat map north up, flat map heading up with a 16-step
//   compass on it), which cycles the navigation views;
// - the information strip: the speed, and while a route is planned the current road and area
//   (while the user pans the map, the name of the place under the push pin);
// - without a route the browse row (the place under the push pin, the main menu, the place as
//   start or destination), with a route the navigation row (the map browser, the place saved as a
//   favourite);
// - the button that leaves panning and gives the map back to the car, and the status icons.
// It opens the point-of-interest pop-up, the target dialogs and the confirmation of the demo
// drive's end as its own dialogs and acts on their answers. It is colleague 1 of the root scene's
// mediator: the navigation preview tells it when the user starts panning.
//
// Groups: 40015, 40019, 40000, 40009, 40013 of the ToolBar package; 25161 (the compass) and 25001
// (the strip) of the NaviScene package; 16011 of the BrowseMap package without the zoom panel's
// objects; the status icons' groups of the Share package.
#include "mapview/painters/map_paint_navi_indicate_area.h"
#include "mapview/scenes/system_status_btn_container.h"
#include "ui/scenes/mediator.h"
#include "ui/screenkit/drawer_utility.h"
#include "ui/screenkit/target_info_balloon.h"
#include "ui/views/layout_mode_view.h"

class CNaviPreviewScene;
class CUIText;

class CUINaviToolbarCN final : public CUILayoutModeView,
                               public CMapPaintIndicateArea,
                               public CSystemStatusBtnContainer,
                               public CDialogOwner,
                               public CNaviTargetInfo,
                               public IColleague,
                               public CDraggingUtility {
public:
    static constexpr int kSceneID = 3022;
    // Groups.
    static constexpr unsigned short kBaseGroupID = 40015;
    static constexpr unsigned short kNaviRowGroupID = 40019;
    static constexpr unsigned short kOrientationGroupID = 40000;
    static constexpr unsigned short kBrowseRowGroupID = 40009;
    static constexpr unsigned short kPlaceRowGroupID = 40013;
    static constexpr unsigned short kCompassGroupID = 25161;
    static constexpr unsigned short kStripGroupID = 25001;
    static constexpr unsigned short kPanGroupID = 16011;
    // Orientation buttons.
    static constexpr unsigned short kNorthUpButton = 40001;
    static constexpr unsigned short kHeadingUpButton = 40003;
    static constexpr unsigned short kPerspectiveButton = 40004;
    static constexpr unsigned short kFirstCompassImage = 25169;
    static constexpr int kCompassImages = 16;
    // The browse row.
    static constexpr unsigned short kPointInfoButton = 40010;
    static constexpr unsigned short kMainMenuButton = 40012;
    static constexpr unsigned short kStartOrDestinationButton = 40014;
    // The navigation row.
    static constexpr unsigned short kMapBrowserButton = 40020;
    static constexpr unsigned short kSaveFavouriteButton = 40021;
    static constexpr unsigned short kNaviRowPlate = 40022;
    static constexpr unsigned short kRoadText = 25002;
    static constexpr unsigned short kSpeedText = 25004;
    static constexpr unsigned short kLeavePanningButton = 16057;
    // Objects the toolbar keeps hidden.
    static constexpr unsigned short kHiddenPanMode = 16058;
    static constexpr unsigned short kHiddenBaseObject = 40016;
    // Dialogs.
    static constexpr int kConfirmDialog = 3182;
    static constexpr int kTargetDialog = 3183;
    static constexpr int kPointPopup = 3185;
    static constexpr int kResumeDialog = 3094;
    static constexpr int kStartupScreen = 3017;
    // Language strings.
    static constexpr long kUnnamedPlaceString = 30001;
    static constexpr long kUnnamedFavouriteString = 43405;
    static constexpr long kEndSimulationString = 40528;
    // Jobs.
    static constexpr uint32_t kMainMenuJob = 0x02000000;
    static constexpr uint32_t kMapBrowserJob = 0x09010000;
    // The navigation views (plots): the 3-D view and the flat map.
    static constexpr uint8_t kPerspectivePlot = 0;
    static constexpr uint8_t kFlatPlot = 1;
    // Units of a place name taken from a map object's text.
    static constexpr int kNameUnits = 63;

    CUINaviToolbarCN(CSceneBase* parent, int sceneID, int link);
    ~CUINaviToolbarCN() override = default;

    // A home or office note of the category screen is acted on and the pop-up's record cleared;
    // the groups are loaded; the row that suits the route is shown; the first time in the run the
    // start-up screen closes and a route left from before is offered to be continued; then the
    // status icons and the balloon set themselves up on this view. 1 when the toolbar's groups
    // loaded.
    int InitRes() override;
    // Releases the view's groups and forgets the status icons.
    void ReleaseRes() override;
    // The view, the status icons, then the information strip.
    int Render() override;
    // The buttons' actions (see the class comment), with the navigation view saved first; then a
    // tap on a status icon opens the status settings.
    int DoMouseLUpFunction(CUIBase* object) override;
    // Remembers the objects the toolbar drives and hides those it keeps hidden; the orientation
    // buttons follow the navigation view; every object then goes to the status icons and the
    // balloon.
    int CreateCallBack(CUIBase* object) override;
    // Every 0.4 s: the compass by the heading-up button, and the rows by the route.
    void OnUpdateUI() override;
    // The user starts panning (message 0) during a demo drive: asks whether to end the drive.
    void Notify(const void* message) override;
    // A dialog's answer; 0 for a confirmation, -1 otherwise (see the dialogs' table).
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override;

    void ShowButtonGroupNavi(int show);
    void ShowButtonGroupBrowseMap(int show);
    // The compass image of the map's heading shown (show 1) or every image hidden.
    void ShowCompass(int show);
    // The place the toolbar's buttons are about: the navigation preview's push pin, else its
    // highlight, else the map centre; (0, 0) while the preview is not open or not shown.
    void GetValidGis(tagPOINT& point);
    // While a pop-up is open the map, the preview, the zoom panel, the car and the toolbar stop
    // drawing (the pop-up lies over the frozen map); popup 0 lets them draw again.
    void ImprovePerformanceAsPopupDlg(int popup);

    // The compass image index of a heading in degrees: 0 to 15 by 22.5 degrees; any angle outside
    // 0 to 359 gives 0.
    static int CompassIndex(int degrees);
    // The run's once-only offer to continue the last route is made again (for tests, which run
    // many cases in one process).
    static void ResetRunState();

private:
    void LoadGroups();
    // The row that suits the route: the navigation row with a planned route, else the browse row.
    void ShowRows();
    void RunOnceAtStart();
    // The information strip by the pan state (Render's step 3).
    void DrawInformationStrip();
    // Drops the texts the strip draws itself, so that the view's own pass does not draw last
    // frame's over them.
    void ClearStripTexts();
    void RememberObject(CUIBase* object);
    void ShowOrientationButtons();

    // The buttons (navi_toolbar_buttons.cpp).
    void CycleToHeadingUp();
    void CycleToPerspective();
    void CycleToNorthUp();
    void ShowPointInfo();
    void GoToMainMenu();
    void ChooseStartOrDestination();
    void OpenMapBrowser();
    void SaveAsFavourite();
    void LeavePanning();

    // The dialogs (navi_toolbar_dialogs.cpp).
    CSceneBase* OpenDialog(int sceneID, void* p1, void* p2);
    int PlaceChosen(CSceneBase* dialog, unsigned int result);
    int PopupChosen(unsigned int result);

    CNaviPreviewScene* Preview() const;
    // The name of the map object at the point (its first '|' field) into name, else string 30001.
    static void NameOfPlace(tagPOINT point, unsigned short* name);

    CUIBase* m_pNorthUp = nullptr;
    CUIBase* m_pHeadingUp = nullptr;
    CUIBase* m_pPerspective = nullptr;
    CUIBase* m_pCompass[kCompassImages] = {};
    CUIBase* m_pPointInfo = nullptr;
    CUIBase* m_pMainMenu = nullptr;
    CUIBase* m_pStartOrDestination = nullptr;
    CUIBase* m_pMapBrowser = nullptr;
    CUIBase* m_pSaveFavourite = nullptr;
    CUIBase* m_pNaviRowPlate = nullptr;
    CUIText* m_pRoadText = nullptr;
    CUIText* m_pSpeedText = nullptr;

    static int s_bStartHandled;  // the first InitRes of the run has closed the start-up screen
};
