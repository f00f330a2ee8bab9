#pragma once
// CNUIFindListBox: the base of the result list boxes of the result screens. Each is a child scene
// of its screen that reads the rows it draws by index from a search result file through its own
// result pool, a window of five pages of twelve records, so that drawing a page reads at most one
// window of the file however long the file is.
#include "app/search/search_result_file.h"
#include "screens/find/find_result_pool.h"
#include "ui/lists/find_list_box.h"

class CNUIFindListBox : public CNUIFullDataFindListBox {
public:
    // The pool's window: pages and records per page.
    static constexpr int kPoolPages = 5;
    static constexpr int kPoolPageRecords = 12;

    CNUIFindListBox(CSceneBase* parent, EFQ9ResultType type) : CNUIFullDataFindListBox(parent), m_eResultType(type) {}
    // Closes the data.
    ~CNUIFindListBox() override;

    // Opens the pool on the result file at path; nothing for a null path.
    void RefetchData(unsigned short* path);
    // Closes the pool (and with it the file).
    void CloseData();

    EFQ9ResultType GetResultType() const { return m_eResultType; }
    CFindResultPool& GetPool() { return m_Pool; }

protected:
    // A copy of the record of the row with its texts terminated, or false when it cannot be read.
    bool ReadRecord(int row, SGisObject* record);
    // The row of a point-of-interest list: the row itself, the icon of the record's layer, its
    // name, its area and its distance from the search centre.
    void DrawPoiRow(CNUIListItem* item, int row);
    // A row chosen to be shown on the map: selected, its record copied, the screen's list
    // position kept and the data closed (which frees the record's page), then the record shown
    // on the map, a nearby result through the nearby browse job and any other as a search
    // result. Nothing when the record cannot be read.
    void ShowChosenOnMap(CNUIListItem* item, int row);

    CFindResultPool m_Pool;
    EFQ9ResultType m_eResultType;
};
