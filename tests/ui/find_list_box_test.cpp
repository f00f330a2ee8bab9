// The list-box bases of the find screens: when each gives the button feedback for a row press
// (through the real pointer routing), and the map-paint link they are connected through.
#include <gtest/gtest.h>

#include <memory>

#include "tests/ui/list_test_parts.h"
#include "ui/find_list_box.h"

namespace {

constexpr int kItemHeight = 40;
constexpr int kRows = 5;

// A global, because the feedback hook is a plain function without arguments and has nowhere else
// to keep a count.
int g_feedbackCount = 0;
void CountFeedback() {
    ++g_feedbackCount;
}

// A screen view holding a list box of five rows at its top-left corner, the first row's beep flag
// set to beep.
template <class ListBox>
struct ListBoxScreen {
    // The list gets its size, scene and row layout before CreateList makes the rows, and the beep
    // flag comes last because the first row has to exist by then.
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
        // The overload is picked by the list box's type: the full-data one also needs its data
        // items, and the plain one has nothing more to fill.
        FillRows(list);
        list->GetRow(0)->SetBeep(beep);
    }
    // The mouse scene pointer is static and would go on pointing at a scene that ends with this
    // screen. The body runs before the view is destroyed, so it is cleared in time.
    ~ListBoxScreen() { CMouseTool::c_pNowMouseScene = nullptr; }

    // Seven items for five rows, so there are more items than rows to show them.
    static void FillRows(CNUIFullDataFindListBox* dynamic) { dynamic->CreateDyItems(kRows + 2, 77, 1); }
    static void FillRows(CNNUIListBox*) {}

    // Declared before list because members are initialised in this order, and the list box's
    // constructor receives the address of a finished view.
    pointer_parts::LogView<CUIView> view;
    ListBox* list;  // deleted by the view
};

// Feedback counts after pressing the first row and after releasing it.
struct Feedback {
    int afterPress;
    // Counted from the same start as afterPress, so it includes the press: {1, 1} means feedback
    // on the press alone and {0, 1} on the release alone.
    int afterRelease;
};

template <class ListBox>
Feedback PressAndReleaseFirstRow(unsigned char beep) {
    ListBoxScreen<ListBox> screen(beep);
    // Reset after the screen is built, so feedback during the set-up would not be counted.
    g_feedbackCount = 0;
    // The point 10, 10 is inside the first row, which covers y 0..39 and is the one that carries
    // the beep flag.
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
    // The hook is global, so it is removed here to keep later tests from calling into this
    // counter.
    void TearDown() override { SetListBoxFeedback(nullptr); }
};

TEST_F(FindListBoxFeedback, FullDataListBoxOnReleasePlainListBoxOnPressNeverForBeepOne) {
    // Only a beep value of 1 silences a row: 2 behaves like 0 in the full-data list box. The two
    // list boxes differ in the moment, not in the number, of their feedback.
    const struct {
        const char* what;
        // Both instances of the template share this signature, which lets one table run either
        // list box type.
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

// A connector that fills every part with a marker of its own.
class MarkingConnector : public CMapPaintLink::CConnector {
public:
    // The addresses of the int members serve as non-null marks and are never read through. Each
    // Link method fills different fields, so a field left null shows which of them was not called.
    void LinkPaint(CMapPaintLink* link) override { link->m_pGDIRes = reinterpret_cast<CShareGDIRes*>(&m_paint); }
    void LinkMapData(CMapPaintLink* link) override {
        link->m_pMapEngine = reinterpret_cast<CMapEngineAPI*>(&m_mapData);
        link->m_pZoomCtrl = reinterpret_cast<CZoomCtrl*>(&m_mapData);
    }
    void LinkMapPaint(CMapPaintLink* link) override {
        // Counted as well as marked, because calling it twice would leave the same pointers
        // behind.
        ++mapPaintLinks;
        link->m_pMapView = &m_mapPaint;
        link->m_pProjection = &m_mapPaint;
    }
    int mapPaintLinks = 0;

private:
    int m_paint = 0;
    int m_mapData = 0;
    int m_mapPaint = 0;
};

template <class ListBox>
void ExpectLinkedAtConstruction(const char* what) {
    MarkingConnector connector;
    // Must come before the list box is made, since its constructor does the linking.
    CMapPaintLink::SetConnector(&connector);
    pointer_parts::LogView<CUIView> view;
    auto* list = new ListBox(&view);
    // The connector is a local object, so the static pointer to it is removed before it can
    // dangle. The list box keeps what it has already received.
    CMapPaintLink::SetConnector(nullptr);
    EXPECT_NE(list->m_pGDIRes, nullptr) << what;
    EXPECT_NE(list->m_pMapEngine, nullptr) << what;
    EXPECT_NE(list->m_pZoomCtrl, nullptr) << what;
    EXPECT_NE(list->m_pMapView, nullptr) << what;
    EXPECT_NE(list->m_pProjection, nullptr) << what;
    EXPECT_EQ(connector.mapPaintLinks, 1) << what;
    EXPECT_EQ(list->GetSceneID(), CNUIList::kSceneID) << what;
    // Reset empties the link again, which also drops the pointers into the connector's members.
    list->Reset();
    EXPECT_EQ(list->m_pGDIRes, nullptr) << what;
    EXPECT_EQ(list->m_pMapView, nullptr) << what;
}

TEST(FindListBoxLink, BothListBoxesAreLinkedThroughEveryServiceWhenMade) {
    ExpectLinkedAtConstruction<CNUIFullDataFindListBox>("full data");
    ExpectLinkedAtConstruction<CNNUIListBox>("plain");
}

TEST(FindListBoxLink, WithoutConnectorTheLinkStaysEmpty) {
    pointer_parts::LogView<CUIView> view;
    auto* list = new CNNUIListBox(&view);
    // Asking for the link explicitly must be harmless too when no connector is set: the fields
    // simply stay null.
    list->LinkMapPaint();
    EXPECT_EQ(list->m_pGDIRes, nullptr);
    EXPECT_EQ(list->m_pMapEngine, nullptr);
    EXPECT_EQ(list->m_pMapView, nullptr);
}

}  // namespace
