/*
 * Shows the results of a point-of-interest keyword search and repeats the search when a type is
 * chosen. The keyword and filter are kept in the result file's header, and FindPOI reads them back
 * from there for the repeat, while the type dialog writes its choice into m_nPOITypeCode.
 */
#include "screens/find/result_poi_screen.h"

#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/search/find_function_app.h"
#include "screens/find/result_poi_list_box.h"
#include "screens/screen_dialogs.h"
#include "screens/screen_registration.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIFindQ9ResultPOI>({SCENE_FIND_RESULT_POI});

}  // namespace

CUIFindQ9ResultPOI::CUIFindQ9ResultPOI(CSceneBase* parent, int sceneID, int link)
    : CFindResultScreen(parent, sceneID, link, FQ9_RESULT_POI, 60000, kFindMenuID) {}

CNUIFindListBox* CUIFindQ9ResultPOI::CreateListBox() {
    return new CNUIResultPOIFindListBox(this);
}

void CUIFindQ9ResultPOI::LoadGroups(CGFile* share) {
    CFindResultScreen::LoadGroups(share);
    LoadUIResource(share, kHelpGroupID, 0, 1, nullptr, 0);
}

int CUIFindQ9ResultPOI::CreateCallBack(CUIBase* object) {
    if (object && object->GetID() == kHelpButtonID) {
        object->SetVisible(1);
    }
    return 0;
}

void CUIFindQ9ResultPOI::PrepareDrawer() {
    DisableMenuObject(kCentreButtonID);
}

void CUIFindQ9ResultPOI::ReflashListData() {
    SFindResultStrHead head{};
    ReadResultHeader(&head);
    // The keyword is read from a file and may fill its field, so the last unit is forced to zero
    // before it is shown as text.
    head.keyword[SFindResultStrHead::kKeywordUnits - 1] = 0;
    ShowTitle(kTitleString, head.keyword);
}

void CUIFindQ9ResultPOI::OnRelease(CUIBase* object) {
    switch (object->GetID()) {
        case kTypeButtonID:
            OpenScreenDialog(*this, *this, kTypeDialogScene, &m_nPOITypeCode);
            break;
        case kHelpButtonID:
            CloseListData();
            g_obSystemFunctionApp.ChangeJob(kHelpJob, -1, nullptr);
            break;
        default:
            break;
    }
}

void CUIFindQ9ResultPOI::OnDialogResult(CSceneBase* dialog, unsigned int result) {
    if (!dialog || dialog->GetSceneID() != kTypeDialogScene || result != 1) {
        return;
    }
    // The list's data is closed first because FindPOI opens the result file and rewrites its
    // header.
    CloseListData();
    FindPOI();
    InitPageView();
    UpdateCtrlStatus();
    ScrollToTop();
}

void CUIFindQ9ResultPOI::FindPOI() {
    unsigned short path[kResultPathUnits];
    if (!ResultPath(path, kResultPathUnits)) {
        return;
    }
    SFindResultStrHead head;
    {
        CIQ9FindResultStrJug file;
        file.Open(path);
        // The chosen type goes into the stored header beside the fields read from it, and the copy
        // in head outlives the file object, which is closed before the search starts.
        file.m_Head.group = m_nPOITypeCode;
        file.WriteHeader();
        head = file.m_Head;
        file.CloseFile();
    }
    head.keyword[SFindResultStrHead::kKeywordUnits - 1] = 0;
    // The count comes from the file, so it is capped at kAreas before the filter is handed to the
    // search.
    if (head.filter.areaCount > S_FINDQ9_FILTER::kAreas) {
        head.filter.areaCount = S_FINDQ9_FILTER::kAreas;
    }
    g_obFindFunctionApp.FindKW_Q9_POI(m_nPOITypeCode, head.keyword, &head.filter, kSearchCapacity);
}
