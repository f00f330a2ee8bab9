#pragma once
// CUIFindQ9ResultPOI (scene 3050): the point-of-interest keyword results ("~fkwq9_poi", result
// type 3), opened by the find job 0x40220000. Its drawer's "Category" (30009) opens the
// point-of-interest type dialog (scene 3072), after which the keyword is searched again within the
// chosen type; the title-bar help button (13116, Share group 13115) opens the help job.
#include "screens/find/find_result_screen.h"

class CUIFindQ9ResultPOI final : public CFindResultScreen {
public:
    static constexpr unsigned short kHelpGroupID = 13115;
    static constexpr unsigned short kHelpButtonID = 13116;
    static constexpr unsigned short kCentreButtonID = 30008;
    static constexpr unsigned short kTypeButtonID = 30009;
    static constexpr int kTypeDialogScene = 3072;
    static constexpr long kTitleString = 40615;
    static constexpr int kSearchCapacity = 100;

    CUIFindQ9ResultPOI(CSceneBase* parent, int sceneID, int link);

    // The result type is 3 whatever the values.
    void InitParam(void*, void*) override { m_eResultType = FQ9_RESULT_POI; }
    // The help button is shown.
    int CreateCallBack(CUIBase* object) override;
    // "Results for <keyword>" (language string 40615 with the header's keyword).
    void ReflashListData() override;
    // The header's keyword searched again within the type code (kept at header offset 2020),
    // which rewrites the result file.
    void FindPOI();

    int GetPOITypeCode() const { return m_nPOITypeCode; }

protected:
    CNUIFindListBox* CreateListBox() override;
    // The frame, the list body and the help button.
    void LoadGroups(CGFile* share) override;
    // The search centre does not apply to a keyword search: disabled.
    void PrepareDrawer() override;
    // Category opens the type dialog; help closes the list's data and opens the help job.
    void OnRelease(CUIBase* object) override;
    // A type chosen (result 1): searched again, the list shown anew from its top.
    void OnDialogResult(CSceneBase* dialog, unsigned int result) override;

private:
    int m_nPOITypeCode = 0;
};
