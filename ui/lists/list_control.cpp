// The list control's construction, rows, selection and command hooks.
#include "ui/lists/list_control.h"

#include <cstdint>
#include <new>

#include "foundation/int_clamp.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_text.h"
#include "ui/views/ui_view.h"

CNUIList::SlideProcessFactory CNUIList::s_pSlideFactory = nullptr;

CNUIList::CNUIList(CSceneBase* parent) : CSceneBase(parent, kSceneID, 1) {
    Construct();
}

CNUIList::CNUIList(CSceneBase* parent, int sceneID, int link) : CSceneBase(parent, sceneID, link) {
    Construct();
}

void CNUIList::Construct() {
    SetToolShape(CNUIListTool::kShape);
    SetPresentFirst(1);
    m_obListTool.Connect();
}

// A virtual call made here runs this class's ReleaseList, so a derived list that overrides it must
// release its own data in its own destructor.
CNUIList::~CNUIList() {
    // The members then drop the list tool and the slide target, which stops a running slide.
    ReleaseList();
}

CNUIListItem* CNUIList::GetRow(int index) const {
    return index >= 0 && index < m_nCount ? m_pRows[index] : nullptr;
}

// The old rows and selection go first. A negative count, or a failed allocation of the slots,
// leaves an empty list, and the result is still 1.
int CNUIList::CreateList(ESettingListItemType*, int* ids, int count, int defaultID, int anchor) {
    ReleaseList();
    count = count > 0 ? count : 0;
    m_pRows = count > 0 ? new (std::nothrow) CNUIListItem*[count]() : nullptr;
    // The count is set before the rows exist, so a hook called in the loop gets null from GetRow
    // for the rows not yet made.
    m_nCount = m_pRows ? count : 0;
    for (int i = 0; i < m_nCount; ++i) {
        auto* row = new CNUIListItem(this);
        // Ids are cut to 16 bits: 65537 becomes 1.
        row->SetID(static_cast<unsigned short>(ids ? ids[i] : defaultID));
        tagRECT rc;
        GetItemRect(i, &rc);
        row->SetPoint(0, rc.top);
        row->SetWidth(m_nItemWidth);
        row->SetHeight(m_nItemHeight);
        m_pRows[i] = row;
        OnCreateListItem(row, i);
        InitListItem(row, i, anchor);
        // Once more, so that the new parts stand at the row and hit before the first frame.
        row->SetPoint(0, rc.top);
    }
    m_nCanvasWidth = m_nItemWidth;
    // Summed in 64 bits so that a large count is clamped, not overflowed. With 3 rows of height
    // 40, gap 2 and margin 5, the rows take 124 and the canvas 134.
    const int64_t rowsHeight =
        m_nCount > 0 ? int64_t{m_nCount} * m_nItemHeight + int64_t{m_nCount - 1} * m_nItemGap : 0;
    m_nCanvasHeight = ClampToInt(2 * int64_t{m_nTopMargin} + rowsHeight);
    // The check buttons were just made from templates, so the stored mode has to be applied to
    // them again.
    SetListMode(m_eListMode);
    return 1;
}

void CNUIList::ReleaseList() {
    for (int i = 0; i < m_nCount; ++i) {
        if (m_pRows[i]) {
            m_pRows[i]->Release();
        }
    }
    delete[] m_pRows;
    m_pRows = nullptr;
    m_nCount = 0;
    // The selection holds a reference of its own besides the row slot's, so it is released
    // separately.
    if (m_pSelected) {
        m_pSelected->Release();
        m_pSelected = nullptr;
    }
    m_nSelIndex = -1;
}

CUIBase* CNUIList::GetDefaultField(EListItemField field) {
    return m_Templates.FindID(static_cast<unsigned short>(m_nBaseID + field));
}

// The caller gets one reference, which SetField takes over. In the shared case one object stands
// in several rows, and moving it for one row moves it for the others.
CUIBase* CNUIList::CreateDefaultField(EListItemField field) {
    CUIBase* source = GetDefaultField(field);
    if (!source) {
        return nullptr;
    }
    CUIBase* copy = source->Duplicate();
    return copy ? copy : source->Share();
}

void CNUIList::OnCreateListItem(CNUIListItem* item, int) {
    // Templates are controls only: the child scene (field 7) is never made from one.
    for (EListItemField field : CNUIListItem::kDrawOrder) {
        item->SetField(CreateDefaultField(field), field);
    }
}

// Has to run before CreateList's second SetPoint, which uses the offsets recorded here. A part at
// (10, 4) gets that offset, and in a row with top 47 it then lands at (10, 51).
void CNUIList::InitListItem(CNUIListItem* item, int, int anchor) {
    if (anchor) {
        for (EListItemField field : CNUIListItem::kDrawOrder) {
            if (CUIBase* part = item->GetItem(field)) {
                Anchor(part);
            }
        }
    }
    if (auto* text = dynamic_cast<CUIText*>(item->GetItem(LIST_FIELD_TEXT))) {
        text->SetCutMode(m_eFontCut);
    }
}

// Null also covers a row whose trailing part is empty or not a button, so callers can skip such
// rows.
CUIButton* CNUIList::CheckButton(int index) const {
    CNUIListItem* row = GetRow(index);
    return row ? dynamic_cast<CUIButton*>(row->GetItem(LIST_FIELD_TRAILING)) : nullptr;
}

// Toggle and can-release are 0 and 0 for plain, 1 and 1 for multi check, 1 and 0 for single check.
// The mode is kept for rows made later.
void CNUIList::SetListMode(EListMode mode) {
    m_eListMode = mode;
    const bool checks = mode == LIST_MODE_MULTI_CHECK || mode == LIST_MODE_SINGLE_CHECK;
    const int toggle = checks ? 1 : 0;
    const int canRelease = mode == LIST_MODE_MULTI_CHECK ? 1 : 0;
    for (int i = 0; i < m_nCount; ++i) {
        if (CUIButton* button = CheckButton(i)) {
            button->SetToggle(toggle);
            button->SetCanRelease(canRelease);
        }
    }
}

// The current index returns before any button is touched. An index without a row, such as -1, just
// clears the selection and leaves the check buttons as they are.
void CNUIList::SetSelIndex(int index) {
    if (index == m_nSelIndex) {
        return;
    }
    if (m_pSelected) {
        m_pSelected->Release();
        m_pSelected = nullptr;
    }
    m_nSelIndex = -1;
    CNUIListItem* row = GetRow(index);
    if (!row) {
        return;
    }
    if (CUIButton* button = CheckButton(index)) {
        button->SetClicked(1);
        button->AssignNowBitmap(BUTTON_BITMAP_PRESSED);
    }
    if (m_eListMode == LIST_MODE_SINGLE_CHECK) {
        for (int i = 0; i < m_nCount; ++i) {
            CUIButton* other = i != index ? CheckButton(i) : nullptr;
            if (other) {
                other->SetClicked(0);
                other->AssignNowBitmap(BUTTON_BITMAP_NORMAL);
            }
        }
    }
    // Share takes the reference that the next selection change or ReleaseList gives back.
    m_pSelected = static_cast<CNUIListItem*>(row->Share());
    m_nSelIndex = index;
}

void CNUIList::OnSelectListItem(CNUIListItem*, int index) {
    SetSelIndex(index);
}

// The scene class is checked first because the static_cast itself verifies nothing.
CUIView* CNUIList::OwnerView() const {
    return m_pParent && m_pParent->GetSceneClass() == CLASS_VIEW ? static_cast<CUIView*>(m_pParent) : nullptr;
}

int CNUIList::DoMouseLUpFunction(CUIBase* object) {
    if (CUIView* view = OwnerView()) {
        view->DoMouseLUpFunction(object);
    }
    return 0;
}

void CNUIList::OnItemDraw(CNUIListItem* item, int) {
    item->Draw(GetBackBuffer());
}

void CNUIList::OnItemDrawEnd(CNUIListItem* item) {
    if (CUIView* view = OwnerView()) {
        view->OnItemDrawEnd(item);
    }
}

// The slide is stopped before the press is passed on, so that the window does not move under the
// pointer while the press is handled.
int CNUIList::OnLButtonDown(unsigned int flags, tagPOINT point) {
    m_obSlideOwner.GetTarget()->CleanInstruction();
    return CSceneBase::OnLButtonDown(flags, point);
}
