// The list control: row geometry, paging (also for a list area lower than one row and for rows
// of no height), the three selection modes, rendering of the rows that meet the clip, and
// slides that a press or a new slide stops where they stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "raster/dib_fill.h"
#include "raster/dib_pixels.h"
#include "tests/fixtures/process_harness.h"
#include "tests/ui/list_test_parts.h"

namespace {

using list_parts::ListScreen;
using list_parts::ListShape;
using Strings = std::vector<std::string>;

// The pitch is 40 + 4 = 44. The gap stands only between rows, so five rows have four gaps and the
// canvas is 10 + 200 + 16 + 10 = 236 high.
TEST(ListGeometry, RowsCanvasAndIndicesFollowThePitch) {
    ListScreen screen(ListShape{5, 40, 10, 4});
    CNUIList& list = *screen.list;
    EXPECT_EQ(list.GetCanvasWidth(), list_parts::kWidth);
    EXPECT_EQ(list.GetCanvasHeight(), 10 + 5 * 40 + 4 * 4 + 10);
    tagRECT rc;
    list.GetItemRect(3, &rc);
    EXPECT_EQ(rc.top, 10 + 3 * 44);
    EXPECT_EQ(rc.bottom, 10 + 3 * 44 + 40);
    EXPECT_EQ(list.GetRow(3)->GetY(), rc.top);
    EXPECT_EQ(list.GetRow(3)->GetID(), list_parts::kRowIDBase + 3);

    // The indices fit (y - 10) / 44 cut toward zero: 53 gives 43 / 44 = 0, 54 gives 1, and 0 gives
    // -10 / 44 = 0 although it lies in the top margin. Above the canvas the result is not clamped,
    // so -100 gives -110 / 44 = -2, whereas a place past the last row gives -1.
    const struct {
        int y;
        int index;
    } cases[] = {{10, 0}, {53, 0}, {54, 1}, {10 + 4 * 44 + 39, 4}, {10 + 5 * 44, -1}, {0, 0}, {-100, -2}};
    for (const auto& c : cases) {
        EXPECT_EQ(list.GetIndex(0, c.y), c.index) << "y " << c.y;
    }
    // The start value 7 shows that GetObject writes the index on a miss too. Unlike GetIndex, it
    // tests the row itself: row 0 covers y 10 to 49, so y 52 is a miss, and y -100 reports -1
    // rather than -2.
    int index = 7;
    EXPECT_EQ(list.GetObject(5, 10 + 44 + 5, index), list.GetRow(1));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(list.GetObject(5, 52, index), nullptr) << "the gap below row 0 holds no row";
    EXPECT_EQ(index, -1);
    EXPECT_EQ(list.GetObject(5, -100, index), nullptr);
    EXPECT_EQ(index, -1);
}

TEST(ListGeometry, AnEmptyListIsTwoMarginsHighAndDrawsNothing) {
    ListScreen screen(ListShape{0, 40, 6});
    EXPECT_EQ(screen.list->GetCanvasHeight(), 12);
    EXPECT_EQ(screen.list->GetVisibleIndex(), -1);
    EXPECT_EQ(screen.list->GetPageNumber(), 0);
    EXPECT_EQ(screen.list->GetPageCount(), 0);
    // With no pages at all, going to page 0 must be harmless.
    screen.list->GotoPage(0);
    EXPECT_EQ(screen.list->Render(), 0);
    EXPECT_TRUE(screen.list->drawn.empty());
}

TEST(ListGeometry, RowPartsFollowTheRowByTheirAnchoredOffset) {
    ListScreen screen(ListShape{3});
    CNUIListItem* row = screen.list->GetRow(2);
    auto* part = new list_parts::RowPart(30, 10);
    // The second Create moves the part from (0, 0) to (15, 5) before it is anchored; that place
    // becomes its offset in the row. With the row at y 80 the part stands at 85 and covers the
    // point (20, 90) asked for below.
    part->Create(15, 5, 30, 10);
    CNUIListLayout::Anchor(part);
    row->SetField(part, LIST_FIELD_LEADING);
    row->SetPoint(0, 80);
    EXPECT_EQ(part->GetX(), 15);
    EXPECT_EQ(part->GetY(), 85);
    EXPECT_EQ(row->GetObject(20, 90), part) << "the leading part lies over the background";
    // Field numbers outside the row's fields give null instead of reading past them, and setting a
    // null part reports 0.
    EXPECT_EQ(row->GetItem(static_cast<EListItemField>(8)), nullptr);
    EXPECT_EQ(row->SetField(nullptr, static_cast<EListItemField>(0)), 0);
}

// Window tops after each of a row of page commands, from the top of a 10-row list of pitch 40
// whose 200-pixel window holds 5 whole rows (pages of 4 rows).
TEST(ListPaging, PagesMoveByPageSizeAndStopAtTheLastTop) {
    ListScreen screen(ListShape{});
    CNUIList& list = *screen.list;
    // Without this a page command would only start a slide, and the window top read right after it
    // would still be the old one.
    list.EnableSlideEffect(0);
    EXPECT_EQ(list.GetPageSize(), 4);
    EXPECT_EQ(list.GetPageCount(), 3);
    // The steps build on each other. A page is 4 * 40 = 160 pixels, and the last top is 400 - 40 =
    // 360, where only the last row is left in view. Down from 320 would reach 480 and stops at
    // 360; up from 40 would reach -120 and stops at 0. The page number is the top divided by 160,
    // so 360 is still page 2. Page 9 ends on the last page, and page -1 leaves the window there.
    const struct {
        const char* command;
        int top;
        int page;
    } steps[] = {{"down", 160, 1}, {"down", 320, 2},   {"down", 360, 2},   {"down", 360, 2},
                 {"up", 200, 1},   {"up", 40, 0},      {"up", 0, 0},       {"bottom", 360, 2},
                 {"top", 0, 0},    {"page 1", 160, 1}, {"page 9", 320, 2}, {"page -1", 320, 2}};
    for (const auto& step : steps) {
        const std::string command = step.command;
        if (command == "down") {
            list.PageDown(1);
        } else if (command == "up") {
            list.PageUp(1);
        } else if (command == "bottom") {
            list.PageBottom();
        } else if (command == "top") {
            list.PageTop();
        } else {
            // Skips the five characters of "page " to reach the number.
            list.GotoPage(std::stoi(command.substr(5)));
        }
        EXPECT_EQ(screen.WindowTop(), step.top) << command;
        EXPECT_EQ(list.GetPageNumber(), step.page) << command;
    }
}

// A list area lower than one pitch, and rows of no height: pages of one row, never a division
// by zero.
TEST(ListPaging, AreasLowerThanOnePitchAndRowsOfNoHeightPageByOneRow) {
    // In the first case no whole row fits into 30 pixels, yet a page still counts one row, so page
    // down moves by the pitch of 40. In the second the pitch is 0: there are still six pages, but
    // moving by one leaves the window at 0 and the page number at 0.
    const struct {
        ListShape shape;
        int pageCount;
        int topAfterPageDown;
    } cases[] = {
        {ListShape{6, 40, 0, 0, 30}, 6, 40},
        {ListShape{6, 0, 0, 0, 30}, 6, 0},
    };
    for (const auto& c : cases) {
        ListScreen screen(c.shape);
        CNUIList& list = *screen.list;
        list.EnableSlideEffect(0);
        EXPECT_EQ(list.GetPageSize(), 1);
        EXPECT_EQ(list.GetPageCount(), c.pageCount);
        list.PageDown(1);
        EXPECT_EQ(screen.WindowTop(), c.topAfterPageDown);
        EXPECT_EQ(list.GetPageNumber(), c.shape.itemHeight ? 1 : 0);
        list.GotoPage(3);
        EXPECT_EQ(list.Render(), 0);
        // GetObject takes canvas coordinates, so y 1 hits row 0 even after the move to page 3. A
        // row of no height contains no point and gives -1.
        int index = 0;
        list.GetObject(1, 1, index);
        EXPECT_EQ(index, c.shape.itemHeight ? 0 : -1);
    }
}

// Which check buttons are clicked after selecting row 1 and then row 3, per list mode.
TEST(ListSelection, ModesDecideWhichCheckButtonsStayClicked) {
    // Plain mode leaves the buttons alone. Both check modes make them toggle, but only multi check
    // lets a clicked one be released; in single check, selecting row 3 unclicks row 1. The
    // selected index ends at 3 in each mode.
    const struct {
        EListMode mode;
        int toggle;
        int canRelease;
        Strings clicked;
    } cases[] = {
        {LIST_MODE_PLAIN, 0, 0, {}},
        {LIST_MODE_MULTI_CHECK, 1, 1, {"1", "3"}},
        {LIST_MODE_SINGLE_CHECK, 1, 0, {"3"}},
    };
    for (const auto& c : cases) {
        ListScreen screen(ListShape{5, 40, 0, 0, 200, true});
        CNUIList& list = *screen.list;
        // The rows already exist here, so the mode has to reach the check buttons of existing
        // rows.
        list.SetListMode(c.mode);
        list.SetSelIndex(1);
        list.SetSelIndex(3);
        Strings clicked;
        for (int i = 0; i < list.GetCount(); ++i) {
            auto* check = static_cast<CUIButton*>(list.GetRow(i)->GetItem(LIST_FIELD_TRAILING));
            EXPECT_EQ(check->GetToggle(), c.toggle);
            EXPECT_EQ(check->GetCanRelease(), c.canRelease);
            if (check->GetSelected()) {
                clicked.push_back(std::to_string(i));
            }
        }
        EXPECT_EQ(clicked, c.clicked) << "mode " << int{c.mode};
        EXPECT_EQ(list.GetSelIndex(), 3);
        EXPECT_EQ(list.GetSelItem(), list.GetRow(3));
    }
}

TEST(ListSelection, TheSameIndexChangesNothingAndMinusOneKeepsTheChecks) {
    ListScreen screen(ListShape{5, 40, 0, 0, 200, true});
    CNUIList& list = *screen.list;
    list.SetListMode(LIST_MODE_MULTI_CHECK);
    list.SetSelIndex(2);
    CNUIListItem* row = list.GetRow(2);
    // One reference belongs to the row's slot in the list, the other to the selection. Selecting
    // the same index again must not add a third, or the row would outlive the list.
    EXPECT_EQ(row->GetRefCount(), 2) << "the selection holds a reference";
    list.SetSelIndex(2);
    EXPECT_EQ(row->GetRefCount(), 2);
    // Index 5 is one past the last row and clears the selection just as -1 does. In the second
    // round row 2 is selected anew with its check already on, and it stays on.
    for (int cleared : {-1, 5}) {
        list.SetSelIndex(2);
        list.SetSelIndex(cleared);
        EXPECT_EQ(list.GetSelIndex(), -1);
        EXPECT_EQ(list.GetSelItem(), nullptr);
        EXPECT_EQ(row->GetRefCount(), 1);
        EXPECT_EQ(row->GetItem(LIST_FIELD_TRAILING)->GetSelected(), 1);
    }
    // Only the slot's reference is left at this point, so the release frees the row and the
    // pointer kept above must not be used afterwards.
    list.ReleaseList();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetRow(0), nullptr);
}

TEST(ListRender, OnlyRowsMeetingTheClipAreDrawnAtTheirScreenPlace) {
    ListScreen screen(ListShape{});
    list_parts::LogList& list = *screen.list;
    ASSERT_EQ(list.CreateBufferDevice(nullptr, nullptr, list_parts::kWidth, 200, 16, 0), 1);
    // With the window top at 50, row 1 is drawn at 40 - 50 = -10 and row 6 at 240 - 50 = 190, its
    // first 10 pixels inside the 200-pixel window. Row 0 ends at 40 and is skipped.
    list.GotoPos(50);
    list.Render();
    EXPECT_EQ(list.drawn, (Strings{"1@-10", "2@30", "3@70", "4@110", "5@150", "6@190"}));
    EXPECT_EQ(list.GetRow(4)->GetY(), 160) << "rows go back to their list place";
    EXPECT_EQ(list.GetVisibleIndex(), 1);

    // A window reaching far above the canvas starts drawing with the first row.
    list.drawn.clear();
    // Row 0 is drawn at 0 + 110, row 2 at 80 + 110 = 190, and row 3 would start at 230, below the
    // window.
    tagRECT above{0, -110, list_parts::kWidth, 90};
    list.UseChildScene(&above);
    list.Render();
    EXPECT_EQ(list.drawn, (Strings{"0@110", "1@150", "2@190"}));
}

// With its flip surface presented the list copies its own rectangle of that surface into the
// parent, wherever its window stands.
TEST(ListPresent, APresentedFlipSurfaceCopiesTheSceneRectangle) {
    ListScreen screen(ListShape{});
    list_parts::LogList& list = *screen.list;
    ASSERT_EQ(screen.CreateBufferDevice(nullptr, nullptr, 200, 200, 16, 0), 1);
    ASSERT_EQ(list.CreateBufferDevice(nullptr, nullptr, 200, 200, 16, 0), 1);
    ASSERT_EQ(list.CreateFlip(nullptr, 0), 1);
    list.Flip(FLIP_PRESENT);
    list.SetPoint(20, 30);
    list.SetWidth(50);
    list.SetHeight(40);
    // Moving the window shows that the copied source area depends on the list's place and size,
    // not on its scroll position.
    list.GotoPos(100);
    auto pixel = [](M_DIB* dib, int x, int y) {
        unsigned int colour = 0;
        int mask = 0;
        MDibGetPixel(dib, x, y, &colour, &mask);
        return colour;
    };
    MDibFillRect(list.GetBackBuffer(), 0, 0, 200, 200, 0x00FF00);
    // Only the list's own rectangle gets this second colour. A copy taken from the surface's
    // corner would bring the first colour into the parent and fail the check.
    MDibFillRect(list.GetBackBuffer(), 20, 30, 50, 40, 0xFF0000);
    MDibFillRect(screen.GetBackBuffer(), 0, 0, 200, 200, 0x0000FF);
    // The colours are read back instead of using the fill constants, so the comparison does not
    // rely on how a surface stores them. The assertion below makes sure the two can be told apart.
    const unsigned int listColour = pixel(list.GetBackBuffer(), 20, 30);
    const unsigned int parentColour = pixel(screen.GetBackBuffer(), 0, 0);
    ASSERT_NE(listColour, parentColour);
    EXPECT_EQ(list.Present(), 0);
    // The list covers x 20 to 69 and y 30 to 69: two opposite corners inside, then the nearest
    // pixels to the left, to the right and below, which must keep the parent's colour.
    const struct {
        int x;
        int y;
        unsigned int colour;
    } pixels[] = {{20, 30, listColour},
                  {69, 69, listColour},
                  {19, 30, parentColour},
                  {70, 30, parentColour},
                  {20, 70, parentColour}};
    for (const auto& p : pixels) {
        EXPECT_EQ(pixel(screen.GetBackBuffer(), p.x, p.y), p.colour) << p.x << ", " << p.y;
    }
}

TEST(ListCoordinates, AWindowLowerThanItsAreaIsCentred) {
    ListScreen screen(ListShape{});
    CNUIList& list = *screen.list;
    // The window is 100 high in an area of 200, so it is shifted by (200 - 100) / 2 = 50: list y
    // 10 becomes 60, and 60 maps back to 10. With centring off the shift is gone.
    tagRECT window{0, 0, list_parts::kWidth, 100};
    list.UseChildScene(&window);
    EXPECT_EQ(list.ListToCanvas(tagPOINT{3, 10}).y, 60);
    EXPECT_EQ(list.SceneToList(tagPOINT{3, 60}).y, 10);
    list.EnableCentring(0);
    EXPECT_EQ(list.ListToCanvas(tagPOINT{3, 10}).y, 10);
}

// A slide of 10 pixels a frame in place of the motion process.
class StepSlide : public CBaseProcess {
public:
    explicit StepSlide(int distance) : CBaseProcess(CNUIList::kSlideProcessID), m_nLeft(distance) {}
    // Each call moves the window by at most 10 in either direction and finishes once nothing is
    // left, so a distance of 35 takes steps of 10, 10, 10 and 5. The list is reached through the
    // data of the seed's target.
    int DoFunction() override {
        auto* list = static_cast<CNUIList*>(GetSeed()->GetTarget()->GetData());
        const int step = std::clamp(m_nLeft, -10, 10);
        list->MoveWindow(step);
        m_nLeft -= step;
        return m_nLeft == 0 ? PROCESS_FINISHED : PROCESS_CONTINUE;
    }
    static CBaseProcess* Make(int distance, float) { return new StepSlide(distance); }

private:
    // Signed distance still to go; negative moves the window up.
    int m_nLeft;
};

class ListSlide : public ::testing::Test {
protected:
    void SetUp() override { CNUIList::SetSlideProcessFactory(&StepSlide::Make); }
    // The factory is shared by all lists, so it is reset to keep later tests from using this
    // slide.
    void TearDown() override { CNUIList::SetSlideProcessFactory(nullptr); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_session.Frame(125);
        }
    }

    // Declared before the screen, so the process session is set up before the list is made and
    // outlives it.
    fixtures::ProcessCoreSession m_session;
    ListScreen m_screen{ListShape{}};
};

TEST_F(ListSlide, APageTurnSlidesToItsPlace) {
    m_screen.list->PageDown(1);
    // The command only starts the slide; the window first moves with the next frame.
    EXPECT_EQ(m_screen.WindowTop(), 0);
    Frames(3);
    EXPECT_EQ(m_screen.WindowTop(), 30);
    // The page of 160 pixels needs 16 frames. Running 23 in all shows that the window also stays
    // there.
    Frames(20);
    EXPECT_EQ(m_screen.WindowTop(), 160);
    EXPECT_EQ(m_screen.list->GetSlideTarget()->GetInstruction(), 0)
        << "the ended slide cleans its instruction";
}

TEST_F(ListSlide, APressStopsTheSlideWhereItStands) {
    m_screen.list->PageDown(1);
    Frames(3);
    pointer_parts::Press(10, 10);
    pointer_parts::Release(10, 10);
    Frames(20);
    // The three frames before the press moved 30 pixels, and the 20 frames after the release add
    // nothing: the slide is ended, not paused.
    EXPECT_EQ(m_screen.WindowTop(), 30);
}

TEST_F(ListSlide, ANewSlideStopsThePreviousOne) {
    // MovingTo takes a distance, not a place. Two frames move 20 of the 100 pixels, then the new
    // slide goes back 5 and ends at 15. Had the first one kept running, the window would have
    // ended at 95.
    m_screen.list->MovingTo(100);
    Frames(2);
    m_screen.list->MovingTo(-5);
    Frames(20);
    EXPECT_EQ(m_screen.WindowTop(), 15);
}

}  // namespace
