#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/host_entry.h"
#include "ui/tools/mouse_tool.h"
#include "ui/scenes/scene_base.h"
#include "ui/scenes/scene_loop.h"

namespace {

std::vector<std::string> g_log;

constexpr ToolShape kLogShape = 50;

// Logs every call as "<scene id>.<handler> x,y" and runs the base step.
class LogTool : public CMouseTool {
public:
    explicit LogTool(ToolShape shape = kLogShape) : CMouseTool(shape) {}
    int OnLButtonDown(CSceneBase* s, unsigned int f, int x, int y) override {
        Log(s, "down", x, y);
        return CMouseTool::OnLButtonDown(s, f, x, y);
    }
    int OnLButtonUp(CSceneBase* s, unsigned int f, int x, int y) override {
        Log(s, "up", x, y);
        return CMouseTool::OnLButtonUp(s, f, x, y);
    }
    int OnMouseMove(CSceneBase* s, unsigned int f, int x, int y) override {
        Log(s, "move", x, y);
        return CMouseTool::OnMouseMove(s, f, x, y);
    }
    int OnMouseEnter(CSceneBase* s, unsigned int, int x, int y) override { return Log(s, "enter", x, y); }
    int OnMouseLeave(CSceneBase* s, unsigned int, int x, int y) override { return Log(s, "leave", x, y); }
    int OnDragging(CSceneBase* s, unsigned int, tagPOINT p) override { return Log(s, "drag", p.x, p.y); }
    int OnKeyDown(CSceneBase* s, unsigned int key, unsigned char*) override { return Log(s, "keydown", key, 0); }
    int OnKeyUp(CSceneBase* s, unsigned int key, unsigned char*) override { return Log(s, "keyup", key, 0); }
    int OnCancel(CSceneBase* s) override {
        Log(s, "cancel", 0, 0);
        return CMouseTool::OnCancel(s);
    }
    int OnInputChar(CSceneBase* s, unsigned short* text) override { return Log(s, "char", text[0], text[1]); }

private:
    int Log(CSceneBase* s, const char* what, int x, int y) {
        g_log.push_back(std::to_string(s->GetSceneID()) + "." + what + " " + std::to_string(x) + "," +
                        std::to_string(y));
        return 0;
    }
};

class Panel : public CSceneBase {
public:
    Panel(int id, int x, int y, int w, int h) : CSceneBase(nullptr, id, 1) {
        CreateVirtualScene(nullptr, 0);
        SetPoint(x, y);
        SetWidth(w);
        SetHeight(h);
        SetToolShape(kLogShape);
    }
    void ReleaseCapture() override { g_log.push_back(std::to_string(GetSceneID()) + ".release"); }
};

tagMSG Message(unsigned int code, uintptr_t w, intptr_t l) {
    return tagMSG{nullptr, code, w, l, 0, {0, 0}};
}
intptr_t At(int x, int y) {
    return static_cast<intptr_t>((static_cast<uint32_t>(y) << 16) | (static_cast<uint32_t>(x) & 0xFFFFu));
}

class MouseRouting : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        m_tool.Connect();
    }
    void TearDown() override {
        FGEReleaseCapture();
        CSceneBase::KillFocus();
        CMouseTool::c_pNowMouseScene = nullptr;
    }
    int Send(unsigned int code, uintptr_t w, intptr_t l, CSceneBase* scene = nullptr) {
        tagMSG msg = Message(code, w, l);
        return CMouseTool::DoMouseTool(msg, scene, 0);
    }
    LogTool m_tool;
    Panel m_left{1, 0, 0, 100, 100};
    Panel m_right{2, 200, 0, 100, 100};
};

TEST_F(MouseRouting, OtherCodesAreNotHandled) {
    for (unsigned int code : {0x0FFu, 0x103u, 0x1FFu, 0x203u, 0x204u}) {
        EXPECT_EQ(Send(code, 1, At(10, 10)), 0) << code;
    }
    EXPECT_TRUE(g_log.empty());
}

TEST_F(MouseRouting, PressOutsideEverySceneChangesNothing) {
    EXPECT_EQ(Send(0x201, 1, At(150, 50)), 0);
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(FGEGetCapture(), nullptr);
    EXPECT_EQ(CMouseTool::c_pNowMouseScene, nullptr);
}

TEST_F(MouseRouting, EnterAndLeaveComeBeforeThePress) {
    EXPECT_EQ(Send(0x200, 0, At(250, 10)), 1);
    EXPECT_EQ(Send(0x201, 1, At(10, 20)), 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"2.enter 250,10", "2.move 250,10", "2.leave 10,20",
                                               "1.enter 10,20", "1.down 10,20"}));
    EXPECT_EQ(FGEGetCapture(), &m_left);
}

TEST_F(MouseRouting, TheCaptureHolderReceivesEverythingWithoutEnterOrLeave) {
    Send(0x201, 1, At(10, 10));
    g_log.clear();
    Send(0x200, 1, At(250, 50));  // over the other scene, button down: a drag
    Send(0x200, 1, At(900, 400));
    Send(0x202, 0, At(900, 400));
    EXPECT_EQ(g_log, (std::vector<std::string>{"1.drag 250,50", "1.move 250,50", "1.drag 900,400",
                                               "1.move 900,400", "1.up 900,400", "1.release"}));
    EXPECT_EQ(FGEGetCapture(), nullptr);
    EXPECT_EQ(CMouseTool::c_last.x, 900);
    EXPECT_EQ(CMouseTool::c_backup.x, 900);
    EXPECT_EQ(CMouseTool::c_down.x, 10);
    EXPECT_EQ(CMouseTool::c_nDownFlags, 0u);
}

TEST_F(MouseRouting, ANamedSceneReceivesWhenNothingIsCaptured) {
    EXPECT_EQ(Send(0x200, 0, At(500, 500), &m_right), 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"2.enter 500,500", "2.move 500,500"}));
}

TEST_F(MouseRouting, XIsTheUnsignedLowHalfAndYTheSignedHighHalf) {
    struct Case {
        uint32_t lParam;
        int x, y;
    } cases[] = {
        {0x00140000u | 40000u, 40000, 20},
        {0xFFFF0000u | 7u, 7, -1},
        {0x8000FFFFu, 65535, -32768},
        {0x7FFF0000u, 0, 32767},
    };
    for (const Case& c : cases) {
        Send(0x200, 0, static_cast<intptr_t>(c.lParam), &m_left);
        EXPECT_EQ(CMouseTool::c_MousePoint.x, c.x) << std::hex << c.lParam;
        EXPECT_EQ(CMouseTool::c_MousePoint.y, c.y) << std::hex << c.lParam;
        EXPECT_EQ(CMouseTool::c_last.x, c.x);
        EXPECT_EQ(CMouseTool::c_last.y, c.y);
    }
}

TEST_F(MouseRouting, KeysAndCharactersGoToTheVisibleFocusScene) {
    EXPECT_EQ(Send(0x100, 13, 0), 1);  // no focus scene: the focus manager's default, dropped
    EXPECT_EQ(Send(0x102, 0x12345, 0), 1);
    EXPECT_TRUE(g_log.empty());
    m_right.SetFocus();
    Send(0x100, 13, 0);
    Send(0x101, 13, 0);
    Send(0x100, 27, 0);
    Send(0x102, 0x12345, 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"2.keydown 13,0", "2.keyup 13,0", "2.cancel 0,0", "2.char 9029,0"}));
    g_log.clear();
    m_right.SetVisible(0);
    EXPECT_EQ(Send(0x100, 13, 0), 1);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(MouseRouting, CancelReleasesTheCapture) {
    Send(0x201, 1, At(10, 10));
    m_left.SetFocus();
    Send(0x100, 27, 0);
    EXPECT_EQ(FGEGetCapture(), nullptr);
    EXPECT_EQ(g_log.back(), "1.release");
}

TEST_F(MouseRouting, TakingTheCaptureReleasesTheFormerHolder) {
    EXPECT_EQ(FGESetCapture(&m_left), nullptr);
    EXPECT_EQ(FGESetCapture(&m_right), &m_left);
    EXPECT_EQ(FGESetCapture(&m_right), &m_right);
    EXPECT_EQ(FGEReleaseCapture(), &m_right);
    EXPECT_EQ(FGEReleaseCapture(), nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"1.release", "2.release"}));
}

TEST_F(MouseRouting, FindToolAnswersTheFirstRegisteredOfAShape) {
    LogTool second;
    second.Connect();
    m_tool.Connect();  // already listed: stays first
    EXPECT_EQ(CMouseTool::FindTool(kLogShape), &m_tool);
    m_tool.Disconnect();
    EXPECT_EQ(CMouseTool::FindTool(kLogShape), &second);
    second.Disconnect();
    EXPECT_EQ(CMouseTool::FindTool(kLogShape), nullptr);
}

TEST_F(MouseRouting, ASceneDestroyedOnEnterReceivesNoMessage) {
    class Vanishing : public Panel {
    public:
        Vanishing() : Panel(3, 400, 0, 50, 50) {}
        int OnMouseEnter(unsigned int, tagPOINT) override {
            DestroyScene(0);
            return 0;
        }
    };
    auto* vanishing = new Vanishing;
    EXPECT_EQ(Send(0x201, 1, At(410, 10)), 1);
    EXPECT_TRUE(vanishing->IsDestroyed());
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(FGEGetCapture(), nullptr);
    SceneLoop();  // deletes it
}

}  // namespace
