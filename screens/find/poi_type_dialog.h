#pragma once
// CUIFindQ9Type (scene 3072): the point-of-interest type dialog. The point-of-interest keyword
// results and the nearby results open it from their drawers with the address of their type code;
// choosing one of the ten types writes its code there and ends the dialog with result 1 (the
// caller then searches again), back (30002) ends it with result 2 and changes nothing.
#include "screens/find/list_screen_parts.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CNUITypeFindListBox;

// One type of the dialog: its code (the list reads the low byte), whether it is offered, its label.
struct SPOITypeEntry {
    static constexpr unsigned int kLabelUnits = 32;  // at most 31 characters

    uint32_t code = 0;
    uint32_t enabled = 0;
    unsigned short label[kLabelUnits] = {};
};

class CUIFindQ9Type final : public CUILayoutModeDialog, public CListScreenParts, public CMapPaintLink {
public:
    static constexpr int kMaxEntries = 256;
    static constexpr int kTypeCount = 10;
    static constexpr long kFirstLabelString = 40509;
    static constexpr long kTitleString = 40078;
    static constexpr unsigned short kFrameGroupID = 13216;
    static constexpr unsigned short kBodyGroupID = 13149;

    CUIFindQ9Type(CSceneBase* parent, int sceneID, int link);

    // The caller's type code (the first value); the ten types with their labels.
    void InitParam(void* output, void*) override;
    // Marks the resources ready, loads the frame and the list body, sets up the list with the page
    // controls and the drawer, the title, the rows. 1.
    int InitRes() override;
    // The view's release, then the list box, the drawer's menu and the page controls go.
    void ReleaseRes() override;
    // Back ends the dialog with result 2.
    int DoMouseLUpFunction(CUIBase* object) override;
    // The drawer button opens or closes the drawer; other controls go to the page buttons.
    int DoMouseLDownFunction(CUIBase* object) override;
    int CreateCallBack(CUIBase*) override { return 0; }
    void OnUpdateUI() override { UpdateCtrlStatus(); }
    void OnItemDrawEnd(CUIBase*) override {}
    void UpdateBitmap() override {}
    int Render() override;

    // One row per entry, the table handed to the list box.
    void ResetListData();
    // A row tapped: its code into the caller's type code, then the dialog ends with result 1.
    void ListButtonReturnCallback(int id, int row);

    // The point-of-interest icon of a type code (icon 0 for a code outside 1 to 10).
    static int TypeIcon(uint32_t code);

    int GetEntryCount() const { return m_nEntryCount; }
    const SPOITypeEntry* GetEntries() const { return m_Entries; }

private:
    CNUITypeFindListBox* TypeList() const;

    int* m_pOutput = nullptr;
    int m_nEntryCount = 0;
    SPOITypeEntry m_Entries[kMaxEntries];
};
