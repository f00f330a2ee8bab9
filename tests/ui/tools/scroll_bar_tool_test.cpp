// The scroll-bar tool: a view hands it every press on a scroll bar; the part under the pointer is
// reported as a scroll step while the thumb is dragged and on the release, which then runs the
// view's release command with the bar.
#include <gtest/gtest.h>

#include "tests/ui/pointer_test_parts.h"
#include "ui/tools/ui_button_tool.h"
#include "ui/tools/ui_scroll_bar_tool.h"
#include "ui/tools/ui_tool.h"

namespace {

using pointer_parts::Log;
using Strings = std::vector<std::string>;

class ScrollBarTool : public ::testing::Test {
protected:
    void SetUp() override {
        m_bar = pointer_parts::MakeScrollBar(0, 100);
        pointer_parts::AddGroup(m_screen, {m_bar});
    }
    void TearDown() override { CMouseTool::c_pNowMouseScene = nullptr; }

    pointer_parts::ConnectedTools m_tools;
    pointer_parts::LogView<CUIView> m_screen;
    CUIScrollBar* m_bar = nullptr;
};

TEST_F(ScrollBarTool, AReleaseOnTheBarReportsThePartUnderItThenTheCommand) {
    struct Case {
        int releaseX;
        Strings afterPress;
    } cases[] = {
        {130, {"scroll 54", "command 50"}},  // on the next arrow
        {10, {"scroll 53", "command 50"}},   // slid to the previous arrow
        {200, {}},                           // off the bar: nothing runs
    };
    for (const Case& c : cases) {
        Log().clear();
        m_bar->SetScrollPos(0, 0);
        pointer_parts::Press(130, 110);
        EXPECT_EQ(m_screen.GetToolShape(), CUIScrollBarTool::kShape);
        pointer_parts::Release(c.releaseX, 110);
        Strings expected{"press 50"};
        expected.insert(expected.end(), c.afterPress.begin(), c.afterPress.end());
        EXPECT_EQ(Log(), expected) << c.releaseX;
        EXPECT_EQ(m_bar->GetScrollPos(), 1) << c.releaseX;  // the press stepped, the release does not
        EXPECT_EQ(m_screen.GetCapturedObject(), nullptr);
        EXPECT_EQ(m_screen.GetToolShape(), CUITool::kShape);
        EXPECT_EQ(FGEGetCapture(), nullptr);
    }
}

TEST_F(ScrollBarTool, DraggingTheThumbReportsEveryStep) {
    pointer_parts::Press(25, 110);
    pointer_parts::MoveDown(65, 110);
    const int afterFirst = m_bar->GetScrollPos();
    pointer_parts::MoveDown(105, 110);
    EXPECT_GT(afterFirst, 0);
    EXPECT_EQ(m_bar->GetScrollPos(), 10);
    EXPECT_EQ(m_screen.NeedsRedraw(), 1);
    pointer_parts::Release(105, 110);
    EXPECT_EQ(Log(), (Strings{"press 50", "scroll 52", "scroll 52", "scroll 52", "command 50"}));
}

TEST_F(ScrollBarTool, AMoveWithNothingCapturedTakesTheControlUnderThePointer) {
    m_tools.scroll.OnMouseMove(&m_screen, 0, 300, 110);
    EXPECT_EQ(m_screen.GetCapturedObject(), nullptr);
    m_tools.scroll.OnMouseMove(&m_screen, 0, 130, 110);
    EXPECT_EQ(m_screen.GetCapturedObject(), m_bar);
    EXPECT_TRUE(Log().empty());  // no part was pressed or hovered yet
    m_screen.ReleaseCapturedObject();
}

}  // namespace
