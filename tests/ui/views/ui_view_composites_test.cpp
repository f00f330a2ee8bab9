// The composite controls of a screen package loaded into a view: radio groups from runs of radio
// items, scroll bars from their part objects, lists with rows and check mode, and skip lists.
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/ui_package_files.h"
#include "ui/controls/ui_list.h"
#include "ui/controls/ui_radio_button.h"
#include "ui/controls/ui_scroll_bar.h"
#include "ui/views/ui_view.h"

namespace {

using fixtures::PackageGroup;
using fixtures::PackageObject;
using fixtures::PackageUIFile;
using ui_packages::Object;
using ui_packages::PackageFile;

constexpr unsigned short kScreenID = 9;

using Screen = ui_packages::AnnouncingScreen;

// An empty skip list is passed as a null pointer with count 0. The result is null when the load
// adds no group, so callers check it before they look for controls.
CUIGroupData* Load(Screen& view, PackageFile& file, std::vector<int> skip = {}) {
    return view.LoadUIResource(file.File(), kScreenID, 0, 0, skip.empty() ? nullptr : skip.data(),
                               static_cast<int>(skip.size()));
}

PackageFile ScreenPackage(std::vector<PackageObject> objects) {
    return PackageFile(PackageGroup{1, "pkg", {PackageUIFile{kScreenID, "screen", std::move(objects)}}});
}

// A run goes on while the ids follow one another: 20, 21, 22 make one group, and the gap before 30
// starts the next. The group is found under the id of its first item.
TEST(ViewComposites, RunsOfRadioItemsInIdOrderMakeRadioGroups) {
    PackageFile file = ScreenPackage({Object(81, 20, 0, 0, 40, 20), Object(81, 21, 40, 0, 40, 20),
                                      Object(81, 22, 80, 0, 40, 20), Object(81, 30, 0, 50, 40, 20),
                                      Object(81, 31, 0, 70, 40, 20)});
    Screen view;
    ASSERT_NE(nullptr, Load(view, file));
    EXPECT_EQ((std::vector<int>{20, 30}), view.announced);  // each group once it is complete
    struct Expect {
        unsigned short id;
        int items;
        int x, y, width, height;
    } expected[] = {{20, 3, 0, 0, 121, 20}, {30, 2, 0, 50, 40, 41}};
    for (const Expect& e : expected) {
        CUIBase* control = view.Find(e.id);
        ASSERT_NE(nullptr, control) << e.id;
        ASSERT_EQ(UI_OBJECT_RADIO_GROUP, control->GetType());
        auto* radio = static_cast<CUIRadioButton*>(control);
        EXPECT_EQ(e.items, radio->GetItemCount()) << e.id;
        EXPECT_EQ(e.x, radio->GetX()) << e.id;
        EXPECT_EQ(e.y, radio->GetY()) << e.id;
        EXPECT_EQ(e.width, radio->GetWidth()) << e.id;
        EXPECT_EQ(e.height, radio->GetHeight()) << e.id;
        EXPECT_EQ(UI_OBJECT_PLAIN_PICTURE, radio->GetItem(0)->GetType());
        EXPECT_EQ(1, radio->GetItem(0)->GetToggle());
    }
    // A skipped item ends its run: the item after it starts a group of its own.
    Screen skipping;
    // Without 21 no two ids of the first run are neighbours, so 20 and 22 each make a group of one
    // item.
    ASSERT_NE(nullptr, Load(skipping, file, {21}));
    EXPECT_EQ((std::vector<int>{20, 22, 30}), skipping.announced);
}

TEST(ViewComposites, AScrollBarTakesThePartsWhoseNamesEndLikeItsOwn) {
    // The part of the name from "_" on ties the pieces together, here "_bar". Object 45 is a decoy
    // whose name has no "_". Later steps change entries 0 (the bar) and 3 (the down arrow) by
    // index, so the order of this list matters.
    std::vector<PackageObject> objects = {
        Object(32, 40, 300, 0, 12, 200, "", "list_bar"), Object(36, 41, 300, 20, 12, 30, "", "thumb_bar"),
        Object(34, 42, 300, 0, 12, 12, "", "up_bar"),    Object(35, 43, 300, 188, 12, 12, "", "down_bar"),
        Object(37, 44, 300, 12, 12, 176, "", "track_bar"), Object(36, 45, 0, 0, 5, 5, "", "thumbbar")};
    PackageFile file = ScreenPackage(objects);
    Screen view;
    ASSERT_NE(nullptr, Load(view, file));
    CUIBase* control = view.Find(40);
    ASSERT_NE(nullptr, control);
    ASSERT_EQ(UI_OBJECT_SCROLL_BAR, control->GetType());
    EXPECT_EQ(CUIScrollBar::SCROLL_VERTICAL, static_cast<CUIScrollBar*>(control)->GetDirect());
    // The exact list also shows that the decoy 45 is not announced.
    EXPECT_EQ((std::vector<int>{40}), view.announced);  // the parts make no control of their own
    EXPECT_EQ(nullptr, view.Find(41));

    // A bar without "_" in its name, or without its arrows, makes no control.
    objects[0].name = "listbar";
    PackageFile unnamed = ScreenPackage(objects);
    Screen noName;
    ASSERT_NE(nullptr, Load(noName, unnamed));
    EXPECT_EQ(nullptr, noName.Find(40));
    // The bar gets its good name back first, so that the arrow's different ending is the one
    // reason left for the missing control. The packages built earlier are unaffected, as
    // ScreenPackage takes its objects by value.
    objects[0].name = "list_bar";
    objects[3].name = "down_other";
    PackageFile noArrow = ScreenPackage(objects);
    Screen partial;
    ASSERT_NE(nullptr, Load(partial, noArrow));
    EXPECT_EQ(nullptr, partial.Find(40));
}

TEST(ViewComposites, AListTakesItsRowsAndCheckModeFromItsParameters) {
    // A missing row count and a count of 0 both end up as one row. The object's height is that of
    // a single row, so "\\n6" makes a list 6 * 30 = 180 high.
    struct Case {
        const char* params;
        int rows;
        int checkMode;
    } cases[] = {{"\\n6 \\chk", 6, 1}, {"\\n4", 4, 0}, {"", 1, 0}, {"\\n0", 1, 0}};
    for (const Case& c : cases) {
        PackageFile file = ScreenPackage({Object(101, 50, 10, 100, 200, 30, c.params)});
        Screen view;
        ASSERT_NE(nullptr, Load(view, file));
        CUIBase* control = view.Find(50);
        ASSERT_NE(nullptr, control) << c.params;
        ASSERT_EQ(UI_OBJECT_LIST, control->GetType());
        auto* list = static_cast<CUIList*>(control);
        EXPECT_EQ(c.rows, list->GetRowCount()) << c.params;
        EXPECT_EQ(c.checkMode, list->GetCheckMode()) << c.params;
        EXPECT_EQ(30 * c.rows, list->GetHeight()) << c.params;
        ASSERT_NE(nullptr, list->GetItemButton());
        // Check mode reaches the rows through the shared item button, which becomes two-state
        // exactly when the list has check mode.
        EXPECT_EQ(c.checkMode, list->GetItemButton()->GetToggle()) << c.params;
        EXPECT_EQ(CUIList::LIST_DRAW_ITEM_BUTTON, list->GetItemDrawMode());
    }
}

TEST(ViewComposites, FocusOnAListOrARadioGroupStartsAtItsFirstItem) {
    PackageFile file = ScreenPackage({Object(101, 50, 10, 100, 200, 30, "\\n3"), Object(81, 60, 0, 0, 40, 20),
                                      Object(81, 61, 40, 0, 40, 20)});
    Screen view;
    ASSERT_NE(nullptr, Load(view, file));
    auto* list = static_cast<CUIList*>(view.Find(50));
    // The fourth value is the id of the control the record points at, here the list.
    SUIFocusObject record{0, 1, 1, 50, 2, 0, 1, 1, 1, 1};
    // Taking the focus away first pins the hover row at -1, so the 0 below can only come from the
    // set action.
    view.OnFocusChange(FOCUS_ACTION_KILL, &record);
    EXPECT_EQ(-1, list->GetHoverRow());
    view.OnFocusChange(FOCUS_ACTION_SET, &record);
    EXPECT_EQ(0, list->GetHoverRow());

    // The radio group is reached by another path, the view's focus id and the frame effect applied
    // on Render, which needs a buffer to draw into.
    ASSERT_EQ(1, view.CreateBufferDevice(nullptr, nullptr, 240, 200, 16, 0));
    auto* radio = static_cast<CUIRadioButton*>(view.Find(60));
    // Nothing is selected after loading, so the index 0 checked after Render is a result of the
    // focus and not a default.
    ASSERT_EQ(-1, radio->GetSelIdx());
    view.SetFocusID(60);
    view.SetExtraFocusEffect(UI_FOCUS_FRAME, nullptr);
    view.Render();
    EXPECT_EQ(0, radio->GetSelIdx());
}

}  // namespace
