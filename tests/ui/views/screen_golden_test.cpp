// A screen of every control kind loaded from a package into a view and drawn into a 16-bit
// frame, before and after a press and release on its two-state button sent through the pointer
// tool routing; compared with golden pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/host_entry.h"
#include "raster/dib_fill.h"
#include "tests/drawing/installed_fonts.h"
#include "tests/fixtures/png_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/ui/views/screen_package.h"
#include "tests/ui/ui_font_scope.h"
#include "ui/controls/ui_button.h"
#include "ui/tools/ui_button_tool.h"
#include "ui/controls/ui_scroll_bar.h"
#include "ui/controls/ui_text.h"
#include "ui/tools/ui_tool.h"
#include "ui/views/ui_view.h"

namespace {

using namespace screen_package;

// A screen that fills in its texts when its controls are made and logs its release commands.
class MainScreen : public CUIView {
public:
    MainScreen() : CUIView(nullptr, kScreenID, 1) {}
    // The ids pick the control and the cast follows from the id alone. ScreenPackage must
    // therefore keep kind 1011 for the title, 21 for the button and 32 for the bar, or these casts
    // reach the wrong class.
    int CreateCallBack(CUIBase* control) override {
        if (control->GetID() == kTitleID) {
            const std::vector<unsigned short> title = fixtures::Wide(u"路线 Route 12 km");
            static_cast<CUIText*>(control)->SetText(title.data());
        } else if (control->GetID() == kGoButtonID) {
            const std::vector<unsigned short> caption = fixtures::Wide(u"出发 Go");
            static_cast<CUIButton*>(control)->SetText(caption.data());
        } else if (control->GetID() == kBarID) {
            auto* bar = static_cast<CUIScrollBar*>(control);
            // Position 3 in a range of 0 to 10 lies away from both ends, so the golden pictures
            // pin the thumb's computed place.
            bar->SetScrollRange(0, 10, 0);
            bar->SetScrollPage(4);
            bar->SetScrollPos(3, 0);
        }
        return 0;
    }
    int DoMouseLUpFunction(CUIBase* control) override {
        released.push_back(control->GetID());
        return 0;
    }
    std::vector<int> released;
};

// Packs the point as a mouse message carries it, y in the high 16 bits and x in the low 16: (55,
// 56) gives 0x00380037. Coordinates must not be negative, since the sign bits of x would overwrite
// y.
tagMSG Message(unsigned int code, unsigned int buttons, int x, int y) {
    return tagMSG{nullptr, code, buttons,
                  static_cast<intptr_t>((static_cast<uint32_t>(y) << 16) | static_cast<uint32_t>(x)), 0, {0, 0}};
}

class ScreenGoldenTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GOLDEN_FONTS();
        m_fonts = std::make_unique<UIFontScope>(kWidth, kHeight);
        m_viewTool.Connect();
        m_buttonTool.Connect();
        m_screen = std::make_unique<MainScreen>();
        m_screen->SetWidth(kWidth);
        m_screen->SetHeight(kHeight);
        ASSERT_EQ(1, m_screen->CreateBufferDevice(nullptr, nullptr, kWidth, kHeight, 16, 0));
        const std::string path = m_dir.Write("screens.psu", ScreenPackage());
        ASSERT_NE(nullptr, m_screen->LoadUIResource(fixtures::WideText(path.c_str()), kScreenID, 1, 1, nullptr, 0));
    }
    // gtest also calls this when SetUp stopped early, and then there is no screen to take down.
    void TearDown() override {
        if (!m_screen) {
            return;
        }
        // The screen goes while the tools and fonts it was set up with still exist. The static
        // scene pointer outlives the fixture, so it is cleared for the next test.
        m_screen.reset();
        FGEReleaseCapture();
        CMouseTool::c_pNowMouseScene = nullptr;
        m_fonts.reset();
    }
    // The fill comes first so that a pixel no control paints is black, not left over from the
    // picture drawn before.
    void Draw() {
        MDibFillRect(m_screen->GetBackBuffer(), 0, 0, kWidth, kHeight, 0);
        m_screen->Render();
    }
    void Send(unsigned int code, unsigned int buttons, int x, int y) {
        tagMSG msg = Message(code, buttons, x, y);
        CMouseTool::DoMouseTool(msg, nullptr, 0);
    }

    std::unique_ptr<UIFontScope> m_fonts;
    fixtures::ScratchDir m_dir;
    CUITool m_viewTool;
    CUIButtonTool m_buttonTool;
    std::unique_ptr<MainScreen> m_screen;
};

TEST_F(ScreenGoldenTest, EveryControlKindBeforeAndAfterAPress) {
    Draw();
    EXPECT_EQ(fixtures::CompareWithGolden(*m_screen->GetBackBuffer(), "ui", "screen_before_press"), "");
    // Press, move with the button held, release. The pointer ends at (57, 57), still inside the
    // button's 90 by 32 box at (10, 40), so exactly one command is expected.
    Send(0x201, 1, kGoX, kGoY);
    Send(0x200, 1, kGoX + 2, kGoY + 1);
    Send(0x202, 0, kGoX + 2, kGoY + 1);
    EXPECT_EQ(std::vector<int>{kGoButtonID}, m_screen->released);
    Draw();
    EXPECT_EQ(fixtures::CompareWithGolden(*m_screen->GetBackBuffer(), "ui", "screen_after_press"), "");
}

}  // namespace
