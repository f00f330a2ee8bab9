#pragma once
// CNUIAreaCNFindListBox: the list of the province, city and town chooser: the entries of the list
// the chooser shows now (provinces, cities or towns), one name a row.
#include "screens/find/area_name_list_box.h"

struct S_CHINAPROVMAPPING_CITY;

class CNUIAreaCNFindListBox final : public CNUIAreaNameFindListBox {
public:
    explicit CNUIAreaCNFindListBox(CSceneBase* parent) : CNUIAreaNameFindListBox(parent) {}

    // The chooser's mode of the list shown (the rows read the same whatever it is).
    void SetCurrentMode(unsigned char mode) { m_byMode = mode; }
    unsigned char GetCurrentMode() const { return m_byMode; }
    // The entries the rows show: count of them from entries (kept by the chooser).
    void SetDataArray(const S_CHINAPROVMAPPING_CITY* entries, int count);
    // Selects the row only.
    void OnSelectListItem(CNUIListItem* item, int row) override { CNUIList::OnSelectListItem(item, row); }

protected:
    const unsigned short* RowName(int row) const override;

private:
    const S_CHINAPROVMAPPING_CITY* m_pEntries = nullptr;
    int m_nEntryCount = 0;
    unsigned char m_byMode = 0;
};
