#pragma once
// CUIFindTargetHomeOffice (scenes 3054 home and 3055 office): asked by the main menu when the home
// or the office favourite is not set yet, it offers two ways of picking the place: on the map (the
// map-browse job for home or office) or from the favourites list. Choosing a way changes the job,
// which closes the screens of the current one; the close button ends the dialog with 2. Its group is
// 60082 of the Find package.
#include <cstdint>

#include "ui/views/layout_mode_view.h"

class CUIFindTargetHomeOffice final : public CUILayoutModeDialog {
public:
    static constexpr int kHomeScene = 3054;
    static constexpr int kOfficeScene = 3055;

    static constexpr unsigned short kHomeOfficeGroupID = 60082;
    static constexpr unsigned short kPickOnMapButtonID = 60084;
    static constexpr unsigned short kPickFromListButtonID = 60085;
    static constexpr unsigned short kCloseButtonID = 60086;
    static constexpr unsigned short kHomeTitleID = 60087;
    static constexpr unsigned short kOfficeTitleID = 60088;

    // The jobs of the two ways, for home and for office.
    static constexpr uint32_t kHomeMapJob = 0x09090000u;
    static constexpr uint32_t kOfficeMapJob = 0x090A0000u;
    static constexpr uint32_t kHomeListJob = 0x400A0000u;
    static constexpr uint32_t kOfficeListJob = 0x400B0000u;

    CUIFindTargetHomeOffice(CSceneBase* parent, int sceneID, int link);
    ~CUIFindTargetHomeOffice() override = default;

    // The frame start with what lies behind veiled.
    int BeginRender() override;
    // Resources marked loaded, the group with clearing; 1 when it loaded. Without it the dialog
    // is not made: it would be a modal dialog with no button to end it.
    int InitRes() override;
    // The two ways change the job; the close button ends the dialog with 2. 1.
    int DoMouseLUpFunction(CUIBase* object) override;
    // The title of the scene's place shown, the other one hidden.
    int CreateCallBack(CUIBase* object) override;

private:
    bool IsHome() const { return GetSceneID() == kHomeScene; }
};
