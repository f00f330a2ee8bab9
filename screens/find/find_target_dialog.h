#pragma once
// CUIFindTargetDialog (scenes 3094, 3183 and 3184; the scene id is its kind): a question about a
// place, opened by another screen over itself with the place's name and started as its dialog;
// the buttons it shows depend on the kind, and the owner acts on the result:
// - 3094, asked by the navigation toolbar when a planned route is left from before: "continue the
//   route to <last node>?"; 1 keeps the route, 2 makes the owner delete the route nodes;
// - 3183, asked by the browse screens and the toolbar for a chosen place: 13333 makes the owner add
//   it as the start, 13334 as the destination (after deleting the destinations), 2 changes nothing;
// - 3184, mapped by the scene factory but opened by nobody: 1 (13332) or 13335.
// The owner reads the display name (the place's name) after the dialog has ended. Its group is
// 13106 of the Share package.
#include "host/timer_process.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CUIFindTargetDialog final : public CUILayoutModeDialog, public CMapPaintLink {
public:
    static constexpr int kKindKeepRoute = 3094;
    static constexpr int kKindPlaceChoice = 3183;
    static constexpr int kKindConfirmPlace = 3184;

    static constexpr unsigned short kTargetGroupID = 13106;
    static constexpr unsigned short kTextAreaID = 13330;
    static constexpr unsigned short kYesButtonID = 13328;           // keep the route: 1
    static constexpr unsigned short kNoButtonID = 13329;            // 2
    static constexpr unsigned short kCancelButtonID = 13331;        // 2
    static constexpr unsigned short kOkButtonID = 13332;            // 1
    static constexpr unsigned short kStartButtonID = 13333;         // 13333: as the start
    static constexpr unsigned short kDestinationButtonID = 13334;   // 13334: as the destination
    static constexpr unsigned short kOtherButtonID = 13335;         // 13335
    static constexpr unsigned short kCloseButtonID = 13336;         // 2
    static constexpr long kKeepRouteString = 40598;  // "continue to %s?"
    static constexpr int kDisplayNameUnits = 128;    // terminator included
    static constexpr int kNameFieldUnits = 31;       // of the place's name kept
    static constexpr int kMessageUnits = 512;        // terminator included
    static constexpr int kPatternUnits = 128;        // of string 40598 used

    CUIFindTargetDialog(CSceneBase* parent, int sceneID, int link);
    ~CUIFindTargetDialog() override = default;

    // The view, then the message wrapped into the text area; nothing more without a text area.
    int Render() override;
    // Resources marked loaded, the group with clearing; 1 when it loaded. Without it the dialog
    // is not made: it would be a modal dialog with no button to end it.
    int InitRes() override;
    // name: the place's name ("name|telephone|address"; null keeps the display name); the second
    // value is not used. The message is prepared by the kind once, at the first call.
    void InitParam(void* name, void* unused) override;
    // The frame start with what lies behind veiled.
    int BeginRender() override;
    // Ends the dialog with the result of the released button (see the header); other objects do
    // nothing. 1.
    int DoMouseLUpFunction(CUIBase* object) override;
    // Hides and shows the buttons by the kind; remembers the text area and its rectangle.
    int CreateCallBack(CUIBase* object) override;

    // The display name becomes the first '|' field of name, at most 31 units.
    void SetDisplayText(const unsigned short* name);

    int GetKind() const { return m_nKind; }
    const unsigned short* GetDisplayName() const { return m_szDisplayName; }
    const unsigned short* GetMessage() const { return m_szMessage; }
    // The name of the route node the owner adds for a result of the place choice: the display
    // name, or "StartPoint" (13333) or "TargetPoint" (13334) when it is empty. 0 (out empty) for
    // any other result; else 1. out holds cap units.
    int GetRouteNodeName(unsigned int result, unsigned short* out, int cap) const;

private:
    void PrepareMessage();

    CTimerUnit m_timer{TIMER_ENDLESS_LIFE, 1.0f, 0};  // kept for kinds that time out; these do not
    int m_nKind;
    CUIBase* m_pTextArea = nullptr;
    tagRECT m_rcTextArea{};
    unsigned short m_szDisplayName[kDisplayNameUnits] = {};
    unsigned short m_szMessage[kMessageUnits] = {};
    int m_bMessageReady = 0;
};
