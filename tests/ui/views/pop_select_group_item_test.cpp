// The pop-select chooser driven by taps through the real routing (CMouseTool::DoMouseTool): the
// collapsed copy of the chosen item, opening, choosing, the extra control, the darkened
// background and the commands that reach the parent view.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/host_entry.h"
#include "raster/dib_fill.h"
#include "raster/dib_pixels.h"
#include "ui/views/focus_manager.h"
#include "ui/views/pop_select_group_item.h"
#include "ui/controls/ui_button.h"
#include "ui/tools/ui_button_tool.h"
#include "ui/packages/ui_group_data.h"
#include "ui/tools/ui_tool.h"

namespace {

constexpr unsigned short kFirstItem = 100;
constexpr int kItemCount = 3;
constexpr unsigned short kExtraID = 109;
constexpr unsigned short kOtherID = 200;
// The collapsed item's corner and a point inside it.
constexpr tagRECT kTarget{200, 100, 240, 120};
constexpr tagPOINT kCollapsed{210, 110};

// Item i of the source group lies at (10, 10 + 30 i).
tagPOINT ItemPoint(int i) {
    return tagPOINT{20, 20 + 30 * i};
}

// A two-state button without pictures that a tap hits anywhere in its rectangle, as its copies do.
class TapButton : public CUIButton {
public:
    int HitTest(int x, int y) override { return CUIBase::HitTest(x, y); }
    CUIBase* Duplicate() override {
        auto* copy = new TapButton();
        copy->CopyBaseFrom(*this);
        copy->SetToggle(GetToggle());
        return copy;
    }
};

CUIButton* MakeButton(unsigned short id, int x, int y) {
    auto* button = new TapButton();
    button->Create(x, y, 40, 20);
    button->SetDrawOffset(x, y);
    button->SetID(id);
    button->SetToggle(1);
    return button;
}

// A source group of two-state buttons and the extra control beside the collapsed item.
CUIGroupData* MakeSource() {
    auto* source = new CUIGroupData();
    for (int i = 0; i < kItemCount; ++i) {
        source->GetObjects().AddTail(
            MakeButton(static_cast<unsigned short>(kFirstItem + i), 10, 10 + 30 * i));
    }
    source->GetObjects().AddTail(MakeButton(kExtraID, 250, 100));
    return source;
}

// The screen under the chooser: logs the commands that reach it.
class Screen : public CUIView {
public:
    Screen() : CUIView(nullptr, 1, 1) {}
    int DoMouseLUpFunction(CUIBase* o) override {
        log.push_back("command " + std::to_string(o->GetID()));
        return 0;
    }
    std::vector<std::string> log;
};

class PopSelectTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(1, m_screen.CreateBufferDevice(nullptr, nullptr, 320, 200, 24, 0));
        m_viewTool.Connect();
        m_buttonTool.Connect();
        auto* other = new CUIGroupData();
        m_screen.InsertGroup(other);
        m_screen.InsertAfter(MakeButton(kOtherID, 100, 150), other);
        m_chooser = m_screen.CreatePopSelectItem(kTarget, MakeSource(), kExtraID);
    }
    void TearDown() override {
        CMouseTool::c_pNowMouseScene = nullptr;
        FGEReleaseCapture();
    }
    void Tap(tagPOINT point) {
        const auto at =
            static_cast<intptr_t>((static_cast<uint32_t>(point.y) << 16) | static_cast<uint32_t>(point.x));
        for (unsigned int code : {0x201u, 0x202u}) {
            tagMSG msg{nullptr, code, code == 0x201u ? 1u : 0u, at, 0, {0, 0}};
            CMouseTool::DoMouseTool(msg, nullptr, 0);
        }
    }
    // Ids of the chooser's visible controls in drawing order.
    std::vector<int> Shown() {
        std::vector<int> ids;
        for (CUIBase* c = m_chooser->StartGetHeadUI(); c; c = m_chooser->GetNextUI()) {
            if (c->GetVisible()) {
                ids.push_back(c->GetID());
            }
        }
        return ids;
    }
    CUIBase* Copy() { return m_chooser->GetOwnGroup()->GetObjects().GetHead()->object; }
    CUIBase* SourceItem(int i) {
        return m_chooser->GetSourceGroup()->FindID(static_cast<unsigned short>(kFirstItem + i));
    }

    CUITool m_viewTool;
    CUIButtonTool m_buttonTool;
    Screen m_screen;
    CUIPopSelectGroupItem* m_chooser = nullptr;
};

TEST_F(PopSelectTest, CollapsedItShowsACopyOfTheFirstItemAtTheTargetAndTheExtraControl) {
    EXPECT_EQ(kFirstItem, m_chooser->GetChosenID());
    EXPECT_EQ(0, m_chooser->IsOpen());
    EXPECT_EQ((std::vector<int>{kFirstItem, kExtraID}), Shown());
    EXPECT_NE(SourceItem(0), Copy());
    EXPECT_EQ(kTarget.left, Copy()->GetX());
    EXPECT_EQ(kTarget.top, Copy()->GetY());
    EXPECT_EQ(1, m_chooser->GetSourceGroup()->GetRefCount());  // not shown by the view
}

TEST_F(PopSelectTest, TappingTheCollapsedItemOpensItModalWithTheChosenItemClicked) {
    Tap(kCollapsed);
    EXPECT_EQ(1, m_chooser->IsOpen());
    EXPECT_EQ(1, m_chooser->IsModal());
    // The copy stays at the target; every source item is shown, the extra control is not.
    EXPECT_EQ((std::vector<int>{kFirstItem, kFirstItem, kFirstItem + 1, kFirstItem + 2}), Shown());
    EXPECT_EQ((std::vector<int>{1, 0, 0}),
              (std::vector<int>{SourceItem(0)->GetSelected(), SourceItem(1)->GetSelected(),
                                SourceItem(2)->GetSelected()}));
    EXPECT_EQ(2, m_chooser->GetSourceGroup()->GetRefCount());  // the view shows it
    EXPECT_EQ(std::vector<std::string>{"command 100"}, m_screen.log);
}

TEST_F(PopSelectTest, TappingTheChosenItemWhileOpenClosesWithoutReplacingTheCopy) {
    CUIBase* copy = Copy();
    Tap(kCollapsed);
    Tap(ItemPoint(0));
    EXPECT_EQ(0, m_chooser->IsOpen());
    EXPECT_EQ(0, m_chooser->IsModal());
    EXPECT_EQ(copy, Copy());
    EXPECT_EQ((std::vector<int>{kFirstItem, kExtraID}), Shown());
    EXPECT_EQ(1, m_chooser->GetSourceGroup()->GetRefCount());
    EXPECT_EQ((std::vector<std::string>{"command 100", "command 100"}), m_screen.log);
}

TEST_F(PopSelectTest, TappingAnotherItemChoosesItAndShowsItsCopyCollapsed) {
    Tap(kCollapsed);
    Tap(ItemPoint(2));
    EXPECT_EQ(kFirstItem + 2, m_chooser->GetChosenID());
    EXPECT_EQ(0, m_chooser->IsOpen());
    EXPECT_EQ((std::vector<int>{kFirstItem + 2, kExtraID}), Shown());
    EXPECT_EQ(nullptr, m_chooser->GetOwnGroup()->FindID(kFirstItem));
    EXPECT_EQ(kTarget.left, Copy()->GetX());
    EXPECT_EQ(0, Copy()->GetSelected());
    // Open again: the new choice is the clicked one.
    Tap(kCollapsed);
    EXPECT_EQ((std::vector<int>{0, 0, 1}),
              (std::vector<int>{SourceItem(0)->GetSelected(), SourceItem(1)->GetSelected(),
                                SourceItem(2)->GetSelected()}));
    EXPECT_EQ((std::vector<std::string>{"command 100", "command 102", "command 102"}), m_screen.log);
}

TEST_F(PopSelectTest, ATapOnAControlOutsideTheSourceOnlyForwardsTheCommand) {
    auto* stray = MakeButton(kOtherID, 150, 20);
    m_chooser->InsertAfter(stray, m_chooser->GetOwnGroup());
    Tap(tagPOINT{160, 30});
    EXPECT_EQ(0, m_chooser->IsOpen());
    EXPECT_EQ(0, m_chooser->IsModal());
    EXPECT_EQ(std::vector<std::string>{"command 200"}, m_screen.log);
}

TEST_F(PopSelectTest, WhileOpenEverythingDrawnBeforeItIsDarkened) {
    M_DIB* back = m_screen.GetBackBuffer();
    struct Case {
        bool open;
        unsigned int expected;
    };
    for (const Case& c : {Case{false, 0xFFFFFFu}, Case{true, 0x5F5F5Fu}}) {
        if (c.open) {
            Tap(kCollapsed);
        }
        MDibFillRect(back, 0, 0, 320, 200, 0xFFFFFF);
        m_chooser->BeginRender();
        for (tagPOINT p : {tagPOINT{0, 0}, tagPOINT{319, 199}, kCollapsed}) {
            unsigned int colour = 0;
            int mask = 0;
            ASSERT_EQ(1, MDibGetPixel(back, p.x, p.y, &colour, &mask));
            EXPECT_EQ(c.expected, colour) << "open " << c.open << " at " << p.x << "," << p.y;
        }
    }
}

TEST_F(PopSelectTest, SourcesWithoutTheChosenItemLayOutNothing) {
    m_chooser->SetSourceGroup(new CUIGroupData());
    EXPECT_EQ(0, m_chooser->GetChosenID());
    // The copy and the extra control of the old items are gone with them.
    EXPECT_EQ(nullptr, m_chooser->GetOwnGroup()->GetObjects().GetHead());
    EXPECT_TRUE(Shown().empty());
    // Items that cannot be copied are not shown collapsed.
    auto* plain = new CUIGroupData();
    auto* item = new CUIBase(UI_OBJECT_PICTURE);
    item->SetID(kFirstItem + 5);
    plain->GetObjects().AddTail(item);
    m_chooser->SetSourceGroup(plain);
    EXPECT_EQ(kFirstItem + 5, m_chooser->GetChosenID());
    EXPECT_TRUE(Shown().empty());
    m_chooser->SetSourceGroup(nullptr);
    EXPECT_EQ(0, m_chooser->GetChosenID());
    m_chooser->UpdateLayout();
    CUIButton* stray = MakeButton(kFirstItem, 0, 0);
    m_chooser->DoMouseLUpFunction(stray);
    stray->Release();
    EXPECT_EQ(0, m_chooser->IsOpen());
    EXPECT_EQ(std::vector<std::string>{"command 100"}, m_screen.log);
}

TEST_F(PopSelectTest, FocusChangesRunTheChosenItemsCommandAndFocusTheIndex) {
    std::vector<SUIFocusObject> records = {{0, 1, 1, kOtherID, 2, 0, 1, 1, 1, 1},
                                           {0, 2, 1, kOtherID, 2, 0, 2, 2, 2, 2}};
    CFocusSubset subset(1, records.data(), 2);
    CFocusManager manager;
    manager.AttachSubset(&subset);
    m_chooser->OnPopFocusChange(&manager, 1);
    EXPECT_EQ(1, m_chooser->IsOpen());  // the collapsed copy was tapped
    EXPECT_EQ(1, subset.GetFocusedIdx());
    m_chooser->ResumeFocus(&manager);  // open: the focus stays
    EXPECT_EQ(1, subset.GetFocusedIdx());
    Tap(ItemPoint(0));
    m_chooser->ResumeFocus(&manager);
    EXPECT_EQ(0, subset.GetFocusedIdx());
    m_chooser->ResumeFocus(nullptr);
    CSceneBase::KillFocus();
}

}  // namespace
