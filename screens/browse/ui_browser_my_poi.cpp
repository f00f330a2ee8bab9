/*
 * Shows one stored favourite on the map under a balloon and carries out its buttons. InitParam
 * reads the place from the header of a browse file; a valid index there also ties the screen to a
 * store entry, held as pointer, index and record copy. Navigation and the nearby search take their
 * place afresh from the balloon, not from that entry. Deleting and updating do work on the entry:
 * they start in DialogEndCallback once a confirmation is accepted, and go ahead only while
 * GoalInStore finds pointer and index still in agreement.
 */
#include "screens/browse/ui_browser_my_poi.h"

#include <cstdint>

#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/search/find_function_app.h"
#include "app/search/search_result_file.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/scenes/map_preview_scene_base.h"
#include "screens/browse/browse_balloon.h"
#include "screens/browse/browse_pop_up.h"
#include "screens/browse/browse_scale_bar.h"
#include "screens/screen_job_calls.h"
#include "screens/screen_map_target_link.h"
#include "screens/screen_registration.h"
#include "screens/screen_target_info_services.h"
#include "ui/controls/ui_base.h"

namespace {

constexpr int kPathUnits = 260;
constexpr uint8_t kDestinationNode = 1;
constexpr int kAppend = -1;
constexpr int kReportFailure = 1;
constexpr int kWholeJob = -1;

// The constant exists for its initialiser, which registers the class for its scene during static
// initialisation.
[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIBrowserMyPOI>({SCENE_BROWSER_MY_POI});

void InitBrowser(CSceneBase* browser, void* param) {
    if (auto* screen = dynamic_cast<CUIBrowserMyPOI*>(browser)) {
        screen->InitParam(param);
    }
}
// The comma expression fills the slot and yields true, so the assignment runs during static
// initialisation. InitBrowser ignores a null scene or one of another class.
[[maybe_unused]] const bool g_jobCall = (ScreenJobCallSlots().initBrowserMyPOI = &InitBrowser, true);

// Only (0, 0) counts as no position: a point such as (0, 5) still passes.
bool HasPosition(const tagMYPOI_INFOQ3& record) {
    return record.point.x != 0 || record.point.y != 0;
}

// Null while the core data does not exist, so callers test the result or go through GoalInStore
// first.
CMyPOICtrlDep* Store() {
    return g_pCoreData ? &g_pCoreData->m_MyPOICtrl : nullptr;
}

// The favourites' browse file (type 18) as a browse target, its header read (reset when none).
class CMyPOIBrowseFile final : public CIQ9FindBroswerJug {
public:
    CMyPOIBrowseFile() {
        unsigned short path[kPathUnits] = {};
        g_obFindFunctionApp.GetPath_FindResult(FQ9_BROWSE_MYPOI, path, kPathUnits);
        Open(path);
    }
};

}  // namespace

CUIBrowserMyPOI::CUIBrowserMyPOI(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeView(parent, sceneID, link), CMapTargetInfo(ScreenTargetInfoServices(), ScreenMapTargetLink()) {}

void CUIBrowserMyPOI::InitParam(void*) {
    CMyPOIBrowseFile file;
    // Highlighted before the index is checked, so the place appears even when no store entry
    // belongs to it.
    SetHighlight(tagPOINT{file.m_Head.x, file.m_Head.y}, &file.m_Head.info);
    const int index = file.m_Head.myPoiIndex;
    // The header comes from a file: its index names a goal only inside the store.
    CMyPOICtrlDep* store = Store();
    // With three entries the indexes 0 to 2 are accepted; -1 or 3 leaves the goal untouched.
    if (store && index >= 0 && index < store->GetCount()) {
        SetGoal(store->GetEntry(index));
    }
}

// The old goal is dropped before the checks, so a refused entry cannot leave a stale index or
// record behind.
int CUIBrowserMyPOI::SetGoal(const tagMYPOI_INFO_Q3* entry) {
    m_pGoal = entry;
    m_nGoalIndex = -1;
    m_Goal = tagMYPOI_INFOQ3{};
    CMyPOICtrlDep* store = Store();
    if (!entry || !store) {
        m_pGoal = nullptr;
        return 0;
    }
    // Entries are matched by pointer, not by content. If none matches, the index stays -1 and
    // GoalInStore later refuses both delete and update.
    for (int i = 0; i < store->GetCount(); ++i) {
        if (store->GetEntry(i) == entry) {
            m_nGoalIndex = i;
        }
    }
    return store->GetItem(entry, &m_Goal);
}

int CUIBrowserMyPOI::InitRes() {
    CSceneBase::InitRes();
    SetUpDrawer(this, kMenuGroupID);
    CMapTargetInfo::InitScene_Handler(this);
    // Comes after SetUpDrawer, which provides the menu whose button is switched off here.
    SwitchOffMenuObjects(*this, {kFavouriteButtonID}, 1);
    return 1;
}

void CUIBrowserMyPOI::ReleaseRes() {
    CUILayoutModeView::ReleaseRes();
    ReleaseDrawer();
}

int CUIBrowserMyPOI::Render() {
    return RenderWithBalloon(*this, *this, m_pLabelGDIRes);
}

int CUIBrowserMyPOI::OnLButtonDown(unsigned int flags, tagPOINT point) {
    return CUIView::OnLButtonDown(flags, point);
}

int CUIBrowserMyPOI::CreateCallBack(CUIBase* object) {
    if (object) {
        SetUpScaleBar(object);
        CreateCallBack_Handler(object);
    }
    return 0;
}

int CUIBrowserMyPOI::DoMouseLDownFunction(CUIBase* object) {
    PressDrawerButton(object);
    return 0;
}

int CUIBrowserMyPOI::DoMouseLUpFunction(CUIBase* object) {
    // A null object becomes id 0, which matches no case.
    switch (object ? object->GetID() : 0) {
        case kGoHereButtonID:
            NavigateToPlace();
            break;
        case kBackButtonID:
            g_obDataFunctionApp.MapAltas_ViewSave();
            g_obSystemFunctionApp.GoBackJob();
            break;
        case kSearchAroundButtonID:
            SearchAround();
            break;
        default:
            break;
    }
    return 1;
}

void CUIBrowserMyPOI::NavigateToPlace() {
    // Checked before the route is touched, so a balloon without a usable place leaves the existing
    // route as it is.
    if (!GetNewMyPOI(&m_Balloon) || !HasPosition(m_Balloon)) {
        return;
    }
    g_obDataFunctionApp.Route_DeleteAllNodes();
    g_obDataFunctionApp.Route_AddRouteNode(kDestinationNode, m_Balloon.point, m_Balloon.name, kReportFailure,
                                           kAppend);
    g_obNaviFunctionApp.StartNavigation(1);
}

void CUIBrowserMyPOI::SearchAround() {
    if (!GetNewMyPOI(&m_Balloon) || !HasPosition(m_Balloon)) {
        return;
    }
    // The file's header points at the place; it is written back when the file closes.
    CMyPOIBrowseFile file;
    file.m_Head.x = m_Balloon.point.x;
    file.m_Head.y = m_Balloon.point.y;
    // The point is handed over directly, as the header's new position is written back only when
    // the local file object goes out of scope, after this call.
    g_obFindFunctionApp.JSFindQ9_Nearby(m_Balloon.point);
}

void CUIBrowserMyPOI::DoBrowserMapCallback(long dx, long dy, unsigned char enter) {
    const tagPOINT centre = GetHeart();
    if (enter) {
        if (auto* preview = dynamic_cast<CPreviewMarkScene*>(CSceneBase::Find(SCENE_MAP_PREVIEW))) {
            preview->SetHighlightPOI(centre);
        }
        return;
    }
    // The test looks at the centre before the move: (1, 1) may shift, (0, 500) may not.
    if (centre.x >= 1 && centre.y >= 1 && m_pZoomCtrl) {
        m_pZoomCtrl->ShiftHeart(static_cast<int>(dx), static_cast<int>(dy));
    }
}

int CUIBrowserMyPOI::DialogEndCallback(CSceneBase* dialog, unsigned int result) {
    // Drawing and the GPS scene are restored before the result is looked at, so a cancelled dialog
    // restores them too.
    ResumeBrowseRendering(*this);
    if (CSceneBase* car = CSceneBase::Find(SCENE_MAP_GPS)) {
        car->SetVisible(1);
    }
    if (result != 1) {
        return -1;
    }
    const int scene = dialog ? dialog->GetSceneID() : 0;
    if (scene == kDeleteConfirmID) {
        DeleteGoal();
    } else if (scene == kUpdateConfirmID) {
        UpdateGoal();
    }
    return 0;
}

bool CUIBrowserMyPOI::GoalInStore() const {
    const CMyPOICtrlDep* store = Store();
    // The range test guards GetEntry, and the pointer test catches a store that changed: if index
    // 2 now holds another entry, the answer is false.
    return m_pGoal && store && m_nGoalIndex >= 0 && m_nGoalIndex < store->GetCount() &&
           store->GetEntry(m_nGoalIndex) == m_pGoal;
}

void CUIBrowserMyPOI::DeleteGoal() {
    if (GoalInStore() && Store()->Delete(m_nGoalIndex)) {
        m_pGoal = nullptr;
        m_nGoalIndex = -1;
    }
    // The list opens whether or not an entry was deleted. The -1 is a plain number carried in the
    // pointer parameter and must not be dereferenced.
    g_obSystemFunctionApp.ChangeJob(kMyPOIListJob, kWholeJob, reinterpret_cast<void*>(intptr_t{-1}));
}

void CUIBrowserMyPOI::UpdateGoal() {
    // Without an edited copy (or without a goal) the confirmation changes nothing.
    if (!GoalInStore() || !HasPosition(m_Edited) || !Store()->Update(m_nGoalIndex, &m_Edited)) {
        return;
    }
    m_Goal = m_Edited;
    // Emptying the copy makes HasPosition fail, so a second confirmation without a new copy
    // changes nothing. After a failed update the copy is kept.
    m_Edited = tagMYPOI_INFOQ3{};
    SetHighlight(m_Goal.point, m_Goal.name, m_Goal.address, m_Goal.telephone);
}
