// The travel book through the Java host, over the travel book the data root's tool writes from
// the extract's sights: the menu's three searches and its way back, the keyword typed once in the
// host's text input and searched, the distance chooser's classes around the reference point, the
// area search by a city's map name, a chosen row opening the entry detail with its lines and its
// actions; golden pictures of each screen in both sizes, by day, by night and in English.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/wendax_core_data.h"
#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/stores/travel_book.h"
#include "screens/find/show_message_dialog.h"
#include "screens/travel/travel_area_choice.h"
#include "screens/travel/travel_book_area_screen.h"
#include "screens/travel/travel_book_distance_screen.h"
#include "screens/travel/travel_book_info.h"
#include "screens/travel/travel_book_keyword_screen.h"
#include "screens/travel/travel_book_menu.h"
#include "screens/travel/travel_distance_dialog.h"
#include "screens/travel/travel_item_list_box.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/find/find_screen_test_kit.h"
#include "ui/screenkit/drawer_services.h"

namespace {

using namespace screentest;

constexpr uint32_t kMenuJob = 0x0A000000;
constexpr uint32_t kAreaJob = 0x0A100000;
constexpr uint32_t kDistanceJob = 0x0A200000;
constexpr uint32_t kKeywordJob = 0x0A300000;
constexpr uint32_t kDetailJob = 0x0A400000;
constexpr uint32_t kMainMenuJob = 0x02000000;
constexpr int kMenuScene = 3186;
constexpr int kDetailScene = 3187;
constexpr int kAreaScene = 3188;
constexpr int kDistanceScene = 3189;
constexpr int kKeywordScene = 3190;
constexpr int kChooserScene = 3191;
// A job parameter that carries an integer in a pointer; this test never reads through it.
void* const kInteractive = reinterpret_cast<void*>(intptr_t{100});
// A point some 80 km west of Vaduz (Zurich), for the distance classes.
constexpr tagPOINT kZurich{8540000, 47370000};

struct SSize {
    int width;
    int height;
};
// The UI set to switch to and the word that stands for it in a golden picture's name.
struct SLook {
    const char* set;
    const char* suffix;
};
// Two sizes by three looks make six pictures of each screen.
constexpr SSize kSizes[] = {{800, 480}, {480, 800}};
constexpr SLook kLooks[] = {{"000", "day"}, {"zh-night", "night"}, {"en-day", "en"}};

// The parts are joined with underscores: "travel_book_menu" at 800 by 480 with the night look
// gives "travel_book_menu_800x480_night". The suffix goes into the name, not the UI set, so
// renaming a set leaves the pictures' names alone.
std::string GoldenName(const char* screen, const SSize& size, const SLook& look) {
    return std::string(screen) + "_" + std::to_string(size.width) + "x" + std::to_string(size.height) + "_" +
           look.suffix;
}

std::string Text(const std::u16string& text) {
    return Utf8Text(reinterpret_cast<const unsigned short*>(text.c_str()));
}

class TravelBookScreensTest : public FindScreenTest {
protected:
    // A fatal failure in the base SetUp only returns from that function, so it is asked for here
    // before the session is used. The area and keyword screens keep state in static members that
    // outlive a screen and would carry one test's search into the next. The map centre is
    // remembered because the distance test moves it.
    void SetUp() override {
        FindScreenTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        CUIFindTravelBookArea::ResetStatics();
        CUIFindTravelBookKeyword::ResetStatics();
        keptCentre = g_pCoreData->m_SystemConfig.GetGisPoint();
        session->Host().TakeHostCalls();
    }
    void TearDown() override {
        if (g_pCoreData) {
            g_pCoreData->m_SystemConfig.SetGisPoint(keptCentre);
        }
    }

    // The keyword screen with the keyword typed into the host's text input.
    CUIFindTravelBookKeyword* SearchKeyword(const std::string& keyword) {
        // The job has to be open before the text arrives, because the text is the answer to the
        // input this screen opened. A null result means the job did not open or the scene is not
        // the expected type, so callers assert on it before they use the screen.
        if (!session->OpenJob(kKeywordJob, kInteractive)) {
            return nullptr;
        }
        session->Host().CallInt("cbEditInput", "(Ljava/lang/String;)I", session->Host().String(keyword));
        session->Frame();
        return Open<CUIFindTravelBookKeyword>(kKeywordScene);
    }

    // The names in row order, so a comparison with a list checks the order of the results as well
    // as their content.
    std::vector<std::string> RowNames(const CUIFindTravelBookBase& screen) {
        std::vector<std::string> names;
        for (int row = 0; row < screen.GetResultCount(); ++row) {
            names.push_back(Utf8Text(screen.GetRowItem(row)->GetSceneryName()));
        }
        return names;
    }

    // Counts the text inputs opened since the host calls were last taken, by the calls that begin
    // with "SetEditTitle ". Taking the calls uses them up, so a test first drops the older ones
    // and asks only once for each step.
    int EditInputsOpened() {
        const std::vector<std::string> calls = session->Host().TakeHostCalls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
            return call.rfind("SetEditTitle ", 0) == 0;
        }));
    }

    tagPOINT keptCentre{};
};

TEST_F(TravelBookScreensTest, TheMenuOpensEachSearchOnceAndGoesBackToTheMainMenu) {
    ASSERT_TRUE(session->OpenJob(kMenuJob));
    EXPECT_EQ(ObjectText(kMenuScene, 13101), "旅游指南");
    struct Case {
        unsigned short button;
        uint32_t job;
        int openScene;  // a scene the search opens over itself, 0 for none
        int inputs;     // host text inputs opened
    };
    const Case cases[] = {
        {50001, kAreaJob, 0, 0},
        {50002, kDistanceJob, kChooserScene, 0},
        {50003, kKeywordJob, 0, 1},  // one text input, opened by the keyword screen alone
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(session->OpenJob(kMenuJob));
        // Drops what opening the menu has logged, so that the count below belongs to this tap
        // alone.
        session->Host().TakeHostCalls();
        ASSERT_TRUE(TapObject(session->Host(), kMenuScene, c.button)) << c.button;
        // The job changes some frames after the tap, so up to 20 frames are allowed. The extra
        // frame after it gives the new screen time to open its chooser or text input.
        EXPECT_TRUE(session->FramesUntil([&] { return Jobs().m_nActiveJob == c.job; }, 20)) << c.button;
        session->Frame();
        if (c.openScene) {
            EXPECT_NE(CSceneBase::Find(c.openScene), nullptr) << c.button;
        }
        EXPECT_EQ(EditInputsOpened(), c.inputs) << c.button;
    }
    ASSERT_TRUE(session->OpenJob(kMenuJob));
    auto* menu = Open<CUITravelBookMenu>(kMenuScene);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->GetDrawerMenu(), nullptr);
    // The back button lies in the drawer menu, a view of its own, so it is tapped through that
    // view and not through the scene's number.
    ASSERT_TRUE(TapViewObject(session->Host(), *menu->GetDrawerMenu(), 30002));
    EXPECT_TRUE(RequestedSoon(kMainMenuJob));
}

TEST_F(TravelBookScreensTest, AKeywordIsSearchedInTheSceneryNamesAndARowOpensItsEntry) {
    CUIFindTravelBookKeyword* screen = SearchKeyword("museum");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->IsRenderEnabled(), 1);
    // The keyword matches inside a word too: "museum" is found at the end of "Skimuseum".
    EXPECT_EQ(RowNames(*screen), (std::vector<std::string>{"Liechtensteinisches Landesmuseum Vaduz", "Skimuseum",
                                                           "Walsermuseum"}));
    EXPECT_EQ(screen->GetFindListBox()->GetCount(), 3);
    EXPECT_EQ(ObjectText(kKeywordScene, kTitleText), "旅游景点  ") << "the two strings around an empty name";
    // The rows' distances are measured from the car (or the map centre), never from (0, 0).
    const tagPOINT reference = screen->TravelList()->GetReferencePoint();
    EXPECT_TRUE(reference.x != 0 || reference.y != 0);
    // Distances are in metres. Measured from (0, 0), a place in Liechtenstein would be thousands
    // of kilometres away, so a limit of 50 km tells a real reference point from an unset one.
    EXPECT_LT(screen->GetRowItem(0)->GetDistance(reference), 50000);

    // Rows outside the result list open nothing.
    for (int row : {-1, 3, 1000}) {
        // With three results the valid rows are 0 to 2, so 3 is the first one past the end. The
        // requested job staying the keyword job shows that no detail was asked for.
        screen->cmdListBox(row);
        session->Frame();
        EXPECT_EQ(Jobs().m_nRequestedJob, kKeywordJob) << row;
    }
    // Row 2 is the third name of the list above, Walsermuseum, and the detail must show that same
    // entry.
    ASSERT_TRUE(TapListRow(session->Host(), *screen->GetFindListBox(), 2));
    ASSERT_TRUE(session->FramesUntil([] { return Jobs().m_nActiveJob == kDetailJob; }, 20));
    session->Frame();
    EXPECT_EQ(ObjectText(kDetailScene, 13101), "Walsermuseum");
    auto* detail = Open<CUITravelBookInfo>(kDetailScene);
    ASSERT_NE(detail, nullptr);
    // Asserted, not just expected, because the four lines are read by index below.
    ASSERT_GE(detail->GetLines().size(), 4u);
    EXPECT_EQ(Text(detail->GetLines()[0]), "名称：Walsermuseum");
    EXPECT_EQ(Text(detail->GetLines()[1]), "地址：Triesenberg") << "the nearest town of the map";
    // A missing telephone number leaves its label with nothing after it; the line is not dropped,
    // so the description keeps its place at index 3.
    EXPECT_EQ(Text(detail->GetLines()[2]), "电话：");
    EXPECT_EQ(Text(detail->GetLines()[3]), "位于Triesenberg的博物馆。") << "the entry's own description";
}

TEST_F(TravelBookScreensTest, AKeywordWithoutMatchesKeepsAnEmptyListAndBackAsksAgain) {
    CUIFindTravelBookKeyword* screen = SearchKeyword("Eiffel");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetResultCount(), 0);
    EXPECT_EQ(screen->GetFindListBox()->GetCount(), 0);
    // The message box says so; its button closes it.
    ASSERT_NE(CSceneBase::Find(CUIFindTravelBookBase::kMessageScene), nullptr) << "no message box";
    // The box is closed first because the next tap is meant for the screen beneath it.
    ASSERT_TRUE(screentest::TapObject(session->Host(), CUIFindTravelBookBase::kMessageScene,
                                      CUIShowMessageDialog::kCloseButtonID));
    session->Frame();
    ASSERT_EQ(CSceneBase::Find(CUIFindTravelBookBase::kMessageScene), nullptr);
    session->Host().TakeHostCalls();
    ASSERT_TRUE(TapViewObject(session->Host(), *screen->GetDrawerMenu(), 30002));
    session->Frame();
    EXPECT_EQ(EditInputsOpened(), 1) << "back opens the text input again";
    // The screen stops drawing its results while the text input is asked for again; after a search
    // the same flag is 1.
    EXPECT_EQ(screen->IsRenderEnabled(), 0);
    // This text is what the host's input reports when it is cancelled. It must not be searched as
    // a keyword: the screen leaves its job instead.
    EXPECT_EQ(session->Host().CallInt("cbEditInput", "(Ljava/lang/String;)I", session->Host().String("**1**")), 1);
    EXPECT_TRUE(session->FramesUntil([] { return Jobs().m_nActiveJob != kKeywordJob; }, 20))
        << "a cancelled input goes back a job";
}

TEST_F(TravelBookScreensTest, TheDistanceClassesSearchAroundTheReferencePoint) {
    // Set before the job opens, because the screen takes its reference point from the
    // configuration. TearDown puts the former centre back.
    g_pCoreData->m_SystemConfig.SetGisPoint(kZurich);
    CTravelBook book(nullptr);
    ASSERT_GT(book.GetCount(), 0u);
    struct Case {
        int row;
        int32_t from;
        int32_t to;
    };
    // The chooser's row picks the class: row 0 is 0 to 20 km and row 2 is 50 to 100 km. The job is
    // opened anew for each case, since the chooser ends once a class is chosen.
    for (const Case c : {Case{0, 0, 20000}, Case{2, 50000, 100000}}) {
        ASSERT_TRUE(session->OpenJob(kDistanceJob, kInteractive));
        auto* screen = Open<CUIFindTravelBookDistance>(kDistanceScene);
        auto* chooser = dynamic_cast<CUIFindByDistance*>(CSceneBase::Find(kChooserScene));
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(CUIFindTravelBookDistance::m_ptReferenceGis.x, kZurich.x) << "the map centre of the configuration";
        EXPECT_EQ(chooser->GetFindListBox()->GetCount(), 4);
        ASSERT_TRUE(TapListRow(session->Host(), *chooser->GetFindListBox(), c.row));
        session->Frame();
        EXPECT_EQ(CSceneBase::Find(kChooserScene), nullptr) << "the chooser ended";
        EXPECT_EQ(screen->GetChosenClass(), g_strDistance[c.row]);
        int expected = 0;
        // The expected count comes from measuring every entry of the book directly, with both ends
        // of the class included: an entry at exactly 50000 m belongs to row 2. The screen's result
        // is thus compared with a plain count and not with a fixed number that changes with the
        // data.
        for (uint32_t i = 0; i < book.GetCount(); ++i) {
            const int32_t distance = book.GetItem(i)->GetDistance(kZurich);
            expected += distance >= c.from && distance <= c.to ? 1 : 0;
        }
        EXPECT_EQ(screen->GetResultCount(), expected) << c.row;
        EXPECT_EQ(screen->GetFindListBox()->GetCount(), expected) << c.row;
        EXPECT_EQ(screen->TravelList()->GetReferencePoint().x, kZurich.x);
    }
    // The screen still holds the last case, row 2. Equal counts of 0 would satisfy the loop, so
    // this line makes sure that at least one class really finds something.
    EXPECT_GT(Open<CUIFindTravelBookDistance>(kDistanceScene)->GetResultCount(), 0) << "Vaduz is 50 to 100 km away";
}

TEST_F(TravelBookScreensTest, TheDistanceChoosersBackGoesBackAJob) {
    ASSERT_TRUE(session->OpenJob(kDistanceJob, kInteractive));
    ASSERT_NE(CSceneBase::Find(kChooserScene), nullptr);
    // Leaving the chooser without a class ends it and also leaves the distance job, as there is
    // nothing to list.
    ASSERT_TRUE(TapObject(session->Host(), kChooserScene, 13242));
    session->Frame();
    EXPECT_EQ(CSceneBase::Find(kChooserScene), nullptr);
    EXPECT_TRUE(session->FramesUntil([] { return Jobs().m_nActiveJob != kDistanceJob; }, 20));
}

TEST_F(TravelBookScreensTest, TheAreaSearchFindsTheEntriesOfACityByItsMapName) {
    CTravelBook book(nullptr);
    ASSERT_GT(book.GetCount(), 0u);
    // The city is read from the book itself, so the test follows the map's own spelling of the
    // name.
    const unsigned short* city = book.GetItem(0)->GetCityName();
    ASSERT_NE(city, nullptr);
    // The name and the province flag are static inputs of the screen and have to be set before the
    // job opens, because the search runs on opening. Setting them later would leave the first
    // result unchanged.
    SafeCopyWSZ(CUIFindTravelBookArea::m_wsName, CUIFindTravelBookArea::kNameUnits, city);
    CUIFindTravelBookArea::m_bIsProvSelected = 0;
    ASSERT_TRUE(session->OpenJob(kAreaJob, reinterpret_cast<void*>(intptr_t{1})));
    auto* screen = Open<CUIFindTravelBookArea>(kAreaScene);
    ASSERT_NE(screen, nullptr);
    // The whole book is expected because its entries all lie in the one city that the map names.
    EXPECT_EQ(screen->GetResultCount(), static_cast<int>(book.GetCount()));
    EXPECT_EQ(ObjectText(kAreaScene, kTitleText), "旅游景点 " + Utf8Text(city) + " ");

    // The chooser's answers: a province that holds no entry, then the entries' city by its index.
    STravelAreaChoice province;
    // Mode 1 searches by the province's name and mode 2 by the city's index; each answer also
    // updates the static flag, which goes to 1 and then back to 0.
    province.mode = 1;
    province.provinceName = reinterpret_cast<const unsigned short*>(u"甘肃省");
    screen->SearchChoice(province);
    EXPECT_EQ(CUIFindTravelBookArea::m_bIsProvSelected, 1);
    EXPECT_EQ(screen->GetResultCount(), 0);
    EXPECT_EQ(screen->GetFindListBox()->GetCount(), 0);
    STravelAreaChoice cityChoice;
    cityChoice.mode = 2;
    // The entry's city code serves as the index, and the screen must turn it back into the same
    // map name that opened the search.
    cityChoice.cityIndex = book.GetItem(0)->m_nCityCode;
    screen->SearchChoice(cityChoice);
    EXPECT_EQ(CUIFindTravelBookArea::m_bIsProvSelected, 0);
    EXPECT_EQ(Utf8Text(CUIFindTravelBookArea::m_wsName), Utf8Text(city));
    EXPECT_EQ(screen->GetResultCount(), static_cast<int>(book.GetCount()));
}

TEST_F(TravelBookScreensTest, TheDetailsActionsUseTheEntrysPlace) {
    CTravelBook book(nullptr);
    ASSERT_GT(book.GetCount(), 1u);
    const STravelBookItem* entry = book.GetItem(1);
    // The detail shows the entry handed over here, so this has to come before its job is opened.
    CUITravelBookInfo::SetInfo(entry);
    ASSERT_TRUE(session->OpenJob(kDetailJob));
    CMyPOICtrlDep& places = g_pCoreData->m_MyPOICtrl;
    const tagPOINT point{entry->x, entry->y};
    // A place already kept at this point would make the check after the tap succeed without the
    // tap doing anything, so it is removed first.
    if (const int kept = places.FindDuplicateItemIdx(point); kept >= 0) {
        places.Delete(kept);
    }
    ASSERT_TRUE(TapObject(session->Host(), kDetailScene, 40038));
    session->Frame();
    EXPECT_GE(places.FindDuplicateItemIdx(point), 0) << "kept as a favourite place";
    ASSERT_TRUE(TapObject(session->Host(), kDetailScene, 40039));
    EXPECT_TRUE(RequestedSoon(kBrowseFindJob)) << "shown on the map";
    // The map action has asked for another job, so the detail is opened again before its next
    // button is tapped.
    ASSERT_TRUE(session->OpenJob(kDetailJob));
    ASSERT_TRUE(TapObject(session->Host(), kDetailScene, 40037));
    EXPECT_TRUE(RequestedSoon(kNearbyJob)) << "a nearby search around it";
}

TEST_F(TravelBookScreensTest, AnEntryWithoutAPointOrADescriptionStillShowsItsLines) {
    // Only the name is set. The detail then has three lines, one fewer than for an entry with a
    // description.
    STravelBookItem entry;
    entry.SetSceneryName(reinterpret_cast<const unsigned short*>(u"无名景点"));
    CUITravelBookInfo::SetInfo(&entry);
    ASSERT_TRUE(session->OpenJob(kDetailJob));
    auto* detail = Open<CUITravelBookInfo>(kDetailScene);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->GetLines().size(), 3u) << "name, address and telephone";
    EXPECT_GT(detail->GetPages().perPage, 0) << "the lines are drawn without a description too";
    EXPECT_GT(detail->GetLinePitch(), 10);
    const int places = g_pCoreData->m_MyPOICtrl.GetCount();
    // Without a point these actions have no place to work on. Each tap must leave the requested
    // job and the number of favourite places as they were; a place kept at an empty position would
    // show up in the count.
    for (unsigned short action : {40035, 40036, 40037, 40038}) {
        ASSERT_TRUE(TapObject(session->Host(), kDetailScene, action)) << action;
        session->Frame();
        EXPECT_EQ(Jobs().m_nRequestedJob, kDetailJob) << action;
        EXPECT_EQ(g_pCoreData->m_MyPOICtrl.GetCount(), places) << action;
    }
}

TEST_F(TravelBookScreensTest, GoldenPictures) {
    CTravelBook book(nullptr);
    // The detail picture uses the entry at index 1, so the book needs at least two.
    ASSERT_GT(book.GetCount(), 1u);
    for (const SSize& size : kSizes) {
        for (const SLook& look : kLooks) {
            // The size and the UI set are chosen before any job opens, so that each screen is
            // built with them. Four screens in six combinations give 24 pictures, and an empty
            // string from the comparison means that the picture matches.
            session->UseScreen(size.width, size.height);
            session->UseUISet(look.set);
            ASSERT_TRUE(session->OpenJob(kMenuJob));
            EXPECT_EQ(CScreenSession::CompareScreen(GoldenName("travel_book_menu", size, look)), "");
            ASSERT_NE(SearchKeyword("museum"), nullptr);
            EXPECT_EQ(CScreenSession::CompareScreen(GoldenName("travel_book_results", size, look)), "");
            ASSERT_TRUE(session->OpenJob(kDistanceJob, kInteractive));
            // One more frame, so that the chooser is drawn over the distance screen before the
            // picture is compared.
            session->Frame();
            EXPECT_EQ(CScreenSession::CompareScreen(GoldenName("travel_book_distance", size, look)), "");
            CUITravelBookInfo::SetInfo(book.GetItem(1));
            ASSERT_TRUE(session->OpenJob(kDetailJob));
            EXPECT_EQ(CScreenSession::CompareScreen(GoldenName("travel_book_info", size, look)), "");
        }
    }
}

}  // namespace
