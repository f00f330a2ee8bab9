#pragma once
// CUIBrowserQ9Find (scene 3030): one search result (browse file type 12) or one nearby result
// (type 13) on the map under the target balloon. Its drawer's bar has back (16020), "Go here"
// (16019: the target dialog, whose start or destination becomes a route node and navigation
// starts) and "More" (16021); the second row keeps the place as a favourite (16038), lists the
// places around it (16024) and searches around it anew (16039); the two nearby buttons are off
// for a nearby result, and the new search is hidden for it.
#include "screens/browse/browse_drawer.h"
#include "ui/screenkit/map_target_info.h"
#include "ui/screenkit/my_poi_info.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"
#include "mapengine/database/gis_object.h"

class CUIBrowserQ9Find final : public CUILayoutModeView,
                               public CDialogOwner,
                               public CBrowseDrawer,
                               public CMapTargetInfo,
                               public CMapPaintLink {
public:
    static constexpr int kSceneID = 3030;
    static constexpr unsigned char kFindResult = 12;
    static constexpr unsigned char kNearbyResult = 13;
    static constexpr unsigned short kGoHereButtonID = 16019;
    static constexpr unsigned short kBackButtonID = 16020;
    static constexpr unsigned short kNearbyListButtonID = 16024;
    static constexpr unsigned short kFavouriteButtonID = 16038;
    static constexpr unsigned short kSearchAroundButtonID = 16039;
    static constexpr int kTargetDialogID = 3183;

    CUIBrowserQ9Find(CSceneBase* parent, int sceneID, int link);
    ~CUIBrowserQ9Find() override = default;

    // p1 non-zero: the nearby result (type 13), else the search result (12); its place is
    // highlighted on the map.
    void InitParam(void* p1, void* p2) override;
    // The drawer, with the nearby buttons off (and the new search hidden) for a nearby result;
    // the balloon hooked to the view; 1.
    int InitRes() override;
    // The view's, then the drawer's menu goes (the next InitRes makes it again).
    void ReleaseRes() override;
    int Render() override;
    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    // A scroll bar over the scales; 16039 hidden but for a search result; the balloon's hook.
    int CreateCallBack(CUIBase* object) override;
    // The buttons' actions (see the header).
    int DoMouseLUpFunction(CUIBase* object) override;
    // "More" toggles the drawer at the press.
    int DoMouseLDownFunction(CUIBase* object) override;
    // The map and the screen draw again; the target dialog's start (13333) or destination (13334)
    // becomes a route node of the place and navigation starts with the route planned; 0.
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override;

    unsigned char GetResultType() const { return m_byResultType; }
    const tagMYPOI_INFOQ3& GetMyPOI() const { return m_MyPOI; }

private:
    // 16039: the type-12 browse file points at the place, and the nearby search runs around it.
    void SearchAround();
    // The drawer menu's control with the id switched on or off, shown or hidden.
    void SetMenuObject(unsigned short id, int enabled, int visible);

    unsigned char m_byResultType = kFindResult;
    // The shown result as a map object; no step of this screen reads it.
    [[maybe_unused]] SGisObject m_Result{};
    tagMYPOI_INFOQ3 m_MyPOI{};
};
