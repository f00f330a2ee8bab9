#pragma once
// CUIImeQPinHanKB (scene 3133): the pinyin keyboard of the keyword find group. The user taps the
// first letters of the syllables of a name; the keyboard shows the matching words of the pinyin
// tables of the search area (the pinyin engine, g_pQPinIme) on six inline buttons, and a tapped
// word becomes the keyword of the group's search input record. With more than six words the
// sixth button says "..." and opens the candidate row (scene 3136), which pages through them all.
// The area button shows the search area and opens the area chooser (scene 3076, or the district
// chooser 3078 for district searches); a new area opens its tables. UI files 11733, 11758 and
// 11708 of package 8.
#include "app/search/search_result_file.h"
#include "screens/input/ime_find_q9_result.h"
#include "screens/input/qpin_table.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/dialog_base.h"
#include "ui/views/layout_mode_view.h"

class CFINDQ9IMEInput;
class CUIButton;
class CUIImeQPinHanSel;
class CUIText;

// The kind of tables of the pinyin keyboard, one for the process: set to road tables by every
// keyboard made, and by the first UpdateParam of a keyboard to its search's kind.
extern EQPIN_MODE g_eQPinHanKBMode;

// Puts the keyboard's process-wide state back as the library starts with it: road tables, no
// pinyin engine (for tests, between cases, while no keyboard is open).
void ResetQPinKeyboardGlobals();

class CUIImeQPinHanKB final : public CUILayoutModeView,
                              public CMapDataLink,
                              public CImeFindQ9Result,
                              public CDialogOwner {
public:
    static constexpr unsigned short kDisplayGroupID = 11733;
    static constexpr unsigned short kKeyGroupID = 11758;
    static constexpr unsigned short kCandidateGroupID = 11708;
    static constexpr unsigned short kFirstLetterKeyID = 11759;
    static constexpr unsigned short kBackspaceID = 11782;
    static constexpr unsigned short kFirstInlineID = 11709;
    static constexpr unsigned short kLettersTextID = 11734;
    static constexpr unsigned short kAreaButtonID = 11736;
    // The letters of the 23 keys from 11759: QWERTY order without i, u and v, which begin no
    // pinyin syllable.
    static constexpr char sm_HanMappingCode[] = "qwertyopasdfghjklzxcbnm";
    static constexpr int kLetterKeys = sizeof(sm_HanMappingCode) - 1;
    static constexpr int kInlineButtons = 6;
    static constexpr int kRowButtons = 12;
    // The letters as shown: at most six, upper case, terminated.
    static constexpr int kShownLetterUnits = 8;
    // Area names shown on the area button: at most 31 characters.
    static constexpr int kAreaNameUnits = 32;

    CUIImeQPinHanKB(CSceneBase* parent, int sceneID, int link);
    // Closes the tables and frees the pinyin engine.
    ~CUIImeQPinHanKB() override;

    // Marks the resources loaded, loads the three UI files and makes the pinyin engine over the
    // data root's pinyin folder; the keys and inline candidates are shown (display state 0). 1 when
    // the UI files loaded.
    int InitRes() override;
    void ReleaseRes() override;
    // A layout switch: resources again, then the configured area into the group's input record.
    void ServiceNote() override;

    // The search kind of the group (0 road, 2 road in a district, 3 point of interest): the
    // first call takes road or point-of-interest tables by it and opens those of the input
    // record's area; every call updates the controls.
    void UpdateParam(EFQ9ResultType kind);
    // The configured search area into the input record's filter (when one is given) and its name
    // onto the area button. Nothing without an area button.
    void SyncSelectArea(CFINDQ9IMEInput* input);
    // While no table is open, opens the tables of the input record's area pairs; then, in every
    // case, the typed letters are cleared. Nothing without an engine, an input record or a pair.
    void OpenQPinFile();
    // The controls by the display state, then the typed letters.
    void UpdateCtrl();
    // Display state 0: the candidate row closed; inline button i shown while there are more than
    // i candidates, the sixth saying "..." when there are more than six.
    void UpdateFindResult1();
    // Display state 1: the candidate row open over the keyboard at its remembered page.
    void UpdateFindResult2();
    // The row's page buttons, visible buttons, page text ("page/pages"), letters and words.
    void UpdatePage(CUIImeQPinHanSel* row);
    // The area button's text.
    void ShowAreaName(const unsigned short* name);

    int DoMouseLUpFunction(CUIBase* object) override;
    // An area chooser ended: the keyboard draws again; a new area opens its tables.
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override;
    // Remembers the area button and the letters text.
    int CreateCallBack(CUIBase* object) override;
    // A pressed object is raised above its neighbours before the press is handled.
    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    // A finger sliding onto another key takes that key instead (pressed and raised), so that the
    // release types the key under the finger.
    int OnMouseDragging(unsigned int flags, tagPOINT point) override;
    int Render() override;

    // The number of towns of a city of the map (at most 255); 0 without a map.
    int GetNumberOfTowns(int city);
    // The letter as shown: upper case.
    static char GetHanImeShowCharByKey(char key);
    // The typed letters as shown, into kShownLetterUnits units.
    static void GetShownLetters(const char* typed, unsigned short* out);

    unsigned char GetDisplayState() const { return m_byDisplayState; }

private:
    CUIImeQPinHanSel* OpenRow();
    // The row acts on a release of one of its objects; true when it took it.
    bool RowButtonUp(unsigned short id);
    // Opens the area chooser of the search over the input record, as this keyboard's dialog.
    void OpenAreaChooser();
    // A district was chosen: its tables and its name.
    void TakeDistrict();
    void ShowInlineCandidates(const CQPinTable::WordList& candidates);
    void ShowKeys(bool shown);
    void ShowTypedLetters();
    CUIImeQPinHanSel* FindRow();

    unsigned char m_byInlineCount = kInlineButtons;
    unsigned char m_byRowCount = kRowButtons;
    unsigned char m_byDisplayState = 0;
    unsigned char m_byRowPage = 0;
    int m_bTablesOpen = 0;
    CUIButton* m_pAreaButton = nullptr;
    CUIText* m_pLettersText = nullptr;
};
