#pragma once
// CUIFindListMyPOI: the list of the user's favourite places, in pages, sorted by one of four
// orders with the pinned (locked) places first, and filtered by one category or showing all (both
// from the configuration). One class serves three scenes of the find jobs: 3064 (job 0x40060000,
// the favourites: a chosen place opens the action pop-up 3090 and the list carries the chosen
// action out), 3066 (job 0x400A0000: a chosen place is offered as home, dialog 3041) and 3067 (job
// 0x400B0000: as office, dialog 3042). The drawer's menu has back (to the main menu) and "Sort"
// (the order screen, job 0x40090000); the title bar has "Settings" and "Help".
#include <cstdint>
#include <vector>

#include "app/stores/mypoi_record.h"
#include "raster/dib.h"
#include "screens/find/list_screen_parts.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CMyPOICtrl;
class CNUIMyPOIFindListBox;
struct tagMYPHOTO_FILELIST;

// One place of the list.
struct S_MYPOISET {
    const tagMYPOI_INFO_Q3* pEntry;  // the store's index entry
    uint32_t distance;               // whole metres from the list's reference point
    uint32_t index;                  // the entry's index in the store
    M_DIB* pThumbnail;               // the photo's thumbnail (owned, made on first drawing; null)
};

// The orders of the list, as the configuration keeps them.
enum EMyPOIListOrder : uint8_t {
    MYPOI_ORDER_TIME = 0,      // newest first
    MYPOI_ORDER_DISTANCE = 1,  // nearest first
    MYPOI_ORDER_USE = 2,       // most used first
    MYPOI_ORDER_LAYER = 3,     // by category
};

// qsort comparator: lock index ascending, whatever the places (unpinned places, index 0, first).
// The list's orders do not use it.
int SortPOIbyLockIndex(const void* a, const void* b);

class CUIFindListMyPOI final : public CUILayoutModeView,
                               public CListScreenParts,
                               public CMapPaintLink,
                               public CDialogOwner {
public:
    static constexpr int kListScene = 3064;
    static constexpr int kHomeListScene = 3066;
    static constexpr int kOfficeListScene = 3067;
    static constexpr int kActionScene = 3090;
    static constexpr int kSortScene = 3070;
    static constexpr int kHomeConfirmScene = 3041;
    static constexpr int kOfficeConfirmScene = 3042;
    // Confirmations and a message the list answers to that no scene class opens in this system:
    // delete every place, import the photos, no photo found.
    static constexpr int kDeleteAllScene = 3083;
    static constexpr int kImportPhotosScene = 3084;
    static constexpr int kNoPhotoScene = 3085;
    static constexpr unsigned short kFrameGroupID = 13216;
    static constexpr unsigned short kBodyGroupID = 13149;
    static constexpr unsigned short kSettingsGroupID = 13250;
    static constexpr unsigned short kHelpGroupID = 13115;
    static constexpr unsigned short kRowLayoutID = 60010;
    static constexpr unsigned short kHelpButtonID = 13116;
    // The common back button, which no group of the list holds.
    static constexpr unsigned short kCommonBackID = 13114;
    static constexpr unsigned short kSettingsButtonID = 13251;
    static constexpr unsigned short kOldSettingsButtonID = 13118;
    static constexpr unsigned short kSortButtonID = 30014;
    static constexpr long kTitleString = 40064;
    // The configuration's general block: the list's order and its category filter (category + 1,
    // 0 for every category).
    static constexpr unsigned kOrderOffset = 676;
    static constexpr unsigned kFilterOffset = 684;
    static constexpr uint8_t kAllLayers = 255;
    // The photo import reads at most this many photos.
    static constexpr int kPhotoCapacity = 256;

    // The list index last chosen (-1 for none) and the page to show (0 whenever the list changes).
    static int m_nSelectedIndex;
    static int m_nCurrentPage;
    // Both back to their start (tests run many cases in one process).
    static void ResetStatics();

    CUIFindListMyPOI(CSceneBase* parent, int sceneID, int link);
    ~CUIFindListMyPOI() override;

    // Filter and order from the configuration, the vehicle's position as the reference point; the
    // list built and sorted; then a home or office choice the category screen left is stored for
    // the place last chosen.
    void InitParam(void*, void*) override;
    // Marks the resources ready; the frame, the list body, the settings and help buttons; the
    // list box with the page controls and the drawer; the title; the rows; the page to show.
    // 1 when the help button's group loaded.
    int InitRes() override;
    // The view's release, then the list box, the drawer's menu and the page controls go.
    void ReleaseRes() override;
    // The help button is shown.
    int CreateCallBack(CUIBase* object) override;
    int DoMouseLUpFunction(CUIBase* object) override;
    // The drawer button opens or closes the drawer; other controls go to the page buttons.
    int DoMouseLDownFunction(CUIBase* object) override;
    // Rendering on again, then the answer of the dialog (see the definition).
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override;
    // The page controls brought up to date; the page shown is kept as the page to show.
    void OnUpdateUI() override;
    void OnItemDrawEnd(CUIBase*) override {}
    void UpdateBitmap() override {}
    int Render() override;

    // The list anew from the store: one element per place of the filter's category, with its
    // distance from the reference point, in store order; thumbnails and the old list released.
    void GetResult();
    // The list in the configured order (only with two places or more in the store).
    void SortResult();
    // The page controller and the list box told of the list.
    void ResetListData();
    // Releases every element's thumbnail.
    void DeleteThumbnailDib();
    // Adds the geotagged photos of the photo folder as places of category 0 named after their
    // files (when the folder holds 1 to 255 of them); asks for the no-photo message otherwise.
    void StartParseImage();
    // The action pop-up over the list for the element at the index.
    void cmdShowActMenu(int index);
    // Carries the pop-up's action out on the element at the index.
    void cmdShowActMenuRst(unsigned int action, int index);
    // The home or office confirmation for the element at the index.
    void cmdQuerySetAsHome(int index);
    void cmdQuerySetAsOffice(int index);

    static int SortPOIbyRecIndex(const void* a, const void* b);
    static int SortPOIbyDistance(const void* a, const void* b);
    static int SortPOIbyUsedTime(const void* a, const void* b);
    static int SortPOIbyLayerIndex(const void* a, const void* b);

    const std::vector<S_MYPOISET>& GetElements() const { return m_Elements; }
    std::vector<S_MYPOISET>& Elements() { return m_Elements; }
    uint8_t GetFilter() const { return m_nFilter; }
    uint8_t GetOrder() const { return m_nOrder; }
    tagPOINT GetReferencePoint() const { return m_ptReference; }
    void SetReferencePoint(tagPOINT point) { m_ptReference = point; }
    const tagMYPOI_INFOQ3& GetActionRecord() const { return m_ActionRecord; }
    CNUIMyPOIFindListBox* MyPOIList() const;

private:
    // Filter and order from the configuration, the vehicle's position as the reference point; the
    // list built and sorted.
    void PrepareList();
    // A row tapped: remembered as the choice, then offered as the scene offers it.
    void ChooseRow();
    // The element at the index, or null outside the list.
    const S_MYPOISET* Element(int index) const;
    // The element's record into out; false when it cannot be read.
    bool ReadElementRecord(int index, tagMYPOI_INFOQ3* out);
    // The rows again from the store: GetResult, ResetListData, SortResult, UpdateCtrlStatus.
    int Refresh();
    // Stores the element last chosen again with the category, when it has a position.
    void StorePendingLayer(unsigned char layer);
    void ToggleLock(int index);
    void KeepRecent(int index);
    void NavigateTo(int index);
    void QueryHomeOffice(int index, int sceneID);
    void AddPhoto(const tagMYPHOTO_FILELIST& photo);

    std::vector<S_MYPOISET> m_Elements;
    // Whether the list was built (by InitParam, or by InitRes for the scenes opened without it).
    bool m_bPrepared = false;
    tagPOINT m_ptReference{0, 0};
    uint8_t m_nFilter = kAllLayers;
    uint8_t m_nOrder = MYPOI_ORDER_TIME;
    tagMYPOI_INFOQ3 m_ActionRecord{};
    std::vector<tagMYPHOTO_FILELIST> m_Photos;
};
