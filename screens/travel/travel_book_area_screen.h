#pragma once
// CUIFindTravelBookArea (scene 3188, job 0x0A100000): the travel-book entries of a province or a
// city, chosen in the province and city chooser (scene 3076) that the screen opens over itself.
#include "screens/travel/travel_book_base.h"

struct STravelAreaChoice;

class CUIFindTravelBookArea final : public CUIFindTravelBookBase {
public:
    static constexpr int kAreaChooserScene = 3076;
    static constexpr int kNameUnits = 64;

    CUIFindTravelBookArea(CSceneBase* parent, int sceneID, int link) : CUIFindTravelBookBase(parent, sceneID, link) {}

    // 100 opens the chooser (rendering off while it covers the screen); other values search at
    // once with the name kept.
    void InitFindParam(intptr_t parameter) override;
    // The entries of the province or of the city, the title with its name.
    void initList() override;
    // Back chooses anew; the rest as the base.
    int DoMouseLUpFunction(CUIBase* object) override;
    // The chooser's answer: 1 searches what it chose, anything else goes back a job.
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override;
    // The search the choice makes, then initList.
    void SearchChoice(const STravelAreaChoice& choice);

    static unsigned short m_wsName[kNameUnits];
    static int m_bIsProvSelected;
    // The name and kind back to none, for a fresh start.
    static void ResetStatics();
};
