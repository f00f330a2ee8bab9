#pragma once
// CMyPOIChoiceScreen: what the two choice screens of the favourite places share, the order of the
// list (scene 3070) and the category of a place (scene 3069). Each is a find-job screen with a
// short list of choices in a plain list box (rows of layout 60060, their crossings button hidden,
// the chosen row checked), the drawer with the back button alone and the title; a tapped row is
// the choice, after which the screen goes back to the job before.
#include "screens/find/list_screen_parts.h"
#include "ui/lists/find_list_box.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CMyPOIChoiceScreen : public CUILayoutModeView, public CListScreenParts, public CMapDataLink {
public:
    static constexpr unsigned short kFrameGroupID = 13216;
    static constexpr unsigned short kBodyGroupID = 13149;
    static constexpr unsigned short kHelpGroupID = 13115;
    static constexpr unsigned short kRowLayoutID = 60060;
    static constexpr unsigned short kHelpButtonID = 13116;
    static constexpr unsigned short kOldHelpButtonID = 13143;

    CMyPOIChoiceScreen(CSceneBase* parent, int sceneID, int link, long titleString);

    void InitParam(void*, void*) override {}
    // Marks the resources ready; the frame (with clearing), the list body and the help group; the
    // list box with the drawer; the title; the choices (PrepareChoices, ResetListData); the page
    // controls. 1 when the help group loaded.
    int InitRes() override;
    // The view's release, then the list box, the drawer's menu and the page controls go.
    void ReleaseRes() override;
    // The help buttons are hidden: the choice screens have no help page.
    int CreateCallBack(CUIBase* object) override;
    // The drawer button opens or closes the drawer; other controls go to the page buttons.
    int DoMouseLDownFunction(CUIBase* object) override;
    void OnUpdateUI() override { UpdateCtrlStatus(); }
    void OnItemDrawEnd(CUIBase*) override {}
    int Render() override;

    // The list told of the choices.
    virtual void ResetListData() = 0;
    // The choice of the row.
    virtual void ListSelReturnCallback(int row) = 0;

protected:
    virtual CNNUIListBox* CreateListBox() = 0;
    // What the choices need before the list is told of them.
    virtual void PrepareChoices() {}
    // The list's selected row (-1 for none).
    int SelectedRow() const;

private:
    long m_nTitleString;
};

// The rows of the choice screens: the row layout's crossings button (part 4) is hidden.
class CMyPOIChoiceListBox : public CNNUIListBox {
public:
    explicit CMyPOIChoiceListBox(CSceneBase* parent) : CNNUIListBox(parent) {}
    void OnCreateListItem(CNUIListItem* item, int index) override;

protected:
    // The text in the row's text part, centred on the row's height (the rows have one line).
    static void DrawLabel(const CNUIListItem& item, const unsigned short* text);
};
