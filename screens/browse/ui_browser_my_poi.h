#pragma once
// CUIBrowserMyPOI (scene 3032, job 0x09040000): one stored favourite on the map under the target
// balloon. The drawer's bar (the shared result menu) has back (16020), "Go here" (16019: the
// place becomes the route's destination and navigation starts) and "More" (16021); the second row
// searches around the place (16039). Keeping it as a favourite (16038) is off: it is one already.
#include "app/stores/mypoi_record.h"
#include "screens/browse/browse_drawer.h"
#include "ui/screenkit/map_target_info.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CUIBrowserMyPOI final : public CUILayoutModeView,
                              public CDialogOwner,
                              public CBrowseDrawer,
                              public CMapTargetInfo,
                              public CMapPaintLink {
public:
    static constexpr int kSceneID = 3032;
    static constexpr unsigned short kGoHereButtonID = 16019;
    static constexpr unsigned short kBackButtonID = 16020;
    static constexpr unsigned short kFavouriteButtonID = 16038;
    static constexpr unsigned short kSearchAroundButtonID = 16039;
    // Confirmations a screen of the favourites may put over this one.
    static constexpr int kDeleteConfirmID = 3080;
    static constexpr int kUpdateConfirmID = 3089;
    static constexpr uint32_t kMyPOIListJob = 0x40060000;

    CUIBrowserMyPOI(CSceneBase* parent, int sceneID, int link);
    ~CUIBrowserMyPOI() override = default;

    using CUILayoutModeView::InitParam;
    // The favourite of the browse file (its header's place highlighted; its store index, when it
    // names an item of the store, the goal). The job's parameter is not read.
    void InitParam(void* parameter);
    // The store's entry becomes the goal and its record is read; the read's result (0, and no
    // goal, for a null entry).
    int SetGoal(const tagMYPOI_INFO_Q3* entry);
    // An edited copy of the goal record for the update confirmation.
    void SetEditedCopy(const tagMYPOI_INFOQ3& record) { m_Edited = record; }

    int InitRes() override;
    void ReleaseRes() override;
    int Render() override;
    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    int CreateCallBack(CUIBase* object) override;
    int DoMouseLUpFunction(CUIBase* object) override;
    // "More" toggles the drawer at the press.
    int DoMouseLDownFunction(CUIBase* object) override;
    // Remote-control keys: enter marks the map centre on the preview map; a move shifts the map
    // by (dx, dy) map units while the centre lies at positive coordinates.
    void DoBrowserMapCallback(long dx, long dy, unsigned char enter) override;
    // The map and the screen draw again; a delete confirmation ending with 1 deletes the goal and
    // opens the favourites list, an update confirmation ending with 1 stores the edited copy.
    // 0 for a result of 1, else -1.
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override;

    const tagMYPOI_INFO_Q3* GetGoal() const { return m_pGoal; }
    const tagMYPOI_INFOQ3& GetGoalRecord() const { return m_Goal; }

private:
    void NavigateToPlace();
    void SearchAround();
    // Whether the goal still is the store's entry at its index (the store may have changed
    // under the screen since the goal was set).
    bool GoalInStore() const;
    void DeleteGoal();
    void UpdateGoal();

    const tagMYPOI_INFO_Q3* m_pGoal = nullptr;
    int m_nGoalIndex = -1;
    tagMYPOI_INFOQ3 m_Goal{};
    tagMYPOI_INFOQ3 m_Edited{};
    tagMYPOI_INFOQ3 m_Balloon{};
};
