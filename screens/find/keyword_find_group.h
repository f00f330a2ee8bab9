#pragma once
// CUIGroupFindQ9KW (scene 3169): the keyword find group, the entry of the keyword searches for a
// road, a road inside a district and a point of interest. It holds the search input record (it
// is one, a CFINDQ9IMEInput), hosts the pinyin keyboard (scene 3133) as a child scene, offers the
// host's own text input as a second way to type (it is the CImePrcsOwner the host answers), keeps
// the filter of each kind in a state file between visits, runs the keyword search and switches to
// the result screens. UI files 11509 and 11789 of package 8 over the Share package's screen frame
// (13216).
#include <cstdint>

#include "app/core/ime_prcs_owner.h"
#include "screens/find/find_q9_ime_input.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CUIImeQPinHanKB;
class CUIRadioButton;

// Set while the search is a road search inside a district (the keyboard's area button then
// opens the district chooser); the group sets it as it is prepared.
extern int g_bUsingDFArea;
// Clears it as the library starts (for tests, between cases).
void ResetKeywordFindGlobals();

// The ways of typing: 3 is the pinyin keyboard; -1 none yet.
enum EImeMode : int8_t {
    IME_MODE_NONE = -1,
    IME_MODE_QPIN = 3,
};
// 0: a keyword is present (the choice of input method is shown); 1: a keyboard is open.
enum EInputMode : uint8_t {
    INPUT_MODE_KEYWORD = 0,
    INPUT_MODE_KEYBOARD = 1,
};

class CUIGroupFindQ9KW final : public CUILayoutModeView,
                               public CMapDataLink,
                               public CFINDQ9IMEInput,
                               public CImePrcsOwner {
public:
    static constexpr unsigned short kGroupID = 11509;
    static constexpr unsigned short kTextInputGroupID = 11789;
    static constexpr unsigned short kFrameGroupID = 13216;
    static constexpr unsigned short kFrameTitleID = 13217;
    static constexpr unsigned short kHiddenID = 11510;
    static constexpr unsigned short kHiddenTooID = 11511;
    static constexpr unsigned short kImeRadioID = 11512;
    static constexpr unsigned short kSystemItemID = 11512;
    static constexpr unsigned short kPinyinItemID = 11513;
    static constexpr unsigned short kBackID = 11514;
    static constexpr unsigned short kTextInputID = 11790;
    // The captions over the two items of the choice of input method.
    static constexpr unsigned short kSystemCaptionID = 11560;
    static constexpr unsigned short kPinyinCaptionID = 11561;
    static constexpr long kTextInputPrompt = 40607;
    static constexpr long kDefaultCityName = 43409;
    static constexpr int kHostInputUnits = 32;
    // The search kinds.
    static constexpr uint8_t kKindRoad = 0;
    static constexpr uint8_t kKindDistrictRoad = 2;
    static constexpr uint8_t kKindPoi = 3;
    // The keyword search's result limit and flags (bit 0 runs the search).
    static constexpr int kResultLimit = 100;
    static constexpr int kSearchFlags = 5;

    CUIGroupFindQ9KW(CSceneBase* parent, int sceneID, int link);

    // The kind of search from the job's value: 256 point of interest, 257 road, 259 road in a
    // district; 258 and any other value leave it; then ReflashResultParam.
    void InitParam(void* parameter, void* unused) override;
    // Before the group is shown: the search area (the district's, or the configured one with the
    // default city when none is set) goes to the keyboard, then the input record and the kind.
    void InitScenePos();
    // Marks the resources loaded; the screen frame and the two UI files; then the input mode by
    // the keyword. 1 when the group's UI files loaded.
    int InitRes() override;
    void ReleaseRes() override;
    // The title by the kind of search; 11510 and 11511 hidden; the radio of the input method
    // remembered and shown by the input mode.
    int CreateCallBack(CUIBase* object) override;
    // Back, the host's text input, the choice of input method.
    int DoMouseLUpFunction(CUIBase* object) override;
    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    int OnLButtonUp(unsigned int flags, tagPOINT point) override;
    void OnUpdateUI() override;
    // The first time after the group became visible, the root scene's background clearing is
    // remembered and switched off; SetVisible(0) puts it back.
    int BeginRender() override;
    void SetVisible(int visible) override;
    int Render() override;

    // The keyword changed: the state file takes it; with the pinyin keyboard open the result file
    // takes it too and the next-character keyboard of the kind opens.
    void UpdateKeyin() override;
    // The keyboards' search key: cmdFindSel.
    void IMESearchCallBack() override;
    // The host's text input ended (0: accepted): a new text becomes the keyword.
    void EndCallback(int result) override;

    // The search of the kind (road or point of interest; district searches run from the next-
    // character keyboard), the result list of the kind, with the filter restored for next time.
    void cmdFindSel();
    void FindKW(int limit, int flags);
    void GotoResultList();
    // The host's text editor over a copy of the keyword; the group stops drawing until it ends.
    void ShowInput();
    void SwitchImeMode(EImeMode mode);
    void SwitchInputMode(EInputMode mode);
    void UpdateSwitchImeUI(EInputMode mode);
    void InitInputMode();
    // The keyboard gets the input record and the kind, while it is open.
    void AssignParamToView();
    void SaveResultToFile();
    void LoadResultFromFile();
    // The filter of the kind from its state file (the default one-pair area unless it holds
    // exactly one pair), no chosen object, no keyword.
    void ReflashResultParam();
    // The keyword with notification (GetText reads it).
    void SetText(const unsigned short* text) { CImeInput::SetResult(text, 1); }

    uint8_t GetKind() const { return m_byKind; }
    EImeMode GetImeMode() const { return m_eImeMode; }
    EInputMode GetInputMode() const { return m_eInputMode; }
    CUIRadioButton* GetImeRadio() const { return m_pImeRadio; }

private:
    CUIImeQPinHanKB* OpenKeyboard() const;
    // The state file (type 9 or 10) and the result file (type 0, 2 or 3) of the kind.
    EFQ9ResultType StateFileType() const;
    EFQ9ResultType ResultFileType() const;
    void WriteResultFile();
    void ShowImeRadio(bool shown);

    uint8_t m_byKind = kKindRoad;
    EImeMode m_eImeMode = IME_MODE_NONE;
    EInputMode m_eInputMode = INPUT_MODE_KEYBOARD;
    unsigned short m_wszHostInput[kHostInputUnits] = {};
    CUIRadioButton* m_pImeRadio = nullptr;
    int m_bSavedClearBack = 0;
    int m_bClearBackSaved = 0;
};
