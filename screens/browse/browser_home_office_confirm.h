#pragma once
// CUIBrowserHomOfficeConfirm (scenes 3041 home and 3042 office): asks whether to store a place as
// home or office. Over the home or office browse screen (3039, 3040) it stores the place the
// preview map highlights (or its centre); over the favourites lists that pick home or office
// (3066, 3067) it stores the listed item handed to SetGoal with the home or office category. OK
// stores, ends with 1 and opens the main menu; cancel ends with 2. Its group is 60090 of the Find
// package.
#include <cstdint>

#include "app/stores/mypoi_record.h"
#include "ui/views/layout_mode_view.h"

class CMyPOICtrl;

class CUIBrowserHomOfficeConfirm final : public CUILayoutModeDialog {
public:
    static constexpr int kHomeScene = 3041;
    static constexpr int kOfficeScene = 3042;
    // The owners.
    static constexpr int kHomeBrowseScene = 3039;
    static constexpr int kOfficeBrowseScene = 3040;
    static constexpr int kHomeListScene = 3066;
    static constexpr int kOfficeListScene = 3067;
    static constexpr int kPreviewScene = 3002;

    static constexpr unsigned short kGroupID = 60090;
    static constexpr unsigned short kCancelButtonID = 60091;
    static constexpr unsigned short kOKButtonID = 60092;
    static constexpr unsigned short kHomeTextID = 60093;
    static constexpr unsigned short kOfficeTextID = 60094;
    static constexpr unsigned short kSpareTextID = 60095;
    static constexpr unsigned short kSpareMarkID = 60096;
    static constexpr uint32_t kMainMenuJob = 0x02000000;

    // The owner is the parent scene.
    CUIBrowserHomOfficeConfirm(CSceneBase* parent, int sceneID, int link);

    // The store and its entry of the listed item, whose record is read; the read's result (0
    // without a store or entry).
    int SetGoal(CMyPOICtrl* store, const tagMYPOI_INFO_Q3* entry);
    // Store the place as home (category 7) or office (category 8), by the owner.
    void SetHome();
    void SetOffice();

    int BeginRender() override;
    // Resources marked loaded, the group with clearing; 1 when it loaded.
    int InitRes() override;
    // 60091, 60092 shown; 60093 for home, 60094 for office; 60095 and 60096 hidden.
    int CreateCallBack(CUIBase* object) override;
    // Cancel ends with 2; OK stores, ends with 1 and opens the main menu. 1.
    int DoMouseLUpFunction(CUIBase* object) override;

    int GetOwnerScene() const { return m_nOwnerScene; }

private:
    void Store(unsigned char category, int browseOwner, int listOwner);

    int m_nOwnerScene;
    CMyPOICtrl* m_pStore = nullptr;
    const tagMYPOI_INFO_Q3* m_pEntry = nullptr;
    tagMYPOI_INFOQ3 m_Record{};
};
