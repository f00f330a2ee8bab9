#pragma once
// CUIImeQ9CmpySel (scene 3061): the next-character screen, a keyboard that can only type what the
// map holds. After each character it asks the keyword search which characters may follow the
// keyword in the names of the search area and offers exactly those, twelve a page; a tapped one
// extends the keyword, and once nothing can follow (after a tap, or at once when opened so) the
// search runs and the job turns to its result list. Search now runs it at any time; the online
// button hands "<area>,<keyword>" to the host's online map search. The keyword and the filter
// come from the state file of the kind (result type 9 for roads, 10 for points of interest) and
// go back there before a search. UI files 11687, 11751, 11748, 11756 and 11799 of package 8.
#include <cstdint>

#include "app/search/find_result_area.h"
#include "foundation/page_through_view.h"
#include "screens/find/find_q9_ime_input.h"
#include "screens/input/find_prcs_owner.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/dialog_base.h"
#include "ui/views/layout_mode_view.h"

class CUIText;

class CUIImeQ9CmpySel final : public CUILayoutModeView,
                              public CPageThroughView,
                              public CMapDataLink,
                              public CFINDQ9IMEInput,
                              public CDialogOwner,
                              public CFindPrcsOwner {
public:
    // The search kinds.
    enum EKind : uint8_t { KIND_ROAD = 0, KIND_DISTRICT_ROAD = 2, KIND_POI = 3 };
    static constexpr unsigned short kRowGroupID = 11687;
    static constexpr unsigned short kFrameGroupID = 11751;
    static constexpr unsigned short kBackGroupID = 11748;
    static constexpr unsigned short kSearchGroupID = 11756;
    static constexpr unsigned short kOnlineGroupID = 11799;
    static constexpr unsigned short kFirstButtonID = 11690;
    static constexpr int kButtonsPerPage = 12;
    static constexpr unsigned short kPreviousPageID = 11703;
    static constexpr unsigned short kNextPageID = 11704;
    static constexpr unsigned short kPageTextID = 11702;
    static constexpr unsigned short kAreaTextID = 11754;
    static constexpr unsigned short kKeywordTextID = 11689;
    static constexpr unsigned short kOtherKeywordTextID = 11752;
    static constexpr unsigned short kBackID = 11749;
    static constexpr unsigned short kBackspaceID = 11753;
    static constexpr unsigned short kSearchID = 11757;
    static constexpr unsigned short kOnlineID = 11800;
    // The candidate row's back-to-keys button, which this screen does not show.
    static constexpr unsigned short kRowBackID = 11688;
    // Area names: at most 31 characters.
    static constexpr int kAreaNameUnits = 32;

    // An empty keyword (at most 31 characters), no area, every layer searched, twelve buttons a
    // page.
    CUIImeQ9CmpySel(CSceneBase* parent, int sceneID, int link);

    // The search kind; a second value of 1 sets the auto-finish flag.
    void InitParam(void* kind, void* flag) override;
    // Marks the resources ready, loads the five UI files, restores the keyword and the filter,
    // computes the candidates; with none and the auto-finish flag set, finishes at once. 1 when
    // the UI files loaded.
    int InitRes() override;
    void ReleaseRes() override;
    // After every notified change of the keyword: the candidates anew; a keyword that nothing can
    // follow finishes when the auto-finish flag is set; an emptied keyword with go-back armed
    // goes back to the job before (once for the screen's life).
    void UpdateKeyin() override;
    // Rendering on, the state stored, then the search of the kind and its result list.
    void EndCallback() override;

    int DoMouseLUpFunction(CUIBase* object) override;
    // Rendering resumes; a new area from the area chooser (3076) gives new candidates.
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override;
    // Remembers the keyword text; hides the row's back-to-keys button.
    int CreateCallBack(CUIBase* object) override;
    // A pressed object is raised above its neighbours before the press is handled.
    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    int Render() override;

    // The page buttons, the candidate buttons of the page, the page text, the area and the keyword.
    void UpdatePage();
    // The caption of a candidate button: the character, or the name of a space.
    void SetCandidateCaption(unsigned short buttonID, unsigned short character);
    // The area name (disabled) into its text.
    void UpdateSelText();
    // The keyword into its text object.
    void UpdateEditPhoneKeyIn();
    // The characters that may follow the keyword, from the first page.
    void UpdateCmpySel();
    // The keyword and the filter into the state file of the kind.
    void SaveResultToFile();
    // The keyword (without notification) and the filter from the state file of the kind; a file
    // without its header leaves an empty keyword and the default filter. 1 when it was read.
    int LoadResultToFile();
    void LoadEditData();

    // The name of the search area as the screen shows it (kAreaNameUnits units).
    void GetSearchAreaName(unsigned short* out);

    uint8_t GetKind() const { return m_byKind; }
    const CCmpyResult& GetCandidates() const { return m_Candidates; }
    int IsAutoFinish() const { return m_bAutoFinish; }
    int IsGoBackLocked() const { return m_bGoBackLock; }

private:
    EFQ9ResultType StateFileType() const;
    bool KnownKind() const;
    // The candidate of the button id on the current page, or -1.
    int CandidateOfButton(unsigned short id) const;
    void SearchOnline();
    void Backspace();

    uint8_t m_byKind = KIND_ROAD;
    CFINDQ9IMEInput* m_pInput;
    CCmpyResult m_Candidates;
    int m_nButtonsPerPage = kButtonsPerPage;
    int m_bAutoFinish = 0;
    int m_bGoBackArmed = 0;
    int m_bGoBackLock = 0;
    CUIText* m_pKeywordText = nullptr;
};
