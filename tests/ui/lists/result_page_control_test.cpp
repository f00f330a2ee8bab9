// The page controllers of the result screens: the list-scrolling controller set up from a screen
// package (list area, row template, row layout, button view), its page counter and buttons as a
// list of 23 rows is paged, one page and no rows, repeated and released set-ups, plain list boxes
// and missing objects; the pager-driven controller's commands and icon centring; and placing a
// rectangle object through its virtual setters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/wide_text.h"
#include "tests/ui/pointer_test_parts.h"
#include "tests/ui/ui_package_files.h"
#include "ui/lists/find_list_box.h"
#include "ui/lists/page_through_result_control.h"
#include "ui/lists/result_page_control.h"
#include "ui/controls/ui_text.h"

namespace {

using fixtures::PackageObject;
using ui_packages::Object;

constexpr uint16_t kScreenGroup = 3001;
constexpr uint16_t kRowLayoutGroup = 600;
constexpr uint16_t kTitleID = 13217;
constexpr uint16_t kCounterID = 30034;
constexpr uint16_t kPageUpID = 30028;
constexpr uint16_t kPageDownID = 30027;
constexpr uint16_t kListGroup = 30029;
constexpr uint16_t kButtonGroup = 30026;
constexpr int kRowItemID = 5;
// The list area is 11 rows of 10 pixels high: pages of 10 rows.
constexpr int kAreaX = 10;
constexpr int kAreaY = 40;
constexpr int kAreaWidth = 200;
constexpr int kAreaHeight = 110;
constexpr int kRowHeight = 10;

const char* kTextLook = "\\H16 \\W400 \\c0,0,0";

fixtures::PackageUIFile ScreenFile() {
    return {kScreenGroup, "screen", {Object(1011, kTitleID, 0, 0, 200, 20, kTextLook, "title")}};
}

// The screen's title, the list area and row template, a row layout and the button view.
fixtures::PackageGroup FullPackage() {
    return {1,
            "results",
            {ScreenFile(),
             {kListGroup,
              "list",
              {Object(1001, 30032, kAreaX, kAreaY, kAreaWidth, kAreaHeight, "", "area"),
               Object(1001, 30031, kAreaX, kAreaY, kAreaWidth, kRowHeight, "", "row")}},
             {kRowLayoutGroup,
              "row_layout",
              {Object(1, kRowLayoutGroup + LIST_FIELD_BACKGROUND, 0, 0, kAreaWidth, kRowHeight, "", "row_back")}},
             {kButtonGroup,
              "buttons",
              {Object(21, kPageUpID, 220, 40, 40, 40, "", "up"), Object(21, kPageDownID, 220, 110, 40, 40, "", "down"),
               Object(1011, kCounterID, 220, 90, 40, 16, kTextLook, "counter")}}}};
}

// Only the screen's title: no list area, row template, row layout or button view.
fixtures::PackageGroup BarePackage() {
    return {1, "results", {ScreenFile()}};
}

std::string TextOf(const CUIText* text) {
    return text && text->GetText() ? fixtures::Narrow(text->GetText()) : "";
}

// A screen view with its title loaded, a list box of its own and the page controller.
template <class ListBox>
struct ResultScreen {
    explicit ResultScreen(const fixtures::PackageGroup& group = FullPackage())
        : package(group), list(new ListBox(&view)) {
        view.LoadUIResource(package.File(), kScreenGroup, 1, 1, nullptr, 0);
        control.m_nRowLayoutGroupID = kRowLayoutGroup;
        list->EnableSlideEffect(0);
    }
    ~ResultScreen() { CMouseTool::c_pNowMouseScene = nullptr; }

    void Init();
    int ChildCount() {
        int count = 0;
        for (auto* node = view.GetChildren().GetHead(); node; node = node->next) {
            ++count;
        }
        return count;
    }

    ui_packages::PackageFile package;
    pointer_parts::LogView<CUIView> view;
    ListBox* list;  // deleted by the view
    CResultPageInfoImpQ9_KVO control;
};

template <>
void ResultScreen<CNUIFullDataFindListBox>::Init() {
    control.InitScene_PageInfo(&view, package.File(), list);
}
template <>
void ResultScreen<CNNUIListBox>::Init() {
    control.InitScene_PageInfo(&view, package.File(), package.File(), list);
}

using FullDataScreen = ResultScreen<CNUIFullDataFindListBox>;

TEST(ResultPageControl, SetUpPlacesTheListAtTheAreaWithRowsOfTheTemplateAndButtonsAbove) {
    FullDataScreen screen;
    screen.Init();
    CNUIFullDataFindListBox& list = *screen.list;
    EXPECT_EQ(screen.control.GetListBox(), &list);
    EXPECT_EQ(list.GetX(), kAreaX);
    EXPECT_EQ(list.GetY(), kAreaY);
    EXPECT_EQ(list.GetWidth(), kAreaWidth);
    EXPECT_EQ(list.GetHeight(), kAreaHeight);
    tagRECT window;
    list.GetSourceRect(&window);
    EXPECT_EQ(window.top, 0);
    EXPECT_EQ(window.bottom, kAreaHeight);
    EXPECT_EQ(list.GetItemWidth(), kAreaWidth);
    EXPECT_EQ(list.GetItemHeight(), kRowHeight);
    EXPECT_EQ(list.IsCentringEnabled(), 0);
    EXPECT_EQ(list.GetPageSize(), 10);
    EXPECT_NE(list.GetDefaultField(LIST_FIELD_BACKGROUND), nullptr)
        << "the row layout's object group + 6 is the rows' background";

    CUIView* buttons = screen.control.GetButtonView();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->GetParent(), &screen.view);
    EXPECT_EQ(buttons->IsTopMost(), 1);
    ASSERT_NE(screen.control.GetPageUpButton(), nullptr);
    EXPECT_EQ(screen.control.GetPageUpButton()->GetID(), kPageUpID);
    ASSERT_NE(screen.control.GetPageDownButton(), nullptr);
    EXPECT_EQ(screen.control.GetPageDownButton()->GetID(), kPageDownID);
    EXPECT_NE(screen.control.GetTexts().pageCounter, nullptr);
    EXPECT_NE(screen.control.GetTexts().title, nullptr);

    screen.control.SetItemCount(23, kRowItemID);
    EXPECT_EQ(list.GetCount(), 23);
    EXPECT_EQ(list.GetPoolSize(), 12) << "a page and two rows";
}

// Counter, buttons and dragging after filling the list and sending page commands.
TEST(ResultPageControl, CounterButtonsAndDraggingFollowThePages) {
    const struct {
        int rows;
        std::vector<unsigned> commands;
        const char* counter;
        int upEnabled, downEnabled, shown, dragging;
    } cases[] = {
        {23, {}, "1/3", 0, 1, 1, 1},
        {23, {kPageDownID}, "2/3", 1, 1, 1, 1},
        {23, {kPageDownID, kPageDownID}, "3/3", 1, 0, 1, 1},
        {23, {kPageDownID, kPageDownID, kPageDownID}, "3/3", 1, 0, 1, 1},
        {23, {kPageDownID, kPageDownID, kPageUpID}, "2/3", 1, 1, 1, 1},
        {23, {kPageDownID, 17887}, "2/3", 1, 1, 1, 1},  // another id is ignored
        {10, {}, "1/1", 0, 0, 0, 0},                    // a single page: hidden, no dragging
        {0, {}, "", 0, 0, 0, 1},                        // no rows: empty, disabled and hidden
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.rows) + " rows, " + std::to_string(c.commands.size()) + " commands";
        FullDataScreen screen;
        screen.Init();
        screen.control.SetItemCount(c.rows, kRowItemID);
        screen.control.UpdateCtrlStatus();
        for (unsigned id : c.commands) {
            screen.control.cmdPageButton(id);
            screen.control.UpdateCtrlStatus();
        }
        CUIBase* up = screen.control.GetPageUpButton();
        CUIBase* down = screen.control.GetPageDownButton();
        EXPECT_EQ(TextOf(screen.control.GetTexts().pageCounter), c.counter) << what;
        EXPECT_EQ(up->GetEnabled(), c.upEnabled) << what;
        EXPECT_EQ(down->GetEnabled(), c.downEnabled) << what;
        EXPECT_EQ(up->GetHitWhenDisabled(), 1) << what;
        EXPECT_EQ(up->GetVisible(), c.shown) << what;
        EXPECT_EQ(down->GetVisible(), c.shown) << what;
        EXPECT_EQ(screen.list->IsDraggingEnabled(), c.dragging) << what;
    }
}

TEST(ResultPageControl, SetUpHappensOnceUntilReleasedThenAgain) {
    FullDataScreen screen;
    screen.Init();
    CUIView* firstButtons = screen.control.GetButtonView();
    const int children = screen.ChildCount();
    EXPECT_EQ(children, 2) << "the list and the button view";

    screen.Init();
    EXPECT_EQ(screen.control.GetButtonView(), firstButtons);
    EXPECT_EQ(screen.ChildCount(), children);

    screen.control.RealseScene_PageInfo();
    EXPECT_EQ(screen.control.GetButtonView(), nullptr);
    EXPECT_EQ(screen.control.GetListBox(), nullptr);
    EXPECT_EQ(screen.ChildCount(), 1) << "the button view is destroyed";
    // Nothing of the destroyed button view is touched any more.
    screen.control.UpdateItem_PageInfo(1, 3);
    screen.control.UpdateCtrlStatus();
    screen.control.cmdPageButton(kPageDownID);

    screen.Init();
    EXPECT_NE(screen.control.GetButtonView(), nullptr);
    EXPECT_NE(screen.control.GetPageUpButton(), nullptr);
    EXPECT_EQ(screen.ChildCount(), children);
}

TEST(ResultPageControl, APlainListBoxIsSingleSelectionWithoutButtonView) {
    ResultScreen<CNNUIListBox> screen;
    screen.Init();
    EXPECT_EQ(screen.list->GetListMode(), LIST_MODE_SINGLE_CHECK);
    EXPECT_EQ(screen.list->GetItemHeight(), kRowHeight);
    EXPECT_EQ(screen.control.GetButtonView(), nullptr);
    EXPECT_EQ(screen.control.GetPageUpButton(), nullptr);
    EXPECT_EQ(screen.control.GetTexts().pageCounter, nullptr);
    EXPECT_EQ(screen.ChildCount(), 1);
    screen.control.SetItemCount(23, kRowItemID);
    screen.control.UpdateCtrlStatus();
    EXPECT_EQ(screen.list->GetCount(), 23);
    EXPECT_EQ(screen.list->IsDraggingEnabled(), 1);
    screen.control.cmdPageButton(kPageDownID);
    EXPECT_EQ(screen.list->GetPageNumber(), 1);
}

TEST(ResultPageControl, MissingObjectsLeaveTheListAsItWas) {
    FullDataScreen screen(BarePackage());
    screen.list->PageSetup(50, 20, 0, 0, 0);
    screen.Init();
    // Where the child-scene set-up put it, at the screen's corner, and without a window.
    EXPECT_EQ(screen.list->GetX(), 0);
    EXPECT_EQ(screen.list->GetY(), 0);
    EXPECT_EQ(screen.list->HasWindow(), 0);
    EXPECT_EQ(screen.list->GetItemHeight(), 20);
    EXPECT_EQ(screen.list->IsCentringEnabled(), 1);
    EXPECT_EQ(screen.control.GetPageUpButton(), nullptr);
    EXPECT_EQ(screen.control.GetTexts().pageCounter, nullptr);
    screen.control.SetItemCount(3, kRowItemID);
    screen.control.UpdateCtrlStatus();
    screen.control.cmdPageButton(kPageDownID);
}

TEST(ResultPageControl, TheTitleIsSetWhenItExists) {
    FullDataScreen screen;
    screen.Init();
    fixtures::WideText title("Petrol stations");
    screen.control.UpdateItem_Title(title);
    EXPECT_EQ(TextOf(screen.control.GetTexts().title), "Petrol stations");

    CResultPageInfoImpQ9_KVO unset;
    unset.UpdateItem_Title(title);
    unset.UpdateCtrlStatus();
}

// A screen with the pager-driven controller's title, counter and both buttons.
struct PagerScreen {
    PagerScreen() {
        counter = new CUIText();
        counter->SetID(kCounterID);
        pointer_parts::AddGroup(view, {new pointer_parts::LogButton(kPageUpID, 0, 0, 20, 20),
                                       new pointer_parts::LogButton(kPageDownID, 30, 0, 20, 20), counter});
        control.InitScene_PageInfo(&view);
    }

    pointer_parts::LogView<CUIView> view;
    CUIText* counter;  // owned by the view
    CResultPageInfoImpQ9 control;
};

TEST(ResultPageThrough, CommandsMoveThePagerAndUpdateTheButtons) {
    const struct {
        int items;
        std::vector<unsigned> commands;
        int page, previousEnabled, nextEnabled;
        const char* counter;
    } cases[] = {
        {23, {}, 0, 0, 1, "1/3"},
        {23, {kPageDownID}, 1, 1, 1, "2/3"},
        {23, {CResultPageInfoImpQ9::kLastPageCommand}, 2, 1, 0, "3/3"},
        {23, {kPageDownID, kPageDownID, kPageDownID}, 2, 1, 0, "3/3"},
        {23, {CResultPageInfoImpQ9::kLastPageCommand, kPageUpID}, 1, 1, 1, "2/3"},
        {23, {CResultPageInfoImpQ9::kLastPageCommand, CResultPageInfoImpQ9::kFirstPageCommand}, 0, 0, 1, "1/3"},
        {23, {kPageUpID}, 0, 0, 1, "1/3"},
        {5, {}, 0, 0, 0, "1/1"},
        {0, {kPageDownID}, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.items) + " items, " + std::to_string(c.commands.size()) + " commands";
        PagerScreen screen;
        screen.control.GetPager().Init(static_cast<unsigned short>(c.items), 10);
        screen.control.UpdateCtrlStatus();
        for (unsigned id : c.commands) {
            screen.control.cmdPageButton(id);
        }
        screen.control.UpdateItem_PageInfo();
        EXPECT_EQ(screen.control.GetPager().m_page, c.page) << what;
        EXPECT_EQ(screen.control.GetPreviousButton()->GetEnabled(), c.previousEnabled) << what;
        EXPECT_EQ(screen.control.GetNextButton()->GetEnabled(), c.nextEnabled) << what;
        EXPECT_EQ(TextOf(screen.counter), c.counter) << what;
    }
}

TEST(ResultPageThrough, IconCentredInTheFrameOffsetByThePoint) {
    const struct {
        int frameWidth, iconWidth, x;
        int expectedX;
    } cases[] = {
        {100, 40, 3, 3 + 10 + 30},
        {11, 4, 0, 10 + 3},   // an odd difference rounds toward zero
        {10, 20, 0, 10 - 5},  // an icon wider than the frame sticks out on both sides
    };
    for (const auto& c : cases) {
        CUIBase frame(UI_OBJECT_PLAIN_PICTURE);
        frame.Create(10, 20, c.frameWidth, 50);
        CUIBase icon(UI_OBJECT_PLAIN_PICTURE);
        icon.Create(500, 500, c.iconWidth, 20);
        tagPOINT out{0, 0};
        CResultPageInfoImpQ9().GetIconCenterPos(c.x, 4, 99, 99, &frame, &icon, out);
        EXPECT_EQ(out.x, c.expectedX) << c.frameWidth << " " << c.iconWidth;
        EXPECT_EQ(out.y, 4 + 20 + 15);
    }
    tagPOINT untouched{7, 8};
    CResultPageInfoImpQ9().GetIconCenterPos(0, 0, 0, 0, nullptr, nullptr, untouched);
    EXPECT_EQ(untouched.x, 7);
    EXPECT_EQ(untouched.y, 8);
}

// A rectangle that logs what its overridden setters are told.
class LoggingRect : public CRectBase {
public:
    void SetWidth(int width) override { log.push_back("width " + std::to_string(width)); }
    void SetHeight(int height) override { log.push_back("height " + std::to_string(height)); }
    void SetPoint(int x, int y) override { log.push_back("point " + std::to_string(x) + "," + std::to_string(y)); }
    using CRectBase::SetPoint;
    std::vector<std::string> log;
};

TEST(RectBaseSetRect, GoesThroughTheOverriddenSetters) {
    LoggingRect rect;
    const tagRECT rc{10, 20, 110, 70};
    rect.SetRect(&rc);
    EXPECT_EQ(rect.log, (std::vector<std::string>{"width 100", "height 50", "point 10,20"}));
}

}  // namespace
