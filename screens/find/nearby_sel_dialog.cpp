/*
 * Offers up to five places a nearby search can centre on and hands the tapped one back to the
 * caller. InitParam gathers the centres into a fixed array, the current position first and then
 * those of the planned route; InitRes builds the list and shows them, so InitParam has to run
 * before it. The list box does not copy the rows but points into the dialog's array, and a tap
 * comes back from it through ListButtonReturnCallback, which fills the caller's record and ends
 * the dialog.
 */
#include "screens/find/nearby_sel_dialog.h"

#include <algorithm>
#include <iterator>

#include "app/core/load_string.h"
#include "app/functions/function_apps.h"
#include "app/search/find_function_app.h"
#include "guidance/route_ctrl.h"
#include "screens/find/area_chooser_frame.h"
#include "screens/find/nearby_sel_list_box.h"
#include "screens/screen_registration.h"
#include "screens/screen_render.h"
#include "screens/screen_text_pattern.h"

namespace {

constexpr int kSceneFindQ9NearbySel = 3079;
constexpr unsigned short kHiddenBackID = 13114;

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIFindQ9NearbySel>({kSceneFindQ9NearbySel});

}  // namespace

CUIFindQ9NearbySel::CUIFindQ9NearbySel(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeDialog(parent, sceneID, link, 1) {}

void CUIFindQ9NearbySel::AddItem(SFINDNearbySelItem::EKind kind, long labelString, const unsigned short* name,
                                 tagPOINT point) {
    // A centre beyond the sixteenth is dropped silently; InitParam adds five at most.
    if (m_nItemCount >= kMaxItems) {
        return;
    }
    SFINDNearbySelItem& item = m_Items[m_nItemCount++];
    item = SFINDNearbySelItem{};
    item.kind = kind;
    unsigned short label[SFINDNearbySelItem::kNameUnits] = {};
    // The size passed leaves out the buffer's last unit, which the initialiser has set to zero.
    LoadString(labelString, label, SFINDNearbySelItem::kNameUnits - 1);
    if (name) {
        // A route node's name, terminated within its field.
        unsigned short word[kRouteNodeNameUnits + 1] = {};
        // The full field is copied whatever it holds; the extra zeroed unit ends a name that fills
        // it.
        std::copy(name, name + kRouteNodeNameUnits, word);
        FillTextPattern(label, {word}, item.name, SFINDNearbySelItem::kNameUnits);
    } else {
        std::copy(std::begin(label), std::end(label), item.name);
    }
    item.x = point.x;
    item.y = point.y;
}

void CUIFindQ9NearbySel::AddRouteItems() {
    SRoutingPath* leg = m_pRouteCtrl ? m_pRouteCtrl->GetNavigatorResult(0) : nullptr;
    if (!leg || leg->Count() < 1) {
        return;
    }
    AddItem(SFINDNearbySelItem::ALONG_ROUTE, kAlongRouteString, nullptr, tagPOINT{0, 0});
    const int targets = m_pRouteCtrl->GetTargetCount();
    // The destination is the last target, so with three targets it is node 2 and the first target
    // is node 0. With a single target both would be node 0, and it is offered as the destination
    // alone.
    const SROUTINGNODE_DATA* last = targets > 0 ? m_pRouteCtrl->GetTargetNode(targets - 1) : nullptr;
    if (last) {
        AddItem(SFINDNearbySelItem::AROUND_LAST_TARGET, kLastTargetString, last->name, last->point.snapped);
    }
    const SROUTINGNODE_DATA* first = targets > 1 ? m_pRouteCtrl->GetTargetNode(0) : nullptr;
    if (first) {
        AddItem(SFINDNearbySelItem::AROUND_FIRST_TARGET, kFirstTargetString, first->name, first->point.snapped);
    }
    AddItem(SFINDNearbySelItem::AROUND_START, kStartString, nullptr, m_pRouteCtrl->GetStartNode()->point.snapped);
}

void CUIFindQ9NearbySel::InitParam(void* output, void*) {
    m_pOutput = static_cast<SFINDNearbySelItem*>(output);
    m_nItemCount = 0;
    AddItem(SFINDNearbySelItem::AROUND_POSITION, kPositionString, nullptr, g_obFindFunctionApp.GetPointByGPSNow());
    AddRouteItems();
}

int CUIFindQ9NearbySel::InitRes() {
    CSceneBase::InitRes();
    LoadChooserFrame(*this, CHOOSER_BACK_NONE);
    SetUpList(this, new CNUINearbySelFindListBox(this), kRowLayoutID, kBackMenuID);
    SetChooserTitle(*this, kTitleString);
    // The list box has to exist by now: ResetListData reaches it through CentreList and hands over
    // no rows when there is none.
    ResetListData();
    UpdateCtrlStatus();
    return 1;
}

void CUIFindQ9NearbySel::ReleaseRes() {
    CUIView::ReleaseRes();
    ReleaseList();
}

CNUINearbySelFindListBox* CUIFindQ9NearbySel::CentreList() const {
    return static_cast<CNUINearbySelFindListBox*>(GetFindListBox());
}

void CUIFindQ9NearbySel::ResetListData() {
    SetItemCount(m_nItemCount, kListItemID);
    if (CNUINearbySelFindListBox* list = CentreList()) {
        list->SetItemArray(m_Items, m_nItemCount);
    }
}

void CUIFindQ9NearbySel::ListButtonReturnCallback(int id, int row) {
    // Rows past the filled part of the array hold no centre, so the bound is the count and not
    // kMaxItems.
    if (id != kListItemID || row < 0 || row >= m_nItemCount) {
        return;
    }
    if (m_pOutput) {
        *m_pOutput = m_Items[row];
    }
    EndDialog(1);
}

void CUIFindQ9NearbySel::cmdBack() {
    EndDialog(0);
}

int CUIFindQ9NearbySel::DoMouseLUpFunction(CUIBase* object) {
    if (object && (object->GetID() == kHiddenBackID || object->GetID() == kBackButtonID)) {
        cmdBack();
    }
    return 0;
}

int CUIFindQ9NearbySel::DoMouseLDownFunction(CUIBase* object) {
    PressListControl(object);
    return 0;
}

int CUIFindQ9NearbySel::Render() {
    return RenderScreenView(*this);
}
