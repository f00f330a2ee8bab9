// The dragging menu's pages, built from a real package and turned by real child-scene moves under
// a fake clock: a release further than the threshold sideways within the quick-swipe time slides
// the strip one page width toward the finger over 0.4 s, and the button under the finger gets
// its release but gives no command; anything else is an ordinary release, a tap included.
#include <gtest/gtest.h>

#include <vector>

#include "screens/browse/ui_dragging_menu.h"
#include "tests/fixtures/process_harness.h"
#include "tests/ui/ui_package_files.h"
#include "ui/tools/dragging_child_scene_tool.h"
#include "ui/views/layout_mode_view.h"

namespace {

using fixtures::PackageGroup;
using fixtures::PackageUIFile;
using ui_packages::PackageFile;

constexpr unsigned short kPagesGroup = 29001;
constexpr unsigned short kButton = 29040;
// Three pages of 300 x 120 in the strip; the button on the middle page, 80 x 60 at (10, 10) of
// it, and a point on it while that page is shown.
constexpr int kPageWidth = 300;
constexpr int kPageHeight = 120;
constexpr tagPOINT kOnButton{50, 40};

// The screen the menu's commands go up to.
class OwnerScreen : public CUILayoutModeView {
public:
    OwnerScreen() : CUILayoutModeView(nullptr, 1, 1) {}
    int DoMouseLUpFunction(CUIBase* object) override {
        commands.push_back(object ? object->GetID() : 0);
        return 0;
    }
    std::vector<int> commands;
};

class DraggingMenu : public ::testing::Test {
protected:
    void SetUp() override {
        PackageFile package(PackageGroup{
            3,
            "pages",
            {PackageUIFile{
                kPagesGroup, "pages", {ui_packages::Object(21, kButton, kPageWidth + 10, 10, 80, 60)}}}});
        m_menu = new CUIDraggingMenu(&m_owner);
        m_menu->CreateVirtualScene(&m_owner, 1);
        m_menu->LoadUIResource(package.File(), kPagesGroup, 1, 1, nullptr, 0);
        m_menu->SetWidth(kPageWidth);
        m_menu->SetHeight(kPageHeight);
        tagRECT window{0, 0, 2 * kPageWidth, kPageHeight};
        m_menu->UseChildScene(&window);
        tagRECT bound{-2 * kPageWidth, 0, 0, 0};
        m_menu->UseDragBounding(1, &bound);
        m_menu->SetPageWidth(kPageWidth);
        m_menu->EnableDragging(0);
        m_menu->GotoPage(1);
    }

    // The page the strip's left edge stands at, in whole pages.
    int Page() const {
        tagRECT window;
        m_menu->GetSourceRect(&window);
        return -window.left / kPageWidth;
    }
    int WindowLeft() const {
        tagRECT window;
        m_menu->GetSourceRect(&window);
        return window.left;
    }
    // A press on the button, the finger held for ms, released dx further right.
    void Swipe(int dx, unsigned int heldMs) {
        m_menu->OnLButtonDown(0, kOnButton);
        m_session.clock().Advance(heldMs);
        m_menu->OnLButtonUp(0, tagPOINT{kOnButton.x + dx, kOnButton.y});
    }
    // Frames of 125 ms until a 0.4 s slide has ended.
    void Slide() {
        for (int frame = 0; frame < 4; ++frame) {
            m_session.Frame(125);
        }
    }

    fixtures::ProcessCoreSession m_session;
    OwnerScreen m_owner;
    CUIDraggingMenu* m_menu = nullptr;  // a child of the owner, which deletes it
};

TEST_F(DraggingMenu, StartsWithoutPagesAndWithTheSwipeSettings) {
    CUIDraggingMenu menu(nullptr);
    EXPECT_EQ(menu.GetPageWidth(), 0);
    EXPECT_EQ(menu.GetSwipeThreshold(), 20);
    EXPECT_FLOAT_EQ(menu.GetSwipeTimeLimit(), 0.5f);
    EXPECT_EQ(menu.GetSceneID(), -1);
}

TEST_F(DraggingMenu, GotoPageShowsThePageAtOnce) {
    for (int page : {0, 2, 1}) {
        m_menu->GotoPage(page);
        EXPECT_EQ(WindowLeft(), -page * kPageWidth);
    }
    m_menu->GotoPage(3);
    EXPECT_EQ(Page(), 2) << "the drag bound keeps the strip's last page";
}

// What a release does by how far it lies from the press and how long the finger was down.
TEST_F(DraggingMenu, OnlyAQuickSwipeBeyondTheThresholdTurnsThePage) {
    struct Case {
        const char* name;
        int dx;
        unsigned heldMs;
        float timeLimit;
        int page;  // after the slide
        bool command;
    };
    const Case cases[] = {
        {"a tap", 0, 40, 0.5f, 1, true},
        {"exactly the threshold to the left", -20, 40, 0.5f, 1, true},
        {"one pixel beyond it to the left", -21, 40, 0.5f, 2, false},
        {"one pixel beyond it to the right", 21, 40, 0.5f, 0, false},
        {"a long way right, held 0.375 s", 200, 375, 0.5f, 0, false},
        {"held for the whole quick-swipe time", -100, 500, 0.5f, 1, false},
        {"held past a drawer's 0.4 s", -100, 450, 0.4f, 1, false},
        {"within a drawer's 0.4 s", -100, 375, 0.4f, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_menu->GotoPage(1);
        m_menu->SetSwipeTimeLimit(c.timeLimit);
        m_owner.commands.clear();
        Swipe(c.dx, c.heldMs);
        Slide();
        EXPECT_EQ(WindowLeft(), -c.page * kPageWidth);
        EXPECT_EQ(m_owner.commands, c.command ? std::vector<int>{kButton} : std::vector<int>{})
            << "a turned page or a press slid off the button is not a tap";
        EXPECT_EQ(m_menu->GetCapturedObject(), nullptr);
    }
}

TEST_F(DraggingMenu, TheSlideTakesItsTimeAndEndsOnThePage) {
    Swipe(-60, 40);
    m_session.Frame(125);
    EXPECT_FALSE(m_menu->IsActive()) << "a sliding menu takes no input";
    EXPECT_GT(WindowLeft(), -2 * kPageWidth);
    EXPECT_LT(WindowLeft(), -kPageWidth);
    Slide();
    EXPECT_EQ(Page(), 2);
    EXPECT_TRUE(m_menu->IsActive());
}

TEST_F(DraggingMenu, NoPageBeyondTheEnds) {
    m_menu->GotoPage(0);
    Swipe(100, 40);
    Slide();
    EXPECT_EQ(WindowLeft(), 0);
    m_menu->GotoPage(2);
    Swipe(-100, 40);
    Slide();
    EXPECT_EQ(WindowLeft(), -2 * kPageWidth);
}

TEST_F(DraggingMenu, WithoutAPageWidthASwipeMovesNothing) {
    m_menu->SetPageWidth(0);
    Swipe(-100, 40);
    Slide();
    EXPECT_EQ(Page(), 1);
    EXPECT_TRUE(m_owner.commands.empty());
}

TEST_F(DraggingMenu, WithFreeDraggingOnOnlyTheEndOfADragTurnsThePage) {
    m_menu->EnableDragging(1);
    Swipe(-100, 40);
    Slide();
    EXPECT_EQ(Page(), 1) << "no drag started: an ordinary release";

    m_menu->OnLButtonDown(0, kOnButton);
    auto* tool = m_menu->GetDraggingTool();
    ASSERT_NE(tool, nullptr);
    tool->OnDragging(m_menu, 1, tagPOINT{kOnButton.x - 30, kOnButton.y});
    ASSERT_EQ(tool->IsDragging(), 1);
    m_menu->OnLButtonUp(0, tagPOINT{kOnButton.x - 30, kOnButton.y});
    Slide();
    EXPECT_EQ(Page(), 2);
}

}  // namespace
