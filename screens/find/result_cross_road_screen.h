#pragma once
// CUIFindQ9ResultCrossRoad (scene 3063): the crossings of one road ("~fkwq9_crs", result type 4),
// opened by the find job 0x40200000 once the road results found crossings. Its title names the
// road (kept in the result file's header); choosing a row shows the crossing on the map. Its page
// buttons act when released.
#include "screens/find/find_result_screen.h"

class CUIFindQ9ResultCrossRoad final : public CFindResultScreen {
public:
    static constexpr long kTitleString = 40266;

    CUIFindQ9ResultCrossRoad(CSceneBase* parent, int sceneID, int link);

    // The road from the header, then "Crossings of <road>" (language string 40266 with the first
    // field of the road's name).
    void ReflashListData() override;

    const SGisObject& GetRoad() const { return m_Road; }

protected:
    CNUIFindListBox* CreateListBox() override;

private:
    SGisObject m_Road{};
};
