/*
 * Stores one place as home or office, taking the category from the dialog's own scene id and the
 * place from the scene underneath. The constructor notes the parent's scene id once, and Store
 * later uses it to choose between the point on the preview map and the record read by SetGoal.
 * Over a favourites list SetGoal therefore has to run before OK is pressed; over a browse screen
 * it isn't needed. Both ways write the category into the record before handing it to MyPOI_AddNew.
 */
#include "screens/browse/browser_home_office_confirm.h"

#include "app/core/psu_table.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/stores/mypoi_ctrl.h"
#include "mapview/scenes/map_preview_scene_base.h"
#include "screens/dialog_veil.h"
#include "screens/screen_registration.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIBrowserHomOfficeConfirm>(
    {CUIBrowserHomOfficeConfirm::kHomeScene, CUIBrowserHomOfficeConfirm::kOfficeScene});

}  // namespace

CUIBrowserHomOfficeConfirm::CUIBrowserHomOfficeConfirm(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeDialog(parent, sceneID, link, 0), m_nOwnerScene(parent ? parent->GetSceneID() : 0) {}

int CUIBrowserHomOfficeConfirm::SetGoal(CMyPOICtrl* store, const tagMYPOI_INFO_Q3* entry) {
    m_pStore = store;
    m_pEntry = entry;
    // Cleared first, so that without a store or entry the point stays 0,0 and Store turns the
    // record down instead of keeping the item of an earlier call.
    m_Record = tagMYPOI_INFOQ3{};
    return store && entry ? store->GetItem(entry, &m_Record) : 0;
}

void CUIBrowserHomOfficeConfirm::SetHome() {
    Store(kMyPOIHomeLayer, kHomeBrowseScene, kHomeListScene);
}

void CUIBrowserHomOfficeConfirm::SetOffice() {
    Store(kMyPOIOfficeLayer, kOfficeBrowseScene, kOfficeListScene);
}

// The two owners are the scenes that belong to this category. From SetHome, owner 3039 takes the
// map's point and 3066 the listed record, while 3040 matches neither branch and nothing is stored.
void CUIBrowserHomOfficeConfirm::Store(unsigned char category, int browseOwner, int listOwner) {
    if (m_nOwnerScene == browseOwner) {
        auto* preview = dynamic_cast<CPreviewMarkScene*>(CSceneBase::Find(kPreviewScene));
        if (!preview || !preview->IsVisible()) {
            return;
        }
        tagPOINT point = preview->GetHighlightPOI();
        // A highlight of 0,0 counts as none, so the map's centre is taken instead.
        if (point.x == 0 && point.y == 0) {
            point = g_obMapFunctionApp.GetHeart();
        }
        tagMYPOI_INFOQ3 record{};
        g_obDataFunctionApp.MyPOI_GetNew(&record, &point, category == kMyPOIHomeLayer ? 1 : 0);
        // Set after MyPOI_GetNew has been given the record, so that the category passed in is the
        // one that gets stored.
        RecordLayer(record) = category;
        g_obDataFunctionApp.MyPOI_AddNew(&record);
    } else if (m_nOwnerScene == listOwner) {
        // A listed item never read (or read from nowhere) has no place: nothing is stored.
        if (!m_pEntry || (m_Record.point.x == 0 && m_Record.point.y == 0)) {
            return;
        }
        RecordLayer(m_Record) = category;
        g_obDataFunctionApp.MyPOI_AddNew(&m_Record);
    }
}

int CUIBrowserHomOfficeConfirm::BeginRender() {
    return BeginVeiledDialogRender(*this);
}

int CUIBrowserHomOfficeConfirm::InitRes() {
    CSceneBase::InitRes();
    CGFile* find = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_FIND, 1);
    return LoadUIResource(find, kGroupID, 1, 1, nullptr, 0) ? 1 : 0;
}

int CUIBrowserHomOfficeConfirm::CreateCallBack(CUIBase* object) {
    if (!object) {
        return 0;
    }
    switch (object->GetID()) {
        case kCancelButtonID:
        case kOKButtonID:
            object->SetVisible(1);
            break;
        case kHomeTextID:
            object->SetVisible(GetSceneID() == kHomeScene ? 1 : 0);
            break;
        case kOfficeTextID:
            object->SetVisible(GetSceneID() == kHomeScene ? 0 : 1);
            break;
        case kSpareTextID:
        case kSpareMarkID:
            object->SetVisible(0);
            break;
        default:
            break;
    }
    return 0;
}

int CUIBrowserHomOfficeConfirm::DoMouseLUpFunction(CUIBase* object) {
    switch (object ? object->GetID() : 0) {
        case kCancelButtonID:
            EndDialog(2);
            break;
        case kOKButtonID:
            if (GetSceneID() == kHomeScene) {
                SetHome();
            } else if (GetSceneID() == kOfficeScene) {
                SetOffice();
            } else {
                // OK under any other scene id leaves the dialog open and the job unchanged.
                return 1;
            }
            EndDialog(1);
            g_obSystemFunctionApp.ChangeJob(kMainMenuJob, -1, reinterpret_cast<void*>(intptr_t{-1}));
            break;
        default:
            break;
    }
    return 1;
}
