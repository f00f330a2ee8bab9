// What the favourite-place list does with a chosen place: the action pop-up and its actions, the
// home and office confirmations, and the answers of the dialogs over the list.
#include "app/core/foreground_job_info.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/search/find_function_app.h"
#include "app/stores/mypoi_ctrl.h"
#include "screens/favourites/find_list_my_poi.h"
#include "screens/favourites/my_poi_action_sel.h"
#include "screens/favourites/my_poi_texts.h"
#include "screens/screen_dialogs.h"
#include "ui/lists/list_control.h"
#include "ui/views/dialog_base.h"

namespace {

constexpr uint8_t kTargetNode = 1;
constexpr int kAppendNode = -1;
constexpr int kReportFailure = 1;
constexpr int kBrowse = 0;
constexpr int kEdit = 1;

// A lock index for one more pinned place: one above the highest in use. When that passes 255,
// the pinned places are first numbered 1, 2, 3 ... again in their order; 0 when 255 places are
// pinned already (then no place more can be pinned).
unsigned char NextLockIndex(CMyPOICtrl& store) {
    int next = store.GetNewLockIndex();
    if (next == 0 && store.UpdateLockIndex()) {
        next = store.GetNewLockIndex();
    }
    return static_cast<unsigned char>(next);
}

}  // namespace

void CUIFindListMyPOI::cmdShowActMenu(int index) {
    if (!ReadElementRecord(index, &m_ActionRecord)) {
        return;
    }
    CSceneBase* popup = OpenScreenDialog(*this, *this, kActionScene, &m_ActionRecord);
    if (auto* action = dynamic_cast<CUIMyPOIActionSel*>(popup)) {
        action->InitParam(&m_ActionRecord);
        // The pop-up covers a part of the list only, and every frame is drawn afresh: the list
        // goes on drawing itself under it, dimmed by the pop-up (the pop-up is modal, so the list
        // takes no taps meanwhile).
        EnableRender(1, 0);
    }
}

void CUIFindListMyPOI::cmdQuerySetAsHome(int index) {
    QueryHomeOffice(index, kHomeConfirmScene);
}

void CUIFindListMyPOI::cmdQuerySetAsOffice(int index) {
    QueryHomeOffice(index, kOfficeConfirmScene);
}

// The confirmation goes under this screen, with the store and the place's entry as its values.
void CUIFindListMyPOI::QueryHomeOffice(int index, int sceneID) {
    const S_MYPOISET* element = Element(index);
    CForegroundJobInfo* jobs = g_obSystemFunctionApp.GetForegroundJobInfo();
    if (!element || !element->pEntry || !jobs) {
        return;
    }
    CSceneBase* scene = g_obSceneFunctionApp.OpenDetectedParamScene(
        static_cast<_ESceneID>(sceneID), m_pMyPOICtrl, const_cast<tagMYPOI_INFO_Q3*>(element->pEntry), 1,
        static_cast<_ESceneID>(GetSceneID()), jobs->m_nActiveJob, SCENE_INVALID_DESTROY);
    if (auto* dialog = dynamic_cast<CDialogBase*>(scene)) {
        scene->SetModal(1);
        dialog->StartDialog(this, DIALOG_CLOSE_DESTROY);
    } else if (scene) {
        scene->DestroyScene(1);
    }
}

void CUIFindListMyPOI::cmdShowActMenuRst(unsigned int action, int index) {
    const S_MYPOISET* element = Element(index);
    if (!element || !element->pEntry || !m_pMyPOICtrl) {
        return;
    }
    switch (action) {
        case CUIMyPOIActionSel::kGoButtonID:
            NavigateTo(index);
            return;
        case CUIMyPOIActionSel::kShowOnMapButtonID:
            g_obFindFunctionApp.JSBrowserQ9_MyPOI(static_cast<int>(element->index), element->pEntry, kBrowse);
            return;
        case CUIMyPOIActionSel::kEditButtonID:
            g_obFindFunctionApp.JSBrowserQ9_MyPOI(static_cast<int>(element->index), element->pEntry, kEdit);
            return;
        case CUIMyPOIActionSel::kDeleteButtonID:
            m_pMyPOICtrl->Delete(element->pEntry->recordNumber);
            m_nCurrentPage = 0;
            GetResult();
            ResetListData();
            break;
        case CUIMyPOIActionSel::kPinButtonID:
            ToggleLock(index);
            break;
        case CUIMyPOIActionSel::kKeepButtonID:
            KeepRecent(index);
            break;
        default:
            return;
    }
    SortResult();
    UpdateCtrlStatus();
}

void CUIFindListMyPOI::NavigateTo(int index) {
    tagMYPOI_INFOQ3 record;
    if (!ReadElementRecord(index, &record)) {
        return;
    }
    unsigned short name[kMyPOINameUnits];
    ReadMyPOIText(record, MYPOI_TEXT_NAME, name, kMyPOINameUnits);
    g_obDataFunctionApp.Route_DeleteAllNodes();
    g_obDataFunctionApp.Route_AddRouteNode(kTargetNode, record.point, name, kReportFailure, kAppendNode);
    g_obNaviFunctionApp.StartNavigation(1);
}

// The place's record gets the new lock index and is written whole, which gives its entry the
// index too; a write that fails leaves both as they were.
void CUIFindListMyPOI::ToggleLock(int index) {
    tagMYPOI_INFOQ3 record;
    if (!ReadElementRecord(index, &record)) {
        return;
    }
    const tagMYPOI_INFO_Q3& entry = *m_Elements[index].pEntry;
    const unsigned char lock = entry.lockIndex == 0 ? NextLockIndex(*m_pMyPOICtrl) : 0;
    if (entry.lockIndex == 0 && lock == 0) {
        return;
    }
    RecordLockIndex(record) = lock;
    m_pMyPOICtrl->Update(entry.recordNumber, &record);
}

void CUIFindListMyPOI::KeepRecent(int index) {
    tagMYPOI_INFOQ3 record;
    const tagMYPOI_INFO_Q3* entry = m_Elements[index].pEntry;
    if (!CMyPOICtrl::CheckItemRecent(entry) || !ReadElementRecord(index, &record)) {
        return;
    }
    RecordLayer(record) = kMyPOIUndefinedLayer;
    m_pMyPOICtrl->Update(entry->recordNumber, &record);
}

int CUIFindListMyPOI::DialogEndCallback(CSceneBase* dialog, unsigned int result) {
    EnableRender(1, 0);
    const int answer = result == 1 ? 0 : -1;
    switch (dialog ? dialog->GetSceneID() : 0) {
        case kSortScene:
            if (result != 1) {
                return -1;
            }
            m_nCurrentPage = 0;
            return Refresh();
        case kActionScene: {
            CNUIList* list = GetListBox();
            cmdShowActMenuRst(result, list ? list->GetSelIndex() : -1);
            return answer;
        }
        case kDeleteAllScene:
        case kImportPhotosScene:
            if (result != 1) {
                return -1;
            }
            m_nCurrentPage = 0;
            if (dialog->GetSceneID() == kDeleteAllScene) {
                m_pMyPOICtrl->DeleteAll();
            } else {
                StartParseImage();
            }
            return Refresh();
        default:
            return answer;
    }
}
