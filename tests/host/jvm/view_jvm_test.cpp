// A screen loaded from its package, pressed through the real Java host: the touches Java hands to
// setMouseMessage go through the pointer tools to the screen's button and its release command.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/host/jvm/jvm_host.h"
#include "tests/ui/views/screen_package.h"
#include "ui/controls/ui_button.h"
#include "ui/tools/ui_button_tool.h"
#include "ui/tools/ui_tool.h"
#include "ui/views/ui_view.h"

namespace {

using namespace screen_package;

// The touch actions of setMouseMessage.
constexpr int kDown = 0;
constexpr int kUp = 1;
constexpr int kMove = 2;

class MainScreen : public CUIView {
public:
    MainScreen() : CUIView(nullptr, kScreenID, 1) {
        SetWidth(kWidth);
        SetHeight(kHeight);
    }
    int DoMouseLUpFunction(CUIBase* control) override {
        released.push_back(control->GetID());
        return 0;
    }
    std::vector<int> released;
};

TEST(ViewJvmTest, TouchesFromJavaReachTheScreensReleaseCommand) {
    jvmtest::JvmHost& host = jvmtest::JvmHost::Get();
    host.ShutDown();  // the touches reach this screen alone, not the application's
    CUITool viewTool;
    CUIButtonTool buttonTool;
    viewTool.Connect();
    buttonTool.Connect();
    fixtures::ScratchDir dir;
    const std::string path = dir.Write("screens.psu", ScreenPackage());
    auto screen = std::make_unique<MainScreen>();
    ASSERT_NE(nullptr, screen->LoadUIResource(fixtures::WideText(path.c_str()), kScreenID, 1, 1, nullptr, 0));
    auto* button = static_cast<CUIButton*>(screen->Find(kGoButtonID, 0));
    ASSERT_NE(nullptr, button);

    struct Touch {
        int action, x, y;
    } touches[] = {
        {kDown, kGoX, kGoY}, {kMove, kGoX + 3, kGoY}, {kMove, kGoX + 4, kGoY + 2}, {kUp, kGoX + 4, kGoY + 2}};
    for (const Touch& touch : touches) {
        EXPECT_EQ(host.CallInt("setMouseMessage", "(III)I", touch.action, touch.x, touch.y), 1)
            << touch.action;
        if (touch.action == kDown) {
            EXPECT_EQ(button, screen->GetCapturedObject());
            EXPECT_TRUE(screen->released.empty());
        }
    }
    EXPECT_EQ(std::vector<int>{kGoButtonID}, screen->released);
    EXPECT_EQ(1, button->GetSelected());  // the two-state button is clicked
    EXPECT_EQ(nullptr, screen->GetCapturedObject());

    // A release away from the button runs no command.
    host.CallInt("setMouseMessage", "(III)I", kDown, kGoX, kGoY);
    host.CallInt("setMouseMessage", "(III)I", kUp, kWidth - 5, kHeight - 5);
    EXPECT_EQ(std::vector<int>{kGoButtonID}, screen->released);
    screen.reset();
    FGEReleaseCapture();
}

}  // namespace
