// The remote-key tools driven through the real key routing (CMouseTool::DoMouseTool with key
// messages to the focus scene): Enter and the arrows on buttons, radio groups and lists, the map
// panning keys, and Escape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host_entry.h"
#include "ui/views/focus_manager.h"
#include "ui/packages/ui_group_data.h"
#include "ui/controls/ui_list.h"
#include "ui/controls/ui_radio_button.h"
#include "ui/tools/ui_remote_tool.h"
#include "ui/views/ui_view.h"

namespace {

// Record() writes this ID into every focus record, which ties the records to the KeyView created
// with the same number.
constexpr int kViewID = 3200;
constexpr unsigned int kKeyDown = 0x100;
constexpr unsigned short kButtonID = 1;
constexpr unsigned short kRadioID = 2;
constexpr unsigned short kListID = 3;
constexpr unsigned short kRectangleID = 5;
// The neighbours of every focusable control: up, down, left and right.
constexpr int kUpID = 10, kDownID = 11, kLeftID = 12, kRightID = 13;
constexpr int kListRows = 4;

// A view that logs its commands, map requests and page turns; the page turns succeed as set.
class KeyView : public CUIView {
public:
    KeyView() : CUIView(nullptr, kViewID, 1) {
        CreateVirtualScene(nullptr, 0);
        SetWidth(400);
        SetHeight(300);
    }
    int DoMouseLUpFunction(CUIBase* o) override { return Note("command " + std::to_string(o->GetID())); }
    // No expected log contains "beep", so a key that ran this hook would fail the comparison.
    int DoMouseLUpFunctionBeep(CUIBase*, unsigned char) override { return Note("beep"); }
    void DoBrowserMapCallback(long dx, long dy, unsigned char flag) override {
        Note("map " + std::to_string(dx) + "," + std::to_string(dy) + "," + std::to_string(flag));
    }
    int DoPrePageItem() override { return Page("previous page"); }
    int DoNextPageItem() override { return Page("next page"); }
    int DoTopPageItem() override { return Page("top page"); }
    int DoBottomPageItem() override { return Page("bottom page"); }

    std::vector<std::string> log;
    // The answer of all four page hooks: 0 says that no page was turned, which is what makes a
    // wrapping list go on to ask for the opposite end.
    int turnsPages = 0;

private:
    int Note(const std::string& what) {
        log.push_back(what);
        return 0;
    }
    int Page(const std::string& what) {
        Note(what);
        return turnsPages;
    }
};

CUIBase* Plain(EUIObjectType type, unsigned short id, int y) {
    auto* control = new CUIBase(type);
    control->Create(0, y, 50, 10);
    control->SetID(id);
    return control;
}

// The ID is stored both as the record's own and as its object's, so a test can focus by a
// control's ID and compare FocusedObject() with that same constant.
SUIFocusObject Record(int id, int up, int down, int left, int right) {
    return SUIFocusObject{0, id, kViewID, id, 2, 0, up, down, left, right};
}

// Every focusable control moves the focus to the same four neighbours; they keep it.
std::vector<SUIFocusObject> Records() {
    std::vector<SUIFocusObject> records;
    for (int id : {kButtonID, kRadioID, kListID, kRectangleID}) {
        records.push_back(Record(id, kUpID, kDownID, kLeftID, kRightID));
    }
    for (int id = kUpID; id <= kRightID; ++id) {
        records.push_back(Record(id, id, id, id, id));
    }
    return records;
}

CUIRadioButton* MakeRadio() {
    auto* radio = new CUIRadioButton();
    radio->Create(0, 20, 30, 10);
    radio->SetID(kRadioID);
    // Three items, so a step round the end (2 to 0) cannot be mistaken for a step back (2 to 1).
    // Their IDs 20 to 22 stay clear of the controls and the neighbours.
    for (int i = 0; i < 3; ++i) {
        auto* item = new CUIButton();
        item->Create(40 * i, 20, 30, 10);
        item->SetID(static_cast<unsigned short>(20 + i));
        radio->AddItem(item);
    }
    return radio;
}

CUIList* MakeList() {
    auto* list = new CUIList();
    list->Create(0, 40, 60, 5);
    list->SetID(kListID);
    // The second argument is -1 here; the test of a list longer than its page sets it to 2, and
    // Down at the last row then behaves differently.
    list->SetSize(kListRows, -1);
    return list;
}

// Carries no target, so a scene must already hold the focus, through FocusID() or SetFocus(), for
// the key to reach it.
void SendKey(unsigned int key) {
    tagMSG msg{nullptr, kKeyDown, key, 0, 0, {0, 0}};
    CMouseTool::DoMouseTool(msg, nullptr, 0);
}

class RemoteKeyToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_view.InsertGroup(m_group);
        for (CUIBase* control :
             {Plain(UI_OBJECT_BUTTON, kButtonID, 0), static_cast<CUIBase*>(MakeRadio()),
              static_cast<CUIBase*>(MakeList()), Plain(UI_OBJECT_RECTANGLE, kRectangleID, 60)}) {
            m_view.InsertAfter(control, m_group);
        }
        for (int id = kUpID; id <= kRightID; ++id) {
            m_view.InsertAfter(Plain(UI_OBJECT_BUTTON, static_cast<unsigned short>(id), 10 * id), m_group);
        }
        g_obFocusManager.AttachSubset(&m_subset);
        m_tool.Connect();
    }
    void TearDown() override {
        // The global focus manager, the scene focus and the host capture outlive the test, while
        // the subset and the view they can refer to are fixture members. All three are let go
        // before those are destroyed.
        g_obFocusManager.AttachSubset(nullptr);
        CSceneBase::KillFocus();
        FGEReleaseCapture();
    }

    // Focuses the control's record, then sends the key down through the routing.
    void Press(int focusID, unsigned int key) {
        g_obFocusManager.FocusID(focusID, 0);
        SendKey(key);
    }
    static int FocusedObject() {
        const SUIFocusObject* focused = g_obFocusManager.GetFocused();
        // 0 stands for no focus and is the ID of none of the controls here.
        return focused ? focused->objectID : 0;
    }
    // The cast is unchecked and holds because SetUp inserts a CUIRadioButton under this ID; List()
    // relies on the same for the list.
    CUIRadioButton* Radio() { return static_cast<CUIRadioButton*>(m_view.Find(kRadioID, 0)); }
    CUIList* List() { return static_cast<CUIList*>(m_view.Find(kListID, 0)); }

    KeyView m_view;
    CUIGroupData* m_group = new CUIGroupData();
    std::vector<SUIFocusObject> m_records = Records();
    // Points into the storage of m_records, so it must be declared after that vector, and the
    // vector must not grow while the subset is attached.
    CFocusSubset m_subset{1, m_records.data(), static_cast<int>(m_records.size())};
    CUIRemoteTool m_tool;
};

TEST_F(RemoteKeyToolsTest, EnterOnAButtonOrRectangleRunsTheTapCommandWithoutTheBeep) {
    for (unsigned short id : {kButtonID, kRectangleID}) {
        m_view.log.clear();
        Press(id, 13);
        EXPECT_EQ(std::vector<std::string>{"command " + std::to_string(id)}, m_view.log);
    }
}

TEST_F(RemoteKeyToolsTest, ArrowsAcrossAControlMoveTheManagersFocus) {
    struct Case {
        unsigned short control;
        ERadioBtnDir direction;
        unsigned int key;
        int focused;
    };
    // Keys 37 to 40 are left, up, right and down. A radio group passes on only the arrows across
    // its direction, such as up and down when horizontal, and a list passes on left and right. Key
    // 65 is no arrow and leaves the focus on the button.
    const Case cases[] = {
        {kButtonID, RADIO_BTN_DIR_HORIZONTAL, 37, kLeftID},
        {kButtonID, RADIO_BTN_DIR_HORIZONTAL, 38, kUpID},
        {kRectangleID, RADIO_BTN_DIR_HORIZONTAL, 39, kRightID},
        {kRectangleID, RADIO_BTN_DIR_HORIZONTAL, 40, kDownID},
        {kRadioID, RADIO_BTN_DIR_HORIZONTAL, 38, kUpID},
        {kRadioID, RADIO_BTN_DIR_HORIZONTAL, 40, kDownID},
        {kRadioID, RADIO_BTN_DIR_VERTICAL, 37, kLeftID},
        {kRadioID, RADIO_BTN_DIR_VERTICAL, 39, kRightID},
        {kListID, RADIO_BTN_DIR_HORIZONTAL, 37, kLeftID},
        {kListID, RADIO_BTN_DIR_HORIZONTAL, 39, kRightID},
        {kButtonID, RADIO_BTN_DIR_HORIZONTAL, 65, kButtonID},
    };
    for (const Case& c : cases) {
        Radio()->SetBtnDir(c.direction);
        // Item 1 has a neighbour on both sides, so an arrow that wrongly moved the item focus
        // would show in the check below.
        Radio()->SetFocusIdx(1);
        Press(c.control, c.key);
        EXPECT_EQ(c.focused, FocusedObject()) << "control " << c.control << " key " << c.key;
        EXPECT_EQ(1, Radio()->GetFocusIdx());
    }
    EXPECT_TRUE(m_view.log.empty());
}

TEST_F(RemoteKeyToolsTest, ArrowsAlongARadioGroupMoveItsItemFocusRound) {
    struct Case {
        ERadioBtnDir direction;
        int focusIdx;
        unsigned int key;
        int expected;
    };
    // With three items, right from 2 gives 0 and left from 0 gives 2. Index -1 means no item has
    // the focus: down then starts at 0 and up at 2, where plain (index - 1 + 3) % 3 arithmetic
    // would give 1.
    const Case cases[] = {
        {RADIO_BTN_DIR_HORIZONTAL, 2, 39, 0}, {RADIO_BTN_DIR_HORIZONTAL, 0, 39, 1},
        {RADIO_BTN_DIR_HORIZONTAL, 0, 37, 2}, {RADIO_BTN_DIR_HORIZONTAL, 2, 37, 1},
        {RADIO_BTN_DIR_VERTICAL, 2, 40, 0},   {RADIO_BTN_DIR_VERTICAL, 0, 38, 2},
        {RADIO_BTN_DIR_VERTICAL, -1, 40, 0},  {RADIO_BTN_DIR_VERTICAL, -1, 38, 2},
    };
    for (const Case& c : cases) {
        Radio()->SetBtnDir(c.direction);
        Radio()->SetFocusIdx(c.focusIdx);
        Press(kRadioID, c.key);
        EXPECT_EQ(c.expected, Radio()->GetFocusIdx()) << "from " << c.focusIdx << " key " << c.key;
        // The group keeps the manager's focus even when its item focus goes round the end.
        EXPECT_EQ(kRadioID, FocusedObject());
    }
}

TEST_F(RemoteKeyToolsTest, EnterOnARadioGroupSelectsItsFocusedItem) {
    Radio()->SetFocusIdx(-1);
    // With no focused item, Enter neither selects nor runs a command.
    Press(kRadioID, 13);
    EXPECT_EQ(-1, Radio()->GetSelIdx());
    EXPECT_TRUE(m_view.log.empty());
    Radio()->SetFocusIdx(2);
    SendKey(13);
    EXPECT_EQ(2, Radio()->GetSelIdx());
    // The 2 is the radio group's own ID, not the selected index, which happens to be 2 as well,
    // nor the item's ID, which is 22.
    EXPECT_EQ(std::vector<std::string>{"command 2"}, m_view.log);
}

TEST_F(RemoteKeyToolsTest, UpAndDownStepTheListRowAndTurnPagesAtTheEnds) {
    struct Case {
        int row;
        unsigned int key;
        int turnsPages;
        int wrap;
        int expectedRow;
        std::vector<std::string> log;
    };
    const int last = kListRows - 1;
    // Up at row 0 asks for the previous page. If that turns (1), the row becomes 3 and nothing
    // more is asked. If not (0), a wrapping list asks for the bottom page and takes row 3, and a
    // list without wrap stays at row 0. Down at row 3 mirrors this with the next and top pages,
    // ending at row 0. Rows in between just step by one.
    const Case cases[] = {
        {2, 38, 0, 0, 1, {}},
        {0, 38, 0, 0, 0, {"previous page"}},
        {0, 38, 0, 1, last, {"previous page", "bottom page"}},
        {0, 38, 1, 1, last, {"previous page"}},
        {1, 40, 0, 0, 2, {}},
        {last, 40, 0, 0, last, {"next page"}},
        {last, 40, 0, 1, 0, {"next page", "top page"}},
        {last, 40, 1, 0, 0, {"next page"}},
    };
    for (const Case& c : cases) {
        m_view.log.clear();
        m_view.turnsPages = c.turnsPages;
        List()->SetWrap(c.wrap);
        g_obFocusManager.FocusID(kListID, 0);
        // Must follow FocusID(), because a newly focused list is given row 0, which would
        // overwrite the row under test.
        List()->SetHoverRow(c.row);
        SendKey(c.key);
        EXPECT_EQ(c.expectedRow, List()->GetHoverRow())
            << "row " << c.row << " key " << c.key << " wrap " << c.wrap;
        EXPECT_EQ(c.log, m_view.log) << "row " << c.row << " key " << c.key << " wrap " << c.wrap;
    }
}

TEST_F(RemoteKeyToolsTest, DownPastAListLongerThanItsPageStopsJustPastTheLastRow) {
    List()->SetSize(kListRows, 2);
    g_obFocusManager.FocusID(kListID, 0);
    List()->SetHoverRow(kListRows - 1);
    SendKey(40);
    // The first Down goes from row 3 to 4, one past the last; this one must leave it at 4. No page
    // is asked for, unlike in the list whose size was set with -1.
    SendKey(40);
    EXPECT_EQ(kListRows, List()->GetHoverRow());
    EXPECT_TRUE(m_view.log.empty());
    SendKey(13);  // no row to press
    EXPECT_EQ(-1, List()->GetPressedRow());
    EXPECT_TRUE(m_view.log.empty());
}

TEST_F(RemoteKeyToolsTest, EnterOnAListPressesItsKeyFocusRow) {
    g_obFocusManager.FocusID(kListID, 0);
    EXPECT_EQ(0, List()->GetHoverRow());  // the view gives a newly focused list row 0
    List()->SetHoverRow(2);
    SendKey(13);
    EXPECT_EQ(2, List()->GetPressedRow());
    // The 3 is the list's ID; the pressed row shows only in GetPressedRow().
    EXPECT_EQ(std::vector<std::string>{"command 3"}, m_view.log);
}

TEST_F(RemoteKeyToolsTest, KeysOnTheMapAreaPanTheMapByTheToolsStep) {
    CUIRemotePaintMapTool paintTool;
    struct Case {
        bool paintTool;
        unsigned int key;
        const char* expected;
    };
    // Left gives a negative x and down a negative y. Enter asks for no movement but sets the flag
    // to 1. A null expectation means that the key must cause no map call at all.
    const Case cases[] = {
        {false, 250, "map 100,-100,0"},  {false, 37, "map -200,0,0"},   {false, 241, "map 0,200,0"},
        {false, 248, "map -200,-200,0"}, {false, 13, "map 0,0,1"},      {true, 246, "map 300,-300,0"},
        {true, 40, "map 0,-300,0"},      {true, 251, "map -100,100,0"}, {true, 13, "map 0,0,1"},
        {false, 253, nullptr},           {true, 65, nullptr},
    };
    for (const Case& c : cases) {
        // Both tools are disconnected first so that just one is connected when the key is sent. In
        // the first case the paint tool has not been connected yet, so Disconnect() has to accept
        // that.
        m_tool.Disconnect();
        paintTool.Disconnect();
        (c.paintTool ? static_cast<CMouseTool&>(paintTool) : m_tool).Connect();
        m_view.log.clear();
        // The paint tool pans whatever has the focus; the remote tool only for the map area.
        m_view.SetFocusID(c.paintTool ? kButtonID : -2);
        // These cases do not go through FocusID(), so the view has to take the key focus itself.
        m_view.SetFocus();
        SendKey(c.key);
        const std::vector<std::string> expected =
            c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
        EXPECT_EQ(expected, m_view.log) << "key " << c.key;
    }
}

TEST_F(RemoteKeyToolsTest, EnterOnTheMapAreaRefocusesTheCurrentRecord) {
    g_obFocusManager.FocusID(kButtonID, 0);
    // Changes only the view's focus ID; the manager's current record is still the button, and that
    // is what Enter brings back.
    m_view.SetFocusID(-2);
    SendKey(13);
    EXPECT_EQ(kButtonID, m_view.GetFocusID());
    EXPECT_EQ(std::vector<std::string>{"map 0,0,1"}, m_view.log);
}

TEST_F(RemoteKeyToolsTest, EscapeReleasesThePointerCaptureWhateverHasTheFocus) {
    for (int focusID : {-1, -2, int{kButtonID}}) {
        // Taken again for each focus, since the Escape of the previous round has released it.
        FGESetCapture(&m_view);
        m_view.SetFocusID(focusID);
        m_view.SetFocus();
        SendKey(27);
        EXPECT_EQ(nullptr, FGEGetCapture()) << "focus " << focusID;
    }
    EXPECT_TRUE(m_view.log.empty());
}

TEST_F(RemoteKeyToolsTest, KeysAreDroppedWithoutARemoteToolOrWithTheListTool) {
    CUIListRemoteTool listTool;
    // The first round has no remote tool at all, the second only the list tool. In both, Enter,
    // Down and Left must leave the log empty and the focus on the button.
    for (bool withListTool : {false, true}) {
        m_tool.Disconnect();
        if (withListTool) {
            listTool.Connect();
        }
        FGESetCapture(&m_view);
        for (unsigned int key : {13u, 40u}) {
            Press(kButtonID, key);
        }
        m_view.SetFocusID(-2);
        SendKey(37);
        EXPECT_TRUE(m_view.log.empty());
        EXPECT_EQ(kButtonID, FocusedObject());
        SendKey(27);
        // Escape tells the rounds apart: the list tool releases the capture, while without a tool
        // the view keeps it and the next line has to drop it.
        EXPECT_EQ(withListTool ? nullptr : &m_view, FGEGetCapture());
        FGEReleaseCapture();
    }
}

}  // namespace
