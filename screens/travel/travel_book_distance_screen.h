#pragma once
// CUIFindTravelBookDistance (scene 3189, job 0x0A200000): the travel-book entries within a
// distance class around the reference point (the map centre the job hands over), the class
// chosen in the distance chooser (scene 3191) that the screen opens over itself.
#include "screens/travel/travel_book_base.h"
#include "ui/screenkit/paint_links.h"

class CUIFindTravelBookDistance final : public CUIFindTravelBookBase, public CMapDataLink {
public:
    static constexpr int kDistanceChooserScene = 3191;
    static constexpr int kClassCount = 4;
    static constexpr int kLabelUnits = 16;

    CUIFindTravelBookDistance(CSceneBase* parent, int sceneID, int link)
        : CUIFindTravelBookBase(parent, sceneID, link) {}

    // The travel book, and the four class labels into g_strDistance.
    void InitParam(void* param1, void* param2) override;
    // 100 opens the chooser; other values search at once with the class kept.
    void InitFindParam(intptr_t parameter) override;
    // The entries of the chosen class (0 to 20 km without one) around the reference point,
    // nearest first.
    void initList() override;
    // Back and the choose button (13114) open the chooser again; the rest as the base.
    int DoMouseLUpFunction(CUIBase* object) override;
    int DoMouseLDownFunction(CUIBase* object) override;
    // The chooser's answer: 1 takes its class and searches, anything else goes back a job.
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override;

    // The bounds in metres of a class label (one of g_strDistance; 0 to 20 km for any other).
    static void ClassBounds(const unsigned short* label, int32_t* from, int32_t* to);
    void SetChosenClass(const unsigned short* label) { m_pChosenClass = label; }
    const unsigned short* GetChosenClass() const { return m_pChosenClass; }
    const CeList<int32_t>& GetDistances() const { return m_Distances; }

    static tagPOINT m_ptReferenceGis;

private:
    void OpenChooser();

    const unsigned short* m_pChosenClass = nullptr;
    CeList<int32_t> m_Distances;
};

// The labels of the four distance classes, "0km~20km" to "100km~200km".
extern const unsigned short* g_strDistance[CUIFindTravelBookDistance::kClassCount];
