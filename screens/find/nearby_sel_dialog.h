#pragma once
// CUIFindQ9NearbySel (scene 3079): the nearby centre chooser. The nearby result screen opens it
// from its drawer with the address of its centre record; it offers the current position and, once
// a route is planned, the route itself, its destination, its first target (with more than one)
// and its start. The centre tapped is copied whole into the record and the dialog ends with
// result 1; back ends it with result 0.
#include "screens/find/list_screen_parts.h"
#include "screens/find/nearby_sel_item.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CNUINearbySelFindListBox;

class CUIFindQ9NearbySel final : public CUILayoutModeDialog, public CListScreenParts, public CMapDataLink {
public:
    static constexpr int kMaxItems = 16;
    static constexpr long kTitleString = 40616;
    static constexpr long kPositionString = 41100;
    static constexpr long kAlongRouteString = 41101;
    // Patterns with one "%s" for the target's name.
    static constexpr long kLastTargetString = 41102;
    static constexpr long kFirstTargetString = 41103;
    static constexpr long kStartString = 41104;
    static constexpr unsigned short kRowLayoutID = 60020;

    CUIFindQ9NearbySel(CSceneBase* parent, int sceneID, int link);

    // The centre record the choice goes to (the first parameter), and the centres on offer.
    void InitParam(void* output, void*) override;
    // Marks the resources ready, loads the frame and the list body, sets up the list with its
    // page controls and the drawer, the title and the rows. 1.
    int InitRes() override;
    // The view's release, then the list box, the drawer's menu and the page controls go.
    void ReleaseRes() override;
    // Back (13114 and 30002).
    int DoMouseLUpFunction(CUIBase* object) override;
    // The drawer button opens or closes the drawer; other controls go to the page buttons.
    int DoMouseLDownFunction(CUIBase* object) override;
    int CreateCallBack(CUIBase*) override { return 0; }
    void OnUpdateUI() override { UpdateCtrlStatus(); }
    void OnItemDrawEnd(CUIBase*) override {}
    int Render() override;

    // One row per centre, handed to the list box.
    void ResetListData();
    // A row tapped (item id 4002) below the item count: its centre copied into the record, the
    // dialog ended with result 1.
    void ListButtonReturnCallback(int id, int row);
    // The dialog ends with result 0.
    void cmdBack();

    int GetItemCount() const { return m_nItemCount; }
    const SFINDNearbySelItem* GetItems() const { return m_Items; }

private:
    CNUINearbySelFindListBox* CentreList() const;
    // Appends a centre while fewer than kMaxItems are held; the label from the language string,
    // its "%s" replaced by the name when one is given.
    void AddItem(SFINDNearbySelItem::EKind kind, long labelString, const unsigned short* name, tagPOINT point);
    // The route's centres, when route control holds a planned first leg.
    void AddRouteItems();

    SFINDNearbySelItem* m_pOutput = nullptr;
    SFINDNearbySelItem m_Items[kMaxItems];
    int m_nItemCount = 0;
};
