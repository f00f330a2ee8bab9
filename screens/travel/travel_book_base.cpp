/*
 * Holds the shared part of the travel-book searches: a find yields a result list, TakeResults
 * turns it into an array of entry pointers, and a chosen row goes through GetRowItem to the detail
 * job. InitParam makes the travel book, so it has to run before a find. The result list is kept by
 * pointer and not freed here, while the row array and the book belong to this object. Results
 * outlast ReleaseRes, and InitRes lists them again.
 */
#include "screens/travel/travel_book_base.h"

#include <new>

#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/core/wendax_core_data.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "app/search/find_function_app.h"
#include "foundation/mstring.h"
#include "screens/screen_dialogs.h"
#include "screens/screen_render.h"
#include "screens/travel/travel_book_info.h"
#include "screens/travel/travel_item_list_box.h"

CUIFindTravelBookBase::CUIFindTravelBookBase(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeView(parent, sceneID, link) {
    m_nMaxLength = kTextUnits;
}

CUIFindTravelBookBase::~CUIFindTravelBookBase() {
    FreeRows();
    delete m_pTravelBook;
}

void CUIFindTravelBookBase::InitParam(void*, void*) {
    // A repeated call keeps the book it has. A failed allocation leaves the pointer null, which
    // the searches test before they find.
    if (!m_pTravelBook) {
        m_pTravelBook = new (std::nothrow) CTravelBook(nullptr);
    }
}

int CUIFindTravelBookBase::InitRes() {
    CSceneBase::InitRes();
    CGFile* share = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1);
    LoadUIResource(share, kFrameGroupID, 1, 1, nullptr, 0);
    LoadUIResource(share, kBodyGroupID, 0, 1, nullptr, 0);
    // The list has to be set up before InitPageView, which does nothing without a list box.
    SetUpList(this, new CNUIResultTravelItemListBox(this, this), kRowLayoutID, kBackMenuID);
    InitPageView();
    ReflashListData();
    UpdateCtrlStatus();
    return 1;
}

void CUIFindTravelBookBase::ReleaseRes() {
    CUIView::ReleaseRes();
    ReleaseList();
}

CNUIResultTravelItemListBox* CUIFindTravelBookBase::TravelList() const {
    return static_cast<CNUIResultTravelItemListBox*>(GetFindListBox());
}

int CUIFindTravelBookBase::DoMouseLUpFunction(CUIBase* object) {
    if (object && object->GetID() == kBackButtonID) {
        g_obSystemFunctionApp.GoBackJob();
    }
    return 0;
}

int CUIFindTravelBookBase::DoMouseLDownFunction(CUIBase* object) {
    PressListControl(object);
    return 0;
}

int CUIFindTravelBookBase::CreateCallBack(CUIBase* object) {
    if (object && object->GetID() == kHiddenRowButtonID) {
        object->SetVisible(0);
    }
    return 0;
}

int CUIFindTravelBookBase::Render() {
    return RenderScreenView(*this);
}

int CUIFindTravelBookBase::DialogEndCallback(CSceneBase*, unsigned int) {
    EnableRender(1, 0);
    return 0;
}

// Zeroing the count lets TakeResults fill from index 0 and makes GetRowItem refuse old row
// numbers.
void CUIFindTravelBookBase::FreeRows() {
    delete[] m_pRows;
    m_pRows = nullptr;
    m_nRowCount = 0;
}

void CUIFindTravelBookBase::TakeResults(CTravelBook::ResultList* results) {
    m_pResultList = results;
    FreeRows();
    const int count = results ? results->GetCount() : 0;
    if (count <= 0) {
        return;
    }
    m_pRows = new (std::nothrow) STravelBookItem*[count];
    if (!m_pRows) {
        return;
    }
    // Both a null item and the counted size end the walk, so the array is not overrun if the list
    // yields more than it counted.
    for (STravelBookItem** item = results->GetFirst(); item && m_nRowCount < count; item = results->GetNext()) {
        m_pRows[m_nRowCount++] = *item;
    }
}

const STravelBookItem* CUIFindTravelBookBase::GetRowItem(int row) const {
    return m_pRows && row >= 0 && row < m_nRowCount ? m_pRows[row] : nullptr;
}

void CUIFindTravelBookBase::cmdListBox(int row) {
    // The row comes from the list, whose count may outlive a new search: only rows of the
    // current row array open.
    const STravelBookItem* item = GetRowItem(row);
    if (!item) {
        return;
    }
    // The job change passes a null parameter, so the entry is handed to the detail screen first.
    CUITravelBookInfo::SetInfo(item);
    g_obSystemFunctionApp.ChangeJob(kDetailJob, -1, nullptr);
}

void CUIFindTravelBookBase::InitPageView() {
    CNUIResultTravelItemListBox* list = TravelList();
    if (!m_pResultList || !list) {
        return;
    }
    SetItemCount(m_nRowCount, kListItemID);
    list->SetImeInput(this);
    list->GotoPos(0);
}

void CUIFindTravelBookBase::ReflashListData() {
    SetResult(m_wszTitleName, 0);
    unsigned short title[kTitleUnits] = {};
    unsigned short tail[kTitleUnits] = {};
    LoadString(kTitleHeadString, title, kTitleUnits - 1);
    LoadString(kTitleTailString, tail, kTitleUnits - 1);
    // The name and the tail as far as the 63 units go: a long name is cut, the tail kept whole
    // when the head and the tail leave room for it.
    const int room = kTitleUnits - 1 - MStrLen(title) - MStrLen(tail);
    // With a head of 4 units and a tail of 3, room is 63 - 4 - 3 = 56: the name fills at most
    // units 4 to 59 and the tail 60 to 62, which leaves 63 for the terminator.
    if (room > 0) {
        MStrNCpy(title + MStrLen(title), m_wszTitleName, room);
        title[kTitleUnits - 1] = 0;
    }
    const int used = MStrLen(title);
    MStrNCpy(title + used, tail, kTitleUnits - 1 - used);
    title[kTitleUnits - 1] = 0;
    UpdateItem_Title(title);
}

// The rows are taken first because InitPageView gets its item count from them.
void CUIFindTravelBookBase::ShowNamedResults(CTravelBook::ResultList* results) {
    TakeResults(results);
    if (CNUIResultTravelItemListBox* list = TravelList()) {
        list->SetReferencePoint(CurrentReferencePoint());
    }
    InitPageView();
    ReflashListData();
    UpdateCtrlStatus();
    if (GetResultCount() == 0) {
        ShowNoResult();
    }
}

tagPOINT CUIFindTravelBookBase::CurrentReferencePoint() {
    const tagPOINT car = g_obFindFunctionApp.GetPointByGPSNow();
    // The point 0, 0 stands for no position; a single zero coordinate still counts as one.
    if (car.x != 0 || car.y != 0) {
        return car;
    }
    return g_pCoreData ? g_pCoreData->m_SystemConfig.GetGisPoint() : tagPOINT{0, 0};
}

void CUIFindTravelBookBase::ShowNoResult() {
    OpenScreenDialog(*this, *this, kMessageScene, const_cast<unsigned short*>(LoadString(kNoResultString)));
}
