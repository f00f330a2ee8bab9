// The drawer of a screen, built from a real package and slid by real scene-move processes under
// a fake clock: the menu sits in the drawer's frame and shows the handle's window, a handle longer
// than the frame can be dragged only by the difference, switching slides the menu's top edge to
// the open or closed position over 0.4 s, and a switch during a slide is ignored.
#include <gtest/gtest.h>

#include <vector>

#include "tests/fixtures/process_harness.h"
#include "tests/ui/ui_package_files.h"
#include "ui/screenkit/drawer_services.h"
#include "ui/screenkit/drawer_utility.h"
#include "ui/views/layout_mode_view.h"
#include "ui/lists/scene_move_process.h"

namespace {

using fixtures::PackageGroup;
using fixtures::PackageObject;
using fixtures::PackageUIFile;
using ui_packages::PackageFile;

constexpr unsigned short kDrawerGroup = 16041;
constexpr unsigned short kFrame = 16042;  // also the closed position, as screens set it
constexpr unsigned short kOpen = 16043;
constexpr unsigned short kMenuGroup = 16034;
constexpr unsigned short kHandle = 16025;
constexpr unsigned short kMenuButton = 16026;

// The frame at the bottom of a 320 x 240 screen.
constexpr tagRECT kFrameRect{10, 200, 310, 240};
constexpr int kOpenTop = 80;

PackageObject Rectangle(unsigned short id, int x, int y, int width, int height) {
    return ui_packages::Object(1001, id, x, y, width, height);
}

// Tests fill this by position, as in Layout{600, 160, frameHeight}, so the order of the members
// matters. By default the handle exceeds the 300 x 40 frame by 300 across and 120 down, and the
// open object spans 80 to 240, which makes it 120 taller than the closed menu.
struct Layout {
    int handleWidth = 600;
    int handleHeight = 160;
    int openHeight = 240 - kOpenTop;  // reaches down to the frame's bottom
    int frameTop = kFrameRect.top;
    bool withOpen = true;
};

PackageGroup DrawerPackage(const Layout& layout) {
    // The height comes from kFrameRect and not from layout.frameTop, so moving the frame shifts it
    // whole: frameTop 190 gives 190 to 230, still 40 tall.
    const int frameHeight = kFrameRect.bottom - kFrameRect.top;
    PackageUIFile drawer{kDrawerGroup, "drawer", {Rectangle(kFrame, kFrameRect.left, layout.frameTop, 300, frameHeight)}};
    if (layout.withOpen) {
        drawer.objects.push_back(Rectangle(kOpen, kFrameRect.left, kOpenTop, 300, layout.openHeight));
    }
    PackageUIFile menu{kMenuGroup,
                       "menu",
                       {Rectangle(kHandle, 0, 0, layout.handleWidth, layout.handleHeight),
                        ui_packages::Object(1, kMenuButton, 10, 10, 40, 20)}};
    return PackageGroup{1, "pkg", {drawer, menu}};
}

class TestMenu : public CDrawerMenu {
public:
    using CDrawerMenu::CDrawerMenu;
    CProcessTarget* GetProcessTarget() override { return m_TargetOwner.GetTarget(); }
    void SetPageWidth(int width) override { pageWidth = width; }
    void SetSwipeThreshold(int pixels) override { swipeThreshold = pixels; }
    void SetSwipeTimeLimit(float seconds) override { swipeTimeLimit = seconds; }

    int pageWidth = 0;
    int swipeThreshold = 20;
    // Starts away from the 0.4 the screen is expected to set, so the later check fails if the
    // setter was not called.
    float swipeTimeLimit = 0.5f;
};

// Starts scene moves as the application core does: the scene as the target's data, a fresh
// instruction, end mode 3, a share of the target's seed.
class TestDrawerServices : public CDrawerServices {
public:
    CDrawerMenu* CreateDraggingMenu(CSceneBase* parent) override { return new TestMenu(parent); }
    void RunSceneMoveEffect(CProcessTarget* target, CSceneBase* scene, int left, int top, int right, int bottom,
                            float seconds) override {
        if (!scene) {
            return;
        }
        // The four numbers are offsets for the edges, not a target position. Opening from 200 to
        // 80 arrives here as top -120 with the other three 0, which keeps the bottom edge still
        // while the top one travels.
        moves.push_back(tagRECT{left, top, right, bottom});
        // The process has to exist first, as its ID goes into the target's instruction. Insertion
        // comes last, so the process core gets a process whose end mode and seed are already set;
        // nothing here touches it afterwards.
        auto* process = new CNUISceneMoveProcess(left, top, right, bottom, seconds);
        target->SetData(scene, 0);
        target->AssignInstruction(nullptr, process->GetProcessID());
        process->SetEndMode(PROCESS_END_TARGET);
        process->SetSeed(target->ShareSeed());
        g_ProcessCore.InsertProcess(process, PROCESS_INSERT_BACK);
    }

    std::vector<tagRECT> moves;
};

// A top-level screen: scene moves only move scenes in the tree.
class DrawerScreen : public CUILayoutModeView, public CDraggingUtility {
public:
    explicit DrawerScreen(CDrawerServices& services)
        : CUILayoutModeView(nullptr, 1, 1), CDraggingUtility(services) {
        m_nDrawerGroupID = kDrawerGroup;
        m_nFrameObjectID = kFrame;
        m_nMenuGroupID = kMenuGroup;
        m_nHandleObjectID = kHandle;
        m_nOpenObjectID = kOpen;
        m_nClosedObjectID = kFrame;
    }
    // The downcast holds because TestDrawerServices makes nothing but TestMenu. Before a menu
    // exists it yields null.
    TestMenu* Menu() const { return static_cast<TestMenu*>(GetDrawerMenu()); }
};

class Drawer : public ::testing::Test {
protected:
    void Build(const Layout& layout, int direction, int draggable) {
        // The package is a local and is gone when Build returns, while slides run later. Whatever
        // the screen needs from it has to be taken during InitScene_Handler.
        PackageFile package(DrawerPackage(layout));
        m_screen.InitScene_Handler(&m_screen, package.File(), direction, draggable);
    }
    // The menu as {left, top, right, bottom} in the screen.
    tagRECT Place() const {
        const CSceneBase* menu = m_screen.Menu();
        return tagRECT{menu->GetX(), menu->GetY(), menu->GetX() + menu->GetWidth(),
                       menu->GetY() + menu->GetHeight()};
    }
    // Where the menu's window corner ends up when a drag asks for the given corner.
    tagPOINT DraggedCorner(int x, int y) const {
        tagRECT window{x, y, x + 10, y + 10};
        m_screen.Menu()->UseChildScene(&window);
        m_screen.Menu()->GetSourceRect(&window);
        return tagPOINT{window.left, window.top};
    }
    // Frames of whole eighths of a second, so that the fake clock's seconds are exact, until a
    // 0.4 s slide has ended.
    void Slide() {
        // Four frames make 0.5 s; three would stop at 0.375 s, short of the slide's end.
        for (int frame = 0; frame < 4; ++frame) {
            m_session.Frame(125);
        }
    }

    // Declaration order counts: the screen holds a reference to the services and its menu takes
    // part in processes, so it is built last and destroyed first, with the process session
    // outliving both.
    fixtures::ProcessCoreSession m_session;
    TestDrawerServices m_services;
    DrawerScreen m_screen{m_services};
};

TEST_F(Drawer, StartsClosedWithoutAMenu) {
    EXPECT_EQ(m_screen.IsDrawerClosed(), 1);
    EXPECT_EQ(m_screen.GetDrawerMenu(), nullptr);
    EXPECT_EQ(m_screen.FindMenuObject(kMenuButton), nullptr);
    // Before InitScene_Handler there is no menu to slide, so the switch must neither start a move
    // nor flip the flag.
    m_screen.SwitchDrawer();
    EXPECT_TRUE(m_services.moves.empty());
    EXPECT_EQ(m_screen.IsDrawerClosed(), 1);
}

TEST_F(Drawer, TheMenuFillsTheFrameAndShowsTheHandlesWindow) {
    Build(Layout{}, 0, 1);
    TestMenu* menu = m_screen.Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetParent(), &m_screen);
    EXPECT_EQ(Place().left, kFrameRect.left);
    EXPECT_EQ(Place().top, kFrameRect.top);
    EXPECT_EQ(Place().right, kFrameRect.right);
    EXPECT_EQ(Place().bottom, kFrameRect.bottom);
    tagRECT window;
    menu->GetSourceRect(&window);
    // 600 x 160 is the handle's own size, not the 300 x 40 of the frame the menu sits in: position
    // and size come from one object, the visible content from the other.
    EXPECT_EQ(window.right - window.left, 600);
    EXPECT_EQ(window.bottom - window.top, 160);
    EXPECT_TRUE(menu->IsVisible() && menu->IsActive() && menu->IsVirtual());
    EXPECT_EQ(menu->swipeThreshold, 20);
    EXPECT_FLOAT_EQ(menu->swipeTimeLimit, 0.4f);
    EXPECT_NE(m_screen.FindMenuObject(kMenuButton), nullptr);
    EXPECT_EQ(m_screen.FindMenuObject(kOpen), nullptr) << "the drawer group is not the menu's";
}

// How far the handle's window may be dragged: by as much as the handle is longer than the frame
// along the drawer's direction, not at all across it, and nowhere when the drawer is fixed.
TEST_F(Drawer, AHandleIsDraggedOnlyByWhatItExceedsTheFrame) {
    struct Case {
        const char* name;
        int handleWidth, handleHeight, direction, draggable;
        tagPOINT farthest;  // the corner a drag far up and left reaches
        int pageWidth;
    };
    // Travel is handle length minus frame length: 600 - 300 gives -300 sideways, 160 - 40 gives
    // -120 up and down. A 200 x 30 handle is shorter both ways, so the difference would be
    // negative and the travel has to stop at 0. The page width is the frame's 300 in both
    // directions.
    const Case cases[] = {
        {"wide handle, sideways", 600, 160, 0, 1, {-300, 0}, 300},
        {"tall handle, up and down", 600, 160, 1, 1, {0, -120}, 300},
        {"narrow handle", 200, 30, 0, 1, {0, 0}, 300},
        {"narrow handle, up and down", 200, 30, 1, 1, {0, 0}, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen per case is needed, because a screen keeps the menu it made at its first
        // InitScene_Handler.
        DrawerScreen screen(m_services);
        PackageFile package(DrawerPackage(Layout{c.handleWidth, c.handleHeight}));
        screen.InitScene_Handler(&screen, package.File(), c.direction, c.draggable);
        TestMenu* menu = screen.Menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->IsEnableDragging(), 1);
        EXPECT_EQ(menu->pageWidth, c.pageWidth);
        ASSERT_NE(menu->GetDraggingTool(), nullptr);
        EXPECT_EQ(menu->GetDraggingTool()->GetDirection(), c.direction);
        // Asks for a corner far outside the range, so the rectangle read back shows the limit and
        // not the request. The second drag, to 1000, does the same for the other end.
        tagRECT window{-1000, -1000, -990, -990};
        menu->UseChildScene(&window);
        menu->GetSourceRect(&window);
        EXPECT_EQ(window.left, c.farthest.x);
        EXPECT_EQ(window.top, c.farthest.y);
        window = tagRECT{1000, 1000, 1010, 1010};
        menu->UseChildScene(&window);
        menu->GetSourceRect(&window);
        EXPECT_EQ(window.left, 0) << "never beyond the frame's start";
        EXPECT_EQ(window.top, 0);
        // (309, 239) is the last pixel inside, as right and bottom are exclusive. With the
        // 200-pixel handle, which ends at 210, it lies well off the handle.
        EXPECT_EQ(menu->HitTest(kFrameRect.right - 1, kFrameRect.bottom - 1), 1)
            << "the whole frame takes presses, beside the handle too";
    }
}

TEST_F(Drawer, AFixedDrawerIsNotDraggedNorPaged) {
    Build(Layout{}, 1, 0);
    EXPECT_EQ(m_screen.Menu()->IsEnableDragging(), 0);
    EXPECT_EQ(m_screen.Menu()->pageWidth, 0);
}

TEST_F(Drawer, SwitchingSlidesTheTopEdgeOpenAndClosed) {
    Build(Layout{}, 1, 0);
    m_screen.SwitchDrawer();
    EXPECT_EQ(m_screen.IsDrawerClosed(), 0) << "the flag changes when the move starts";
    m_session.Frame(125);
    EXPECT_FALSE(m_screen.Menu()->IsActive()) << "a sliding menu takes no input";
    Slide();
    EXPECT_EQ(Place().top, kOpenTop);
    EXPECT_EQ(Place().bottom, kFrameRect.bottom);
    EXPECT_EQ(Place().left, kFrameRect.left);
    EXPECT_EQ(Place().right, kFrameRect.right);
    EXPECT_TRUE(m_screen.Menu()->IsActive());

    m_screen.SwitchDrawer();
    EXPECT_EQ(m_screen.IsDrawerClosed(), 1);
    Slide();
    EXPECT_EQ(Place().top, kFrameRect.top);
    EXPECT_EQ(Place().bottom, kFrameRect.bottom);
    ASSERT_EQ(m_services.moves.size(), 2u);
    EXPECT_EQ(m_services.moves[0].top, kOpenTop - kFrameRect.top);
    EXPECT_EQ(m_services.moves[0].left | m_services.moves[0].right | m_services.moves[0].bottom, 0);
}

TEST_F(Drawer, ASecondSwitchDuringASlideIsIgnoredAndALaterOneClosesIt) {
    Build(Layout{}, 1, 0);
    m_screen.SwitchDrawer();
    // 0.25 s falls inside the slide, and the next 0.25 s carry it past 0.4 s. The refused switch
    // is dropped, not kept for later: no second move starts and the flag still says open.
    m_session.Frame(250);
    m_screen.SwitchDrawer();
    EXPECT_EQ(m_services.moves.size(), 1u);
    EXPECT_EQ(m_screen.IsDrawerClosed(), 0);
    m_session.Frame(250);
    EXPECT_EQ(Place().top, kOpenTop) << "the first slide runs to its end";

    m_screen.SwitchDrawer();
    Slide();
    EXPECT_EQ(m_services.moves.size(), 2u);
    EXPECT_EQ(Place().top, kFrameRect.top);
    EXPECT_EQ(m_screen.IsDrawerClosed(), 1);
}

TEST_F(Drawer, ADrawerWithoutATallerOpenPositionDoesNotOpen) {
    struct Case {
        const char* name;
        Layout layout;
    };
    // The menu is 40 tall when closed, so the cases offer an open object of 40, of 39 and none.
    // Opening calls for one strictly taller; otherwise the flag must stay at closed as well.
    const int frameHeight = kFrameRect.bottom - kFrameRect.top;
    const Case cases[] = {
        {"open object as tall as the menu", Layout{600, 160, frameHeight}},
        {"open object lower than the menu", Layout{600, 160, frameHeight - 1}},
        {"no open object", Layout{600, 160, 160, kFrameRect.top, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDrawerServices services;
        DrawerScreen screen(services);
        PackageFile package(DrawerPackage(c.layout));
        screen.InitScene_Handler(&screen, package.File(), 1, 0);
        ASSERT_NE(screen.Menu(), nullptr);
        screen.SwitchDrawer();
        screen.DrawerOn();
        EXPECT_TRUE(services.moves.empty());
        EXPECT_EQ(screen.IsDrawerClosed(), 1);
    }
}

TEST_F(Drawer, AnOpenDrawerDoesNotOpenAgain) {
    Build(Layout{}, 1, 0);
    m_screen.DrawerOn();
    Slide();
    m_screen.DrawerOn();
    EXPECT_EQ(m_services.moves.size(), 1u);
    EXPECT_EQ(m_screen.IsDrawerClosed(), 0);
}

TEST_F(Drawer, ALayoutSwitchKeepsTheMenuAndTakesTheNewPositions) {
    Build(Layout{}, 1, 0);
    CDrawerMenu* menu = m_screen.GetDrawerMenu();
    // The second layout goes to the same screen. The open position of the first must be forgotten,
    // or the switch would still slide up to 80. The closed flag does not keep DrawerOff from
    // running, and the menu's top ends at 190, not at 200.
    Layout moved;
    moved.frameTop = 190;
    moved.withOpen = false;
    Build(moved, 1, 0);
    EXPECT_EQ(m_screen.GetDrawerMenu(), menu) << "the menu is made once per screen";
    m_screen.SwitchDrawer();
    EXPECT_TRUE(m_services.moves.empty()) << "the new layout has no open position";
    m_screen.DrawerOff();
    Slide();
    EXPECT_EQ(Place().top, 190) << "closed at the new layout's position";
}

TEST_F(Drawer, TheMenuDrawsIntoTheRootFlipSurfaceWhenThereIsOne) {
    // Device and flip surface have to stand before Build, because the menu is made there and its
    // surface is settled then. Equal lpBits mean that it draws into the root's own memory.
    ASSERT_EQ(m_screen.CreateBufferDevice(nullptr, nullptr, 320, 240, 16, 0), 1);
    ASSERT_EQ(m_screen.CreateFlip(nullptr, 0), 1);
    Build(Layout{}, 0, 1);
    EXPECT_EQ(m_screen.Menu()->GetFlipState(), CSceneBase::FLIP_STATE_PRESENTED);
    EXPECT_EQ(m_screen.Menu()->GetBackBuffer()->lpBits, m_screen.GetFlipRecord()->lpBits);

    DrawerScreen plain(m_services);
    PackageFile package(DrawerPackage(Layout{}));
    plain.InitScene_Handler(&plain, package.File(), 0, 1);
    EXPECT_EQ(plain.Menu()->GetFlipState(), CSceneBase::FLIP_STATE_NORMAL)
        << "without a root flip surface the menu draws as any virtual child";
}

TEST_F(Drawer, AMissingFrameMakesNoMenu) {
    PackageFile package(DrawerPackage(Layout{}));
    // Two ways to end without a frame: no package file, and a package but no scene as first
    // argument. Both must return with no menu rather than follow the null pointer.
    m_screen.InitScene_Handler(&m_screen, nullptr, 0, 1);
    EXPECT_EQ(m_screen.GetDrawerMenu(), nullptr);
    DrawerScreen screen(m_services);
    screen.InitScene_Handler(nullptr, package.File(), 0, 1);
    EXPECT_EQ(screen.GetDrawerMenu(), nullptr);
}

}  // namespace
