// The dragging child view and its one-way dragging tools, driven through the real tool routing:
// a short press is a button press, a move of more than 5 pixels turns it into a drag of the
// view's source rectangle along the tool's axis, held inside the drag bound; in flip state 2 only
// the view's own rectangle of its content is presented.
#include <gtest/gtest.h>

#include <memory>

#include "raster/dib_fill.h"
#include "raster/dib_pixels.h"
#include "tests/ui/pointer_test_parts.h"
#include "ui/tools/ui_button_tool.h"
#include "ui/views/ui_dragging_child_view.h"
#include "ui/tools/ui_scroll_bar_tool.h"
#include "ui/tools/ui_tool.h"

namespace {

using pointer_parts::Log;
using pointer_parts::MoveDown;
using pointer_parts::Press;
using pointer_parts::Release;
using Strings = std::vector<std::string>;

// A logging dragging view that tells whether it presents before its children are drawn.
class DragView : public pointer_parts::LogView<CUIDraggingChildView> {
public:
    int PresentsFirst() const { return m_bPresentFirst; }
};

constexpr unsigned short kButtonID = 7;
const Strings kClick{"7.down", "press 7", "7.up", "command 7"};
const Strings kAbandoned{"7.down", "press 7", "7.up"};

class DraggingChildView : public ::testing::Test {
protected:
    void SetUp() override {
        m_button = new pointer_parts::LogButton(kButtonID, 0, 0, 50, 50);
        m_bar = pointer_parts::MakeScrollBar(0, 100);
        pointer_parts::AddGroup(m_view, {m_button, m_bar});
        ScrollHome();
    }
    void TearDown() override { CMouseTool::c_pNowMouseScene = nullptr; }

    // The content back at the source corner (0, 0), the controls with it.
    void ScrollHome() {
        tagRECT origin{0, 0, 400, 300};
        m_view.UseChildScene(&origin);
        m_view.SetPoint(0, 0);
    }

    tagPOINT SourceCorner() const {
        tagRECT rc;
        m_view.GetSourceRect(&rc);
        EXPECT_EQ(rc.right - rc.left, 400);
        EXPECT_EQ(rc.bottom - rc.top, 300);
        return tagPOINT{rc.left, rc.top};
    }

    pointer_parts::ConnectedTools m_tools;
    DragView m_view;
    pointer_parts::LogButton* m_button = nullptr;
    CUIScrollBar* m_bar = nullptr;
};

TEST_F(DraggingChildView, ANewViewDragsHorizontallyAndPresentsFirst) {
    CUIOneWayDraggingChildSceneTool* tool = m_view.GetDraggingTool();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(m_view.GetToolShape(), CUIHorDraggingChildSceneTool::kShape);
    EXPECT_EQ(m_view.GetSavedToolShape(), CUIHorDraggingChildSceneTool::kShape);
    EXPECT_EQ(CMouseTool::FindTool(CUIHorDraggingChildSceneTool::kShape), tool);
    EXPECT_EQ(tool->GetDirection(), CUIOneWayDraggingChildSceneTool::DRAG_HORIZONTAL);
    EXPECT_EQ(m_view.IsEnableDragging(), 1);
    EXPECT_EQ(m_view.PresentsFirst(), 1);
}

TEST(DraggingChildViewTool, SetDragWayReplacesTheToolUnlessItAlreadyDragsThatWay) {
    struct Case {
        int way;
        ToolShape shape;
        bool hasTool, kept;
    } cases[] = {{0, 21, true, true}, {1, 22, true, false}, {2, 20, true, false}, {3, 0, false, false}};
    for (const Case& c : cases) {
        DragView view;
        view.EnableDragging(0);  // a kept tool stays disabled, a new one starts enabled
        view.SetDragWay(c.way);
        CUIOneWayDraggingChildSceneTool* tool = view.GetDraggingTool();
        EXPECT_EQ(view.GetToolShape(), c.shape) << c.way;
        EXPECT_EQ(view.GetSavedToolShape(), c.shape) << c.way;
        EXPECT_EQ(tool != nullptr, c.hasTool) << c.way;
        EXPECT_EQ(view.IsEnableDragging(), c.hasTool && !c.kept ? 1 : 0) << c.way;
        EXPECT_EQ(CMouseTool::FindTool(21) != nullptr, c.kept) << c.way;  // the old tool is gone
        if (tool) {
            EXPECT_EQ(tool->GetDirection(), c.way);
            EXPECT_EQ(CMouseTool::FindTool(c.shape), tool);
            view.EnableDragging(0);
            view.SetDragWay(c.way);  // the same way again keeps the tool
            EXPECT_EQ(view.IsEnableDragging(), 0);
            EXPECT_EQ(view.GetDraggingTool(), tool);
        } else {
            view.EnableDragging(1);
            EXPECT_EQ(view.IsEnableDragging(), 0);
        }
    }
}

// A press on the button, a first move by `first` and, with `more`, a second move 10 right and 7
// down; the release is where the pointer was last.
TEST_F(DraggingChildView, AMoveOfMoreThanFivePixelsTurnsThePressIntoADrag) {
    struct Case {
        int enabled;
        tagPOINT first;
        bool more;
        const Strings& log;
        int sourceLeft;
    } cases[] = {
        {1, {5, 0}, false, kClick, 0},     {1, {5, -5}, false, kClick, 0},
        {1, {6, 0}, true, kAbandoned, 10}, {1, {0, -6}, true, kAbandoned, 10},  // horizontal only
        {0, {6, 0}, true, kClick, 0},  // dragging disabled: always a press
    };
    for (const Case& c : cases) {
        Log().clear();
        ScrollHome();
        m_view.EnableDragging(c.enabled);
        Press(10, 10);
        EXPECT_EQ(m_view.GetToolShape(), CUIHorDraggingChildSceneTool::kShape);
        tagPOINT at{10 + c.first.x, 10 + c.first.y};
        MoveDown(at.x, at.y);
        if (c.more) {
            at = tagPOINT{at.x + 10, at.y + 7};
            MoveDown(at.x, at.y);
        }
        Release(at.x, at.y);
        const tagPOINT corner = SourceCorner();
        EXPECT_EQ(Log(), c.log) << c.first.x << "," << c.first.y << " enabled " << c.enabled;
        EXPECT_EQ(corner.x, c.sourceLeft);
        EXPECT_EQ(corner.y, 0);
        EXPECT_EQ(m_button->GetX(), c.sourceLeft);  // the controls moved along with the content
        if (&c.log == &kAbandoned) {
            EXPECT_EQ(m_button->GetSelected(), 0);
        }
        EXPECT_EQ(m_view.GetCapturedObject(), nullptr);
        EXPECT_EQ(m_view.GetDraggingTool()->IsDragging(), 0);
        EXPECT_EQ(FGEGetCapture(), nullptr);
    }
}

TEST_F(DraggingChildView, EachToolDragsAlongItsOwnAxis) {
    struct Case {
        int way;
        tagPOINT corner;
    } cases[] = {{0, {10, 0}}, {1, {0, 14}}, {2, {0, 14}}};  // the default tool moves vertically
    for (const Case& c : cases) {
        ScrollHome();
        m_view.SetDragWay(c.way);
        Press(10, 10);
        MoveDown(16, 16);  // starts the drag
        MoveDown(26, 30);
        Release(26, 30);
        const tagPOINT corner = SourceCorner();
        EXPECT_EQ(corner.x, c.corner.x) << "way " << c.way;
        EXPECT_EQ(corner.y, c.corner.y) << "way " << c.way;
    }
}

TEST_F(DraggingChildView, TheDragBoundHoldsTheSourceCornerAndKeepsItsSize) {
    tagRECT bound{0, 0, 0, 200};
    m_view.UseDragBounding(1, &bound);
    struct Case {
        tagPOINT asked, kept;
    } cases[] = {
        {{0, -10}, {0, 0}}, {{0, 250}, {0, 200}}, {{0, 50}, {0, 50}}, {{-5, 0}, {0, 0}}, {{30, 0}, {0, 0}}};
    for (const Case& c : cases) {
        tagRECT rc{c.asked.x, c.asked.y, c.asked.x + 400, c.asked.y + 300};
        m_view.UseChildScene(&rc);
        const tagPOINT corner = SourceCorner();
        EXPECT_EQ(corner.x, c.kept.x) << c.asked.x << "," << c.asked.y;
        EXPECT_EQ(corner.y, c.kept.y) << c.asked.x << "," << c.asked.y;
    }
    // A drag is held by the bound too.
    m_view.SetDragWay(1);
    Press(10, 10);
    MoveDown(10, 20);
    MoveDown(10, 400);
    Release(10, 400);
    EXPECT_EQ(SourceCorner().y, 200);
    // Without the bound the rectangle is taken as given.
    m_view.UseDragBounding(0, nullptr);
    tagRECT free{-30, 250, 370, 550};
    m_view.UseChildScene(&free);
    EXPECT_EQ(SourceCorner().y, 250);
    EXPECT_EQ(SourceCorner().x, -30);
}

TEST_F(DraggingChildView, APressOnAButtonKeepsTheDraggingToolAndAScrollBarTakesItsOwn) {
    struct Case {
        tagPOINT at;
        ToolShape pressed;
        unsigned short captured;
    } cases[] = {{{10, 10}, CUIHorDraggingChildSceneTool::kShape, kButtonID},
                 {{130, 110}, CUIScrollBarTool::kShape, pointer_parts::kBarID}};
    for (const Case& c : cases) {
        Press(c.at.x, c.at.y);
        EXPECT_EQ(m_view.GetToolShape(), c.pressed);
        ASSERT_NE(m_view.GetCapturedObject(), nullptr);
        EXPECT_EQ(m_view.GetCapturedObject()->GetID(), c.captured);
        Release(c.at.x, c.at.y);
        EXPECT_EQ(m_view.GetToolShape(), CUIHorDraggingChildSceneTool::kShape);
    }
}

constexpr unsigned int kBlue = 0xF80000;  // 0x00BBGGRR, exact in RGB565
constexpr unsigned int kRed = 0x0000F8;

unsigned int PixelAt(M_DIB* dib, int x, int y) {
    unsigned int colour = 0;
    int mask = 0;
    MDibGetPixel(dib, x, y, &colour, &mask);
    return colour;
}

// A view at (10, 10), 30 x 20, whose screen rectangle (its child-view rectangle) is 80 x 80; its
// flip surface is red, its parent blue.
TEST(DraggingChildViewPresent, InFlipState2OnlyTheViewsRectangleReachesTheParent) {
    struct Case {
        EFlipMode mode;
        bool presented;
    } cases[] = {{FLIP_PRESENT, true}, {FLIP_NORMAL, false}};  // a virtual view without its flip
    for (const Case& c : cases) {
        CSceneBase parent(nullptr, 9, 1);
        ASSERT_EQ(parent.CreateBufferDevice(nullptr, nullptr, 100, 100, 16, 0), 1);
        CUIDraggingChildView view(&parent, 2, 1);
        ASSERT_EQ(view.CreateVirtualScene(&parent, 0), 1);
        ASSERT_EQ(view.CreateFlip(nullptr, 0), 1);
        view.SetPoint(10, 10);
        view.SetWidth(30);
        view.SetHeight(20);
        tagRECT screen{0, 0, 80, 80};
        view.UseChildView(&screen);
        view.Flip(FLIP_PRESENT);
        MDibFillRect(view.GetBackBuffer(), 0, 0, 100, 100, kRed);
        MDibFillRect(parent.GetBackBuffer(), 0, 0, 100, 100, kBlue);
        view.Flip(c.mode);
        EXPECT_EQ(view.Present(), 0);
        const unsigned int inside = c.presented ? kRed : kBlue;
        struct Probe {
            int x, y;
            unsigned int colour;
        } probes[] = {{10, 10, inside}, {39, 29, inside}, {40, 29, kBlue},
                      {39, 30, kBlue},  {60, 60, kBlue},  {5, 5, kBlue}};
        for (const Probe& p : probes) {
            EXPECT_EQ(PixelAt(parent.GetBackBuffer(), p.x, p.y), p.colour)
                << p.x << "," << p.y << " mode " << c.mode;
        }
    }
}

}  // namespace
