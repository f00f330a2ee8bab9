// The travel book over written entry lists, description files and province tables in a scratch
// data root whose map knows a few cities: which lines become entries, the four searches, the
// descriptions (also damaged ones), the shared description file and province table, and the
// browse action that shows an entry.
#include "app/stores/travel_book.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/search/find_function_app.h"
#include "app/search/search_result_file.h"
#include "foundation/geodesic.h"
#include "tests/fixtures/city_map.h"
#include "tests/fixtures/find_map.h"
#include "tests/fixtures/map_test_keys.h"
#include "databuilder/province_table_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "databuilder/travel_book_writer.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::Narrow;
using fixtures::TravelBookEntry;
using fixtures::TravelBookLine;
using fixtures::WideText;

// The map knows the name at this index, yet a list line naming it makes no entry; the tests use it
// as Filler158.
constexpr int kHiddenCity = 158;
constexpr tagPOINT kCentre{116400000, 39900000};

// Cities 0 Beijing, 1 Tianjin, 2 Lanzhou, then fillers up to the hidden index 158.
std::vector<std::string> MapCities() {
    // The position in the vector is the city code the entries carry, so Beijing must stay at 0.
    // The loop runs while the size is at most 158, so the last name pushed is Filler158 at index
    // 158 and the vector ends with 159 names.
    std::vector<std::string> cities = {"Beijing", "Tianjin", "Lanzhou"};
    while (cities.size() <= kHiddenCity) {
        cities.push_back("Filler" + std::to_string(cities.size()));
    }
    return cities;
}

// Address and telephone keep the fixture's defaults; tests that need them set them on the returned
// entry before turning it into a line.
TravelBookEntry Entry(const char16_t* scenery, const char16_t* city, tagPOINT at = kCentre) {
    TravelBookEntry entry;
    entry.number = 7;
    entry.scenery = scenery;
    entry.city = city;
    entry.x = at.x;
    entry.y = at.y;
    return entry;
}

// Walks the list with its own cursor and copies the names out in list order, so a comparison
// checks the order of the results as well as their content.
std::vector<std::string> Sceneries(CTravelBook::ResultList* list) {
    std::vector<std::string> names;
    for (STravelBookItem** item = list->GetFirst(); item; item = list->GetNext()) {
        names.push_back(Narrow((*item)->GetSceneryName()));
    }
    return names;
}

// Binary mode keeps 0x0A bytes from being translated. The temporary stream closes at the end of
// the statement, so the file is complete before a book reads it. A stream creates no folders, so
// the target folder has to exist.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The entry hands out an array that the caller must release with delete[], so the text is copied
// first.
std::string Description(const STravelBookItem& item) {
    unsigned short* text = nullptr;
    item.GetDescriptionString(&text);
    const std::string out = Narrow(text);
    delete[] text;
    return out;
}

// The map folder is written once for the suite, while the core, the province table and the books
// are set up per test. A book reads its list in its constructor, so a test has to write its files
// before it builds the book.
class TravelBookTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = new fixtures::ScratchDir;
        fixtures::WriteMapFolder(fixtures::CityMapScene(MapCities()), s_dir->File("map"),
                                 fixtures::kMapTestKeys);
    }
    static void TearDownTestSuite() {
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override {
        // A fatal failure here keeps the test body from running against a map that did not open.
        ASSERT_TRUE(core.OpenMap(s_dir->File("map")));
        m_root = Narrow(core.Data().GetFolder(SWendaxCfg_Environment::PATH_ROOT));
        std::filesystem::create_directories(m_root + "TravelBook");
        // North: Beijing and Tianjin; West: Lanzhou.
        fixtures::ProvinceTableContent table;
        table.cities = {{1, u"Beijing"}, {2, u"Tianjin"}, {3, u"Lanzhou"}};
        // A province gives its first row in table.cities and its number of rows: {0, 2} covers
        // rows 0 and 1, {2, 1} only row 2.
        table.provinces = {{0, 2, u"North"}, {2, 1, u"West"}};
        WriteFile(m_root + "Organic/ChProCt3.tlb", fixtures::BuildProvinceTable(table));
    }
    void TearDown() override {
        // Books local to a test body are destroyed before this runs. A book still alive would
        // leave the static count and file set for the next test.
        EXPECT_EQ(CTravelBook::sm_nFileRefCount, 0);
        EXPECT_EQ(CTravelBook::sm_pTravelBookDataFile, nullptr);
    }

    // The ending is the very last unit of the file, after the last line.
    void WriteList(const std::vector<std::u16string>& lines, char16_t ending = u'$') const {
        WriteFile(m_root + "TravelBook/travelbook.tlb", fixtures::BuildTravelBookList(lines, ending));
    }
    void WriteDescriptions(const std::vector<fixtures::TravelBookDescription>& descriptions) const {
        WriteFile(m_root + "TravelBook/TravelBookPOI.tlb",
                  fixtures::BuildTravelBookDescriptions(descriptions));
    }

    static fixtures::ScratchDir* s_dir;
    fixtures::FindCoreData core;
    std::string m_root;
};
fixtures::ScratchDir* TravelBookTest::s_dir = nullptr;

TEST_F(TravelBookTest, LinesOfKnownCitiesBecomeEntriesWithTheirDescriptions) {
    TravelBookEntry palace = Entry(u"Palace", u"Beijing", {116397000, 39916000});
    palace.number = 70001;
    palace.address = u"4 Jingshan";
    palace.telephone = u"010-1";
    // Three of the five lines remain: the title line drops out because the map has no city named
    // City, and Filler158 is hidden. The last line is written by hand to test loose numbers: 12x
    // reads as 12, a blank before -5 is skipped and +6 reads as 6.
    WriteList({TravelBookLine(Entry(u"Scenery", u"City")), TravelBookLine(palace),
               TravelBookLine(Entry(u"Hidden", u"Filler158")), TravelBookLine(Entry(u"Port", u"Tianjin")),
               u"\t12x\tTower\t\t\tLanzhou\t -5\t+6"});
    WriteDescriptions({{u"palace text", {}}, {u"hidden text", {}}, {u"port text", {}}, {u"tower text", {}}});
    CTravelBook book(&core.Data().m_MapEngine);
    ASSERT_EQ(book.GetCount(), 3u);
    const STravelBookItem& first = *book.GetItem(0);
    // The number keeps its low 16 bits: 70001 - 65536 = 4465.
    EXPECT_EQ(first.m_nNumber, 70001u & 0xFFFF);
    EXPECT_EQ(Narrow(first.GetSceneryName()), "Palace");
    EXPECT_EQ(first.m_nCityCode, 0);
    EXPECT_EQ(first.x, 116397000);
    EXPECT_EQ(first.y, 39916000);
    EXPECT_EQ(Narrow(first.GetAddressName()), "4 Jingshan");
    EXPECT_EQ(Narrow(first.GetTelephone()), "010-1");
    EXPECT_EQ(Narrow(first.GetCityName()), "Beijing");
    EXPECT_EQ(Narrow(first.GetProvName()), "North");
    EXPECT_EQ(Description(first), "palace text");  // position read at byte 8: line 1's
    EXPECT_EQ(Description(*book.GetItem(1)), "port text");
    const STravelBookItem& tower = *book.GetItem(2);
    EXPECT_EQ(tower.m_nNumber, 12u);
    EXPECT_EQ(tower.x, -5);
    EXPECT_EQ(tower.y, 6);
    EXPECT_EQ(Narrow(tower.GetAddressName()), "");
    // An empty column is stored as an empty string, whereas a field that was never set reads as
    // null.
    EXPECT_NE(tower.GetAddressName(), nullptr);
    EXPECT_EQ(Narrow(tower.GetProvName()), "West");
    EXPECT_EQ(book.GetItem(3), nullptr);
}

TEST_F(TravelBookTest, LastUnitOfTheFileEndsTheLastLine) {
    TravelBookEntry port = Entry(u"Port", u"Tianjin");
    port.telephone = u"123";
    // The final unit is dropped whatever it is: even with the digit 9 there, the telephone stays
    // 123.
    for (char16_t ending : {u'$', u'\n', u'9'}) {
        WriteList({TravelBookLine(Entry(u"Palace", u"Beijing")), TravelBookLine(port)}, ending);
        CTravelBook book(&core.Data().m_MapEngine);
        ASSERT_EQ(book.GetCount(), 2u);
        EXPECT_EQ(Narrow(book.GetItem(1)->GetTelephone()), "123") << static_cast<int>(ending);
        // Line 0 takes no position from the description file.
        EXPECT_EQ(book.GetItem(0)->m_nDescriptionPosition, 0u);
    }
    WriteList({TravelBookLine(Entry(u"Palace", u"Beijing")) + u"$"}, u'$');  // an empty last line
    CTravelBook book(&core.Data().m_MapEngine);
    EXPECT_EQ(book.GetCount(), 1u);
}

TEST_F(TravelBookTest, SearchesByNameCityAndProvince) {
    WriteList({TravelBookLine(Entry(u"Great Wall", u"Beijing")), TravelBookLine(Entry(u"Port", u"Tianjin")),
               TravelBookLine(Entry(u"Wall Museum", u"Lanzhou")),
               TravelBookLine(Entry(u"Old wall", u"Beijing"))});
    CTravelBook book(&core.Data().m_MapEngine);
    ASSERT_EQ(book.GetCount(), 4u);
    using Names = std::vector<std::string>;
    // The name search finds the text anywhere in the name and respects case, so Old wall is left
    // out; an empty text matches every entry.
    EXPECT_EQ(Sceneries(book.FindBySceneryName(WideText("Wall"))), (Names{"Great Wall", "Wall Museum"}));
    EXPECT_EQ(Sceneries(book.FindBySceneryName(WideText(""))),
              (Names{"Great Wall", "Port", "Wall Museum", "Old wall"}));
    // The city must match as a whole name, so Beijin finds nothing.
    EXPECT_EQ(Sceneries(book.FindByCityName(WideText("Beijing"))), (Names{"Great Wall", "Old wall"}));
    EXPECT_EQ(Sceneries(book.FindByCityName(WideText("Beijin"))), Names{});
    // The province search accepts a part of the name: ort lies in North, which brings in the
    // entries of both Beijing and Tianjin, in list order.
    EXPECT_EQ(Sceneries(book.FindByProvName(WideText("ort"))), (Names{"Great Wall", "Port", "Old wall"}));
    EXPECT_EQ(Sceneries(book.FindByProvName(WideText("East"))), Names{});
}

// The entry north of the centre at the first whole micro-degree whose distance reaches metres.
tagPOINT NorthAt(int32_t metres) {
    // About 0.1111 m per micro-degree of latitude on the sphere of 6,367 km.
    int32_t dy = static_cast<int32_t>(std::floor(metres / (6367000.0 * M_PI / 180e6))) - 200;
    while (DistLoLa_WGS84_Haversine(kCentre, {kCentre.x, kCentre.y + dy}) < metres) {
        ++dy;
    }
    return {kCentre.x, kCentre.y + dy};
}

TEST_F(TravelBookTest, DistanceSearchListsTheRangeNearestFirst) {
    const tagPOINT at50000 = NorthAt(50000);
    const int32_t max = static_cast<int32_t>(DistLoLa_WGS84_Haversine(kCentre, at50000));
    tagPOINT beyond = at50000;
    // Distances are compared in whole metres, so this moves north until the truncated value
    // exceeds max. D50 then sits on the upper bound, which is included, and E-beyond just outside
    // it.
    while (static_cast<int32_t>(DistLoLa_WGS84_Haversine(kCentre, beyond)) <= max) {
        ++beyond.y;
    }
    // A30 comes before B25 in the file, so the expected order shows sorting by distance. A30 and
    // C30 share one point and keep their file order.
    WriteList({TravelBookLine(Entry(u"A30", u"Beijing", NorthAt(30000))),
               TravelBookLine(Entry(u"B25", u"Beijing", NorthAt(25000))),
               TravelBookLine(Entry(u"C30", u"Tianjin", NorthAt(30000))),
               TravelBookLine(Entry(u"D50", u"Beijing", at50000)),
               TravelBookLine(Entry(u"E-beyond", u"Beijing", beyond)),
               TravelBookLine(Entry(u"F-centre", u"Beijing", kCentre))});
    CTravelBook book(&core.Data().m_MapEngine);
    CeList<int32_t> distances;
    // A leftover value that the search must clear: the count afterwards is 4, not 5.
    distances.AddTail(1);
    EXPECT_EQ(Sceneries(book.FindByDistance(kCentre, 20000, max, distances)),
              (std::vector<std::string>{"B25", "A30", "C30", "D50"}));
    std::vector<double> expected = {25000, 30000, 30000, 50000};
    // Fatal, because the loop below indexes expected by position and extra distances would run
    // past its end.
    ASSERT_EQ(distances.GetCount(), 4);
    int i = 0;
    for (int32_t* d = distances.GetFirst(); d; d = distances.GetNext(), ++i) {
        // The single-precision distance comes through a table square root: within 0.05 %.
        EXPECT_NEAR(*d, expected[i], expected[i] * 5e-4) << i;
    }
    // Both bounds are inclusive, so the range 0 to 0 still finds the entry at the centre itself. A
    // minimum above the maximum finds nothing and empties the distances too.
    EXPECT_EQ(Sceneries(book.FindByDistance(kCentre, 0, 0, distances)), std::vector<std::string>{"F-centre"});
    EXPECT_EQ(Sceneries(book.FindByDistance(kCentre, 50000, 20000, distances)), std::vector<std::string>{});
    EXPECT_EQ(distances.GetCount(), 0);
}

TEST_F(TravelBookTest, DescriptionsAreCutToTheFile) {
    WriteList({TravelBookLine(Entry(u"Title", u"City")), TravelBookLine(Entry(u"Empty", u"Beijing")),
               TravelBookLine(Entry(u"Huge", u"Beijing")), TravelBookLine(Entry(u"Beyond", u"Beijing"))});
    // The stored count claims 0xFFFFFFFF units where three follow. This description has to stay
    // last in the file, since the text is cut only at the file's end.
    fixtures::TravelBookDescription huge{u"abc", 0xFFFFFFFFu};
    WriteDescriptions({{u"", {}}, huge});
    CTravelBook book(&core.Data().m_MapEngine);
    ASSERT_EQ(book.GetCount(), 3u);
    EXPECT_EQ(Description(*book.GetItem(0)), "");
    EXPECT_EQ(Description(*book.GetItem(1)), "abc");         // the stored count reaches past the end
    EXPECT_EQ(book.GetItem(2)->m_nDescriptionPosition, 0u);  // byte 16: the first description's count
}

TEST_F(TravelBookTest, MissingFilesGiveNoEntriesNoDescriptionsNoProvinces) {
    {
        CTravelBook book(&core.Data().m_MapEngine);
        EXPECT_EQ(book.GetCount(), 0u);
        EXPECT_EQ(Sceneries(book.FindBySceneryName(WideText(""))), std::vector<std::string>{});
    }
    // The first book is gone by now, so the next one opens the shared data anew and meets the
    // missing table.
    std::filesystem::remove(m_root + "Organic/ChProCt3.tlb");
    WriteList({TravelBookLine(Entry(u"Title", u"City")), TravelBookLine(Entry(u"Palace", u"Beijing"))});
    CTravelBook book(&core.Data().m_MapEngine);
    ASSERT_EQ(book.GetCount(), 1u);
    EXPECT_EQ(book.GetItem(0)->m_nDescriptionPosition, 0u);
    EXPECT_EQ(Description(*book.GetItem(0)), "");
    EXPECT_EQ(book.GetItem(0)->GetProvName(), nullptr);
    EXPECT_EQ(CTravelBook::GetProvTable().GetProvCount(), 0);
}

TEST_F(TravelBookTest, ClosedMapMakesEveryLineAnEntryOfCityZero) {
    WriteList({TravelBookLine(Entry(u"Title", u"City")), TravelBookLine(Entry(u"Palace", u"Beijing"))});
    // Cities are looked up while the book is built, so the map has to close before that. Without
    // it even the title line is kept, with code 0 but no city name for the search to match.
    core.Data().m_MapEngine.Close();
    CTravelBook book(&core.Data().m_MapEngine);
    ASSERT_EQ(book.GetCount(), 2u);
    EXPECT_EQ(book.GetItem(0)->m_nCityCode, 0);
    EXPECT_EQ(book.GetItem(0)->GetCityName(), nullptr);
    EXPECT_EQ(Sceneries(book.FindByCityName(WideText("Beijing"))), std::vector<std::string>{});
}

TEST_F(TravelBookTest, TravelBooksShareOneDescriptionFileAndOneProvinceTable) {
    WriteList({TravelBookLine(Entry(u"Palace", u"Beijing"))});
    // The second round shows that the file opens again after the count fell to zero, and that the
    // province count stays 2 instead of growing to 4.
    for (int round = 0; round < 2; ++round) {
        auto* first = new CTravelBook(&core.Data().m_MapEngine);
        CTravelBookDataFile* shared = CTravelBook::sm_pTravelBookDataFile;
        ASSERT_NE(shared, nullptr);
        auto* second = new CTravelBook(&core.Data().m_MapEngine);
        EXPECT_EQ(CTravelBook::sm_pTravelBookDataFile, shared);
        EXPECT_EQ(CTravelBook::sm_nFileRefCount, 2);
        // Deleting the older book first shows that the file belongs to the count and not to the
        // book that opened it.
        delete first;
        EXPECT_EQ(CTravelBook::sm_pTravelBookDataFile, shared);
        delete second;
        EXPECT_EQ(CTravelBook::sm_pTravelBookDataFile, nullptr);
        // Each opening reads the province table afresh: every province once.
        EXPECT_EQ(CTravelBook::GetProvTable().GetProvCount(), 2);
    }
}

TEST_F(TravelBookTest, EntryCopiesOwnTheirStrings) {
    STravelBookItem item;
    EXPECT_EQ(item.m_nCityCode, -1);
    EXPECT_EQ(item.GetSceneryName(), nullptr);
    item.SetSceneryName(WideText("Lake"));
    // Setting null stores an empty string, and copies keep that difference from a field never set.
    item.SetTelephone(nullptr);
    STravelBookItem copy(item);
    STravelBookItem assigned;
    assigned.SetAddressName(WideText("old"));
    // Assignment replaces every string, also with null: the address old gives way to the source's
    // unset one.
    assigned = item;
    // Changing the source after both copies were made would show through in them if they shared
    // its string.
    item.SetSceneryName(WideText("River"));
    EXPECT_EQ(Narrow(copy.GetSceneryName()), "Lake");
    EXPECT_EQ(Narrow(assigned.GetSceneryName()), "Lake");
    EXPECT_EQ(assigned.GetAddressName(), nullptr);
    EXPECT_EQ(Narrow(copy.GetTelephone()), "");
    EXPECT_NE(copy.GetTelephone(), nullptr);
}

TEST_F(TravelBookTest, BrowseActionShowsTheEntryWithTelephoneAndAddress) {
    TravelBookEntry palace = Entry(u"Palace", u"Beijing", {116397000, 39916000});
    palace.address = u"4 Jingshan";
    palace.telephone = u"010-1";
    WriteList({TravelBookLine(palace)});
    CTravelBook book(&core.Data().m_MapEngine);
    CFindFunctionApp app;
    EXPECT_EQ(app.JSBrowserQ9_TravelBookResult(nullptr), 0);
    // The action writes the entry to a result file in the save folder; the test reads that file
    // back to see what would be shown.
    app.JSBrowserQ9_TravelBookResult(book.GetItem(0));
    CIQ9FindBroswerJug file;
    ASSERT_EQ(file.Open(WideText(core.SaveFile("~fbsq9_gisfind").c_str())), 1);
    EXPECT_EQ(Narrow(file.m_Head.info.name), "Palace");
    EXPECT_EQ(Narrow(file.m_Head.info.telephone), "010-1");
    EXPECT_EQ(Narrow(file.m_Head.info.address), "4 Jingshan");
    EXPECT_EQ(file.m_Head.x, 116397000);
    EXPECT_EQ(file.m_Head.y, 39916000);
}

}  // namespace
