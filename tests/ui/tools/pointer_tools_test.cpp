/*
 * Pointer messages go through CMouseTool::DoMouseTool, or straight into a tool's handler, and the
 * calls they cause in controls and view hooks are checked as one ordered list of strings. The test
 * controls and the screen write to the same log, so the list also proves the order between a
 * control's handler and the view's hook. The fixture lays three controls side by side with gaps
 * between them, so a test picks a point inside or outside a control by x alone. Capture, tool
 * shape, selection and reference count are then read back from the screen and the controls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/host_entry.h"
#include "ui/controls/ui_base.h"
#include "ui/tools/ui_button_tool.h"
#include "ui/tools/ui_tool.h"
#include "ui/views/ui_view.h"

namespace {

// Outlives the single test, so SetUp clears it; lines left by an earlier test would otherwise
// break the exact comparisons.
std::vector<std::string> g_log;

// A control that logs its pointer handlers; a press selects it and marks it dirty. Like a
// control made from a package, it keeps its place in the view as its draw offset.
class LogControl : public CUIBase {
public:
    // The beep value 7 comes back in lines such as "view.down-beep 7", which shows that the hook
    // was given the control's own value.
    LogControl(const char* name, EUIObjectType type, int x, int y) : CUIBase(type), m_name(name) {
        Create(x, y, 50, 50);
        SetDrawOffset(x, y);
        SetBeep(7);
    }
    int OnLButtonDown(unsigned int, tagPOINT) override {
        SetSelected(1);
        Redraw();
        return Log("down");
    }
    int OnLButtonUp(unsigned int, tagPOINT) override { return Log("up"); }
    int OnMouseEnter(unsigned int, tagPOINT) override { return Log("enter"); }
    int OnMouseLeave(unsigned int, tagPOINT) override { return Log("leave"); }
    int OnMouseMove(unsigned int, tagPOINT) override { return Log("move"); }
    int OnMouseWheel(unsigned int, short delta, tagPOINT) override { return Log(("wheel " + std::to_string(delta)).c_str()); }

private:
    // The wheel handler passes c_str() of a temporary string; that works because the temporary
    // lives until the full return expression ends and the log stores its own copy.
    int Log(const char* what) {
        g_log.push_back(m_name + "." + what);
        return 0;
    }
    std::string m_name;
};

// A screen: logs its command hooks.
class Screen : public CUIView {
public:
    explicit Screen(CSceneBase* parent = nullptr) : CUIView(parent, 1, 1) {
        CreateVirtualScene(parent, 0);
        SetWidth(400);
        SetHeight(200);
    }
    int DoMouseLUpFunction(CUIBase* o) override { return Log("command", o); }
    int DoMouseLDownFunction(CUIBase* o) override {
        // The capture is let go before the control is removed and released. Afterwards Log only
        // compares o with null, so the released control is not read here.
        if (m_bDropOnPress) {  // a screen that drops the control it was told about
            ReleaseCapturedObject();
            Remove(o, GetGroups().GetHead()->object)->Release();
        }
        return Log("press", o);
    }
    int DoMouseLUpFunctionBeep(CUIBase* o, unsigned char beep) override {
        return Log(("up-beep " + std::to_string(beep)).c_str(), o);
    }
    int DoMouseLDownFunctionBeep(CUIBase* o, unsigned char beep) override {
        return Log(("down-beep " + std::to_string(beep)).c_str(), o);
    }
    int DoMouseWheelFunction(CUIBase* o) override { return Log("wheel", o); }
    int DoBeginShowHintFunction(CUIBase* o) override { return Log("hint", o); }

    bool m_bDropOnPress = false;

private:
    int Log(const char* what, CUIBase* o) {
        // A hook called without a control is marked "(none)", so it cannot pass for a call that
        // carried one.
        g_log.push_back(std::string("view.") + what + (o ? "" : " (none)"));
        return 0;
    }
};

// A group of the controls in drawing order, shown by the view.
void AddGroup(CUIView& view, std::initializer_list<CUIBase*> controls) {
    auto* group = new CUIGroupData();
    view.InsertGroup(group);
    for (CUIBase* control : controls) {
        view.InsertAfter(control, group);
    }
}

// Packs a point as mouse messages carry it, y in the high 16 bits and x in the low: (10, 20) gives
// 20 * 65536 + 10 = 1310730. Both must be non-negative and x below 65536, since the sign bits of a
// negative x would overwrite y.
intptr_t At(int x, int y) {
    return static_cast<intptr_t>((static_cast<uint32_t>(y) << 16) | static_cast<uint32_t>(x));
}

class PointerTools : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        m_viewTool.Connect();
        m_buttonTool.Connect();
        m_button = new LogControl("button", UI_OBJECT_BUTTON, 0, 0);
        m_picture = new LogControl("picture", UI_OBJECT_PICTURE, 100, 0);
        m_text = new LogControl("text", UI_OBJECT_TEXT, 200, 0);
        AddGroup(m_screen, {m_button, m_picture, m_text});
    }
    // The static scene pointer can still refer to m_screen, which is destroyed with the fixture
    // right after this.
    void TearDown() override { CMouseTool::c_pNowMouseScene = nullptr; }
    void Send(unsigned int code, unsigned int flags, int x, int y) {
        // The position travels in the packed value; the message's own point field stays at 0, 0.
        // The codes used below are the Windows ones: 0x200 move, 0x201 left button down, 0x202
        // left button up, with flag 1 while the left button is held.
        tagMSG msg{nullptr, code, flags, At(x, y), 0, {0, 0}};
        EXPECT_EQ(CMouseTool::DoMouseTool(msg, nullptr, 0), 1);
    }
    CUITool m_viewTool;
    CUIButtonTool m_buttonTool;
    Screen m_screen;
    LogControl* m_button = nullptr;
    LogControl* m_picture = nullptr;
    LogControl* m_text = nullptr;
};

TEST_F(PointerTools, ATapOnAButtonRunsTheBeepHooksBeforeTheCommands) {
    Send(0x201, 1, 10, 10);
    EXPECT_EQ(m_screen.GetToolShape(), CUIButtonTool::kShape);
    EXPECT_EQ(m_button->GetRefCount(), 2);  // the view's capture shares it
    Send(0x202, 0, 20, 20);
    EXPECT_EQ(g_log, (std::vector<std::string>{"button.enter", "button.down", "view.down-beep 7", "view.press",
                                               "button.up", "view.up-beep 7", "view.command"}));
    EXPECT_EQ(m_screen.GetToolShape(), CUITool::kShape);
    EXPECT_EQ(m_screen.GetCapturedObject(), nullptr);
    // Back to one reference, so the capture gave up its share on the release.
    EXPECT_EQ(m_button->GetRefCount(), 1);
    EXPECT_EQ(FGEGetCapture(), nullptr);
    EXPECT_EQ(m_screen.NeedsRedraw(), 1);
}

// The button covers x 0 to 49 and the picture starts at 100, so x = 80 lies over no control.
TEST_F(PointerTools, ReleasingOutsideTheButtonRunsNoCommandAndDeselectsIt) {
    Send(0x201, 1, 10, 10);
    Send(0x200, 1, 80, 10);  // still captured: the move reaches the button
    Send(0x202, 0, 80, 10);
    EXPECT_EQ(g_log, (std::vector<std::string>{"button.enter", "button.down", "view.down-beep 7", "view.press",
                                               "button.move"}));
    EXPECT_EQ(m_button->GetSelected(), 0);
    // The button tool leaves the mouse-over flag set here, whereas the view tool is expected to
    // clear it on a release outside the control.
    EXPECT_EQ(m_button->GetMouseOver(), 1);
}

TEST_F(PointerTools, RepeatDownRunsThePressCommandOnlyOverTheCapturedControl) {
    Send(0x201, 1, 10, 10);
    g_log.clear();
    m_screen.OnRepeatDown(1, tagPOINT{10, 10});
    // x = 90 is off the button, so this repeat adds no second "view.press" although the button is
    // still captured.
    m_screen.OnRepeatDown(1, tagPOINT{90, 10});
    EXPECT_EQ(g_log, (std::vector<std::string>{"view.press"}));
    Send(0x202, 0, 90, 10);
}

TEST_F(PointerTools, AButtonToolMoveCapturesTheControlUnderThePointerButNoPicture) {
    m_buttonTool.OnMouseMove(&m_screen, 0, 110, 10);
    EXPECT_EQ(m_screen.GetCapturedObject(), nullptr);
    m_buttonTool.OnMouseMove(&m_screen, 0, 210, 10);
    EXPECT_EQ(m_screen.GetCapturedObject(), m_text);
    EXPECT_EQ(g_log, (std::vector<std::string>{"text.move"}));
    // The tool was called directly, with no release message to end the capture, so the test ends
    // it itself.
    m_screen.ReleaseCapturedObject();
}

TEST_F(PointerTools, HoveringTellsEachControlItWasEnteredAndLeft) {
    Send(0x200, 0, 10, 10);    // enter the view over the button
    Send(0x200, 0, 20, 10);    // same control: nothing
    Send(0x200, 0, 210, 10);   // the text
    Send(0x200, 0, 110, 10);   // a picture never hovers: the text is left
    Send(0x200, 0, 10, 10);
    // The five moves add 1, 0, 2, 1 and 1 lines; in the third the old control is left before the
    // new one is entered.
    EXPECT_EQ(g_log, (std::vector<std::string>{"button.enter", "button.leave", "text.enter", "text.leave",
                                               "button.enter"}));
    EXPECT_EQ(m_screen.GetHoverObject(), m_button);
}

TEST_F(PointerTools, AMovableViewIsDraggedByItsPictures) {
    struct Case {
        int movable, endX, endY;
    } cases[] = {{1, 30, -15}, {0, 0, 0}};
    for (const Case& c : cases) {
        m_screen.SetMovable(c.movable);
        // The first case leaves the view at (30, -15), so the second must start again from the
        // origin.
        m_screen.SetPoint(0, 0);
        Send(0x201, 1, 110, 20);
        EXPECT_EQ(m_screen.GetToolShape(), CUITool::kShape);
        Send(0x200, 1, 130, 10);
        EXPECT_EQ(m_screen.IsMoving(), c.movable);
        Send(0x200, 1, 140, 5);
        Send(0x202, 0, 140, 5);
        EXPECT_EQ(m_screen.IsMoving(), 0);
        // The view ends displaced by the whole drag from press to last move: 140 - 110 = 30 and 5
        // - 20 = -15.
        EXPECT_EQ(m_screen.GetX(), c.endX) << c.movable;
        EXPECT_EQ(m_screen.GetY(), c.endY) << c.movable;
        EXPECT_EQ(m_screen.GetCapturedObject(), nullptr);
    }
}

TEST_F(PointerTools, TheViewToolRunsTheCommandOfTheCapturedControl) {
    struct Case {
        int upX, command, mouseOver;
    } cases[] = {{20, 1, 1}, {90, 0, 0}};
    for (const Case& c : cases) {
        g_log.clear();
        // The press below goes to the captured control, so the capture has to be set before the
        // tool is called directly.
        m_screen.SetCapturedObject(m_text);
        m_viewTool.OnLButtonDown(&m_screen, 1, 210, 10);
        // The text covers x 200 to 249: 220 is inside and runs the command, 290 is outside and
        // does not. No beep hook is expected from this tool in either case.
        m_viewTool.OnLButtonUp(&m_screen, 0, 200 + c.upX, 10);
        std::vector<std::string> expected{"text.down", "view.press"};
        if (c.command) {
            expected.insert(expected.end(), {"text.up", "view.command"});
        }
        EXPECT_EQ(g_log, expected);
        EXPECT_EQ(m_text->GetSelected(), 0);
        EXPECT_EQ(m_text->GetMouseOver(), c.mouseOver);
        EXPECT_EQ(m_screen.GetCapturedObject(), nullptr);
        EXPECT_EQ(FGEGetCapture(), nullptr);
    }
}

TEST_F(PointerTools, TheWheelGoesToTheWheelControlElseTheCapturedOne) {
    m_screen.SetCapturedObject(m_button);
    // The point (0, 0) lies over the button in all three turns, yet the text gets the second and
    // nobody the third, so the target does not depend on the position.
    m_viewTool.OnMouseWheel(&m_screen, -120, tagPOINT{0, 0});
    m_screen.SetMouseWheelObject(m_text);
    m_viewTool.OnMouseWheel(&m_screen, 120, tagPOINT{0, 0});
    m_screen.ReleaseCapturedObject();
    m_screen.CleanMouseWheelObject();
    m_viewTool.OnMouseWheel(&m_screen, 120, tagPOINT{0, 0});
    EXPECT_EQ(g_log, (std::vector<std::string>{"button.wheel -120", "view.wheel", "text.wheel 120", "view.wheel"}));
}

TEST_F(PointerTools, TheHintRunsTheCapturedCommandFirstElseHintsTheHoverObject) {
    m_screen.SetHoverObject(m_text);
    m_viewTool.OnBeginShowHint(&m_screen, 0, tagPOINT{0, 0});
    m_screen.SetCapturedObject(m_button);
    m_viewTool.OnBeginShowHint(&m_screen, 0, tagPOINT{0, 0});
    m_screen.ReleaseCapturedObject();
    // The second call gives two lines: the captured button's command, and then still the hint for
    // the hover object.
    EXPECT_EQ(g_log, (std::vector<std::string>{"view.hint", "view.command", "view.hint"}));
}

TEST_F(PointerTools, AControlDroppedByTheScreenDuringAPressOutlivesTheStep) {
    m_screen.m_bDropOnPress = true;
    // From here on m_button may point to a destroyed control, so the rest of the test does not use
    // it.
    Send(0x201, 1, 10, 10);  // the screen releases the button in its press hook
    EXPECT_EQ(m_screen.GetCapturedObject(), nullptr);
    Send(0x202, 0, 10, 10);
    EXPECT_EQ(m_screen.GetObject(10, 10, UI_OBJECT_PICTURE), nullptr);
}

TEST_F(PointerTools, AChildViewsCommandReachesItsScreen) {
    CUIView panel(&m_screen, 2, 1);
    auto* knob = new LogControl("knob", UI_OBJECT_BUTTON, 0, 0);
    AddGroup(panel, {knob});
    // The panel is a plain CUIView that logs nothing, so the line can only come from its parent's
    // override.
    panel.DoMouseLUpFunction(knob);
    EXPECT_EQ(g_log, (std::vector<std::string>{"view.command"}));
}

TEST_F(PointerTools, OnAPlainSceneAViewToolRunsOnlyItsBaseStep) {
    // A scene that is not a CUIView has no hooks or controls to call; what remains visible is the
    // host capture, taken on the press and dropped on the release.
    CSceneBase plain(nullptr, 9, 0);
    m_viewTool.OnLButtonDown(&plain, 1, 5, 5);
    EXPECT_EQ(FGEGetCapture(), &plain);
    m_buttonTool.OnLButtonUp(&plain, 0, 5, 5);
    EXPECT_EQ(FGEGetCapture(), nullptr);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(PointerTools, KeysReachTheRemoteKeyToolForTheLengthOfTheCall) {
    struct KeyTool : CMouseTool {
        KeyTool() : CMouseTool(3) {}
        int OnKeyDown(CSceneBase* scene, unsigned int key, unsigned char*) override {
            g_log.push_back("key " + std::to_string(key) + " shape " + std::to_string(scene->GetToolShape()));
            return 0;
        }
        int OnKeyUp(CSceneBase* scene, unsigned int key, unsigned char* state) override {
            return OnKeyDown(scene, key, state);
        }
    } keyTool;
    keyTool.Connect();
    m_screen.OnKeyDown(38, nullptr);
    m_screen.OnKeyUp(40, nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"key 38 shape 3", "key 40 shape 3"}));
    // The remote key tool's shape 3 holds only during the call; the view has its former shape back
    // afterwards.
    EXPECT_EQ(m_screen.GetToolShape(), CUITool::kShape);
}

}  // namespace
