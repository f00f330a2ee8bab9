/*
 * Runs the common life of a result screen around one result file and one list box. InitRes loads
 * the groups, builds the list, fills it through InitPageView and then sets the title and controls;
 * derived screens supply the list box, the title and the header hooks. The header carries the list
 * position between visits: SavePageStatus writes it and InitPageView reads it back. Both use a
 * short-lived file object of their own, separate from the pool's.
 */
#include "screens/find/find_result_screen.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "app/search/find_function_app.h"
#include "screens/screen_render.h"
#include "screens/screen_text_pattern.h"

CFindResultScreen::CFindResultScreen(CSceneBase* parent, int sceneID, int link, EFQ9ResultType type,
                                     unsigned short rowLayoutID, unsigned short menuGroupID)
    : CUILayoutModeView(parent, sceneID, link),
      m_eResultType(type),
      m_nRowLayoutID(rowLayoutID),
      m_nMenuGroupID(menuGroupID) {}

int CFindResultScreen::InitRes() {
    // CSceneBase is called by name, so an InitRes of a class in between does not run.
    CSceneBase::InitRes();
    LoadGroups(g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1));
    // The list box must be set up before InitPageView, which finds it through GetListBox.
    // ReflashListData comes after that, so the title can use what TakeFromHeader took.
    SetUpList(this, CreateListBox(), m_nRowLayoutID, m_nMenuGroupID);
    PrepareDrawer();
    InitPageView();
    ReflashListData();
    UpdateCtrlStatus();
    return 1;
}

void CFindResultScreen::LoadGroups(CGFile* share) {
    // The frame's ground covers the whole screen: the list body goes over it.
    LoadUIResource(share, kFrameGroupID, 1, 1, nullptr, 0);
    LoadUIResource(share, kBodyGroupID, 0, 1, nullptr, 0);
}

void CFindResultScreen::ReleaseRes() {
    CUIView::ReleaseRes();
    ReleaseList();
}

int CFindResultScreen::DoMouseLDownFunction(CUIBase* object) {
    if (!object) {
        return 0;
    }
    // When the page buttons act on release, a press reaches only the drawer button; otherwise one
    // click would work a page button twice.
    if (!m_bPagesOnRelease || object->GetID() == kDrawerButtonID) {
        PressListControl(object);
    }
    return 0;
}

int CFindResultScreen::DoMouseLUpFunction(CUIBase* object) {
    if (!object) {
        return 0;
    }
    if (object->GetID() == kBackButtonID) {
        // The data is closed before the job that leaves the screen, and the return keeps back from
        // reaching OnRelease.
        CloseListData();
        g_obSystemFunctionApp.GoBackJob();
        return 0;
    }
    if (m_bPagesOnRelease) {
        cmdPageButton(object->GetID());
    }
    OnRelease(object);
    return 0;
}

int CFindResultScreen::Render() {
    return RenderScreenView(*this);
}

int CFindResultScreen::DialogEndCallback(CSceneBase* dialog, unsigned int result) {
    EnableRender(1, 0);
    OnDialogResult(dialog, result);
    return 0;
}

bool CFindResultScreen::ResultPath(unsigned short* path, int units) {
    // Emptied first, so a lookup that fails without writing still leaves an empty path. A nonzero
    // return with an empty path also counts as no file.
    path[0] = 0;
    return g_obFindFunctionApp.GetPath_FindResult(m_eResultType, path, static_cast<uint32_t>(units)) != 0 &&
           path[0] != 0;
}

bool CFindResultScreen::ReadResultHeader(SFindResultStrHead* head) {
    unsigned short path[kResultPathUnits];
    if (!ResultPath(path, kResultPathUnits)) {
        return false;
    }
    CIQ9FindResultStrJug file;
    file.Open(path);
    *head = file.m_Head;
    file.CloseFile();
    return true;
}

void CFindResultScreen::InitPageView() {
    CNUIFindListBox* list = GetListBox();
    unsigned short path[kResultPathUnits];
    if (!list || !ResultPath(path, kResultPathUnits)) {
        // Without a list box or a path the list is emptied, so no rows of an earlier result stay
        // counted.
        SetItemCount(0, kListItemID);
        return;
    }
    CIQ9FindResultStrJug file;
    file.Open(path);
    TakeFromHeader(file.m_Head);
    list->RefetchData(path);
    // The pool reads at most its own limit of records from a file, whatever its length.
    const int count = std::min(file.GetRecordCount(), list->GetPool().GetRecordCount());
    SetItemCount(count, kListItemID);
    const int position = file.m_Head.listPosition;
    // Position 0 needs no scrolling, and one at or past the count, as after a shorter result, is
    // ignored. Position 30 with rows 40 high scrolls to 1200; the product is formed in 64 bits and
    // capped so that it cannot overflow int.
    if (position > 0 && position < count) {
        list->GotoPos(static_cast<int>(std::min<int64_t>(int64_t{position} * list->GetItemHeight(), INT_MAX)));
    }
    file.WriteHeader();
    file.CloseFile();
}

void CFindResultScreen::SavePageStatus(int firstVisibleRow) {
    unsigned short path[kResultPathUnits];
    if (!ResultPath(path, kResultPathUnits)) {
        return;
    }
    CIQ9FindResultStrJug file;
    // Opening reads the existing header, so the write below changes only the position and what
    // KeepInHeader sets. When a row is chosen this runs while the list's pool is still open on the
    // same file.
    file.Open(path);
    file.m_Head.listPosition = firstVisibleRow;
    KeepInHeader(file.m_Head);
    file.WriteHeader();
    file.CloseFile();
}

void CFindResultScreen::ShowTitle(long stringID, const unsigned short* word) {
    unsigned short title[kTitleUnits];
    FillTextPattern(LoadString(stringID), {word}, title, kTitleUnits);
    UpdateItem_Title(title);
}

void CFindResultScreen::CloseListData() {
    if (CNUIFindListBox* list = GetListBox()) {
        list->CloseData();
    }
}

void CFindResultScreen::ScrollToTop() {
    if (CNUIFindListBox* list = GetListBox()) {
        list->GotoPos(0);
    }
}
