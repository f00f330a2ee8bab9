// The pinyin table lookup over tables written by the data root's writer: the candidates of typed
// initials by word length, town and city, the shared slots of x, y and z, missing tables, and
// damaged bucket blocks that must give what their sound groups hold and never read past them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/byte_order.h"
#include "screens/input/qpin_bucket.h"
#include "screens/input/qpin_table.h"
#include "tests/screens/input/qpin_tables.h"

namespace {

using qpin_test::kCity;
using qpin_test::kOtherCity;
using qpin_test::TableFolder;
using qpin_test::Texts;
using Words = std::vector<std::u16string>;
using City = CQPinTable::City;

struct LookupCase {
    const char* name;
    std::vector<short> cities;
    short town;  // -1: every town
    EQPIN_MODE mode;
    const char* letters;
    Words expected;  // in code-unit order
};

class QPinTableLookup : public ::testing::TestWithParam<LookupCase> {
protected:
    static void SetUpTestSuite() {
        s_folder = new TableFolder;
        s_folder->WriteSample();
    }
    static void TearDownTestSuite() {
        delete s_folder;
        s_folder = nullptr;
    }
    static TableFolder* s_folder;
};
TableFolder* QPinTableLookup::s_folder = nullptr;

TEST_P(QPinTableLookup, GivesTheWordBeginningsOfTheInitials) {
    const LookupCase& c = GetParam();
    CQPinTable table(s_folder->PathUnits().data());
    if (c.town != -1) {
        table.OpenTable(c.cities[0], c.town, c.mode);
    } else {
        WendaxStl::CnVector<City> cities;
        for (short city : c.cities) {
            cities.push_back(City(city, 2));
        }
        EXPECT_EQ(table.OpenTable(cities, c.mode), 1);
    }
    CQPinTable::WordList found;
    found.push_back(reinterpret_cast<const unsigned short*>(u"stale"));  // emptied first
    table.FindQPin(c.letters, found, -1);
    EXPECT_EQ(Texts(found), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, QPinTableLookup,
    ::testing::Values(
        LookupCase{"NoLetter", {kCity}, -1, QPIN_MODE_ROAD, "", {}},
        LookupCase{"OneLetter", {kCity}, -1, QPIN_MODE_ROAD, "b", {}},
        // Every two-character word of the b-j bucket, and the first two characters of every
        // longer word, once each.
        LookupCase{"TwoLettersListTheBucket", {kCity}, -1, QPIN_MODE_ROAD, "bj", {u"北京", u"北极", u"宝鸡", u"本金", u"背景"}},
        LookupCase{"ThreeLettersCutLongerWords", {kCity}, -1, QPIN_MODE_ROAD, "bjx", {u"北京西", u"北极星"}},
        LookupCase{"FourLetters", {kCity}, -1, QPIN_MODE_ROAD, "bjdl", {u"北京东路"}},
        LookupCase{"SixLettersOnlySixCharacterWords", {kCity}, -1, QPIN_MODE_ROAD, "bjnzgc", {u"北京南站广场"}},
        LookupCase{"NoWordOfTheInitials", {kCity}, -1, QPIN_MODE_ROAD, "bjq", {}},
        // i, u and v read the buckets of x, y and z: two letters list them as they stand...
        LookupCase{"SharedSlotTwoLetters", {kCity}, -1, QPIN_MODE_ROAD, "ia", {u"西安"}},
        LookupCase{"SharedSlotSecondLetter", {kCity}, -1, QPIN_MODE_ROAD, "ug", {u"阳光"}},
        // ...longer input only by the stored initials.
        LookupCase{"SharedSlotLongerInput", {kCity}, -1, QPIN_MODE_ROAD, "ial", {}},
        LookupCase{"StoredInitialsLongerInput", {kCity}, -1, QPIN_MODE_ROAD, "xal", {u"西安路"}},
        LookupCase{"TownFilter", {kCity}, 1, QPIN_MODE_ROAD, "bj", {u"北京", u"背景"}},
        LookupCase{"TownFilterLongerWords", {kCity}, 0, QPIN_MODE_ROAD, "bjn", {u"北京南"}},
        LookupCase{"OtherTownOnly", {kCity}, 1, QPIN_MODE_ROAD, "bjx", {}},
        LookupCase{"SameWordOfTwoCitiesOnce", {kCity, kOtherCity}, -1, QPIN_MODE_ROAD, "bj",
                   {u"北京", u"北极", u"宝鸡", u"本金", u"毕节", u"背景"}},
        LookupCase{"PointOfInterestTables", {kCity}, -1, QPIN_MODE_POI, "bj", {u"北京"}},
        LookupCase{"PointOfInterestLongerWord", {kCity}, -1, QPIN_MODE_POI, "bwg", {u"博物馆"}},
        LookupCase{"MissingTables", {4400, 4401}, -1, QPIN_MODE_ROAD, "bj", {}},
        LookupCase{"MissingTableBesideAPresentOne", {4400, kOtherCity}, -1, QPIN_MODE_ROAD, "bj", {u"北京", u"毕节"}},
        LookupCase{"NotALetter", {kCity}, -1, QPIN_MODE_ROAD, "b1", {}},
        LookupCase{"UpperCase", {kCity}, -1, QPIN_MODE_ROAD, "BJ", {}},
        LookupCase{"SevenLetters", {kCity}, -1, QPIN_MODE_ROAD, "bjnzgcx", {}}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

class QPinTableTest : public ::testing::Test {
protected:
    TableFolder folder;
};

TEST_F(QPinTableTest, OpenTakesTheExistingTablesInOrderAndEveryTown) {
    folder.WriteSample();
    CQPinTable table(folder.PathUnits().data());
    EXPECT_EQ(table.GetOpenTableCount(), 0);
    EXPECT_EQ(table.GetTownFilter(), -1);
    table.OpenTable(kCity, 1, QPIN_MODE_ROAD);
    EXPECT_EQ(table.GetTownFilter(), 1);
    WendaxStl::CnVector<City> cities;
    cities.push_back(City(kOtherCity, 3));
    cities.push_back(City(4400, 1));
    cities.push_back(City(kCity, 5));
    EXPECT_EQ(table.OpenTable(cities, QPIN_MODE_ROAD), 1);
    EXPECT_EQ(table.GetOpenTableCount(), 2);
    EXPECT_EQ(table.GetTownFilter(), -1);
    table.CloseTable();
    EXPECT_EQ(table.GetOpenTableCount(), 0);
    CQPinTable::WordList found;
    table.FindQPin("bj", found, -1);
    EXPECT_TRUE(found.empty());
}

TEST_F(QPinTableTest, ALimitStopsAfterTheFileThatReachesIt) {
    folder.WriteSample();
    CQPinTable table(folder.PathUnits().data());
    WendaxStl::CnVector<City> cities;
    cities.push_back(City(kOtherCity, 1));
    cities.push_back(City(kCity, 2));
    table.OpenTable(cities, QPIN_MODE_ROAD);
    CQPinTable::WordList found;
    table.FindQPin("bj", found, 1);
    EXPECT_EQ(Texts(found), (Words{u"北京", u"毕节"}));  // the first file is read to its end
    table.FindQPin("bj", found, 3);
    EXPECT_EQ(found.size(), 6u);
}

// Candidate counts are never held in a byte: 300 words of one bucket are all offered.
TEST_F(QPinTableTest, HundredsOfCandidatesAreAllListed) {
    std::vector<fixtures::QPinWord> words;
    for (char16_t i = 0; i < 300; ++i) {
        words.push_back({std::u16string{static_cast<char16_t>(0x4E00 + i), u'路'}, "ml"});
    }
    folder.Write(fixtures::QPinKind::kRoads, kCity, {{0, words}});
    CQPinTable table(folder.PathUnits().data());
    table.OpenTable(City(kCity, 1), QPIN_MODE_ROAD);
    CQPinTable::WordList found;
    table.FindQPin("ml", found, -1);
    ASSERT_EQ(found.size(), 300u);
    EXPECT_EQ(found[299][0], 0x4E00 + 299);
}

// A table path is formed in 260 bytes: a folder too deep for it names no table (and never a cut
// path to another file).
TEST_F(QPinTableTest, AFolderTooLongForThePathOpensNothing) {
    std::string deep = folder.Path();
    while (deep.size() < 250) {
        deep += "/deeper";
    }
    std::filesystem::create_directories(deep);
    fixtures::WriteQPinTable(deep + "/Road_Table3101.qpt", qpin_test::CityWords());
    ASSERT_TRUE(std::filesystem::exists(deep + "/Road_Table3101.qpt"));
    CQPinTable table(qpin_test::Units(deep).data());
    table.OpenTable(City(kCity, 1), QPIN_MODE_ROAD);
    EXPECT_EQ(table.GetOpenTableCount(), 0);
}

// Damaged bucket blocks, made from a sound table of one bucket (b-j) with two town groups: each
// damage is patched into the decoded content, then the table is stored and searched.
struct DamageCase {
    const char* name;
    // Patches the content; block is the offset of the b-j bucket block.
    void (*damage)(std::string& content, size_t entry, size_t block);
    Words expected;
};

void PutU32(std::string& content, size_t at, uint32_t value) {
    StoreLeU32(reinterpret_cast<unsigned char*>(&content[at]), value);
}

// Offset of the first group's size field of the n-character list.
size_t SizeField(size_t block, int characters) {
    return block + 1 + 1 + 4 * static_cast<size_t>(characters - 2);
}

class QPinTableDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(QPinTableDamage, ReadsOnlyWhatFitsTheBucket) {
    TableFolder folder;
    std::string content = fixtures::BuildQPinTableContent(
        {{0, {qpin_test::Word(u"北京", "bj"), qpin_test::Word(u"北京路", "bjl")}},
         {1, {qpin_test::Word(u"背景", "bj")}}});
    const size_t entry = static_cast<size_t>(qpin::BucketEntry('b', 'j')) * 8;
    const size_t block = LoadLeU32(reinterpret_cast<const unsigned char*>(content.data()) + entry);
    GetParam().damage(content, entry, block);
    folder.WriteContent(kCity, content);
    CQPinTable table(folder.PathUnits().data());
    table.OpenTable(City(kCity, 2), QPIN_MODE_ROAD);
    ASSERT_EQ(table.GetOpenTableCount(), 1);
    CQPinTable::WordList found;
    table.FindQPin("bj", found, -1);
    EXPECT_EQ(Texts(found), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    DamagedBuckets, QPinTableDamage,
    ::testing::Values(
        DamageCase{"Sound", [](std::string&, size_t, size_t) {}, {u"北京", u"背景"}},
        DamageCase{"BucketPastTheFile", [](std::string& c, size_t e, size_t) { PutU32(c, e + 4, 1000000); }, {}},
        DamageCase{"BucketOffsetPastTheFile",
                   [](std::string& c, size_t e, size_t) { PutU32(c, e, 0xFFFFFFF0u); }, {}},
        DamageCase{"BucketLargerThanAnyTable",
                   [](std::string& c, size_t e, size_t) { PutU32(c, e + 4, 0x7FFFFFFFu); }, {}},
        DamageCase{"EmptyBucket", [](std::string& c, size_t e, size_t) { PutU32(c, e, 0); }, {}},
        DamageCase{"MoreGroupsThanHeld", [](std::string& c, size_t, size_t b) { c[b] = 9; }, {u"北京", u"背景"}},
        DamageCase{"GroupHeaderCutByTheBucket",
                   [](std::string& c, size_t e, size_t) {
                       PutU32(c, e + 4, LoadLeU32(reinterpret_cast<const unsigned char*>(c.data()) + e + 4) - 10);
                   },
                   {u"北京"}},
        DamageCase{"TwoCharacterListNotWholeWords",
                   [](std::string& c, size_t, size_t b) { PutU32(c, SizeField(b, 2), 6); }, {}},
        DamageCase{"ThreeCharacterListNotWholeEntries",
                   [](std::string& c, size_t, size_t b) { PutU32(c, SizeField(b, 3), 9); }, {}},
        DamageCase{"ListPastTheBucket",
                   [](std::string& c, size_t, size_t b) { PutU32(c, SizeField(b, 6), 16 * 1000); }, {}},
        DamageCase{"HugeListSize",
                   [](std::string& c, size_t, size_t b) { PutU32(c, SizeField(b, 4), 0xFFFFFFF0u); }, {}},
        DamageCase{"WordWithATerminatorInside",
                   [](std::string& c, size_t, size_t b) { c[b + 57] = 0, c[b + 58] = 0; }, {u"北京"}}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

}  // namespace
