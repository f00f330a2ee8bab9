#pragma once
// CUIPOI_Info (scene 3185): the pop-up of a place picked on the map, with its name, address and
// telephone. The free browse screen and the navigation toolbar open it, fill it with SetInfo and
// act on its result in their DialogEndCallback: 13292 (use the place as destination), 13293 (as
// start); searching nearby and keeping the place as a new favourite it starts itself and ends with
// 2, as it does for close. The place stays in the static record m_infoMyPOI after the pop-up has
// ended, for the opener to read, until the next pop-up opens. Its group is 13288 of the Share
// package; the drawer comes from the Find package.
#include "screens/screen_drawer_services.h"
#include "ui/screenkit/drawer_utility.h"
#include "ui/screenkit/my_poi_info.h"
#include "ui/views/layout_mode_view.h"

class CUIText;

class CUIPOI_Info final : public CUILayoutModeDialog, public CDialogOwner, public CDraggingUtility {
public:
    static constexpr int kSceneID = 3185;
    static constexpr unsigned short kInfoGroupID = 13288;
    static constexpr unsigned short kTitleTextID = 13101;
    static constexpr unsigned short kNameTextID = 13321;
    static constexpr unsigned short kAddressTextID = 13322;
    static constexpr unsigned short kTelephoneTextID = 13323;
    static constexpr unsigned short kDestinationButtonID = 13292;
    static constexpr unsigned short kStartButtonID = 13293;
    static constexpr unsigned short kNearbyButtonID = 13294;
    static constexpr unsigned short kFavouriteButtonID = 13295;
    static constexpr unsigned short kCloseButtonID = 30002;
    static constexpr long kTitleString = 43403;
    static constexpr long kUnnamedString = 43405;
    static constexpr long kDestinationNameString = 30001;
    static constexpr long kStartNameString = 30002;
    static constexpr int kTitleUnits = 63;

    CUIPOI_Info(CSceneBase* parent, int sceneID, int link);
    ~CUIPOI_Info() override = default;

    // The frame start with the map behind veiled.
    int BeginRender() override;
    // When the pop-up opens: a home or office note left by the category screen stores the last
    // place as home or office, and the record is cleared. Then the resources are marked loaded,
    // the group is loaded with clearing and the drawer set up. 1 when the group loaded.
    int InitRes() override;
    // The drawer's menu goes with the resources: it draws into the screen's surface, which a
    // layout switch makes anew, and the next InitRes makes the menu again.
    void ReleaseRes() override;
    // The buttons' actions and results (see the header); other objects do nothing.
    int DoMouseLUpFunction(CUIBase* object) override;
    // A press does nothing: the pop-up acts on releases.
    int DoMouseLDownFunction(CUIBase* object) override;
    // The name, address and telephone texts are shown, remembered and given the record's texts;
    // the title gets language string 43403.
    int CreateCallBack(CUIBase* object) override;
    // A dialog of the pop-up ended: the pop-up draws again; 0.
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override;

    // Fills the record and the texts: the first '|' field of the name (at most 63 units; an empty
    // name keeps the record's, language string 43405 when that is empty), of the address (63) and
    // of the telephone (15); with an empty address or telephone and a name given, the name's
    // fields 2 and 1 ("name|telephone|address"). A null argument leaves its field; the point is
    // stored.
    void SetInfo(const unsigned short* name, const unsigned short* address, const unsigned short* telephone,
                 tagPOINT point);

    // The name of the route node an opener adds for result 13292 (destination) or 13293 (start):
    // the record's name; without one language string 30001 or 30002; without that "TargetPoint" or
    // "StartPoint". 0 (out empty) for any other result, else 1. out holds cap units.
    static int GetRouteNodeName(unsigned int result, unsigned short* out, int cap);

    static tagMYPOI_INFOQ3 m_infoMyPOI;
    // Clears the record (for tests, which run many cases in one process).
    static void ResetRecord();

    // The home or office note of the category screen, acted on and cleared; the navigation
    // toolbar and the free browse screen act on it too when they open.
    static void StorePendingHomeOrOffice();

private:
    void ShowRecord();

    CUIText* m_pNameText = nullptr;
    CUIText* m_pAddressText = nullptr;
    CUIText* m_pTelephoneText = nullptr;
    int m_bOpened = 0;  // the first InitRes has run: a layout switch keeps the place
};
