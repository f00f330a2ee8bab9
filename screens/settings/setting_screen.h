#pragma once
// CUISetting (scene 3144): the settings screen of the settings job 0x03000000. Under the title a
// list of setting rows, each with its current value on the right; a row with choices slides a
// sub-box of them in from the right over the list, which slides out again once a choice is taken.
// Rows also open the system status page, the about page and the point-of-interest layers. Every
// change goes into the live configuration at once; back from the main list saves the
// configuration and returns to the job before.
#include <vector>

#include "host/process_target.h"
#include "screens/settings/setting_list_box.h"
#include "screens/settings/setting_poi_layers.h"
#include "ui/lists/result_page_texts.h"
#include "ui/screenkit/drawer_utility.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CUISetting final : public CUILayoutModeView,
                         public CDraggingUtility,
                         public CPaintLink,
                         public CDialogOwner,
                         public CMapDataLink {
public:
    static constexpr unsigned short kFrameGroupID = 13216;
    static constexpr unsigned short kTitleTextID = 13217;
    static constexpr unsigned short kHelpGroupID = 13115;
    static constexpr unsigned short kHelpButtonID = 13116;
    static constexpr unsigned short kBodyGroupID = 13149;
    static constexpr unsigned short kListGroupID = 30029;
    static constexpr unsigned short kListAreaID = 30032;
    static constexpr unsigned short kRowTemplateID = 30031;
    static constexpr unsigned short kPageGroupID = 30026;
    static constexpr unsigned short kPageUpID = 30028;
    static constexpr unsigned short kPageDownID = 30027;
    static constexpr unsigned short kPageCounterID = 30034;
    static constexpr unsigned short kDrawerButtonID = 30003;
    static constexpr unsigned short kBackButtonID = 30002;
    static constexpr long kTitleString = 40618;
    static constexpr uint32_t kSystemStatusJob = 0x03010000;
    static constexpr uint32_t kAboutJob = 0x030A0000;
    static constexpr uint32_t kMyPOICategoriesJob = 0x40080000;
    static constexpr uint32_t kHelpJob = 0x07100000;
    static constexpr unsigned int kChoiceRowGroup = CUISettingListBox::ROW_CHOICE;
    static constexpr float kSlideSeconds = 0.25f;
    // The rows of the point-of-interest layer sub-box before its layer rows.
    static constexpr int kLayerRowsBefore = 3;

    CUISetting(CSceneBase* parent, int sceneID, int link);

    // The main list scrolls to the row clicked last when the job returned from is the My-POI
    // categories or the system status, else to row n.
    void GoToPos(int n);
    // Fills the screen's layer table once.
    void GetPOILayerInfo();
    // A sub-box of the items first .. last, every row of the row group.
    void ExtendSubSettingBox(int row, int first, int last, unsigned int group);
    // The sub-box of the point-of-interest layers.
    void ExtendSubSettingBox_MapSetting(int row);
    // The sub-box of the maps of the attached map list; nothing without one.
    void ExtendSubSettingBox_Map(int row);
    // The sub-box of the brightness: automatic brightness and the level.
    void ExtendSubSettingBox_BL(int row);
    // Slides the sub-box out and the main list back in, unless a slide runs.
    void CloseSubSettingBox();
    // Every layer row of the open layer sub-box checked on or off, then every flag of the table
    // into its option byte.
    void SetMapLayoutUserDefSwitchAll(int on);
    // The page buttons follow the open sub-box when it pages, else the main list.
    void UpdateCtrlStatus();

    int InitRes() override;
    void ReleaseRes() override;
    int DoMouseLDownFunction(CUIBase* object) override;
    int DoMouseLUpFunction(CUIBase* object) override;
    int CreateCallBack(CUIBase* object) override;
    void OnUpdateUI() override;
    void OnItemDrawEnd(CUIBase*) override {}
    int DialogEndCallback(CSceneBase*, unsigned int) override { return 0; }
    int Render() override;

    // The maps the map sub-box offers (none unless attached).
    void AttachMapList(const std::vector<SSettingMapEntry>& maps) { m_Maps = maps; }

    CUISettingListBox* GetMainList() const { return m_pMainList; }
    CUISettingListBox* GetSubBox() const { return m_pSubBox; }
    bool IsSubBoxOpen() const { return m_bSubBoxOpen; }
    const CSettingPOILayerTable& GetPOILayerTable() const { return m_LayerTable; }
    // Whether either list is still sliding.
    bool IsSliding() const;

    // The main list's index at the last release; kept across visits.
    static int m_nRememberedRow;

private:
    // A list of the screen, a visible and active virtual child, paged by the row template.
    CUISettingListBox* NewList();
    // Gives the list the list area as its window over the screen's ground, presented through the
    // root scene's flip surface.
    void PlaceList(CUISettingListBox& list);
    // The sub-box laid out, placed right of the main list and slid in.
    void SlideSubBoxIn(CUISettingListBox* box);
    void DestroySubBox();
    bool IsLayerSubBox() const;
    // The released row of the open sub-box taken as the choice of its group.
    void TakeChoice(CUIBase* object);
    void TakeRouteMethod(int value);
    // The main list's selected row shows its value afresh.
    void ShowSelectedRowValue();
    // The brightness level's slider takes input only while the brightness is not automatic.
    void EnableBrightnessLevel();
    // The height of the layer sub-box: the list area when only chosen layers show, else one row.
    void SizeLayerSubBox();
    void PageList(bool down);
    void ReleaseRow(int id, CUIBase* object);
    void SaveAndLeave();

    CUISettingListBox* m_pMainList = nullptr;
    CUISettingListBox* m_pSubBox = nullptr;
    bool m_bSubBoxOpen = false;
    CUIBase* m_pPageUp = nullptr;
    CUIBase* m_pPageDown = nullptr;
    SResultPageTexts m_PageTexts;
    CSettingPOILayerTable m_LayerTable;
    std::vector<SSettingMapEntry> m_Maps;
    CProcessTargetOwner m_MainSlide;
    CProcessTargetOwner m_SubSlide;
};
