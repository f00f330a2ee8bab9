#pragma once
// CListScreenParts: what the find and list screens share around their list box: the drawer at the
// bottom (drawer group 30023 with the closed place 30024 and the open place 30025, a menu group
// with its picture 30004; vertical, not draggable) and the page controls (the list area of group
// 30029 and the page buttons of group 30026, the rows laid out from a row layout group), all from
// the Find package. A screen derives from it beside its view class, makes its list box in InitRes
// and hands it to SetUpList, sends its presses to PressListControl and calls ReleaseList from
// ReleaseRes.
#include "ui/lists/result_page_control.h"
#include "ui/screenkit/drawer_utility.h"

class CGFile;
class CNNUIListBox;
class CNUIFullDataFindListBox;

class CListScreenParts : public CDraggingUtility, public CResultPageInfoImpQ9_KVO {
public:
    static constexpr unsigned short kDrawerGroupID = 30023;
    static constexpr unsigned short kClosedPlaceID = 30024;
    static constexpr unsigned short kOpenPlaceID = 30025;
    static constexpr unsigned short kMenuPictureID = 30004;
    // The menus: the back button alone, the finds' menu (search centre, category) and the
    // favourite places' menu (sort).
    static constexpr unsigned short kBackMenuID = 30001;
    static constexpr unsigned short kFindMenuID = 30005;
    static constexpr unsigned short kMyPOIMenuID = 30011;
    static constexpr unsigned short kBackButtonID = 30002;
    static constexpr unsigned short kDrawerButtonID = 30003;
    // The id every row of a paged find list carries.
    static constexpr int kListItemID = 4002;

    CListScreenParts();

    // The list box becomes the screen's list (rows of the row layout group), then the drawer with
    // the menu group is set up over the screen.
    void SetUpList(CUIView* screen, CNUIFullDataFindListBox* listBox, unsigned short rowLayoutID,
                   unsigned short menuGroupID);
    // The same for a plain list box (a short list of choices, without page buttons).
    void SetUpList(CUIView* screen, CNNUIListBox* listBox, unsigned short rowLayoutID, unsigned short menuGroupID);
    // Destroys the list box and the drawer's menu and releases the page controls.
    void ReleaseList();
    // The drawer button opens or closes the drawer; any other control goes to the page buttons.
    void PressListControl(const CUIBase* object);
    // Disables the drawer's control with the id (its menu's controls are not announced to the
    // screen as they are made).
    void DisableMenuObject(unsigned short id);
    // The list box given to SetUpList; null once released.
    CNUIFullDataFindListBox* GetFindListBox() const { return m_pFindListBox; }
    CNNUIListBox* GetPlainListBox() const { return m_pPlainListBox; }

private:
    void SetUpDrawer(CUIView* screen, CGFile* find, unsigned short menuGroupID);

    CNUIFullDataFindListBox* m_pFindListBox = nullptr;
    CNNUIListBox* m_pPlainListBox = nullptr;
};
