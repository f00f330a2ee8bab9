/*
 * Builds the category list, checks the category of the place being edited and turns a tap into a
 * stored change. PrepareChoices fills m_Layers from the store and finds out whether the editor
 * opened the list; ResetListData then hands that array to the list box, whose rows read it while
 * drawing. A tap runs through ListSelReturnCallback to SaveMyPOI, which sets the home or office
 * note and then, for a place from the editor, changes its category. m_nGoalIndex picks the target:
 * a stored place, or with -1 the record in the browse file's header.
 */
#include "screens/favourites/my_poi_list_layer.h"

#include "app/core/foreground_job_info.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "app/stores/mypoi_ctrl.h"
#include "drawing/batch_draw.h"
#include "screens/favourites/my_poi_edit_file.h"
#include "screens/favourites/my_poi_icons.h"
#include "screens/favourites/my_poi_texts.h"
#include "screens/find/result_row_parts.h"
#include "screens/screen_registration.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIMyPOIListLayer>({CUIMyPOIListLayer::kSceneID});

constexpr uint32_t kLayerListJob = 0x40080000;

// The job the list was opened from: while the list's job is being set up, the job still active;
// afterwards (after a layout switch) the job under it on the stack.
uint32_t OpenerJob(const CForegroundJobInfo& jobs) {
    // With 0x40080000 active, the list's own job is skipped and the stack entry at -1 is the
    // answer. With 0x40050000 still active, that value is returned as it is, and LoadMyPOI
    // recognises the editor in both situations.
    return jobs.m_nActiveJob == kLayerListJob ? jobs.GetStackJob(-1) : jobs.m_nActiveJob;
}

bool IsHomeOrOffice(unsigned char category) {
    return category == kMyPOIHomeLayer || category == kMyPOIOfficeLayer;
}

}  // namespace

// The notes are statics, shared by all instances and outliving the screen, so a note that was set
// stays set until some code clears it.
unsigned char CUIMyPOIListLayer::m_bIsHomeSelected = 0;
unsigned char CUIMyPOIListLayer::m_bIsOfficeSelected = 0;

void CUIMyPOIListLayer::ResetNotes() {
    m_bIsHomeSelected = 0;
    m_bIsOfficeSelected = 0;
}

CUIMyPOIListLayer::CUIMyPOIListLayer(CSceneBase* parent, int sceneID, int link)
    : CMyPOIChoiceScreen(parent, sceneID, link, kTitleString) {}

CNNUIListBox* CUIMyPOIListLayer::CreateListBox() {
    return new CNUIMyPOITypeFindListBox(this);
}

void CUIMyPOIListLayer::PrepareChoices() {
    UpdateResult();
    LoadMyPOI();
}

void CUIMyPOIListLayer::UpdateResult() {
    m_nLayerCount = 0;
    for (int number = 0; m_pMyPOICtrl && number < kMyPOILayerCount; ++number) {
        const tagMYPOI_LAYER* layer = m_pMyPOICtrl->GetLayer(static_cast<unsigned char>(number));
        unsigned short name[kMyPOIShownUnits];
        ShownLayerName(layer, name);
        // Categories without a name get no row, so a row is not a category number: if only
        // category 2 is unnamed, category 3 sits in row 2. Each entry therefore carries its own
        // number.
        if (name[0] != 0) {
            m_Layers[m_nLayerCount++] = {static_cast<uint32_t>(number), layer};
        }
    }
}

// The browse file is the editor's hand-over: read only when the editor opened the list.
void CUIMyPOIListLayer::LoadMyPOI() {
    const CForegroundJobInfo* jobs = g_obSystemFunctionApp.GetForegroundJobInfo();
    m_bForPlace = jobs && OpenerJob(*jobs) == kEditorJob;
    // Reset before the test, so that an index from an earlier preparation cannot survive when the
    // list now has no place to change.
    m_nGoalIndex = -1;
    if (m_bForPlace) {
        CMyPOIEditFile file;
        m_nGoalIndex = StoredMyPOIIndex(file.m_Head, m_pMyPOICtrl);
    }
}

const tagMYPOI_INFO_Q3* CUIMyPOIListLayer::Goal() const {
    // Looked up anew at each use, so only the index is kept. Null covers both a missing store and
    // the index -1.
    return m_pMyPOICtrl && m_nGoalIndex >= 0 ? m_pMyPOICtrl->GetEntry(m_nGoalIndex) : nullptr;
}

void CUIMyPOIListLayer::ResetListData() {
    auto* list = static_cast<CNUIMyPOITypeFindListBox*>(GetPlainListBox());
    if (!list) {
        return;
    }
    SetItemCount(m_nLayerCount, kListItemID);
    list->SetMyPOITypeArray(m_Layers);
    tagMYPOI_INFOQ3 record;
    const tagMYPOI_INFO_Q3* goal = Goal();
    // Goal() is tested first because it is null without a store, which keeps the m_pMyPOICtrl call
    // behind it valid. A new place also leaves here, so no row is checked for it.
    if (!goal || m_nLayerCount == 0 || !m_pMyPOICtrl->GetItem(goal, &record)) {
        return;
    }
    for (int row = 0; row < m_nLayerCount; ++row) {
        // Compared by category number, since unnamed categories shift the rows. The page follows
        // by whole division: with 5 rows to a page, row 7 is on page 7 / 5 = 1.
        if (m_Layers[row].number == RecordLayer(record)) {
            list->SetSelIndex(row);
            // The checked category in view: the list has more rows than a page.
            list->GotoPage(row / list->GetPageSize());
            return;
        }
    }
}

int CUIMyPOIListLayer::DoMouseLUpFunction(CUIBase* object) {
    if (!object) {
        return 0;
    }
    if (object->GetID() == kListItemID) {
        ListSelReturnCallback(SelectedRow());
    } else if (object->GetID() == kBackButtonID) {
        g_obSystemFunctionApp.GoBackJob();
    }
    return 0;
}

void CUIMyPOIListLayer::ListSelReturnCallback(int row) {
    if (row < 0 || row >= m_nLayerCount) {
        return;
    }
    SaveMyPOI(static_cast<unsigned char>(m_Layers[row].number & 0xFF));
    g_obSystemFunctionApp.GoBackJob();
}

void CUIMyPOIListLayer::SaveMyPOI(unsigned char category) {
    // The note is set before the test for a place, so it is also left when the list was opened
    // from a screen other than the editor.
    if (category == kMyPOIHomeLayer) {
        m_bIsHomeSelected = 1;
    } else if (category == kMyPOIOfficeLayer) {
        m_bIsOfficeSelected = 1;
    }
    if (!m_bForPlace) {
        return;
    }
    if (const tagMYPOI_INFO_Q3* goal = Goal()) {
        SaveStoredPlace(*goal, category);
    } else {
        SaveNewPlace(category);
    }
}

// Home and office hold one place each: the store's adding rule moves the place that held the
// category before out of it and gives this place the category, in one write.
void CUIMyPOIListLayer::SaveStoredPlace(const tagMYPOI_INFO_Q3& goal, unsigned char category) {
    tagMYPOI_INFOQ3 record;
    // The whole record is written back below, so it must be read completely first and only its
    // category changed. If the read fails, nothing is written and the stored place stays as it
    // was.
    if (!m_pMyPOICtrl->GetItem(&goal, &record)) {
        return;
    }
    RecordLayer(record) = category;
    if (IsHomeOrOffice(category)) {
        g_obDataFunctionApp.MyPOI_AddNew(&record);
    } else {
        m_pMyPOICtrl->Update(goal.recordNumber, &record);
    }
}

void CUIMyPOIListLayer::SaveNewPlace(unsigned char category) {
    CMyPOIEditFile file;
    RecordLayer(file.m_Head.poi) = category;
}

void CNUIMyPOITypeFindListBox::OnItemDraw(CNUIListItem* item, int index) {
    CNUIList::OnItemDraw(item, index);
    // MBeginBatchDraw stands last in the condition, so a rejected row never opens a batch, and a
    // batch that was opened reaches the MEndBatchDraw at the end.
    if (!m_pArray || index < 0 || index >= GetCount() || index >= kMyPOILayerCount || !MBeginBatchDraw(GetBackBuffer())) {
        return;
    }
    const CUIMyPOIListLayer::S_MYPOILAYERSET& layer = m_pArray[index];
    DrawRowIcon(*item, LIST_FIELD_LEADING, MyPOILayerIcon(*this, layer.pLayer));
    unsigned short name[kMyPOIShownUnits];
    ShownLayerName(layer.pLayer, name);
    DrawLabel(*item, name);
    MEndBatchDraw();
}
