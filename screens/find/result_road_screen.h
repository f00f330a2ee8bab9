#pragma once
// CUIFindQ9ResultRoad (scene 3059): the road keyword results ("~fkwq9_rd", result type 0), opened
// by the find jobs 0x40210000, 0x40020200 (parameter 257: roads) and 0x40030200 (259: roads
// inside a district, search kind 2). Tapping a row chooses it: a point of interest or a road is
// shown on the map, except that a road of a district search first asks for a house number in the
// host's text input and shows the house when the road has it. A road row's crossings button
// (60064) lists the road's crossings.
#include "app/core/ime_prcs_owner.h"
#include "screens/find/find_result_screen.h"

class CNUIResultRoadFindListBoxCN;

class CUIFindQ9ResultRoad final : public CFindResultScreen, public CImePrcsOwner {
public:
    static constexpr unsigned short kCrossingsButtonID = 60064;
    static constexpr unsigned short kRowGroundID = 60066;
    static constexpr long kTitleString = 40264;
    static constexpr long kHouseNumberPrompt = 40606;
    static constexpr int kNumberUnits = 64;
    static constexpr int kNumberCapacity = 32;
    // The search kinds: roads, and roads inside a district.
    static constexpr unsigned char kKindRoad = 0;
    static constexpr unsigned char kKindDistrictRoad = 2;

    CUIFindQ9ResultRoad(CSceneBase* parent, int sceneID, int link);

    // 257 searches roads, 259 roads inside a district; other values keep the kind.
    void InitParam(void* param, void*) override;
    // "Roads: <keyword>" (language string 40264 with the header's keyword).
    void ReflashListData() override;
    // A chosen road: for a district search the house number is asked for; else the road is shown
    // on the map.
    void cmdListRoad(const SGisObject& road);
    // Stops rendering and opens the host's text input for the house number.
    void ShowInput();
    // The text input ended: rendering on; a delivered non-zero number that the chosen road has
    // shows that house on the map, any other number the road itself; a cancelled input nothing.
    void EndCallback(int result) override;

    unsigned char GetSearchKind() const { return m_nSearchKind; }
    const unsigned short* GetHouseNumber() const { return m_szHouseNumber; }

protected:
    CNUIFindListBox* CreateListBox() override;
    // Crossings of the chosen road; the row's ground uses the chosen record.
    void OnRelease(CUIBase* object) override;

private:
    CNUIResultRoadFindListBoxCN* RoadList() const;
    // The chosen record with a position: a point of interest to the map, a road to cmdListRoad.
    void UseChosenRecord();
    // Closes the list's data and shows the record on the map.
    void ShowOnMap(const SGisObject& record);

    unsigned char m_nSearchKind = kKindRoad;
    unsigned short m_szHouseNumber[kNumberUnits] = {};
};
