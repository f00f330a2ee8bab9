// The list-box bases of the find screens: when each gives the button feedback for a row press
// (through the real pointer routing), and how they are linked when made.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "tests/ui/list_test_parts.h"
#include "ui/lists/find_list_box.h"

namespace {

constexpr int kItemHeight = 40;
constexpr int kRows = 5;

// The callback takes no arguments, so the count has to live at namespace scope.
int g_feedbackCount = 0;
void CountFeedback() {
    ++g_feedbackCount;
}

// A screen view holding a list box of five rows at its top-left corner, the first row's beep flag
// set to beep.
template <class ListBox>
struct ListBoxScreen {
    explicit ListBoxScreen(unsigned char beep) : list(new ListBox(&view)) {
        list->SetPoint(0, 0);
        list->SetWidth(list_parts::kWidth);
        list->SetHeight(kRows * kItemHeight);
        tagRECT window{0, 0, list_parts::kWidth, kRows * kItemHeight};
        list->UseChildScene(&window);
        list->LoadLayout(new list_parts::RowPart(list_parts::kWidth, kItemHeight), nullptr, nullptr, nullptr,
                         nullptr, nullptr, list_parts::kBaseID, 1);
        list->PageSetup(list_parts::kWidth, kItemHeight, 0, 0, 0);
        list->CreateList(nullptr, nullptr, kRows, 0, 0);
        // The overload is picked by the list's static type. This must come before GetRow(0): a
        // dynamic list's slot holds no row until a pool has been created for it.
        FillRows(list);
        list->GetRow(0)->SetBeep(beep);
    }
    // The body runs before the members are destroyed, so the static mouse scene pointer is cleared
    // while the view and its list still exist.
    ~ListBoxScreen() { CMouseTool::c_pNowMouseScene = nullptr; }

    // A pool of 7 row objects for 5 slots, so every slot, the first included, can be given one.
    static void FillRows(CNUIFullDataFindListBox* dynamic) { dynamic->CreateDyItems(kRows + 2, 77, 1); }
    // CreateList already gave this list its rows.
    static void FillRows(CNNUIListBox*) {}

    pointer_parts::LogView<CUIView> view;
    ListBox* list;  // deleted by the view
};

// Feedback counts after pressing the first row and after releasing it.
struct Feedback {
    int afterPress;
    // Both numbers are running totals since the reset, so {1, 1} means one feedback on the press
    // and none on the release, while {0, 1} means the release alone gave it.
    int afterRelease;
};

template <class ListBox>
Feedback PressAndReleaseFirstRow(unsigned char beep) {
    // The screen is built before the counter is reset, so nothing counted during setup leaks into
    // the result. The point (10, 10) lies in the first row, which covers y 0 to 39.
    ListBoxScreen<ListBox> screen(beep);
    g_feedbackCount = 0;
    pointer_parts::Press(10, 10);
    const int afterPress = g_feedbackCount;
    pointer_parts::Release(10, 10);
    return Feedback{afterPress, g_feedbackCount};
}

class FindListBoxFeedback : public ::testing::Test {
protected:
    void SetUp() override {
        pointer_parts::Log().clear();
        SetListBoxFeedback(CountFeedback);
    }
    // The callback is global state, so it is removed again to keep later tests from counting into
    // this one.
    void TearDown() override { SetListBoxFeedback(nullptr); }
};

TEST_F(FindListBoxFeedback, FullDataListBoxOnReleasePlainListBoxOnPressNeverForBeepOne) {
    // Beep 2 gives the same counts as beep 0 for the full data box, so the value 1 alone silences
    // a row there, not just any nonzero value.
    const struct {
        const char* what;
        Feedback (*run)(unsigned char);
        unsigned char beep;
        Feedback expected;
    } cases[] = {
        {"full data, beep 0", PressAndReleaseFirstRow<CNUIFullDataFindListBox>, 0, {0, 1}},
        {"full data, beep 2", PressAndReleaseFirstRow<CNUIFullDataFindListBox>, 2, {0, 1}},
        {"full data, beep 1", PressAndReleaseFirstRow<CNUIFullDataFindListBox>, 1, {0, 0}},
        {"plain, beep 0", PressAndReleaseFirstRow<CNNUIListBox>, 0, {1, 1}},
        {"plain, beep 1", PressAndReleaseFirstRow<CNNUIListBox>, 1, {0, 0}},
    };
    for (const auto& c : cases) {
        const Feedback got = c.run(c.beep);
        EXPECT_EQ(got.afterPress, c.expected.afterPress) << c.what;
        EXPECT_EQ(got.afterRelease, c.expected.afterRelease) << c.what;
    }
}

// Link functions that record the records they were given and fill one field of each part.
int g_marker = 0;
std::vector<std::pair<char, void*>> g_links;

void LinkPaint(void* record) {
    g_links.emplace_back('p', record);
    // The marker's address merely serves as a non-null value that the tests can recognise as
    // filled in. The cast back from void* is valid only if the list passes the address of its
    // CPaintLink part, not of the whole object.
    static_cast<CPaintLink*>(record)->m_pLabelGDIRes = reinterpret_cast<CShareGDIRes*>(&g_marker);
}
void LinkMapData(void* record) {
    g_links.emplace_back('d', record);
    static_cast<CMapDataLink*>(record)->m_pMapEngine = reinterpret_cast<CMapEngine*>(&g_marker);
}
void LinkMapPaint(void* record) {
    g_links.emplace_back('m', record);
    static_cast<CMapPaintLink*>(record)->m_pNaviState = reinterpret_cast<SWendaxNaviState*>(&g_marker);
}

template <class ListBox>
void ExpectLinkedAtConstruction(const char* what) {
    g_links.clear();
    // The functions are installed just before the construction and removed right after it, so the
    // recorded calls come from there alone.
    SetLinkFunctions(nullptr, LinkPaint, LinkMapData, LinkMapPaint);
    pointer_parts::LogView<CUIView> view;
    auto* list = new ListBox(&view);
    SetLinkFunctions(nullptr, nullptr, nullptr, nullptr);
    // These conversions yield the address of each base part, which can differ from the list's own
    // address. The expected pairs therefore compare the exact pointer handed to each function, and
    // also the order paint, map data, map paint.
    CPaintLink* paint = list;
    CMapDataLink* mapData = list;
    CMapPaintLink* mapPaint = list;
    const std::vector<std::pair<char, void*>> expected{{'p', paint}, {'d', mapData}, {'m', mapPaint}};
    EXPECT_EQ(g_links, expected) << what;
    EXPECT_NE(list->m_pLabelGDIRes, nullptr) << what;
    EXPECT_NE(list->m_pMapEngine, nullptr) << what;
    EXPECT_NE(list->m_pNaviState, nullptr) << what;
    EXPECT_EQ(list->GetSceneID(), CNUIList::kSceneID) << what;
}

TEST(FindListBoxLink, BothListBoxesAreLinkedThroughEveryServiceWhenMade) {
    ExpectLinkedAtConstruction<CNUIFullDataFindListBox>("full data");
    ExpectLinkedAtConstruction<CNNUIListBox>("plain");
}

TEST(FindListBoxLink, WithoutLinkFunctionsTheLinkStaysEmpty) {
    pointer_parts::LogView<CUIView> view;
    auto* list = new CNNUIListBox(&view);
    // An explicit link call with no function installed must also leave the fields null.
    list->LinkMapPaint();
    EXPECT_EQ(list->m_pLabelGDIRes, nullptr);
    EXPECT_EQ(list->m_pMapEngine, nullptr);
    EXPECT_EQ(list->m_pNaviState, nullptr);
}

}  // namespace
