// The favourite-place list and its action pop-up through the Java host: the list's orders and
// filter from the configuration, the actions carried out on the place of the tapped row, the
// favourites file whole after each change (also when the change is killed half-way) and the
// list's buttons.
#include <gtest/gtest.h>

#include "screens/favourites/my_poi_action_sel.h"
#include "ui/screenkit/drawer_services.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "tests/fixtures/file_faults.h"
#include "tests/fixtures/required.h"
#include "tests/screens/favourites/favourites_test_kit.h"
#include "ui/lists/list_control.h"

namespace {

using namespace screentest;

constexpr uint32_t kMainMenuJob = 0x02000000;
constexpr uint32_t kSettingsJob = 0x03000000;
constexpr uint32_t kListHelpJob = 0x07030000;
constexpr unsigned short kMore = 30003;
constexpr int kSlideFrames = 12;

// Four places: a museum (category 4, used 3 times), the town hall (pinned, category 3), home
// (category 7, the most used) and a route point the application recorded (recent category 60),
// stored in that order, each newer than the one before.
std::vector<SPlace> SomePlaces() {
    return {Place(u"Kunstmuseum Liechtenstein|Städtle 32", 0, 0, 4, 0, 3, 1100),
            Place(u"Rathaus Vaduz", 900, 400, 3, 1, 1, 1200), Place(u"家", -2400, -1300, 7, 0, 9, 1300),
            Place(u"Route point", 5000, 8000, 60, 0, 0, 1400)};
}

// The names of the list's places in the list's order.
std::vector<std::string> ListedNames(const CUIFindListMyPOI& list) {
    std::vector<std::string> names;
    for (const S_MYPOISET& element : list.GetElements()) {
        names.push_back(TextOf(StoredRecord(static_cast<int>(element.index)), MYPOI_TEXT_NAME));
    }
    return names;
}

class FindListMyPOITest : public FavouritesTest {
protected:
    CUIFindListMyPOI* OpenList(uint32_t job = kListJob, int scene = kListScene) {
        EXPECT_TRUE(session->OpenJob(job));
        return Open<CUIFindListMyPOI>(scene);
    }
    // The row tapped and the pop-up's control tapped; the list once the pop-up has gone.
    void ChooseAction(CUIFindListMyPOI& list, int row, unsigned short action) {
        ASSERT_TRUE(TapListRow(session->Host(), *list.GetListBox(), row));
        session->Frame();
        ASSERT_NE(Open<CUIMyPOIActionSel>(kActionScene), nullptr);
        ASSERT_TRUE(TapObject(session->Host(), kActionScene, action));
        session->Frame();
        EXPECT_TRUE(session->FramesUntil([] { return OpenScreen(kActionScene) == nullptr; }, 5));
    }
    void TapInDrawer(CListScreenParts& list, unsigned short id) {
        ASSERT_NE(list.GetDrawerMenu(), nullptr);
        if (list.IsDrawerClosed()) {
            ASSERT_TRUE(TapViewObject(session->Host(), *list.GetDrawerMenu(), kMore));
            for (int i = 0; i < kSlideFrames; ++i) {
                session->Frame();
            }
        }
        ASSERT_TRUE(TapViewObject(session->Host(), *list.GetDrawerMenu(), id));
        session->Frame();
    }
};

// Pinned places first whatever the order; the order's key ranks the others.
TEST_F(FindListMyPOITest, EachOrderListsThePinnedPlaceFirst) {
    FillStore(SomePlaces());
    struct SCase {
        int order;
        std::vector<std::string> names;
    };
    const SCase cases[] = {
        {0, {"Rathaus Vaduz", "Route point", "家", "Kunstmuseum Liechtenstein|Städtle 32"}},
        {1, {"Rathaus Vaduz", "Kunstmuseum Liechtenstein|Städtle 32", "家", "Route point"}},
        {2, {"Rathaus Vaduz", "家", "Kunstmuseum Liechtenstein|Städtle 32", "Route point"}},
        {3, {"Rathaus Vaduz", "Kunstmuseum Liechtenstein|Städtle 32", "家", "Route point"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.order);
        SetListOrder(c.order);
        CUIFindListMyPOI* list = OpenList();
        ASSERT_NE(list, nullptr);
        list->SetReferencePoint({kVaduzX, kVaduzY});
        list->GetResult();
        list->SortResult();
        EXPECT_EQ(ListedNames(*list), c.names);
    }
}

// The configuration keeps the filter as category + 1: 0 lists every category.
TEST_F(FindListMyPOITest, TheStoredFilterListsOneCategoryOrAll) {
    FillStore(SomePlaces());
    struct SCase {
        int stored;
        uint8_t filter;
        size_t count;
    };
    const SCase cases[] = {{0, 255, 4}, {8, 7, 1}, {5, 4, 1}, {62, 61, 0}, {65, 255, 4}, {-3, 255, 4}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.stored);
        SetListOrder(0, c.stored);
        CUIFindListMyPOI* list = OpenList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetFilter(), c.filter);
        EXPECT_EQ(list->GetElements().size(), c.count);
        EXPECT_EQ(list->GetListBox()->GetCount(), static_cast<int>(c.count));
    }
    SetListOrder(0, 8);
    EXPECT_EQ(ListedNames(*OpenList()), (std::vector<std::string>{"家"}));
}

// The pop-up shows the place's name, the pin pressed for a pinned place and "Keep" only for a
// recent place; its close button ends it without a change.
TEST_F(FindListMyPOITest, ThePopUpShowsThePlaceAndOffersKeepingOnlyForRecentPlaces) {
    FillStore(SomePlaces());
    CUIFindListMyPOI* list = OpenList();
    ASSERT_NE(list, nullptr);
    struct SCase {
        int row;
        const char* name;
        bool pinned;
        bool keepable;
    };
    const SCase cases[] = {{0, "Rathaus Vaduz", true, false}, {1, "Route point", false, true}};
    const std::string before = FavouritesFile();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(TapListRow(session->Host(), *list->GetListBox(), c.row));
        session->Frame();
        ASSERT_NE(Open<CUIMyPOIActionSel>(kActionScene), nullptr);
        EXPECT_EQ(CUIFindListMyPOI::m_nSelectedIndex, c.row);
        EXPECT_EQ(ObjectText(kActionScene, CUIMyPOIActionSel::kNameTextID), c.name);
        CUIBase* pin = ScreenObject(kActionScene, CUIMyPOIActionSel::kPinButtonID);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->GetSelected() != 0, c.pinned);
        EXPECT_EQ(ScreenObject(kActionScene, CUIMyPOIActionSel::kKeepButtonID)->GetEnabled() != 0, c.keepable);
        ASSERT_TRUE(TapObject(session->Host(), kActionScene, CUIMyPOIActionSel::kCloseButtonID));
        EXPECT_TRUE(session->FramesUntil([] { return OpenScreen(kActionScene) == nullptr; }, 5));
        EXPECT_TRUE(list->IsRenderEnabled());
    }
    EXPECT_EQ(FavouritesFile(), before);
}

TEST_F(FindListMyPOITest, PinningMovesAPlaceToTheTopAndUnpinningBack) {
    FillStore(SomePlaces());
    CUIFindListMyPOI* list = OpenList();
    ASSERT_NE(list, nullptr);
    ChooseAction(*list, 3, CUIMyPOIActionSel::kPinButtonID);  // the museum, the oldest
    EXPECT_EQ(ListedNames(*list)[1], "Kunstmuseum Liechtenstein|Städtle 32");
    EXPECT_EQ(RecordLockIndex(StoredRecord(0)), 2);
    EXPECT_EQ(Store().GetEntry(0)->lockIndex, 2);
    ChooseAction(*list, 0, CUIMyPOIActionSel::kPinButtonID);  // the town hall unpinned
    EXPECT_EQ(ListedNames(*list),
              (std::vector<std::string>{"Kunstmuseum Liechtenstein|Städtle 32", "Route point", "家", "Rathaus Vaduz"}));
    EXPECT_EQ(RecordLockIndex(StoredRecord(1)), 0);
    EXPECT_EQ(NamesOnDisk(), StoredNames());
}

// Pinning past lock index 255 must not leave the place unpinned while it says so: the pinned
// places are numbered afresh in their order and the new one comes last among them.
TEST_F(FindListMyPOITest, PinningWhenTheHighestLockIndexIs255StillPinsThePlace) {
    std::vector<SPlace> places = SomePlaces();
    places[0].lockIndex = 255;
    places[1].lockIndex = 40;
    FillStore(places);
    CUIFindListMyPOI* list = OpenList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(ListedNames(*list)[2], "Route point");
    ChooseAction(*list, 2, CUIMyPOIActionSel::kPinButtonID);
    EXPECT_EQ(Store().GetEntry(1)->lockIndex, 1);  // the town hall
    EXPECT_EQ(Store().GetEntry(0)->lockIndex, 2);  // the museum
    EXPECT_EQ(Store().GetEntry(3)->lockIndex, 3);  // the route point, pinned last
    EXPECT_EQ(ListedNames(*list),
              (std::vector<std::string>{"Rathaus Vaduz", "Kunstmuseum Liechtenstein|Städtle 32", "Route point", "家"}));
}

TEST_F(FindListMyPOITest, KeepingMovesARecentPlaceIntoCategory0AndNothingElse) {
    FillStore(SomePlaces());
    CUIFindListMyPOI* list = OpenList();
    ASSERT_NE(list, nullptr);
    ChooseAction(*list, 1, CUIMyPOIActionSel::kKeepButtonID);  // the route point
    EXPECT_EQ(Store().GetEntry(3)->layer, 0);
    EXPECT_EQ(RecordLayer(StoredRecord(3)), 0);
    // Asked of a place that is no recent one (as a tap on the disabled button would), it changes
    // nothing.
    const std::string before = FavouritesFile();
    list->cmdShowActMenuRst(CUIMyPOIActionSel::kKeepButtonID, 0);
    EXPECT_EQ(FavouritesFile(), before);
}

TEST_F(FindListMyPOITest, DeletingTheLastPlaceLeavesAnEmptyListOnPage0) {
    FillStore({Place(u"Only place", 0, 0)});
    CUIFindListMyPOI::m_nCurrentPage = 3;
    CUIFindListMyPOI* list = OpenList();
    ASSERT_NE(list, nullptr);
    ChooseAction(*list, 0, CUIMyPOIActionSel::kDeleteButtonID);
    EXPECT_EQ(Store().GetCount(), 0);
    EXPECT_TRUE(list->GetElements().empty());
    EXPECT_EQ(list->GetListBox()->GetCount(), 0);
    EXPECT_EQ(CUIFindListMyPOI::m_nCurrentPage, 0);
    EXPECT_TRUE(NamesOnDisk().empty());
    // Actions for a row the list no longer has do nothing.
    list->cmdShowActMenuRst(CUIMyPOIActionSel::kDeleteButtonID, 0);
    list->cmdShowActMenu(0);
    EXPECT_EQ(OpenScreen(kActionScene), nullptr);
}

// "Go here" makes the place the one destination and starts navigation; "Show on map" and "Edit"
// hand the place over in the My-POI browse file and change the job.
TEST_F(FindListMyPOITest, GoShowAndEditHandThePlaceOn) {
    FillStore(SomePlaces());
    CUIFindListMyPOI* shown = OpenList();
    ASSERT_NE(shown, nullptr);
    ChooseAction(*shown, 2, CUIMyPOIActionSel::kShowOnMapButtonID);  // home
    EXPECT_TRUE(RequestedSoon(kBrowseMyPOIJob));
    CUIFindListMyPOI* edited = OpenList();
    ASSERT_NE(edited, nullptr);
    ChooseAction(*edited, 2, CUIMyPOIActionSel::kEditButtonID);
    EXPECT_TRUE(RequestedSoon(kEditJob));
    EXPECT_EQ(EditHead().index, 2);
    EXPECT_EQ(TextOf(EditHead().poi, MYPOI_TEXT_NAME), "家");
    CUIFindListMyPOI* list = OpenList();
    ASSERT_NE(list, nullptr);
    ChooseAction(*list, 2, CUIMyPOIActionSel::kGoButtonID);
    const CRouteCtrl& route = g_pCoreData->m_RouteCtrl;
    ASSERT_EQ(route.GetTargetCount(), 1);
    EXPECT_EQ(Utf8Text(route.GetTargetNode(0)->name), "家");
}

TEST_F(FindListMyPOITest, TheListsButtonsChangeTheJob) {
    struct SCase {
        const char* control;
        unsigned short id;
        bool inDrawer;
        uint32_t job;
    };
    const SCase cases[] = {
        {"back", CUIFindListMyPOI::kBackButtonID, true, kMainMenuJob},
        {"sort", CUIFindListMyPOI::kSortButtonID, true, kSortJob},
        {"settings", CUIFindListMyPOI::kSettingsButtonID, false, kSettingsJob},
        {"help", CUIFindListMyPOI::kHelpButtonID, false, kListHelpJob},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.control);
        CUIFindListMyPOI* list = OpenList();
        ASSERT_NE(list, nullptr);
        if (c.inDrawer) {
            TapInDrawer(*list, c.id);
        } else {
            ASSERT_TRUE(TapObject(session->Host(), kListScene, c.id));
        }
        EXPECT_TRUE(RequestedSoon(c.job));
    }
}

// The home and office lists (the same class) remember the tapped place for their confirmation and
// open no action pop-up; the confirmations have no scene class here, so nothing else happens.
TEST_F(FindListMyPOITest, TheHomeAndOfficeListsOpenNoActionPopUp) {
    FillStore(SomePlaces());
    struct SCase {
        uint32_t job;
        int scene;
    };
    const SCase cases[] = {{kHomeListJob, kHomeListScene}, {kOfficeListJob, kOfficeListScene}};
    const std::string before = FavouritesFile();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.scene);
        CUIMyPOIListLayer::ResetNotes();
        CUIFindListMyPOI::ResetStatics();
        CUIFindListMyPOI* list = OpenList(c.job, c.scene);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetElements().size(), 4u);
        ASSERT_TRUE(TapListRow(session->Host(), *list->GetListBox(), 2));
        session->Frame();
        EXPECT_EQ(CUIFindListMyPOI::m_nSelectedIndex, 2);
        EXPECT_EQ(OpenScreen(kActionScene), nullptr);
        EXPECT_TRUE(list->IsRenderEnabled());
    }
    EXPECT_EQ(FavouritesFile(), before);
}

// The notes of a home or office choice made in the editor's flow add nothing when the list opens
// again.
TEST_F(FindListMyPOITest, AHomeChoiceOfTheEditorsFlowAddsNoPlaceToTheList) {
    FillStore(SomePlaces());
    CUIFindListMyPOI::m_nSelectedIndex = 1;
    CUIMyPOIListLayer::m_bIsHomeSelected = 1;  // as the category list leaves it after the editor
    ASSERT_TRUE(session->OpenJob(kEditJob));
    ASSERT_NE(OpenList(), nullptr);
    EXPECT_EQ(Store().GetCount(), 4);
    EXPECT_EQ(Store().GetEntry(2)->layer, kMyPOIHomeLayer);
    EXPECT_EQ(CUIMyPOIListLayer::m_bIsHomeSelected, 0);
}

// A kill at any file step of a deletion leaves the favourites file with the old places or the new
// ones, never a mix; the store opens it whole.
TEST_F(FindListMyPOITest, AKilledDeletionLeavesTheOldFileOrTheNewWhole) {
    FillStore(SomePlaces());
    CUIFindListMyPOI* list = OpenList();
    ASSERT_NE(list, nullptr);
    const std::vector<std::string> before = NamesOnDisk();
    std::vector<std::string> after = before;
    after.erase(after.begin() + 1);  // the town hall, the first row
    auto remove = [list] { list->cmdShowActMenuRst(CUIMyPOIActionSel::kDeleteButtonID, 0); };
    long long step = 0;
    while (fixtures::KilledAtFileStep(remove, step)) {
        SCOPED_TRACE(step);
        const std::vector<std::string> onDisk = NamesOnDisk();
        EXPECT_TRUE(onDisk == before || onDisk == after) << onDisk.size();
        ++step;
    }
    EXPECT_GT(step, 0);
    EXPECT_EQ(NamesOnDisk(), after) << "the deletion that ran to its end";
}

// The photo import: the geotagged photos of the photo folder become places of category 0 named
// after their files at their EXIF positions; a photo without GPS data and an empty folder add
// nothing.
TEST_F(FindListMyPOITest, ThePhotoImportAddsTheGeotaggedPhotosAsPlaces) {
    REQUIRE_SHARED_DATA("exif/IMG_0001.JPG", "exif/IMG_0003.JPG");
    FillStore({Place(u"Rathaus Vaduz", 900, 400)});
    unsigned short wide[260] = {};
    ASSERT_TRUE(g_obSystemFunctionApp.GetCfgPath_Photo(wide, 260));
    const std::filesystem::path folder = Utf8Text(wide);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    CUIFindListMyPOI* list = OpenList();
    ASSERT_NE(list, nullptr);
    list->StartParseImage();
    EXPECT_EQ(Store().GetCount(), 1) << "an empty folder";
    EXPECT_EQ(OpenScreen(CUIFindListMyPOI::kNoPhotoScene), nullptr);

    for (const char* name : {"IMG_0001.JPG", "IMG_0003.JPG"}) {
        std::filesystem::copy_file(fixtures::SharedData(std::string("exif/") + name), folder / name);
    }
    list->StartParseImage();
    std::filesystem::remove_all(folder);
    ASSERT_EQ(Store().GetCount(), 2);
    const tagMYPOI_INFOQ3 photo = StoredRecord(1);
    EXPECT_EQ(TextOf(photo, MYPOI_TEXT_NAME), "IMG_0001");
    EXPECT_EQ(RecordLayer(photo), 0);
    // 40.0040861 N, 116.4847806 E.
    EXPECT_NEAR(photo.point.x, 116484781, 10);
    EXPECT_NEAR(photo.point.y, 40004086, 10);
    const std::string path = (folder / "IMG_0001.JPG").string();
    EXPECT_EQ(TextOf(photo, MYPOI_TEXT_PHOTO), path.size() < 64 ? path : "");
    EXPECT_EQ(NamesOnDisk(), (std::vector<std::string>{"Rathaus Vaduz", "IMG_0001"}));
}

TEST_F(FindListMyPOITest, GoldensOfTheListAndThePopUp) {
    FillStore(SomePlaces());
    for (const SLook& look : kLooks) {
        SCOPED_TRACE(look.ending);
        UseLook(look);
        CUIFindListMyPOI* list = OpenList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(CScreenSession::CompareScreen(std::string("my_poi_list_") + look.ending), "");
        ASSERT_TRUE(TapListRow(session->Host(), *list->GetListBox(), 1));
        session->Frame();
        session->Frame();
        EXPECT_EQ(CScreenSession::CompareScreen(std::string("my_poi_action_") + look.ending), "");
    }
}

}  // namespace
