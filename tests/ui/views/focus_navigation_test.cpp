// Remote-control focus over focus graphs of a view's controls: entering and skipping groups,
// passing over inactive controls, loops, the map area, and what the views are told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/views/focus_manager.h"
#include "ui/packages/ui_group_data.h"
#include "ui/views/ui_view.h"

namespace {

constexpr int kViewID = 3100;
// Record kinds: a header stands for a group and has object id 0 in these tables, and the control
// records that follow it, up to the next header, are its members.
constexpr unsigned char kHeader = 3;
constexpr unsigned char kControl = 0;

// A view that logs the focus changes it is told of.
class FocusView : public CUIView {
public:
    FocusView() : CUIView(nullptr, kViewID, 1) {}
    // A set action is logged as plus and any other action as minus, followed by the object id, not
    // the focus id.
    void OnFocusChange(EUserFocusAction action, SUIFocusObject* record) override {
        log.push_back((action == FOCUS_ACTION_SET ? "+" : "-") + std::to_string(record->objectID));
    }
    std::vector<std::string> log;
};

// Neighbours are named by focus id, not by table index. The last two point at the record itself,
// so only up and down lead elsewhere. Effect 2 shows up in the view as a frame, 3 as the shared
// image.
SUIFocusObject Record(unsigned char kind, int focusID, int objectID, int up, int down, unsigned char effect = 2) {
    return SUIFocusObject{kind, focusID, kViewID, objectID, effect, 0, up, down, focusID, focusID};
}

class FocusNavigationTest : public ::testing::Test {
protected:
    // Controls 1 to 9 are stacked in one column, control n at y = 10n. Every test gets them fresh,
    // so disabling or hiding some does not carry over.
    void SetUp() override {
        m_view.InsertGroup(m_group);
        for (unsigned short id = 1; id <= 9; ++id) {
            auto* control = new CUIBase(UI_OBJECT_BUTTON);
            control->Create(0, id * 10, 50, 10);
            control->SetID(id);
            m_view.InsertAfter(control, m_group);
        }
    }
    // The manager is global while the view belongs to the fixture, so the subset and the scene
    // focus are dropped before the view goes.
    void TearDown() override {
        g_obFocusManager.AttachSubset(nullptr);
        CSceneBase::KillFocus();
    }
    void Disable(std::initializer_list<unsigned short> ids) {
        for (unsigned short id : ids) {
            m_view.Find(id, 0)->SetEnabled(0, 1);
        }
    }
    // The object id of the focused record, or 0 without one.
    static int FocusedObject() {
        const SUIFocusObject* focused = g_obFocusManager.GetFocused();
        return focused ? focused->objectID : 0;
    }

    FocusView m_view;
    CUIGroupData* m_group = new CUIGroupData();
};

TEST_F(FocusNavigationTest, FirstMoveEntersALeadingGroupHeader) {
    std::vector<SUIFocusObject> records = {Record(kHeader, 100, 0, 100, 100), Record(kControl, 1, 1, 1, 2),
                                           Record(kControl, 2, 2, 1, 2)};
    CFocusSubset subset(1, records.data(), static_cast<int>(records.size()));
    g_obFocusManager.AttachSubset(&subset);
    Disable({1});
    // Nothing is focused yet, so the move starts at the first record. That is a header, so its
    // group is entered; control 1 is disabled and the focus settles on 2.
    g_obFocusManager.FocusDown();
    EXPECT_EQ(2, FocusedObject());
    EXPECT_EQ(2, m_view.GetFocusID());
    EXPECT_EQ(UI_FOCUS_FRAME, m_view.GetFocusEffect());
    EXPECT_EQ(&m_view, CSceneBase::GetFocus());
    // A single line proves that the disabled control was passed over without the view being told
    // of it.
    EXPECT_EQ(std::vector<std::string>{"+2"}, m_view.log);
}

TEST_F(FocusNavigationTest, MovesPassOverInactiveControlsAndReportBothSides) {
    // 1 -> 2 (hidden) -> 3 (disabled) -> 4 going down.
    std::vector<SUIFocusObject> records = {Record(kControl, 1, 1, 4, 2), Record(kControl, 2, 2, 1, 3),
                                           Record(kControl, 3, 3, 2, 4), Record(kControl, 4, 4, 3, 1)};
    CFocusSubset subset(1, records.data(), 4);
    g_obFocusManager.AttachSubset(&subset);
    m_view.Find(2, 0)->SetVisible(0);
    Disable({3});
    ASSERT_EQ(1, g_obFocusManager.FocusID(1, 1));
    g_obFocusManager.FocusDown();
    EXPECT_EQ(4, FocusedObject());
    // This is a table index, not a focus id: record 1 sits at index 0. The passed-over records 2
    // and 3 do not count as previous focus.
    EXPECT_EQ(0, subset.GetPrevFocusedIdx());
    // The loss is reported before the gain, and nothing is reported for 2 and 3.
    EXPECT_EQ((std::vector<std::string>{"+1", "-1", "+4"}), m_view.log);
    g_obFocusManager.FocusUp();  // 3 and 2 are passed over going up as well
    EXPECT_EQ(1, FocusedObject());
}

TEST_F(FocusNavigationTest, ALoopOfInactiveRecordsComesBackToItsStart) {
    std::vector<SUIFocusObject> records = {Record(kControl, 1, 1, 3, 2), Record(kControl, 2, 2, 1, 3),
                                           Record(kControl, 3, 3, 2, 1)};
    CFocusSubset subset(1, records.data(), 3);
    g_obFocusManager.AttachSubset(&subset);
    Disable({1, 2, 3});
    // The walk goes 2, 3, 1 and meets 2 again. It must stop there, or a table with no active
    // control would keep it going round forever; the call still returns 1.
    EXPECT_EQ(1, g_obFocusManager.FocusIDByDir(2, CFocusManager::FOCUS_DOWN, 1));
    EXPECT_EQ(2, FocusedObject());  // the start, inactive as it is
    // No record has focus id 99, so the call fails with 0.
    EXPECT_EQ(0, g_obFocusManager.FocusIDByDir(99, CFocusManager::FOCUS_DOWN, 1));
}

TEST_F(FocusNavigationTest, AnEmptyGroupIsSkippedInTheSameDirection) {
    // 1, then a header (group of 5 and 6, both disabled), then a header of 7 and 8.
    std::vector<SUIFocusObject> records = {
        Record(kControl, 1, 1, 1, 200), Record(kHeader, 200, 0, 1, 300), Record(kControl, 5, 5, 200, 6),
        Record(kControl, 6, 6, 5, 300), Record(kHeader, 300, 0, 200, 300), Record(kControl, 7, 7, 300, 8),
        Record(kControl, 8, 8, 7, 8)};
    CFocusSubset subset(1, records.data(), static_cast<int>(records.size()));
    g_obFocusManager.AttachSubset(&subset);
    Disable({5, 6});
    g_obFocusManager.FocusID(1, 1);
    // Down from 1 reaches header 200, whose members 5 and 6 are both disabled. The header's own
    // down link then leads to header 300, where 7 is the first active member.
    g_obFocusManager.FocusDown();
    EXPECT_EQ(7, FocusedObject());
    // Without entering groups the header itself is focused and no view is changed.
    m_view.log.clear();
    // The second argument 0 keeps the move on the header. Control 7 still loses its focus, so the
    // log gets a minus without a plus and the view's focus id falls back to -1.
    EXPECT_EQ(1, g_obFocusManager.FocusID(200, 0));
    EXPECT_EQ(200, g_obFocusManager.GetFocused()->focusID);
    EXPECT_EQ(std::vector<std::string>{"-7"}, m_view.log);
    EXPECT_EQ(-1, m_view.GetFocusID());
}

TEST_F(FocusNavigationTest, HeadersOfEmptyGroupsPointingAtEachOtherEndTheMove) {
    std::vector<SUIFocusObject> records = {Record(kControl, 1, 1, 1, 200), Record(kHeader, 200, 0, 300, 300),
                                           Record(kControl, 5, 5, 5, 5), Record(kHeader, 300, 0, 200, 200),
                                           Record(kControl, 6, 6, 6, 6)};
    CFocusSubset subset(1, records.data(), static_cast<int>(records.size()));
    g_obFocusManager.AttachSubset(&subset);
    Disable({5, 6});
    g_obFocusManager.FocusID(1, 1);
    // Header 200 leads down to 300 and 300 back to 200, with no active member in either. The
    // search has to notice the circle, return 0 and leave the focus on 1.
    EXPECT_EQ(0, g_obFocusManager.FocusIDByDir(200, CFocusManager::FOCUS_DOWN, 1));
    EXPECT_EQ(1, FocusedObject());
}

TEST_F(FocusNavigationTest, TheMapAreaTakesTheFocusWithoutAControl) {
    std::vector<SUIFocusObject> records = {Record(kControl, 1, 1, 1, 2), Record(kControl, 2, -2, 1, 2)};
    CFocusSubset subset(1, records.data(), 2);
    g_obFocusManager.AttachSubset(&subset);
    g_obFocusManager.FocusID(1, 1);
    g_obFocusManager.FocusDown();
    // Object id -2 belongs to no control and the record counts as inactive, yet it is not passed
    // over as a disabled control would be.
    EXPECT_EQ(-2, FocusedObject());
    EXPECT_EQ(-2, m_view.GetFocusID());
    EXPECT_EQ(0, records[1].IsFocusObjectActive());
}

TEST_F(FocusNavigationTest, TheFocusImageIsSharedOncePerFocusing) {
    std::vector<SUIFocusObject> records = {Record(kControl, 1, 1, 1, 2, 3), Record(kControl, 2, 2, 1, 2, 3)};
    CFocusSubset subset(1, records.data(), 2);
    auto* image = new CUIBase(UI_OBJECT_PICTURE);
    subset.AttachImage(image);
    g_obFocusManager.AttachSubset(&subset);
    g_obFocusManager.FocusID(1, 1);
    // One reference is there besides the view's own. If the view did not drop its share on losing
    // the focus, the second focusing would raise the count to 3.
    EXPECT_EQ(2, image->GetRefCount());
    g_obFocusManager.FocusDown();  // the view drops the image as it loses the focus, then shares it again
    EXPECT_EQ(2, image->GetRefCount());
    EXPECT_EQ(UI_FOCUS_IMAGE, m_view.GetFocusEffect());
    subset.SetFocusedIdx(5);  // outside the table: nothing
    EXPECT_EQ(1, subset.GetFocusedIdx());
}

// Uses a manager of its own, so the global one plays no part.
TEST(FocusManagerTest, WithoutASubsetNothingIsFocused) {
    CFocusManager manager;
    manager.FocusDefault();
    manager.FocusDown();
    EXPECT_EQ(0, manager.FocusID(1, 1));
    EXPECT_EQ(nullptr, manager.GetFocused());
    // The count says 4 but the table is null, so moves and even FindIdx(0), an index within the
    // count, must come back empty without reading a record.
    CFocusSubset empty(1, nullptr, 4);
    manager.AttachSubset(&empty);
    manager.FocusRight();
    EXPECT_EQ(nullptr, manager.GetFocused());
    EXPECT_EQ(nullptr, empty.FindIdx(0));
}

}  // namespace
