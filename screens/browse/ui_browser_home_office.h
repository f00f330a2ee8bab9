#pragma once
// CUIBrowserHomeOffice (scenes 3039 home and 3040 office, jobs 0x09090000 and 0x090A0000): the user
// pans the map to a place and stores it as home or office. Its button (16061 "Set as home" in
// group 16059, 16062 "Set as office" in group 16060) opens the confirmation (3041, 3042), which
// stores the place the preview map highlights; back (13114) opens the main menu.
#include <cstdint>

#include "mapengine/database/gis_object.h"
#include "ui/screenkit/map_target_info.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CUIBrowserHomeOffice final : public CUILayoutModeView,
                                   public CDialogOwner,
                                   public CMapTargetInfo,
                                   public CMapPaintLink {
public:
    static constexpr int kHomeParam = 100;
    static constexpr int kOfficeParam = 101;
    static constexpr unsigned short kHomeGroupID = 16059;
    static constexpr unsigned short kOfficeGroupID = 16060;
    static constexpr unsigned short kSetHomeButtonID = 16061;
    static constexpr unsigned short kSetOfficeButtonID = 16062;
    static constexpr unsigned short kBackGroupID = 13113;
    static constexpr unsigned short kBackButtonID = 13114;
    static constexpr int kHomeConfirmID = 3041;
    static constexpr int kOfficeConfirmID = 3042;
    static constexpr uint32_t kMainMenuJob = 0x02000000;

    CUIBrowserHomeOffice(CSceneBase* parent, int sceneID, int link);
    ~CUIBrowserHomeOffice() override = default;

    // p1 100 home, 101 office; the map centre highlighted.
    void InitParam(void* p1, void* p2) override;
    // The home or office group with clearing, then the back button; 0 (nothing loaded) with
    // neither flag set, else 1.
    int InitRes() override;
    // The view only (no balloon).
    int Render() override;
    int CreateCallBack(CUIBase* object) override;
    // The set button opens its confirmation; back opens the main menu. 1.
    int DoMouseLUpFunction(CUIBase* object) override;
    // The screen draws again; 0 for a result of 1, else -1.
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override;

    int IsHome() const { return m_bHome; }
    int IsOffice() const { return m_bOffice; }
    const SGisObject& GetCentreObject() const { return m_Object; }

private:
    // The map object at the map centre (its name, and a point of interest's two details)
    // highlighted at the centre; empty texts without one.
    void HighlightCentre();
    // The confirmation of the scene over this screen, the highlight moved to the map centre first.
    void OpenConfirm(int sceneID);

    int32_t m_bHome = 0;
    int32_t m_bOffice = 0;
    SGisObject m_Object{};
};
