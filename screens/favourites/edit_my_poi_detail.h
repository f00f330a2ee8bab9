#pragma once
// CUIEditMyPOIDetail (scene 3068, find job 0x40050000): the editor of one favourite place, an
// existing one or a new one another screen has prepared. The place comes in the My-POI browse
// file (result type 18): its header's index names a place of the store, else the header's record
// is a new place. A tap on the name, the telephone, the address or the note opens the host's text
// input on that field; the category opens the category list (job 0x40080000). An existing place
// is written to the store after every accepted edit; a new one lives in the browse file's header
// until its save button (13326) adds it, after which the editor goes back. Back (13114, 30002)
// goes back.
#include "app/core/ime_prcs_owner.h"
#include "app/stores/mypoi_record.h"
#include "screens/favourites/my_poi_texts.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CUIText;

class CUIEditMyPOIDetail final : public CUILayoutModeView,
                                 public CMapPaintLink,
                                 public CDialogOwner,
                                 public CImePrcsOwner {
public:
    static constexpr int kSceneID = 3068;
    static constexpr unsigned short kFrameGroupID = 13100;
    static constexpr unsigned short kFieldsGroupID = 23061;
    static constexpr unsigned short kBackGroupID = 13113;
    static constexpr unsigned short kSaveGroupID = 13325;
    static constexpr unsigned short kTitleTextID = 13101;
    static constexpr unsigned short kNameTextID = 60059;
    static constexpr unsigned short kLayerIconID = 60060;
    static constexpr unsigned short kLayerNameID = 60065;
    static constexpr unsigned short kTelephoneTextID = 60067;
    static constexpr unsigned short kAddressTextID = 60068;
    static constexpr unsigned short kNoteTextID = 60069;
    static constexpr unsigned short kSaveButtonID = 13326;
    static constexpr unsigned short kBackButtonID = 13114;
    static constexpr unsigned short kMenuBackButtonID = 30002;
    static constexpr long kEditTitleString = 40105;
    static constexpr long kNewTitleString = 43404;
    static constexpr uint32_t kLayerListJob = 0x40080000;

    CUIEditMyPOIDetail(CSceneBase* parent, int sceneID, int link);

    // The title: "New favourite" for a new place, "Edit favourite" otherwise. The parameter is
    // not read. A home or office choice of the category list was given to this place already:
    // its notes are cleared.
    void InitParam(void* param);
    // Marks the resources ready; the frame with clearing, the fields, the place (LoadMyPOI), the
    // back button and, for a new place, the save button; the title. 1 when the last group loaded.
    int InitRes() override;
    // The place from the My-POI browse file (see the class comment); its texts shown.
    void LoadMyPOI();
    // The place's texts and category into the fields.
    void UpdateUI();
    // The field objects are enabled (so a tap edits them), shown and remembered; the title is
    // remembered.
    int CreateCallBack(CUIBase* object) override;
    int DoMouseLUpFunction(CUIBase* object) override;
    // The host's text input closed: 0 (the text accepted) puts the text into the field and keeps
    // the place (the store's record, or the browse file's header for a new place); any other
    // result changes nothing.
    void EndCallback(int result) override;
    // Rendering on again; 0 for result 1, else -1.
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override;
    // The view, then the category's icon at the icon object's corner.
    int Render() override;
    // The screen filled with the root scene's back colour.
    int RenderBackground() override;
    void UpdateLayer() {}

    int IsNewItem() const { return m_bNewItem; }
    const tagMYPOI_INFOQ3& GetRecord() const { return m_Record; }
    // The store's index of the place, -1 for a new place.
    int GetItemIndex() const { return m_nItemIndex; }
    EMyPOITextField GetEditField() const { return m_eEditField; }

private:
    // The title by the place's kind, when the title object exists.
    void ShowTitle();
    // The objects of the groups released before they are made again.
    void ForgetObjects();
    // The host's text input on the field under the title string.
    void EditField(EMyPOITextField field, long titleString);
    // Adds the new place; back once it is stored.
    void SaveNewItem();
    // Keeps the place: the store's record rewritten, or the whole record into the browse file's
    // header for a new place.
    void KeepRecord();
    const tagMYPOI_INFO_Q3* Entry() const;
    void ShowText(CUIText* text, const unsigned short* value);

    int m_nItemIndex = -1;
    tagMYPOI_INFOQ3 m_Record{};
    int m_bNewItem = 0;
    // The text the host's input edits (the field's units) and the field it goes to.
    unsigned short m_EditText[kMyPOINameUnits] = {};
    EMyPOITextField m_eEditField = MYPOI_TEXT_NAME;
    CUIText* m_pTitle = nullptr;
    CUIText* m_pName = nullptr;
    CUIBase* m_pLayerIcon = nullptr;
    CUIText* m_pLayerName = nullptr;
    CUIText* m_pTelephone = nullptr;
    CUIText* m_pAddress = nullptr;
    CUIText* m_pNote = nullptr;
};
