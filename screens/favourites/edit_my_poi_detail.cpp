/*
 * Edits one favourite place through a working copy, m_Record, which the fields show and which text
 * edits go into first. InitRes loads the groups, CreateCallBack collects the objects to fill, and
 * LoadMyPOI chooses between a stored place and a new one. A tap passes through DoMouseLUpFunction
 * to EditField, which lends m_EditText to the host's input; EndCallback then writes the text back,
 * refreshes the fields and keeps the record. m_bNewItem and m_nItemIndex decide where it is kept,
 * so they must be set before any edit.
 */
#include "screens/favourites/edit_my_poi_detail.h"

#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/search/find_function_app.h"
#include "app/stores/mypoi_ctrl.h"
#include "drawing/batch_draw.h"
#include "raster/dib_fill.h"
#include "screens/favourites/my_poi_edit_file.h"
#include "screens/favourites/my_poi_icons.h"
#include "screens/favourites/my_poi_list_layer.h"
#include "screens/screen_job_calls.h"
#include "screens/screen_registration.h"
#include "ui/controls/ui_text.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIEditMyPOIDetail>({CUIEditMyPOIDetail::kSceneID});

void InitEditor(CSceneBase* editor, void* param) {
    static_cast<CUIEditMyPOIDetail*>(editor)->InitParam(param);
}
// The comma expression stores the function pointer during static initialisation and yields true
// merely to give the constant a value.
[[maybe_unused]] const bool g_jobCall = (ScreenJobCallSlots().initEditMyPOIDetail = &InitEditor, true);

// Titles: at most 63 characters.
constexpr int kTitleUnits = 64;

// The field objects: each is enabled and shown when it is made, so that a tap reaches the editor.
constexpr unsigned short kFieldIDs[] = {
    CUIEditMyPOIDetail::kNameTextID,      CUIEditMyPOIDetail::kLayerIconID,    CUIEditMyPOIDetail::kLayerNameID,
    CUIEditMyPOIDetail::kTelephoneTextID, CUIEditMyPOIDetail::kAddressTextID, CUIEditMyPOIDetail::kNoteTextID,
};

// The text fields, with the title of the host's input for each.
struct STextField {
    unsigned short objectID;
    EMyPOITextField field;
    long titleString;
};
// The category's icon and name are left out because a tap on them changes to another job instead
// of opening the text input.
constexpr STextField kTextFields[] = {
    {CUIEditMyPOIDetail::kNameTextID, MYPOI_TEXT_NAME, 40172},
    {CUIEditMyPOIDetail::kTelephoneTextID, MYPOI_TEXT_TELEPHONE, 40173},
    {CUIEditMyPOIDetail::kAddressTextID, MYPOI_TEXT_ADDRESS, 40174},
    {CUIEditMyPOIDetail::kNoteTextID, MYPOI_TEXT_NOTE, 40175},
};

bool IsField(unsigned short id) {
    for (unsigned short field : kFieldIDs) {
        if (field == id) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Bases are built before members, so the input owner receives only the address of m_EditText here;
// the array is zeroed afterwards.
CUIEditMyPOIDetail::CUIEditMyPOIDetail(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeView(parent, sceneID, link), CImePrcsOwner(m_EditText, kMyPOINameUnits) {}

void CUIEditMyPOIDetail::InitParam(void*) {
    CUIMyPOIListLayer::ResetNotes();
    ShowTitle();
}

// Called from both InitParam and InitRes, so it has to cope with a title object that does not
// exist yet.
void CUIEditMyPOIDetail::ShowTitle() {
    if (m_pTitle) {
        unsigned short title[kTitleUnits] = {};
        LoadString(m_bNewItem ? kNewTitleString : kEditTitleString, title, kTitleUnits - 1);
        m_pTitle->SetText(title);
    }
}

// The order matters: old pointers are dropped before new objects arrive, the fields are loaded
// before LoadMyPOI fills them, and LoadMyPOI sets m_bNewItem before it decides on the save group.
// The result reflects just the last group asked for: save for a new place, back for a stored one.
int CUIEditMyPOIDetail::InitRes() {
    CSceneBase::InitRes();
    ForgetObjects();
    CGFile* share = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1);
    CGFile* find = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_FIND, 1);
    LoadUIResource(share, kFrameGroupID, 1, 1, nullptr, 0);
    LoadUIResource(find, kFieldsGroupID, 0, 1, nullptr, 0);
    LoadMyPOI();
    CUIGroupData* last = LoadUIResource(share, kBackGroupID, 0, 1, nullptr, 0);
    if (m_bNewItem) {
        last = LoadUIResource(share, kSaveGroupID, 0, 1, nullptr, 0);
    }
    ShowTitle();
    return last ? 1 : 0;
}

void CUIEditMyPOIDetail::ForgetObjects() {
    m_pTitle = nullptr;
    m_pName = nullptr;
    m_pLayerIcon = nullptr;
    m_pLayerName = nullptr;
    m_pTelephone = nullptr;
    m_pAddress = nullptr;
    m_pNote = nullptr;
}

// The place counts as stored only if its index leads to an entry and that entry's record can be
// read. Otherwise the index becomes -1, so that Entry() gives null from then on, and the header's
// record is taken as a new place.
void CUIEditMyPOIDetail::LoadMyPOI() {
    CMyPOIEditFile file;
    m_nItemIndex = StoredMyPOIIndex(file.m_Head, m_pMyPOICtrl);
    m_bNewItem = 0;
    const tagMYPOI_INFO_Q3* entry = Entry();
    if (!entry || !m_pMyPOICtrl->GetItem(entry, &m_Record)) {
        m_nItemIndex = -1;
        m_bNewItem = 1;
        m_Record = file.m_Head.poi;
    }
    UpdateUI();
}

// Looked up afresh on each call, so no entry pointer is held between edits; a missing store or a
// negative index gives null.
const tagMYPOI_INFO_Q3* CUIEditMyPOIDetail::Entry() const {
    return m_pMyPOICtrl && m_nItemIndex >= 0 ? m_pMyPOICtrl->GetEntry(m_nItemIndex) : nullptr;
}

void CUIEditMyPOIDetail::ShowText(CUIText* text, const unsigned short* value) {
    if (text) {
        text->SetText(value);
    }
}

// Each of the two buffers serves several fields in turn, so a value must be handed to its field
// before the next one is read. Without a store the layer is passed as null.
void CUIEditMyPOIDetail::UpdateUI() {
    unsigned short shown[kMyPOIShownUnits];
    ShownLayerName(m_pMyPOICtrl ? m_pMyPOICtrl->GetLayer(RecordLayer(m_Record)) : nullptr, shown);
    ShowText(m_pLayerName, shown);
    ShownMyPOIName(m_Record, shown);
    ShowText(m_pName, shown);
    unsigned short text[kMyPOINameUnits];
    ReadMyPOIText(m_Record, MYPOI_TEXT_NOTE, text, kMyPOINameUnits);
    ShowText(m_pNote, text);
    ReadMyPOIText(m_Record, MYPOI_TEXT_TELEPHONE, text, kMyPOINameUnits);
    ShowText(m_pTelephone, text);
    ReadMyPOIText(m_Record, MYPOI_TEXT_ADDRESS, text, kMyPOINameUnits);
    ShowText(m_pAddress, text);
}

int CUIEditMyPOIDetail::CreateCallBack(CUIBase* object) {
    if (!object) {
        return 0;
    }
    const unsigned short id = object->GetID();
    if (IsField(id)) {
        object->SetEnabled(1, 1);
        object->SetVisible(1);
    }
    // The cast gives null for an object that is not a text, and ShowText then skips that field.
    // The layer icon is kept as a plain object, since just its position is used.
    auto* text = dynamic_cast<CUIText*>(object);
    switch (id) {
        case kTitleTextID:
            m_pTitle = text;
            break;
        case kNameTextID:
            m_pName = text;
            break;
        case kLayerIconID:
            m_pLayerIcon = object;
            break;
        case kLayerNameID:
            m_pLayerName = text;
            break;
        case kTelephoneTextID:
            m_pTelephone = text;
            break;
        case kAddressTextID:
            m_pAddress = text;
            break;
        case kNoteTextID:
            m_pNote = text;
            break;
        default:
            break;
    }
    return 0;
}

// Text fields are matched first through the table; the switch handles the remaining controls. Save
// is ignored for a stored place, whose edits are already written by KeepRecord.
int CUIEditMyPOIDetail::DoMouseLUpFunction(CUIBase* object) {
    if (!object) {
        return 0;
    }
    const unsigned short id = object->GetID();
    for (const STextField& field : kTextFields) {
        if (field.objectID == id) {
            EditField(field.field, field.titleString);
            return 0;
        }
    }
    switch (id) {
        case kLayerIconID:
        case kLayerNameID:
            g_obSystemFunctionApp.ChangeJob(kLayerListJob, -1, nullptr);
            break;
        case kSaveButtonID:
            if (m_bNewItem) {
                SaveNewItem();
            }
            break;
        case kBackButtonID:
        case kMenuBackButtonID:
            g_obSystemFunctionApp.GoBackJob();
            break;
        default:
            break;
    }
    return 0;
}

// The input edits a copy of the field in the field's own capacity, so that it keeps at most 63
// (the telephone 15) characters and its terminator.
void CUIEditMyPOIDetail::EditField(EMyPOITextField field, long titleString) {
    // Rendering stays off while the input is open; EndCallback turns it on again.
    EnableRender(0, 0);
    unsigned short title[kTitleUnits] = {};
    LoadString(titleString, title, kTitleUnits - 1);
    // The field must be noted before the input opens, because EndCallback is told only a result
    // and not which field was edited.
    m_eEditField = field;
    // The capacity must be set before the read, which uses it as its limit: 16 units for the
    // telephone hold 15 characters and the terminator.
    m_nCapacity = MyPOIFieldUnits(field);
    ReadMyPOIText(m_Record, field, m_EditText, m_nCapacity);
    g_obFindFunctionApp.SwitchEditText(title, static_cast<CImePrcsOwner*>(this));
}

// Rendering is restored before the result is tested, so a cancelled input does not leave the
// screen frozen. On acceptance the record is changed first, as both the fields and the store are
// fed from it.
void CUIEditMyPOIDetail::EndCallback(int result) {
    EnableRender(1, 0);
    if (result != 0) {
        return;
    }
    WriteMyPOIText(m_Record, m_eEditField, m_EditText);
    UpdateUI();
    KeepRecord();
}

void CUIEditMyPOIDetail::KeepRecord() {
    if (m_bNewItem) {
        CMyPOIEditFile file;
        // Only the record in the header is assigned here; the place gets into the store through
        // SaveNewItem.
        file.m_Head.poi = m_Record;
        return;
    }
    // The store is addressed by the entry's record number, not by m_nItemIndex, which is a
    // position in its index.
    if (const tagMYPOI_INFO_Q3* entry = Entry()) {
        m_pMyPOICtrl->Update(entry->recordNumber, &m_Record);
    }
}

// When the store does not take the place, the editor stays open with m_Record unchanged, so the
// user can try again.
void CUIEditMyPOIDetail::SaveNewItem() {
    if (g_obDataFunctionApp.MyPOI_AddNew(&m_Record)) {
        g_obSystemFunctionApp.GoBackJob();
    }
}

int CUIEditMyPOIDetail::DialogEndCallback(CSceneBase*, unsigned int result) {
    EnableRender(1, 0);
    return result == 1 ? 0 : -1;
}

int CUIEditMyPOIDetail::Render() {
    CUIView::Render();
    // Starting the batch is the last test, so an early return never leaves a batch open. Past this
    // point MEndBatchDraw must be reached.
    if (!m_pLayerIcon || !m_pMyPOICtrl || !MBeginBatchDraw(GetBackBuffer())) {
        return 0;
    }
    // The category is read from m_Record on each frame, and the icon is moved to the placeholder's
    // corner before it is drawn.
    if (CUIBase* icon = MyPOILayerIcon(*this, m_pMyPOICtrl->GetLayer(RecordLayer(m_Record)))) {
        icon->SetPoint(m_pLayerIcon->GetX(), m_pLayerIcon->GetY());
        icon->Draw(static_cast<M_DIB*>(nullptr));
    }
    MEndBatchDraw();
    return 0;
}

int CUIEditMyPOIDetail::RenderBackground() {
    CSceneBase* root = g_obSceneFunctionApp.FindScene(SCENE_ROOT);
    M_DIB* back = GetBackBuffer();
    if (!root || !MDibIsExist(back)) {
        return 0;
    }
    tagRECT rect;
    GetDestRect(&rect);
    // The fill takes a width and a height, hence the differences of the rectangle's edges.
    MDibFillRect(back, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, root->GetBackColor());
    return 0;
}
