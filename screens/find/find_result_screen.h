#pragma once
// CFindResultScreen: what the four result screens share (the point-of-interest, road, crossroad
// and nearby results). Each shows one result file in its result list box with the page controls
// and the drawer: InitRes loads the screen frame and the list body of the Share package, makes the
// list box and sets up the list and the drawer, opens the list on the file at the position kept in
// the file's header and sets the title. Back (30002) closes the list's data and goes back; the
// list's data is closed on every way off the screen, so that no result file stays open.
#include "app/search/search_result_file.h"
#include "screens/find/find_list_box.h"
#include "screens/find/list_screen_parts.h"
#include "screens/find/result_page_status.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CGFile;

class CFindResultScreen : public CUILayoutModeView,
                          public CListScreenParts,
                          public CMapPaintLink,
                          public CDialogOwner,
                          public IResultPageStatus {
public:
    static constexpr unsigned short kFrameGroupID = 13216;
    static constexpr unsigned short kBodyGroupID = 13149;
    static constexpr uint32_t kHelpJob = 0x07020000;
    // The most units of a title and of a result file's path, terminator included.
    static constexpr int kTitleUnits = 64;
    static constexpr int kResultPathUnits = 260;

    // The result file's type, the row layout and the drawer's menu of the screen.
    CFindResultScreen(CSceneBase* parent, int sceneID, int link, EFQ9ResultType type, unsigned short rowLayoutID,
                      unsigned short menuGroupID);

    // Marks the resources ready, loads the groups, sets up the list box with the page controls
    // and the drawer, opens the list on the file, sets the title and the page controls. 1.
    int InitRes() override;
    // The view's release, then the list box, the drawer's menu and the page controls go.
    void ReleaseRes() override;
    // The drawer button opens or closes the drawer; other controls go to the page buttons.
    int DoMouseLDownFunction(CUIBase* object) override;
    // Back closes the list's data and goes back; other controls go to the screen's own commands.
    int DoMouseLUpFunction(CUIBase* object) override;
    void OnUpdateUI() override { UpdateCtrlStatus(); }
    void OnItemDrawEnd(CUIBase*) override {}
    void UpdateBitmap() override {}
    int Render() override;
    // Rendering on again, then the screen's answer to the dialog.
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override;

    // Opens the file (a missing one or one of another kind counts as empty with a reset header),
    // opens the list's pool on it, fills the list with its records and scrolls the list to the
    // first visible row kept in the header; the header is written back and the file closed.
    void InitPageView();
    // Sets the title.
    virtual void ReflashListData() = 0;
    // Keeps firstVisibleRow in the result file's header.
    void SavePageStatus(int firstVisibleRow) override;

    EFQ9ResultType GetResultType() const { return m_eResultType; }
    CNUIFindListBox* GetListBox() const { return static_cast<CNUIFindListBox*>(GetFindListBox()); }

protected:
    virtual CNUIFindListBox* CreateListBox() = 0;
    // The Share package's groups: the frame (with clearing) and the list body; screens add theirs.
    virtual void LoadGroups(CGFile* share);
    // After the drawer is made: the states of the drawer's controls.
    virtual void PrepareDrawer() {}
    // A released control other than back.
    virtual void OnRelease(CUIBase*) {}
    virtual void OnDialogResult(CSceneBase*, unsigned int) {}
    // What InitPageView takes from the header besides the position, and what SavePageStatus
    // keeps in it besides the position.
    virtual void TakeFromHeader(const SFindResultStrHead&) {}
    virtual void KeepInHeader(SFindResultStrHead&) {}

    // The path of the screen's result file; false (path empty) when there is none.
    bool ResultPath(unsigned short* path, int units);
    // The header of the result file (reset when the file holds none); false without a file.
    bool ReadResultHeader(SFindResultStrHead* head);
    // The title: the language string as a pattern with the word (null: the string as it is).
    void ShowTitle(long stringID, const unsigned short* word);
    void CloseListData();
    // The list back at its top.
    void ScrollToTop();

    EFQ9ResultType m_eResultType;
    // The page buttons act on release (every control but back) instead of on press.
    bool m_bPagesOnRelease = false;

private:
    unsigned short m_nRowLayoutID;
    unsigned short m_nMenuGroupID;
};
