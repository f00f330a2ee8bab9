#pragma once
// CUITravelBookInfo (scene 3187, job 0x0A400000): one travel-book entry: its name as the title,
// then lines of its name, address and telephone and its description, wrapped and paged; its
// buttons make it the route's destination or start, search near it, keep it as a favourite place
// or show it on the map. The entry is the one stored with SetInfo before the job changes.
#include <string>
#include <vector>

#include "screens/travel/travel_book_lines.h"
#include "ui/views/dialog_base.h"
#include "ui/views/layout_mode_view.h"

struct STravelBookItem;
class CUIText;

class CUITravelBookInfo final : public CUILayoutModeView, public CDialogOwner {
public:
    static constexpr unsigned short kFrameGroupID = 13100;
    static constexpr unsigned short kBodyGroupID = 13149;
    static constexpr unsigned short kDetailGroupID = 50100;
    static constexpr unsigned short kActionGroupID = 40034;
    static constexpr unsigned short kBackGroupID = 13113;
    static constexpr unsigned short kTitleID = 13101;
    static constexpr unsigned short kDescriptionID = 40030;
    static constexpr unsigned short kPageUpID = 40031;
    static constexpr unsigned short kPageDownID = 40032;
    static constexpr unsigned short kNavigateID = 40035;
    static constexpr unsigned short kStartID = 40036;
    static constexpr unsigned short kNearbyID = 40037;
    static constexpr unsigned short kFavouriteID = 40038;
    static constexpr unsigned short kMapID = 40039;
    static constexpr unsigned short kBackID = 13114;
    static constexpr long kNameLabel = 40172;
    static constexpr long kTelephoneLabel = 40173;
    static constexpr long kAddressLabel = 40174;
    // The line width in two-unit characters.
    static constexpr int kLineWidth = 15;
    // A label line: label and value in 64 units, terminator included.
    static constexpr int kLabelLineUnits = 64;

    CUITravelBookInfo(CSceneBase* parent, int sceneID, int link) : CUILayoutModeView(parent, sceneID, link) {}

    int Render() override;
    // Marks the resources ready, loads the groups, then InitInfo. 1.
    int InitRes() override;
    // The view's release; the remembered objects go with it.
    void ReleaseRes() override;
    void InitParam(void*, void*) override {}
    int DoMouseLUpFunction(CUIBase* object) override;
    int DoMouseLDownFunction(CUIBase*) override { return 0; }
    // Remembers the title, the description area and the page buttons.
    int CreateCallBack(CUIBase* object) override;
    void OnItemDrawEnd(CUIBase*) override {}
    int DialogEndCallback(CSceneBase*, unsigned int) override;

    // The lines of the stored entry and the first page.
    void InitInfo();
    // Cuts the text into lines of the width and appends them.
    void AddDescription(int width, const unsigned short* text, int length);
    void PageUp();
    void PageDown();

    // The entry shown (kept to program exit).
    static STravelBookItem& GetTravelBookData();
    static void SetInfo(const STravelBookItem* entry);

    const std::vector<std::u16string>& GetLines() const { return m_Lines; }
    const STravelBookPages& GetPages() const { return m_Pages; }
    int GetLinePitch() const { return m_nLinePitch; }

private:
    // "<label><value>", at most 63 units, as lines.
    void AddLabelLine(long label, const unsigned short* value);
    void UpdatePageButtons();
    // The entry's point when it has one.
    bool EntryPoint(tagPOINT* point) const;
    void AddFavourite();

    CUIText* m_pTitle = nullptr;
    CUIText* m_pDescription = nullptr;
    CUIBase* m_pPageUp = nullptr;
    CUIBase* m_pPageDown = nullptr;
    std::vector<std::u16string> m_Lines;
    int m_nDescWidth = 0;
    int m_nDescHeight = 0;
    int m_nLinePitch = 1;
    tagRECT m_rcFirstLine{0, 0, 0, 0};
    STravelBookPages m_Pages;
};
