// The province, city and town chooser and the district chooser through the Java host, over the
// province and city table of mainland China and the data root's map of Liechtenstein: opened by
// the pinyin keyboard's area button, rows tapped, the search area written into the configuration
// and taken by the keyword find group; the edge cases of each chooser; golden pictures in both
// sizes, by day, by night and in English.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "screens/find/area_cn_dialog.h"
#include "screens/find/area_df_dialog.h"
#include "tests/screens/find/find_screen_test_kit.h"
#include "tests/screens/find/list_dialog_test_kit.h"
#include "mapengine/map_engine.h"
#include "tests/screens/input/keyword_keyboard.h"
#include "ui/lists/list_control.h"
#include "ui/screenkit/drawer_services.h"

namespace {

using keyboardtest::General;
using keyboardtest::Group;
using keyboardtest::Keyboard;
using keyboardtest::kKeyboardScene;
using screentest::CScreenSession;
using screentest::ObjectText;
using screentest::kTitleText;

constexpr int kAreaScene = 3076;
constexpr int kDistrictScene = 3078;
constexpr unsigned short kBack = 13242;
constexpr unsigned short kDrawerBack = 30002;

struct SArea {
    int province, city, town;
    bool operator==(const SArea& other) const {
        return province == other.province && city == other.city && town == other.town;
    }
};
std::ostream& operator<<(std::ostream& out, const SArea& a) {
    return out << "(" << a.province << ", " << a.city << ", " << a.town << ")";
}
SArea ConfiguredArea() {
    return {General().Int(SWendaxCfg_General::kSearchProvinceRow), General().Int(SWendaxCfg_General::kSearchCity),
            General().Int(SWendaxCfg_General::kSearchTown)};
}

// The province and city table in the data root's Organic folder for as long as the object lives:
// the table of places on the map (or none at all), in the place of mainland China's.
class CPlacedTable {
public:
    explicit CPlacedTable(bool present) : m_path(ProvinceTablePath()) {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
        if (present) {
            keyboardtest::Place(std::filesystem::path(SCREENS_AREA_FIXTURE_DIR) / "ChProCt3.tlb", m_path);
        }
    }
    ~CPlacedTable() {
        keyboardtest::Place(std::filesystem::path(SCREENS_KEYBOARD_FIXTURE_DIR) / "ChProCt3.tlb", m_path);
    }
    CPlacedTable(const CPlacedTable&) = delete;
    CPlacedTable& operator=(const CPlacedTable&) = delete;

    static std::filesystem::path ProvinceTablePath() {
        unsigned short path[260] = {};
        g_obSystemFunctionApp.GetCfgPath_China3City(path, 260);
        return fixtures::Narrow(path);
    }

private:
    std::filesystem::path m_path;
};

class AreaChoosersTest : public ::testing::Test {
protected:
    void SetUp() override {
        SCREEN_SESSION_OR_SKIP(session);
        keyboardtest::StartAfresh(*session);
        table = std::make_unique<keyboardtest::CProvinceTable>();
    }
    void TearDown() override {
        screentest::DestroyScene(kAreaScene);
        screentest::DestroyScene(kDistrictScene);
        if (session) {
            session->OpenJob(keyboardtest::kHelpJob);
        }
        table.reset();
    }

    // The chooser opened as its callers open it: with the search input record, and for the
    // reduced form the second parameter 1; started as a dialog of the test's owner.
    template <class Chooser>
    Chooser* OpenChooser(int scene, void* record, intptr_t form = 0) {
        return screentest::OpenListDialog<Chooser>(*session, scene, record, reinterpret_cast<void*>(form), owner);
    }
    CUIFindQ9AreaCN* AreaChooser() { return screentest::Open<CUIFindQ9AreaCN>(kAreaScene); }

    // A frame, then a tap on the row (paged down to first until it is in view). The tap may end
    // the dialog, which goes at the next frame.
    void TapRow(CListScreenParts& parts, int row) {
        session->Frame();
        CNUIList& list = *parts.GetListBox();
        for (int pages = 0; pages < 10 && !(row >= list.GetVisibleIndex() && row < list.GetVisibleIndex() + list.GetPageSize()); ++pages) {
            ASSERT_TRUE(screentest::TapViewObject(session->Host(), *parts.GetButtonView(), 30027));
            for (int i = 0; i < 12; ++i) {
                session->Frame();
            }
        }
        ASSERT_TRUE(screentest::TapListRow(session->Host(), list, row)) << row;
    }

    CScreenSession* session = nullptr;
    std::unique_ptr<keyboardtest::CProvinceTable> table;
    screentest::CRecordingOwner owner;
};

// The whole path at the keyboard: the area button opens the chooser over the provinces; Hebei
// leads to its cities under the whole-province row, which is chosen; the configuration holds the
// province and the keyword group searches each of its eleven cities.
TEST_F(AreaChoosersTest, TheKeyboardsAreaButtonChoosesAProvinceByTaps) {
    ASSERT_TRUE(session->OpenJob(keyboardtest::kRoadKeywordJob));
    ASSERT_NE(Keyboard(), nullptr);
    ASSERT_TRUE(screentest::TapObject(session->Host(), kKeyboardScene, CUIImeQPinHanKB::kAreaButtonID));
    session->Frame();
    CUIFindQ9AreaCN* chooser = AreaChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->GetMode(), CUIFindQ9AreaCN::MODE_PROVINCES);
    EXPECT_EQ(ObjectText(kAreaScene, kTitleText), "请选择");
    EXPECT_EQ(chooser->GetCurrentRowCount(), 31);
    EXPECT_EQ(chooser->GetListBox()->GetCount(), 31);
    TapRow(*chooser, 2);
    EXPECT_EQ(chooser->GetMode(), CUIFindQ9AreaCN::MODE_CITIES_AND_WHOLE);
    EXPECT_EQ(ObjectText(kAreaScene, kTitleText), "河北省");
    EXPECT_EQ(chooser->GetCurrentRowCount(), 12);
    TapRow(*chooser, 0);
    EXPECT_EQ(ConfiguredArea(), (SArea{2, -1, -1}));
    EXPECT_EQ(chooser->IsWholeProvince(), 1);
    session->Frame();
    EXPECT_EQ(CSceneBase::Find(kAreaScene), nullptr) << "the chooser goes";
    EXPECT_EQ(ObjectText(kKeyboardScene, CUIImeQPinHanKB::kAreaButtonID), "河北省");
    EXPECT_EQ(Group()->m_stFilter.areaCount, 11);
}

TEST_F(AreaChoosersTest, BackClimbsTheListsAndFromTheProvincesEndsWithZero) {
    General().SetInt(SWendaxCfg_General::kSearchCity, 5);
    CUIFindQ9AreaCN* chooser = OpenChooser<CUIFindQ9AreaCN>(kAreaScene, Group());
    ASSERT_NE(chooser, nullptr);
    TapRow(*chooser, 2);  // Hebei's cities
    TapRow(*chooser, 1);  // Shijiazhuang's towns
    EXPECT_EQ(chooser->GetMode(), CUIFindQ9AreaCN::MODE_TOWNS_AND_WHOLE);
    ASSERT_TRUE(screentest::TapObject(session->Host(), kAreaScene, kBack));
    EXPECT_EQ(chooser->GetMode(), CUIFindQ9AreaCN::MODE_CITIES_AND_WHOLE);
    EXPECT_EQ(ObjectText(kAreaScene, kTitleText), "河北省");
    EXPECT_EQ(chooser->GetCurrentRowCount(), 12);
    ASSERT_TRUE(screentest::TapViewObject(session->Host(), *chooser->GetDrawerMenu(), kDrawerBack));
    EXPECT_EQ(chooser->GetMode(), CUIFindQ9AreaCN::MODE_PROVINCES);
    EXPECT_EQ(ObjectText(kAreaScene, kTitleText), "请选择");
    EXPECT_TRUE(owner.answers.empty());
    ASSERT_TRUE(screentest::TapObject(session->Host(), kAreaScene, kBack));
    ASSERT_EQ(owner.answers.size(), 1u);
    EXPECT_EQ(owner.answers[0], std::make_pair(kAreaScene, 0u));
    EXPECT_EQ(ConfiguredArea(), (SArea{-1, 5, -1})) << "nothing written";
}

// Edge cases of the mainland table on this map: a municipality (Beijing, one city) goes straight
// to its towns; in the reduced form (the travel book's) a chosen city ends the dialog with 1 and
// the configuration unchanged, and a municipality ends it at once; a missing table leaves mode 2
// with no rows, and back ends it with 0.
TEST_F(AreaChoosersTest, EdgeCasesOfTheMainlandTable) {
    struct SCase {
        const char* name;
        intptr_t form;
        std::vector<int> rows;
        unsigned char mode;
        int rowCount;  // -1: the dialog ended over the list it showed
        const char* title;
        bool ended;
    };
    const SCase cases[] = {
        {"a municipality goes straight to its towns", 0, {0}, CUIFindQ9AreaCN::MODE_TOWNS_AND_WHOLE, 1, "北京市", false},
        {"reduced: a province's cities without the whole row", 1, {2}, CUIFindQ9AreaCN::MODE_CITIES, 11, "河北省", false},
        {"reduced: a city ends the dialog", 1, {2, 1}, CUIFindQ9AreaCN::MODE_CITIES, 11, "唐山市", true},
        {"reduced: a municipality ends the dialog", 1, {0}, CUIFindQ9AreaCN::MODE_CITIES, -1, "北京市", true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        keyboardtest::SetSearchArea(-1, 7, 3);
        owner.answers.clear();
        CUIFindQ9AreaCN* chooser = OpenChooser<CUIFindQ9AreaCN>(kAreaScene, Group(), c.form);
        ASSERT_NE(chooser, nullptr);
        for (int row : c.rows) {
            TapRow(*chooser, row);
        }
        EXPECT_EQ(chooser->GetMode(), c.mode);
        if (c.rowCount >= 0) {
            EXPECT_EQ(chooser->GetCurrentRowCount(), c.rowCount);
        }
        EXPECT_EQ(screentest::Utf8Text(chooser->GetTitle()), c.title);
        EXPECT_EQ(ConfiguredArea(), (SArea{-1, 7, 3})) << "nothing written";
        EXPECT_EQ(owner.answers.size(), c.ended ? 1u : 0u);
        if (c.ended) {
            EXPECT_EQ(owner.answers[0].second, 1u);
            EXPECT_EQ(chooser->GetChosenCity(), -1) << "no city of mainland China is on the map";
        }
        screentest::DestroyScene(kAreaScene);
        session->Frame();
    }
}

TEST_F(AreaChoosersTest, WithoutATableThereAreNoRowsAndBackEndsTheDialog) {
    const CPlacedTable none(false);
    CUIFindQ9AreaCN* chooser = OpenChooser<CUIFindQ9AreaCN>(kAreaScene, Group());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->GetMode(), CUIFindQ9AreaCN::MODE_CITIES);
    EXPECT_EQ(chooser->GetCurrentRowCount(), 0);
    EXPECT_EQ(ObjectText(kAreaScene, kTitleText), "选择地区");
    ASSERT_TRUE(screentest::TapObject(session->Host(), kAreaScene, kBack));
    ASSERT_EQ(owner.answers.size(), 1u);
    EXPECT_EQ(owner.answers[0], std::make_pair(kAreaScene, 0u));
}

// Over a table of places on the map: the keyboard's area button, a municipality tapped goes
// straight to the map's towns of Vaduz, a town tapped is the search area, and the keyword group
// searches that town.
TEST_F(AreaChoosersTest, ATownOfTheMapIsChosenByTapsAtTheKeyboard) {
    const CPlacedTable places(true);
    ASSERT_TRUE(session->OpenJob(keyboardtest::kRoadKeywordJob));
    ASSERT_TRUE(screentest::TapObject(session->Host(), kKeyboardScene, CUIImeQPinHanKB::kAreaButtonID));
    session->Frame();
    CUIFindQ9AreaCN* chooser = AreaChooser();
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->GetCurrentRowCount(), 2);
    TapRow(*chooser, 0);
    EXPECT_EQ(chooser->GetMode(), CUIFindQ9AreaCN::MODE_TOWNS_AND_WHOLE);
    EXPECT_EQ(ObjectText(kAreaScene, kTitleText), "Vaduz");
    CMapEngine& map = g_pCoreData->m_MapEngine;
    const int towns = map.GetTownNum(0);
    ASSERT_GT(towns, 2);
    EXPECT_LE(chooser->GetCurrentRowCount(), 1 + towns) << "the whole row and every named town";
    EXPECT_GT(chooser->GetCurrentRowCount(), 2);
    TapRow(*chooser, 2);
    const int town = chooser->GetChosenTown();
    ASSERT_GE(town, 1);
    EXPECT_EQ(ConfiguredArea(), (SArea{-1, 0, town}));
    session->Frame();
    EXPECT_EQ(ObjectText(kKeyboardScene, CUIImeQPinHanKB::kAreaButtonID), screentest::Utf8Text(map.GetTownName(0, town)));
    ASSERT_EQ(Group()->m_stFilter.areaCount, 1);
    EXPECT_EQ(Group()->m_stFilter.areas[0].city, 0);
    EXPECT_EQ(Group()->m_stFilter.areas[0].town, town);
}

// Edge cases over the table of places: the whole city row takes the city; a city with exactly
// one town (on the small map) is taken without its town list; back from a municipality's towns
// goes back to the provinces.
TEST_F(AreaChoosersTest, EdgeCasesOfTheTableOfPlaces) {
    const CPlacedTable places(true);
    CMapEngine oneTown;
    const SScreenCfg screen{800, 480, 400, 240};
    ASSERT_EQ(oneTown.Open(SCREENS_AREA_FIXTURE_DIR "/one_town_map", "", nullptr, &screen, nullptr), 1);
    struct SCase {
        const char* name;
        bool oneTownMap;
        std::vector<int> rows;
        SArea written;
        bool ended;
    };
    const SCase cases[] = {
        {"the whole city row", false, {0, 0}, {-1, 0, -1}, true},
        {"a city of one town is taken at once", true, {1, 1}, {-1, 0, -1}, true},
        {"a province's whole row", false, {1, 0}, {1, -1, -1}, true},
        {"a city of many towns shows them", false, {1, 1}, {-1, 7, 3}, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        keyboardtest::SetSearchArea(-1, 7, 3);
        owner.answers.clear();
        CUIFindQ9AreaCN* chooser = OpenChooser<CUIFindQ9AreaCN>(kAreaScene, Group());
        ASSERT_NE(chooser, nullptr);
        if (c.oneTownMap) {
            chooser->m_pMapEngine = &oneTown;
        }
        for (int row : c.rows) {
            TapRow(*chooser, row);
        }
        EXPECT_EQ(ConfiguredArea(), c.written);
        ASSERT_EQ(owner.answers.size(), c.ended ? 1u : 0u);
        if (!c.ended) {
            EXPECT_EQ(chooser->GetMode(), CUIFindQ9AreaCN::MODE_TOWNS_AND_WHOLE);
            EXPECT_EQ(ObjectText(kAreaScene, kTitleText), "Vaduz");
        }
        screentest::DestroyScene(kAreaScene);
        session->Frame();
    }
    CUIFindQ9AreaCN* chooser = OpenChooser<CUIFindQ9AreaCN>(kAreaScene, Group());
    ASSERT_NE(chooser, nullptr);
    TapRow(*chooser, 0);
    ASSERT_TRUE(screentest::TapObject(session->Host(), kAreaScene, kBack));
    EXPECT_EQ(chooser->GetMode(), CUIFindQ9AreaCN::MODE_PROVINCES);
    EXPECT_EQ(chooser->GetCurrentRowCount(), 2);
    oneTown.Close();
}

// The district chooser: ten rows of the map's cities, named by the map (only city 0 is on this
// map); a tapped row becomes the record's one pair with every layer searched; the row's OK with
// no row selected does nothing; back ends with 0 and leaves the record alone.
TEST_F(AreaChoosersTest, TheDistrictChooserPutsTheChosenRowIntoTheRecord) {
    CFINDQ9IMEInput record;
    const SAdmArea before[] = {{5, 6}, {7, 8}};
    record.m_stFilter = MakeAreaFilter(before, 2);
    record.m_stFilter.layers[9] = 0;
    CUIFindQ9AreaDFCN* chooser = OpenChooser<CUIFindQ9AreaDFCN>(kDistrictScene, &record);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(ObjectText(kDistrictScene, kTitleText), "选择地区");
    ASSERT_EQ(chooser->GetRowCount(), 10);
    EXPECT_EQ(chooser->GetListBox()->GetCount(), 10);
    EXPECT_EQ(screentest::Utf8Text(chooser->GetRows()[0].name), "Vaduz");
    const uint16_t cities[] = {0, 72, 73, 86, 135, 216, 200, 202, 253, 284};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(chooser->GetRows()[i].city, cities[i]);
        EXPECT_EQ(chooser->GetRows()[i].town, 65535);
    }
    CUIBase* ok = chooser->GetListBox()->GetRow(0)->GetItem(LIST_FIELD_BACKGROUND);
    ASSERT_NE(ok, nullptr);
    ASSERT_EQ(ok->GetID(), CUIFindQ9AreaDFCN::kRowOKID);
    ASSERT_EQ(chooser->GetListBox()->GetSelIndex(), -1);
    chooser->DoMouseLUpFunction(ok);
    EXPECT_TRUE(owner.answers.empty()) << "no row selected: nothing";
    TapRow(*chooser, 3);
    ASSERT_EQ(owner.answers.size(), 1u);
    EXPECT_EQ(owner.answers[0], std::make_pair(kDistrictScene, 1u));
    ASSERT_EQ(record.m_stFilter.areaCount, 1);
    EXPECT_EQ(record.m_stFilter.areas[0].city, 86);
    EXPECT_EQ(static_cast<uint16_t>(record.m_stFilter.areas[0].town), 65535);
    EXPECT_EQ(record.m_stFilter.areas[1].city, -1);
    EXPECT_EQ(record.m_stFilter.layers[9], 1u) << "every layer searched";

    session->Frame();
    const S_FINDQ9_FILTER chosen = record.m_stFilter;
    owner.answers.clear();
    chooser = OpenChooser<CUIFindQ9AreaDFCN>(kDistrictScene, &record);
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(screentest::TapObject(session->Host(), kDistrictScene, kBack));
    ASSERT_EQ(owner.answers.size(), 1u);
    EXPECT_EQ(owner.answers[0], std::make_pair(kDistrictScene, 0u));
    EXPECT_EQ(record.m_stFilter.areas[0].city, chosen.areas[0].city);
}

// The district chooser opened by the keyboard of a district search: the district tapped is the
// keyboard's area.
TEST_F(AreaChoosersTest, TheKeyboardOfADistrictSearchTakesTheDistrictTapped) {
    ASSERT_TRUE(session->OpenJob(keyboardtest::kDistrictKeywordJob));
    ASSERT_TRUE(screentest::TapObject(session->Host(), kKeyboardScene, CUIImeQPinHanKB::kAreaButtonID));
    session->Frame();
    auto* chooser = screentest::Open<CUIFindQ9AreaDFCN>(kDistrictScene);
    ASSERT_NE(chooser, nullptr);
    TapRow(*chooser, 0);
    session->Frame();
    EXPECT_EQ(CSceneBase::Find(kDistrictScene), nullptr);
    EXPECT_EQ(General().Int(SWendaxCfg_General::kDistrictCity), 0);
    EXPECT_EQ(General().Int(SWendaxCfg_General::kDistrictTown), -1);
    EXPECT_EQ(ObjectText(kKeyboardScene, CUIImeQPinHanKB::kAreaButtonID), "Vaduz");
}

TEST_F(AreaChoosersTest, LookAsTheirGoldensInBothSizesByDayByNightAndInEnglish) {
    CFINDQ9IMEInput record;
    for (const screentest::SGoldenScreen& c : screentest::kGoldenScreens) {
        SCOPED_TRACE(c.suffix);
        session->UseScreen(c.width, c.height);
        session->UseUISet(c.set);
        CUIFindQ9AreaCN* chooser = OpenChooser<CUIFindQ9AreaCN>(kAreaScene, &record);
        ASSERT_NE(chooser, nullptr);
        session->Frame();
        EXPECT_EQ(CScreenSession::CompareScreen(std::string("area_provinces_") + c.suffix), "");
        TapRow(*chooser, 2);
        session->Frame();
        EXPECT_EQ(CScreenSession::CompareScreen(std::string("area_cities_") + c.suffix), "");
        chooser->DestroyScene(1);
        session->Frame();
        ASSERT_NE(OpenChooser<CUIFindQ9AreaDFCN>(kDistrictScene, &record), nullptr);
        session->Frame();
        EXPECT_EQ(CScreenSession::CompareScreen(std::string("area_districts_") + c.suffix), "");
        screentest::DestroyScene(kDistrictScene);
        session->Frame();
    }
}

}  // namespace
