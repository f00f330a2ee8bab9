// The dynamic list: empty row slots, a pool of row objects and the refresh that lends the pool
// rows to the slots in view.
#include "ui/lists/dynamic_list.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "foundation/int_clamp.h"

CNUIDynamicList::CNUIDynamicList(CSceneBase* parent) : CNUIList(parent) {}

// In a destructor this call runs this class's own version, which the base destructor can no longer
// reach.
CNUIDynamicList::~CNUIDynamicList() {
    ReleaseList();
}

void CNUIDynamicList::UseChildScene(tagRECT* rc) {
    // The window must move first, because the refresh reads its position.
    CNUIList::UseChildScene(rc);
    RefreshDyItems();
}

int CNUIDynamicList::CreateList(ESettingListItemType*, int*, int count, int, int) {
    ReleaseList();
    if (count > 0) {
        // The "()" sets every slot to null; PutInSlot releases whatever else it finds there.
        AdoptRowSlots(new (std::nothrow) CNUIListItem*[count](), count);
    }
    // Also with no rows, so that an empty result does not keep the canvas of the one before.
    m_nCanvasWidth = m_nItemWidth;
    // Worked out in 64 bits, since 100000 rows at a pitch of 30000 already exceed an int.
    m_nCanvasHeight = ClampToInt(int64_t{Pitch()} * GetCount() + 2 * int64_t{m_nTopMargin});
    SetListMode(GetListMode());
    return 1;
}

void CNUIDynamicList::ReleaseList() {
    CNUIList::ReleaseList();
    // The slots are gone, so the filled range must be reset or the next EmptyFilledSlots would
    // index them.
    m_nFirstFilled = 0;
    m_nFilledCount = 0;
    ReleaseDyItems();
}

// Call it after CreateList, which releases the pool. Old rows still in slots live on through the
// slots' own references.
int CNUIDynamicList::CreateDyItems(int poolSize, int rowID, int anchor) {
    ReleaseDyItems();
    if (poolSize > 0) {
        m_pPool = new (std::nothrow) CNUIListItem*[poolSize]();
        m_nPoolSize = m_pPool ? poolSize : 0;
    }
    for (int k = 0; k < m_nPoolSize; ++k) {
        auto* row = new CNUIListItem(this);
        row->SetID(static_cast<unsigned short>(rowID));
        row->SetPoint(0, 0);
        row->SetWidth(m_nItemWidth);
        row->SetHeight(m_nItemHeight);
        m_pPool[k] = row;
        OnCreateListItem(row, k);
        InitListItem(row, k, anchor);
    }
    RefreshDyItems();
    return 1;
}

void CNUIDynamicList::ReleaseDyItems() {
    for (int k = 0; k < m_nPoolSize; ++k) {
        m_pPool[k]->Release();
    }
    delete[] m_pPool;
    m_pPool = nullptr;
    m_nPoolSize = 0;
}

int CNUIDynamicList::FirstRowInView() const {
    tagRECT window;
    GetSourceRect(&window);
    // A window starting above the first row starts with it.
    return window.top <= m_nTopMargin ? 0 : GetIndex(window.left, window.top);
}

void CNUIDynamicList::RefreshDyItems() {
    if (m_nPoolSize == 0 || GetCount() == 0) {
        return;
    }
    const int first = FirstRowInView();
    if (first < 0) {
        return;
    }
    // Must run before the range below is overwritten, as it empties the slots of the previous
    // refresh.
    EmptyFilledSlots();
    m_nFirstFilled = first;
    // Near the end fewer rows are lent: with 100 rows, a pool of 12 and first at 95, only slots 95
    // to 99 are filled.
    m_nFilledCount = std::min(m_nPoolSize, GetCount() - first);
    for (int k = 0; k < m_nFilledCount; ++k) {
        const int slot = first + k;
        CNUIListItem* row = m_pPool[k];
        PutInSlot(slot, row);
        tagRECT place;
        GetItemRect(slot, &place);
        row->SetPoint(place.left, place.top);
        row->SetWidth(place.right - place.left);
        row->SetHeight(place.bottom - place.top);
        InitListItem(row, slot, 0);
    }
}

// The new reference is taken before the old one is released, so putting the same row back cannot
// destroy it.
void CNUIDynamicList::PutInSlot(int slot, CNUIListItem* row) {
    CNUIListItem*& held = RowSlots()[slot];
    CNUIListItem* previous = held;
    held = row ? static_cast<CNUIListItem*>(row->Share()) : nullptr;
    if (previous) {
        previous->Release();
    }
}

void CNUIDynamicList::EmptyFilledSlots() {
    for (int k = 0; k < m_nFilledCount; ++k) {
        PutInSlot(m_nFirstFilled + k, nullptr);
    }
    m_nFilledCount = 0;
}
