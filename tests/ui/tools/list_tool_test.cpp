// The list tool through the real pointer routing: clicks on rows reach the owning view (first the
// row, then the part hit), a drag off the pressed row releases it and moves the window with the
// finger inside the canvas, and a short quick stroke pages the list, timed by a fake clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/process_harness.h"
#include "tests/ui/list_test_parts.h"

namespace {

using list_parts::ListScreen;
using list_parts::ListShape;
using pointer_parts::Log;
using pointer_parts::MoveDown;
using pointer_parts::Press;
using pointer_parts::Release;
using Strings = std::vector<std::string>;

// Row i of the test list has the id 1 + i, its background part the id 106.
class ListTool : public ::testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        m_screen.list->EnableSlideEffect(0);
    }

    fixtures::FakeProcessClock m_clock;
    ListScreen m_screen{ListShape{}};
};

TEST_F(ListTool, AListRegistersTheToolOfItsShape) {
    EXPECT_EQ(m_screen.list->GetToolShape(), CNUIListTool::kShape);
    EXPECT_NE(CMouseTool::FindTool(CNUIListTool::kShape), nullptr);
}

TEST_F(ListTool, AClickSelectsTheRowAndHandsRowThenPartToTheView) {
    m_screen.list->GotoPos(40);
    Press(10, 50);
    m_clock.Advance(300);
    Release(12, 55);
    EXPECT_EQ(Log(), (Strings{"106.down", "106.up", "select 2", "command 3", "command 106"}));
    EXPECT_EQ(m_screen.list->GetSelIndex(), 2);
    EXPECT_EQ(m_screen.WindowTop(), 40);
}

TEST_F(ListTool, ReleasingOnAnotherRowIsNoClick) {
    Press(10, 10);
    m_clock.Advance(300);
    Release(10, 50);
    EXPECT_EQ(Log(), (Strings{"106.down", "106.up"}));
    EXPECT_EQ(m_screen.list->GetSelIndex(), -1);
}

// Window tops after dragging from y 100 to each end point, step by step, from a window at 40.
TEST_F(ListTool, TheWindowFollowsTheFingerInsideTheCanvas) {
    const struct {
        Strings path;
        int top;
    } cases[] = {
        {{"90", "70"}, 60},    // up 10 on the pressed row, then up 20: the window goes down 20
        {{"120"}, 20},         // finger down 20
        {{"150", "199"}, 0},   // never above the canvas top
        {{"0", "-300"}, 360},  // never below the last row's top
    };
    for (const auto& c : cases) {
        m_screen.list->GotoPos(40);
        Log().clear();
        Press(10, 100);
        for (const std::string& y : c.path) {
            MoveDown(10, std::stoi(y));
        }
        EXPECT_EQ(m_screen.list->GetRow(3)->GetItem(LIST_FIELD_BACKGROUND)->GetSelected(), 0)
            << "dragging off the row released its part";
        m_clock.Advance(300);
        Release(10, std::stoi(c.path.back()));
        EXPECT_EQ(m_screen.WindowTop(), c.top) << c.path.back();
        EXPECT_EQ(Log(), (Strings{"106.down"})) << "no click";
        EXPECT_EQ(m_screen.list->GetSelIndex(), -1);
    }
}

TEST_F(ListTool, APressStaysOnItsRowWhileTheFingerStaysOnIt) {
    Press(10, 5);
    MoveDown(10, 30);
    EXPECT_EQ(Log(), (Strings{"106.down"}));
    EXPECT_EQ(m_screen.WindowTop(), 0);
    m_clock.Advance(300);
    Release(10, 30);
    EXPECT_EQ(m_screen.list->GetSelIndex(), 0);
}

TEST_F(ListTool, WithDraggingDisabledTheListStays) {
    m_screen.list->EnableDragging(0);
    Press(10, 100);
    MoveDown(10, 20);
    m_clock.Advance(300);
    Release(10, 20);
    EXPECT_EQ(m_screen.WindowTop(), 0);
}

// Strokes from y 20 (window at 360, item height 40): a flick pages by stroke / 40 pages of 4 rows
// when it is quicker than 0.2 s, longer than half a row and shorter than three rows.
TEST_F(ListTool, AShortQuickStrokePagesTheList) {
    const struct {
        unsigned int ms;
        int stroke;
        int top;
    } cases[] = {
        {100, 90, 40},    // ratio 0.5 < 2.25: up 2 pages
        {100, 130, 360},  // not shorter than 3 rows
        {100, 15, 360},   // not longer than half a row
        {250, 90, 360},   // too slow
        {150, 60, 200},   // ratio 0.75 < 1.5: up 1 page
        {100, -45, 360},  // down 1 page: already at the last top
    };
    for (const auto& c : cases) {
        m_screen.list->EnableDragging(0);
        m_screen.list->GotoPos(360);
        Press(10, 100);
        m_clock.Advance(c.ms);
        Release(10, 100 + c.stroke);
        EXPECT_EQ(m_screen.WindowTop(), c.top) << c.ms << " ms, " << c.stroke << " px";
    }
}

TEST_F(ListTool, AFlickUpwardsPagesDown) {
    m_screen.list->EnableDragging(0);
    Press(10, 150);
    m_clock.Advance(100);
    Release(10, 60);
    EXPECT_EQ(m_screen.WindowTop(), 320);
}

TEST_F(ListTool, RowsOfNoHeightTakeStrokesWithoutFlicking) {
    ListScreen flat(ListShape{10, 0});
    CNUIListTool* tool = static_cast<CNUIListTool*>(CMouseTool::FindTool(CNUIListTool::kShape));
    tool->OnLButtonDown(nullptr, 1, 10, 10);  // without a scene only the base steps run
    tool->OnDragging(nullptr, 1, tagPOINT{10, 50});
    tool->OnLButtonUp(nullptr, 0, 10, 90);
    tool->OnLButtonDown(flat.list, 1, 10, 10);
    m_clock.Advance(100);
    tool->OnLButtonUp(flat.list, 0, 10, 90);
    EXPECT_EQ(flat.WindowTop(), 0);
    EXPECT_EQ(tool->GetCapturedRow(), nullptr);
}

TEST_F(ListTool, RepeatsGoToThePartOfThePressedRow) {
    CNUIListTool* tool = static_cast<CNUIListTool*>(CMouseTool::FindTool(CNUIListTool::kShape));
    Press(10, 50);
    tool->OnRepeatDown(m_screen.list, 1, 10, 50);
    EXPECT_EQ(Log(), (Strings{"106.down", "106.repeat"}));
    m_screen.list->ReleaseList();
    m_clock.Advance(300);
    Release(10, 50);
    EXPECT_EQ(tool->GetCapturedRow(), nullptr) << "a row released under a press is let go safely";
}

}  // namespace
