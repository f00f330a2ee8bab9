#pragma once
// CUIFindTravelBookKeyword (scene 3190, job 0x0A300000): the travel-book entries whose scenery
// name holds a typed keyword. The keyword is typed in the host's text input, which the screen
// opens itself (the only text input of the search).
#include "app/core/ime_prcs_owner.h"
#include "screens/travel/travel_book_base.h"

class CUIFindTravelBookKeyword final : public CUIFindTravelBookBase, public CImePrcsOwner {
public:
    static constexpr long kPromptString = 40607;

    CUIFindTravelBookKeyword(CSceneBase* parent, int sceneID, int link);

    // 100 opens the text input; other values search at once with the keyword kept.
    void InitFindParam(intptr_t parameter) override;
    // The entries whose scenery name holds the keyword (the title keeps its empty name).
    void initList() override;
    // Back and the input button (13114) open the text input again; the rest as the base.
    int DoMouseLUpFunction(CUIBase* object) override;
    int DoMouseLDownFunction(CUIBase* object) override;

    // The keyword into the input record, then the host's text input with the prompt.
    void ShowInput();
    // The text input ended: rendering on; 0 searches the typed keyword, anything else goes back
    // a job.
    void EndCallback(int code) override;

    static unsigned short m_wsKeyword[kTextUnits];
    static void ResetStatics() { m_wsKeyword[0] = 0; }

private:
    unsigned short m_wszHostInput[kTextUnits] = {};
};
