#pragma once
// CNUIDynamicList: the list of the find-result screens, whose row count can reach the size of a
// search result. It keeps a slot for every data row but only a small pool of row objects (about a
// page plus two): whenever the window moves, the pool rows are put into the slots of the rows now
// in view and prepared again for their data index (InitListItem). What a row shows is produced
// when it is drawn, by OnItemDraw(row, index) with the data index.
//
// Only the slots of the rows in view hold a row: the slots filled by one refresh are emptied by
// the next, so a row never stands in two slots, and a pool lower than the window leaves the rest
// of the window blank instead of drawing a row away from its place.
#include "ui/lists/list_control.h"

class CNUIDynamicList : public CNUIList {
public:
    // Scene 5001 with an empty pool.
    explicit CNUIDynamicList(CSceneBase* parent);
    // Releases the slots and the pool, then the list.
    ~CNUIDynamicList() override;

    // Moves the window, then re-fills the rows in view.
    void UseChildScene(tagRECT* rc) override;
    // count empty slots (none for a count below 1) on a canvas of count pitches and two margins;
    // the pool is released with the old rows. The type array, the ids, the default id and the
    // anchor flag are not read. 1.
    int CreateList(ESettingListItemType* types, int* ids, int count, int defaultID, int anchor) override;
    // Releases the slots, then the pool.
    void ReleaseList() override;

    // Replaces the pool by poolSize rows with the id (low 16 bits), filled by OnCreateListItem and
    // InitListItem(row, k, anchor), then puts them into view. 1.
    int CreateDyItems(int poolSize, int rowID, int anchor);
    // Puts pool row k into the slot first + k, where first is the row at the window's top, placed
    // at that row and prepared for it by InitListItem(row, first + k, 0).
    void RefreshDyItems();
    // Releases every pool row (slots in view may still hold one until the next refresh).
    void ReleaseDyItems();

    int GetPoolSize() const { return m_nPoolSize; }
    CNUIListItem* GetPoolItem(int k) const { return k >= 0 && k < m_nPoolSize ? m_pPool[k] : nullptr; }

private:
    // The first row at or below the window's top; -1 when the window's top lies past every row.
    int FirstRowInView() const;
    // Releases what the slot holds and puts a new reference to row (or nothing) into it.
    void PutInSlot(int slot, CNUIListItem* row);
    void EmptyFilledSlots();

    int m_nPoolSize = 0;
    CNUIListItem** m_pPool = nullptr;
    // The slots the last refresh filled: m_nFilledCount slots from m_nFirstFilled.
    int m_nFirstFilled = 0;
    int m_nFilledCount = 0;
};
