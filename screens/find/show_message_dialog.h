#pragma once
// CUIShowMessageDialog (scenes 3170 and 3181): the message box. Another screen opens it over
// itself with a text, or with the id of a language string, and starts it as its dialog; the box
// shows the text with one button and ends with result 0 when any of its objects is released, or
// by itself 20 seconds after it was set up. The route-failure report of the application core and
// the travel-book searches that find nothing open it. Its group is 13338 of the Share package.
#include "host/timer_process.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CUIShowMessageDialog : public CUILayoutModeDialog, public CMapPaintLink {
public:
    static constexpr unsigned short kMessageGroupID = 13338;
    static constexpr unsigned short kTextAreaID = 13330;
    // The buttons of the message layouts; the box shows only kCloseButtonID of them.
    static constexpr unsigned short kFirstButtonID = 13328;
    static constexpr unsigned short kLastButtonID = 13336;
    static constexpr unsigned short kCloseButtonID = 13332;
    static constexpr int kTextUnits = 512;  // terminator included
    static constexpr float kTimeOutSeconds = 20.0f;

    CUIShowMessageDialog(CSceneBase* parent, int sceneID, int link);
    ~CUIShowMessageDialog() override = default;

    // The view, then the text wrapped into the text area; nothing more without a text area.
    int Render() override;
    // Resources marked loaded; the group with clearing; the 20-second time-out started. 1, also
    // without the group: the box then shows nothing and ends with its time-out.
    int InitRes() override;
    // text: a UTF-16 text, copied (at most 511 units); null: the language string whose id is
    // stringID (the pointer's value).
    void InitParam(void* text, void* stringID) override;
    // The frame start with what lies behind veiled, then the time-out: once it has run out the box
    // ends with 0.
    int BeginRender() override;
    // The object's id goes to DoComandButton; 1.
    int DoMouseLUpFunction(CUIBase* object) override;
    // Hides the layout's buttons but the close button (and the text area); remembers the text area
    // and its rectangle.
    int CreateCallBack(CUIBase* object) override;

    // What a released object of the id answers: 0, for every object.
    virtual void DoComandButton(int id);

    const unsigned short* GetText() const { return m_szText; }

protected:
    CTimerUnit m_timer{TIMER_ENDLESS_LIFE, 1.0f, 0};
    int m_nGroupID = kMessageGroupID;
    CUIBase* m_pTextArea = nullptr;
    tagRECT m_rcTextArea{};
    unsigned short m_szText[kTextUnits] = {};
};
