#pragma once
// CUIFindTravelBookBase: what the three travel-book search screens share (by area, by distance
// and by scenery name): the travel book, the last result list with one row per entry, the result
// list with the page controls and the drawer, the title "<43407><name><43408>", and the way a row
// opens the entry detail screen (job 0x0A400000). Each screen runs its own find in initList.
#include "app/stores/travel_book.h"
#include "screens/find/list_screen_parts.h"
#include "screens/input/ime_input.h"
#include "ui/views/dialog_base.h"
#include "ui/views/layout_mode_view.h"

class CNUIResultTravelItemListBox;
struct SGisObject;

class CUIFindTravelBookBase : public CUILayoutModeView,
                              public CListScreenParts,
                              public CDialogOwner,
                              public CImeInput {
public:
    static constexpr unsigned short kFrameGroupID = 13216;
    static constexpr unsigned short kBodyGroupID = 13149;
    static constexpr unsigned short kRowLayoutID = 60050;
    static constexpr unsigned short kHiddenRowButtonID = 60064;
    static constexpr unsigned short kChooseButtonID = 13114;
    static constexpr uint32_t kDetailJob = 0x0A400000;
    static constexpr int kMessageScene = 3181;
    static constexpr long kNoResultString = 40205;
    static constexpr long kTitleHeadString = 43407;
    static constexpr long kTitleTailString = 43408;
    // The parameter that starts the screen's own choice; any other searches at once.
    static constexpr intptr_t kInteractive = 100;
    // The title name and the whole title: 64 units, terminator included.
    static constexpr int kTitleUnits = 64;

    CUIFindTravelBookBase(CSceneBase* parent, int sceneID, int link);
    ~CUIFindTravelBookBase() override;

    // Marks the resources ready, loads the frame and the list body, sets up the list with the
    // page controls and the drawer, and shows the result list kept. 1.
    int InitRes() override;
    // The view's release, then the list box, the drawer's menu and the page controls go.
    void ReleaseRes() override;
    // The travel book, made once.
    void InitParam(void*, void*) override;
    // Back: GoBackJob (the screens choose anew instead).
    int DoMouseLUpFunction(CUIBase* object) override;
    // The drawer button opens or closes the drawer; other controls go to the page buttons.
    int DoMouseLDownFunction(CUIBase* object) override;
    // The roads' crossings button of a row is hidden.
    int CreateCallBack(CUIBase* object) override;
    void OnItemDrawEnd(CUIBase*) override {}
    void OnUpdateUI() override { UpdateCtrlStatus(); }
    int Render() override;
    // Rendering on again.
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override;

    // 100 starts the screen's choice; any other value searches at once.
    virtual void InitFindParam(intptr_t parameter) = 0;
    virtual void initList() = 0;
    // Nothing in this system (the original copied the entry's name into a record no one reads).
    virtual SGisObject* GetData(int) { return nullptr; }

    // Opens the entry of the row (0 <= row < result count) in the detail screen.
    void cmdListBox(int row);

    int GetResultCount() const { return m_pResultList ? m_pResultList->GetCount() : 0; }
    const STravelBookItem* GetRowItem(int row) const;
    const unsigned short* GetTitleName() const { return m_wszTitleName; }
    CTravelBook* GetTravelBook() const { return m_pTravelBook; }
    CNUIResultTravelItemListBox* TravelList() const;

protected:
    // Keeps the result list and makes the row array from it, in list order.
    void TakeResults(CTravelBook::ResultList* results);
    // With a result list and a list box: the count, the input buffer, the list at its top.
    void InitPageView();
    // The title name into the input buffer, then the title.
    void ReflashListData();
    // The results of the area and keyword searches: kept, listed from the top with their distances
    // from the car (the map centre kept by the configuration while the position is unknown), the
    // title with the title name; the message box when there are none.
    void ShowNamedResults(CTravelBook::ResultList* results);
    static tagPOINT CurrentReferencePoint();
    // With no result: the message box with the text over the screen.
    void ShowNoResult();

    CTravelBook::ResultList* m_pResultList = nullptr;
    unsigned short m_wszTitleName[kTitleUnits] = {};

private:
    void FreeRows();

    CTravelBook* m_pTravelBook = nullptr;
    STravelBookItem** m_pRows = nullptr;
    int m_nRowCount = 0;
};
