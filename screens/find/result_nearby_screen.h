#pragma once
// CUIFindResultQ9NearbyPOI (scene 3052): the points of interest around a centre ("~fnbq9_poi",
// result type 6, find job 0x40240000) or along the route ("~fnbq9_rp", result type 5, find job
// 0x40230000). Opened on an empty file it searches around the vehicle. Its drawer's "Search
// centre" (30008) opens the nearby centre chooser (scene 3079) and "Category" (30009) the
// point-of-interest type dialog (scene 3072); a choice in either searches again. The centre and
// the type code of the last search are kept in the result file's header.
#include "screens/find/find_result_screen.h"
#include "screens/find/nearby_sel_item.h"

class CUIFindResultQ9NearbyPOI final : public CFindResultScreen {
public:
    static constexpr unsigned short kHelpButtonID = 13116;
    static constexpr unsigned short kCentreButtonID = 30008;
    static constexpr unsigned short kTypeButtonID = 30009;
    static constexpr int kTypeDialogScene = 3072;
    static constexpr int kCentreDialogScene = 3079;
    static constexpr long kTitleString = 40076;

    CUIFindResultQ9NearbyPOI(CSceneBase* parent, int sceneID, int link);

    // Result type 6 for a non-zero value, else 5; a file without records is filled by a search
    // around the vehicle's position.
    void InitParam(void* param, void*) override;
    // The help button is hidden.
    int CreateCallBack(CUIBase* object) override;
    // "Nearby" (language string 40076).
    void ReflashListData() override;
    // Along the route for a centre of that kind (when a route is computed, else nothing); around
    // the centre's point for any other.
    void FindPOI();
    // The records of the result file.
    int GetResultCnt();

    int GetPOITypeCode() const { return m_nPOITypeCode; }
    const SFINDNearbySelItem& GetCentre() const { return m_Centre; }

protected:
    CNUIFindListBox* CreateListBox() override;
    // A nearby search's centre is its own: the search centre button is disabled.
    void PrepareDrawer() override;
    void OnRelease(CUIBase* object) override;
    // A centre or a type chosen (result 1): searched again, the list shown anew from its top.
    void OnDialogResult(CSceneBase* dialog, unsigned int result) override;
    // The centre point and the type code of the last search.
    void TakeFromHeader(const SFindResultStrHead& head) override;
    // The type code with the position.
    void KeepInHeader(SFindResultStrHead& head) override { head.group = m_nPOITypeCode; }

private:
    int m_nPOITypeCode = 1;
    SFINDNearbySelItem m_Centre;
};
