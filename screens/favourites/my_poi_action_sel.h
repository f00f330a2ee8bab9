#pragma once
// CUIMyPOIActionSel (scene 3090): the pop-up the favourite-place list opens over itself for a
// chosen place. It shows the place's name and offers the actions; a tap on any of its controls
// ends it with the control's id as its result, and the list carries the action out: go there
// (16049), show it on the map (16051), edit it (16052), delete it (16053), pin or unpin it
// (16054, shown pressed while the place is pinned) and keep a recent place as a favourite (16055,
// enabled only for places of the recent categories). The close button (16050) and any other
// control end it without an action.
#include "app/stores/mypoi_record.h"
#include "ui/views/layout_mode_view.h"

class CUIButton;
class CUIText;

class CUIMyPOIActionSel final : public CUILayoutModeDialog {
public:
    static constexpr int kSceneID = 3090;
    static constexpr unsigned short kGroupID = 16046;
    static constexpr unsigned short kNameTextID = 16047;
    static constexpr unsigned short kGoButtonID = 16049;
    static constexpr unsigned short kCloseButtonID = 16050;
    static constexpr unsigned short kShowOnMapButtonID = 16051;
    static constexpr unsigned short kEditButtonID = 16052;
    static constexpr unsigned short kDeleteButtonID = 16053;
    static constexpr unsigned short kPinButtonID = 16054;
    static constexpr unsigned short kKeepButtonID = 16055;

    CUIMyPOIActionSel(CSceneBase* parent, int sceneID, int link);

    // The record the pop-up is for (not owned): its name shown, the pin button pressed when the
    // place is pinned, the keep button enabled only for a recent place.
    void InitParam(const tagMYPOI_INFOQ3* record);
    // As the scene is opened with the record as its first value.
    void InitParam(void* record, void*) override { InitParam(static_cast<const tagMYPOI_INFOQ3*>(record)); }
    // Marks the resources ready and loads the pop-up's group (BrowseMap), then shows the record.
    // 1 when the group loaded.
    int InitRes() override;
    // Every control gives the press feedback.
    int CreateCallBack(CUIBase* object) override;
    // Ends the pop-up with the control's id.
    int DoMouseLUpFunction(CUIBase* object) override;
    void OnUpdateUI() override {}
    int Render() override;

    const tagMYPOI_INFOQ3* GetRecord() const { return m_pRecord; }

private:
    void ShowRecord();

    const tagMYPOI_INFOQ3* m_pRecord = nullptr;
};
