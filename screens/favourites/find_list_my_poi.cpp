// The favourite-place list: its list of places, its resources and its controls.
#include "screens/favourites/find_list_my_poi.h"

#include <cstdlib>

#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "app/search/find_function_app.h"
#include "app/settings/system_config_blocks.h"
#include "app/stores/image_file_parser.h"
#include "app/stores/mypoi_ctrl.h"
#include "foundation/geodesic.h"
#include "screens/favourites/my_poi_find_list_box.h"
#include "screens/favourites/my_poi_list_layer.h"
#include "screens/screen_registration.h"
#include "screens/screen_render.h"

namespace {

// One class is registered for three scene numbers; ChooseRow tells them apart by GetSceneID.
[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIFindListMyPOI>(
    {CUIFindListMyPOI::kListScene, CUIFindListMyPOI::kHomeListScene, CUIFindListMyPOI::kOfficeListScene});

constexpr uint32_t kHelpJob = 0x07030000;
constexpr uint32_t kSettingsJob = 0x03000000;
constexpr intptr_t kSettingsPosition = 13;
constexpr uint32_t kMainMenuJob = 0x02000000;
constexpr intptr_t kMainMenuFromList = -1;
constexpr uint32_t kSortJob = 0x40090000;
constexpr int kTitleUnits = 64;

void ChangeJob(uint32_t job, intptr_t param = 0) {
    g_obSystemFunctionApp.ChangeJob(job, -1, reinterpret_cast<void*>(param));
}

// The filter of a stored value: the category for 1 to 64 (category + 1), every category else.
uint8_t FilterOf(int32_t stored) {
    // A stored 3 gives category 2, while 0 or 65 gives kAllLayers. The range is tested before the
    // cast, so a large value cannot wrap into a valid category.
    return stored >= 1 && stored <= kMyPOILayerCount ? static_cast<uint8_t>(stored - 1) : CUIFindListMyPOI::kAllLayers;
}

}  // namespace

// Static, so the choice and the page outlive the scene object while another screen is open.
int CUIFindListMyPOI::m_nSelectedIndex = -1;
int CUIFindListMyPOI::m_nCurrentPage = 0;

void CUIFindListMyPOI::ResetStatics() {
    m_nSelectedIndex = -1;
    m_nCurrentPage = 0;
}

CUIFindListMyPOI::CUIFindListMyPOI(CSceneBase* parent, int sceneID, int link) : CUILayoutModeView(parent, sceneID, link) {}

CUIFindListMyPOI::~CUIFindListMyPOI() {
    DeleteThumbnailDib();
}

CNUIMyPOIFindListBox* CUIFindListMyPOI::MyPOIList() const {
    return static_cast<CNUIMyPOIFindListBox*>(GetFindListBox());
}

// The list has to be built first, because the pending choice is applied to the element at
// m_nSelectedIndex. Each flag is cleared before its layer is stored, so a choice is used once. If
// both flags are set, home is taken and the office flag stays set.
void CUIFindListMyPOI::InitParam(void*, void*) {
    PrepareList();
    if (CUIMyPOIListLayer::m_bIsHomeSelected) {
        CUIMyPOIListLayer::m_bIsHomeSelected = 0;
        StorePendingLayer(kMyPOIHomeLayer);
    } else if (CUIMyPOIListLayer::m_bIsOfficeSelected) {
        CUIMyPOIListLayer::m_bIsOfficeSelected = 0;
        StorePendingLayer(kMyPOIOfficeLayer);
    }
}

void CUIFindListMyPOI::PrepareList() {
    if (m_pConfig) {
        m_nFilter = FilterOf(m_pConfig->general.Int(kFilterOffset));
        m_nOrder = static_cast<uint8_t>(m_pConfig->general.Int(kOrderOffset));
    }
    // The reference point must be set before GetResult, which measures each distance from it.
    m_ptReference = g_obFindFunctionApp.GetPointByGPSNow();
    GetResult();
    SortResult();
    m_bPrepared = true;
}

// A record without a position is no place: it is not stored.
void CUIFindListMyPOI::StorePendingLayer(unsigned char layer) {
    tagMYPOI_INFOQ3 record;
    // The position test relies on the short circuit: record is filled only when the read succeeds.
    if (!ReadElementRecord(m_nSelectedIndex, &record) || (record.point.x == 0 && record.point.y == 0)) {
        return;
    }
    RecordLayer(record) = layer;
    if (g_obDataFunctionApp.MyPOI_AddNew(&record)) {
        // The new place is not among the elements yet, so the list is rebuilt and sorted again;
        // after a failed store the old list stays.
        GetResult();
        SortResult();
    }
}

// Elements own their thumbnails through plain pointers, so this must run before the vector is
// cleared or destroyed, or they would leak. Nulling the pointer makes a second call harmless.
void CUIFindListMyPOI::DeleteThumbnailDib() {
    for (S_MYPOISET& element : m_Elements) {
        if (element.pThumbnail) {
            MDibRelease(element.pThumbnail);
            delete element.pThumbnail;
            element.pThumbnail = nullptr;
        }
    }
}

void CUIFindListMyPOI::GetResult() {
    DeleteThumbnailDib();
    // The rows must not draw the old elements while the list is being built.
    if (CNUIMyPOIFindListBox* list = MyPOIList()) {
        list->SetMyPOIDataArray(nullptr);
    }
    // Clearing ends the validity of the array given to the list box, so ResetListData has to
    // follow before rows can be drawn again.
    m_Elements.clear();
    const int count = m_pMyPOICtrl ? m_pMyPOICtrl->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        const tagMYPOI_INFO_Q3* entry = m_pMyPOICtrl->GetEntry(i);
        if (!entry || (m_nFilter != kAllLayers && entry->layer != m_nFilter)) {
            continue;
        }
        // The cast drops the fraction: 12.9 metres is kept as 12.
        const auto distance = static_cast<uint32_t>(DistLoLa_WGS84_Haversine(m_ptReference, entry->point));
        // The element points at the store's own entry instead of copying it, and i is the position
        // in the store, not in the filtered list.
        m_Elements.push_back({entry, distance, static_cast<uint32_t>(i), nullptr});
    }
}

void CUIFindListMyPOI::SortResult() {
    if (m_Elements.empty() || !m_pMyPOICtrl || m_pMyPOICtrl->GetCount() < 2) {
        return;
    }
    // Category order is the fallback, so it serves MYPOI_ORDER_LAYER as well as a configured value
    // outside the known orders.
    int (*compare)(const void*, const void*) = SortPOIbyLayerIndex;
    switch (m_nOrder) {
        case MYPOI_ORDER_TIME:
            compare = SortPOIbyRecIndex;
            break;
        case MYPOI_ORDER_DISTANCE:
            compare = SortPOIbyDistance;
            break;
        case MYPOI_ORDER_USE:
            compare = SortPOIbyUsedTime;
            break;
        default:
            break;
    }
    // qsort moves whole elements as bytes, which suits this plain struct: each thumbnail pointer
    // travels with its place. It is not stable, so elements that compare equal may end up in any
    // order.
    std::qsort(m_Elements.data(), m_Elements.size(), sizeof(S_MYPOISET), compare);
}

// The list box receives a bare pointer into m_Elements, so this must be called again after
// anything that may reallocate the vector. Without a list box nothing happens.
void CUIFindListMyPOI::ResetListData() {
    if (CNUIMyPOIFindListBox* list = MyPOIList()) {
        SetItemCount(static_cast<int>(m_Elements.size()), kListItemID);
        list->SetMyPOIDataArray(m_Elements.data());
    }
}

// Sorting after the array is handed over works because qsort reorders it in place: its address and
// length stay the same.
int CUIFindListMyPOI::Refresh() {
    GetResult();
    ResetListData();
    SortResult();
    UpdateCtrlStatus();
    return 0;
}

int CUIFindListMyPOI::InitRes() {
    CSceneBase::InitRes();
    // The home and office lists are opened without InitParam: they build their list here.
    if (!m_bPrepared) {
        PrepareList();
    }
    CGFile* share = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1);
    LoadUIResource(share, kFrameGroupID, 1, 1, nullptr, 0);
    LoadUIResource(share, kBodyGroupID, 0, 1, nullptr, 0);
    LoadUIResource(share, kSettingsGroupID, 0, 1, nullptr, 0);
    const int loaded = LoadUIResource(share, kHelpGroupID, 0, 1, nullptr, 0) ? 1 : 0;
    // The list box must be set up before ResetListData, which does nothing without one.
    SetUpList(this, new CNUIMyPOIFindListBox(this), kRowLayoutID, kMyPOIMenuID);
    unsigned short title[kTitleUnits] = {};
    LoadString(kTitleString, title, kTitleUnits - 1);
    UpdateItem_Title(title);
    ResetListData();
    if (CNUIList* list = GetListBox()) {
        // Going to the page comes after ResetListData, when the number of items is known.
        list->GotoPage(m_nCurrentPage);
    }
    UpdateCtrlStatus();
    return loaded;
}

void CUIFindListMyPOI::ReleaseRes() {
    CUIView::ReleaseRes();
    ReleaseList();
}

int CUIFindListMyPOI::CreateCallBack(CUIBase* object) {
    if (object && object->GetID() == kHelpButtonID) {
        object->SetVisible(1);
    }
    return 0;
}

void CUIFindListMyPOI::OnUpdateUI() {
    UpdateCtrlStatus();
    // Remembering the page here lets InitRes return to it when the screen is opened again.
    if (CNUIList* list = GetListBox()) {
        m_nCurrentPage = list->GetPageNumber();
    }
}

int CUIFindListMyPOI::DoMouseLDownFunction(CUIBase* object) {
    PressListControl(object);
    return 0;
}

int CUIFindListMyPOI::DoMouseLUpFunction(CUIBase* object) {
    if (!object) {
        return 0;
    }
    switch (object->GetID()) {
        case kListItemID:
            ChooseRow();
            break;
        case kCommonBackID:
            // Leaving by this button makes the next opening start at the first page.
            m_nCurrentPage = 0;
            break;
        case kHelpButtonID:
            ChangeJob(kHelpJob);
            break;
        case kOldSettingsButtonID:
        case kSettingsButtonID:
            ChangeJob(kSettingsJob, kSettingsPosition);
            break;
        case kBackButtonID:
            ChangeJob(kMainMenuJob, kMainMenuFromList);
            break;
        case kSortButtonID:
            ChangeJob(kSortJob);
            break;
        default:
            break;
    }
    return 0;
}

void CUIFindListMyPOI::ChooseRow() {
    CNUIList* list = GetListBox();
    // The choice is kept in the static index because StorePendingLayer may need it in a later
    // InitParam. Without a list box it becomes -1, for which Element gives null.
    m_nSelectedIndex = list ? list->GetSelIndex() : -1;
    switch (GetSceneID()) {
        case kListScene:
            cmdShowActMenu(m_nSelectedIndex);
            break;
        case kHomeListScene:
            cmdQuerySetAsHome(m_nSelectedIndex);
            break;
        case kOfficeListScene:
            cmdQuerySetAsOffice(m_nSelectedIndex);
            break;
        default:
            break;
    }
}

int CUIFindListMyPOI::Render() {
    return RenderScreenView(*this);
}

const S_MYPOISET* CUIFindListMyPOI::Element(int index) const {
    // The negative test comes before the cast, as -1 would otherwise turn into a huge unsigned
    // index. The pointer is valid only until the list is rebuilt.
    return index >= 0 && static_cast<size_t>(index) < m_Elements.size() ? &m_Elements[index] : nullptr;
}

// The checks run from left to right, so an index outside the list, a missing entry or a missing
// store gives false before GetItem is called.
bool CUIFindListMyPOI::ReadElementRecord(int index, tagMYPOI_INFOQ3* out) {
    const S_MYPOISET* element = Element(index);
    return element && element->pEntry && m_pMyPOICtrl && m_pMyPOICtrl->GetItem(element->pEntry, out);
}
