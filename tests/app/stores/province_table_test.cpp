// The province and city table: loading written files (short, damaged and repeated ones), the
// lookups by position, name and city code, municipalities, and the join of the city codes to the
// map's numbering, over synthetic tables and mainland China's real provinces and cities.
#include "app/stores/province_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/city_map.h"
#include "tests/fixtures/find_map.h"
#include "tests/fixtures/map_test_keys.h"
#include "databuilder/province_table_writer.h"
#include "tests/fixtures/required.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::ProvinceTableCity;
using fixtures::ProvinceTableContent;
using fixtures::Text;
using fixtures::WideText;

const unsigned short* Units(const char16_t* text) {
    return reinterpret_cast<const unsigned short*>(text);
}

std::vector<int32_t> Codes(const CChinaProvData& prov) {
    CeList<int32_t> codes;
    codes.AddTail(99);  // emptied first
    prov.GetCities(codes);
    std::vector<int32_t> out;
    for (int32_t* code = codes.GetFirst(); code; code = codes.GetNext()) {
        out.push_back(*code);
    }
    return out;
}

// Six cities 101-106; "Beijing" is a municipality, "Hebei" a province of two cities, "Tail"
// starts at the sixth city and asks for three, "Empty" has none.
ProvinceTableContent SmallTable() {
    ProvinceTableContent t;
    t.cities = {{101, u"Beijing"}, {102, u"Shijiazhuang"}, {103, u"Tangshan"},
                {104, u"Taiyuan"}, {105, u"Datong"},       {106, u"Lhasa"}};
    t.provinces = {
        {0, 0, u"Empty"}, {0, 1, u"Beijing"}, {1, 2, u"Hebei|HB"}, {3, 2, u"Shanxi"}, {5, 3, u"Tail"}};
    return t;
}

class ProvinceTableTest : public ::testing::Test {
protected:
    std::string Write(const ProvinceTableContent& content,
                      const fixtures::ProvinceTableOptions& options = fixtures::ProvinceTableOptions()) {
        return m_dir.Write("ChProCt3.tlb", fixtures::BuildProvinceTable(content, options));
    }
    int Read(const std::string& path) { return m_table.ReadFile(WideText(path.c_str())); }

    fixtures::ScratchDir m_dir;
    CChinaProvTable m_table;
};

TEST_F(ProvinceTableTest, ProvincesTakeTheirRunOfTheCityTable) {
    ASSERT_EQ(Read(Write(SmallTable())), 1);
    ASSERT_EQ(m_table.GetProvCount(), 5);
    const std::vector<std::vector<int32_t>> expected = {{}, {101}, {102, 103}, {104, 105}, {106}};
    for (uint32_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Codes(*m_table.GetProvData(i)), expected[i]) << i;
    }
    EXPECT_EQ(m_table.GetProvData(5u), nullptr);
    EXPECT_EQ(Text(m_table.GetProvData(2u)->GetName()), u"Hebei|HB");
    EXPECT_EQ(Text(m_table.GetProvData(4u)->GetCityData(0)->name), u"Lhasa");
}

TEST_F(ProvinceTableTest, LookupsByNameAndCityCode) {
    ASSERT_EQ(Read(Write(SmallTable())), 1);
    EXPECT_EQ(m_table.GetProvData(WideText("sHaNxI")), m_table.GetProvData(3u));
    EXPECT_EQ(m_table.GetProvData(WideText("Shanxi ")), nullptr);
    EXPECT_EQ(m_table.GetProvData(static_cast<const unsigned short*>(nullptr)), nullptr);
    EXPECT_EQ(m_table.FindProvItemIndexByCityCode(105), 3);
    EXPECT_EQ(m_table.FindProvItemIndexByCityCode(107), -1);

    const CChinaProvData& hebei = *m_table.GetProvData(2u);
    EXPECT_EQ(hebei.GetCityDataByCityCode(103)->code, 103);
    EXPECT_EQ(hebei.GetCityDataByCityCode(105)->code, 102);  // not its city: the first one
    EXPECT_EQ(hebei.IsValidCityCode(105), 0);
    EXPECT_EQ(hebei.IsValidCityCode(103), 1);
    EXPECT_EQ(hebei.GetCityData(2), nullptr);
    EXPECT_EQ(hebei.GetCityData(0xFFFFFFFFu), nullptr);
    EXPECT_EQ(m_table.GetProvData(0u)->GetCityDataByCityCode(101), nullptr);
}

TEST_F(ProvinceTableTest, MunicipalityIsAProvinceWhoseFirstCityBearsItsName) {
    ProvinceTableContent t = SmallTable();
    t.cities[3].name = u"SHANXI";
    ASSERT_EQ(Read(Write(t)), 1);
    const std::vector<int> expected = {0, 1, 0, 1, 0};
    for (uint32_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(m_table.GetProvData(i)->IsMunicipalityUnderCG(), expected[i]) << i;
    }
    EXPECT_EQ(m_table.GetProvData(1u)->GetMunicipalityUnderCG_Data()->code, 101);
}

TEST_F(ProvinceTableTest, ReadingTwiceListsEveryProvinceTwiceAndLookupsFindTheFirst) {
    const std::string path = Write(SmallTable());
    ASSERT_EQ(Read(path), 1);
    ASSERT_EQ(Read(path), 1);
    EXPECT_EQ(m_table.GetProvCount(), 10);
    EXPECT_EQ(m_table.GetProvData(WideText("Hebei|HB")), m_table.GetProvData(2u));
    EXPECT_EQ(m_table.FindProvItemIndexByCityCode(106), 4);
    m_table.ProvDataMap_CleanUp();
    EXPECT_EQ(m_table.GetProvCount(), 0);
    EXPECT_EQ(m_table.GetProvData(0u), nullptr);
    EXPECT_EQ(m_table.FindProvItemIndexByCityCode(101), -1);
}

TEST_F(ProvinceTableTest, UnreadableFilesLeaveTheTableAsItWas) {
    ASSERT_EQ(Read(Write(SmallTable())), 1);
    fixtures::ProvinceTableOptions wrongTag;
    wrongTag.tag = 0x20070105;
    const std::string header = fixtures::BuildProvinceTable(SmallTable()).substr(0, 15);
    for (const std::string& path : {Write(SmallTable(), wrongTag), m_dir.Write("short.tlb", header),
                                    m_dir.File("missing.tlb"), m_dir.File("")}) {
        EXPECT_EQ(Read(path), 0) << path;
        EXPECT_EQ(m_table.GetProvCount(), 5);
    }
}

// Records cut short by the end of the file read as zero; counts larger than the file are cut to
// the records that begin inside it, so no count can ask for more memory than the file's size.
TEST_F(ProvinceTableTest, ShortFileAndOversizedCountsStayWithinTheFile) {
    std::string bytes = fixtures::BuildProvinceTable(SmallTable());
    const size_t citiesStart = 16 + 72 * 5;
    bytes.resize(citiesStart + 68 * 2 + 10);  // two whole cities and 10 bytes of the third
    ASSERT_EQ(Read(m_dir.Write("cut.tlb", bytes)), 1);
    EXPECT_EQ(Codes(*m_table.GetProvData(2u)), (std::vector<int32_t>{102, 103}));
    EXPECT_EQ(Text(m_table.GetProvData(2u)->GetCityData(1)->name), u"Tan");  // 3 units of the name left
    EXPECT_EQ(Codes(*m_table.GetProvData(3u)), std::vector<int32_t>{});

    // 768 bytes follow the header: 10 whole province records and part of an 11th.
    struct Case {
        uint32_t count;
        int provinces;
        int citiesOfTheSixth;
    };
    const Case cases[] = {
        {6, 6, 0},             // the sixth province is read from the first city records' bytes
        {0xFFFFFFFFu, 11, 0},  // every byte read as province records, no cities left
        {0x38E38E39u, 11, 0},  // 72 times this count wraps to 8 in 32 bits
    };
    for (const Case& c : cases) {
        fixtures::ProvinceTableOptions options;
        options.provinceCount = c.count;
        options.cityCount = c.count;
        CChinaProvTable table;
        ASSERT_EQ(table.ReadFile(WideText(Write(SmallTable(), options).c_str())), 1);
        EXPECT_EQ(table.GetProvCount(), c.provinces) << c.count;
        EXPECT_EQ(table.GetProvData(5u)->GetCityCount(), c.citiesOfTheSixth) << c.count;
    }
}

TEST_F(ProvinceTableTest, NamesFillingTheirFieldAreCutToStayTerminated) {
    ProvinceTableContent t;
    t.cities = {{1, u"C"}};
    t.provinces = {{0, 1, u"P"}};
    std::string bytes = fixtures::BuildProvinceTable(t);
    for (size_t i = 0; i < 64; ++i) {
        bytes[16 + 8 + i] = 'A';       // province name: 32 units 0x4141
        bytes[16 + 72 + 4 + i] = 'B';  // city name
    }
    ASSERT_EQ(Read(m_dir.Write("full.tlb", bytes)), 1);
    EXPECT_EQ(Text(m_table.GetProvData(0u)->GetName()), std::u16string(31, u'\x4141'));
    EXPECT_EQ(Text(m_table.GetProvData(0u)->GetCityData(0)->name), std::u16string(31, u'\x4242'));
}

TEST_F(ProvinceTableTest, ClosedMapSetsEveryCityCodeToZero) {
    ASSERT_EQ(Read(Write(SmallTable())), 1);
    CMapEngine closed;
    m_table.UpdateCityCode(&closed);
    EXPECT_EQ(Codes(*m_table.GetProvData(2u)), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(m_table.FindProvItemIndexByCityCode(0), 1);  // the first province with any city
}

// Mainland China's provinces and prefecture cities, written by the test writer from the shared
// data, looked up by name and code, then joined to a map that knows a few of the cities.
class ChinaProvinceTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_SHARED_DATA("china/provinces.csv");
        m_content = fixtures::ChinaProvinceTable(fixtures::SharedData("china"));
        ASSERT_EQ(m_table.ReadFile(
                      WideText(m_dir.Write("ChProCt3.tlb", fixtures::BuildProvinceTable(m_content)).c_str())),
                  1);
    }
    // Position in the table of the province named name, from the writer's content.
    int PositionOf(const std::u16string& name) const {
        for (size_t i = 0; i < m_content.provinces.size(); ++i) {
            if (m_content.provinces[i].name == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    fixtures::ScratchDir m_dir;
    ProvinceTableContent m_content;
    CChinaProvTable m_table;
};

TEST_F(ChinaProvinceTableTest, ProvincesAreFoundByNameAndByTheirCitiesCodes) {
    EXPECT_EQ(m_table.GetProvCount(), 31);
    const CChinaProvData* hebei = m_table.GetProvData(Units(u"河北省"));
    ASSERT_NE(hebei, nullptr);
    EXPECT_EQ(hebei, m_table.GetProvData(static_cast<uint32_t>(PositionOf(u"河北省"))));
    EXPECT_EQ(hebei->GetCityCount(), 11);
    EXPECT_EQ(Text(hebei->GetCityDataByCityCode(1302)->name), u"唐山市");
    EXPECT_EQ(Text(hebei->GetCityData(0)->name), u"石家庄市");
    EXPECT_EQ(hebei->IsMunicipalityUnderCG(), 0);
    EXPECT_EQ(m_table.FindProvItemIndexByCityCode(1302), PositionOf(u"河北省"));
    EXPECT_EQ(m_table.FindProvItemIndexByCityCode(6501), PositionOf(u"新疆维吾尔自治区"));
    EXPECT_EQ(m_table.FindProvItemIndexByCityCode(13), -1);
    for (const char16_t* municipality : {u"北京市", u"天津市", u"上海市", u"重庆市"}) {
        const CChinaProvData* prov = m_table.GetProvData(Units(municipality));
        ASSERT_NE(prov, nullptr);
        EXPECT_EQ(prov->IsMunicipalityUnderCG(), 1);
    }
}

TEST_F(ChinaProvinceTableTest, CityCodesBecomeTheMapsCityIndexes) {
    fixtures::FindCoreData core;
    fixtures::WriteMapFolder(fixtures::CityMapScene({"唐山市", "北京市", "石家庄市"}), m_dir.File("map"),
                             fixtures::kMapTestKeys);
    ASSERT_TRUE(core.OpenMap(m_dir.File("map")));
    m_table.UpdateCityCode(&core.Data().m_MapEngine);
    const CChinaProvData* hebei = m_table.GetProvData(Units(u"河北省"));
    EXPECT_EQ(hebei->GetCityData(0)->code, 2);  // 石家庄市
    EXPECT_EQ(hebei->GetCityData(1)->code, 0);  // 唐山市
    EXPECT_EQ(hebei->GetCityData(2)->code, -1);
    EXPECT_EQ(m_table.FindProvItemIndexByCityCode(1), PositionOf(u"北京市"));
    EXPECT_EQ(m_table.FindProvItemIndexByCityCode(0), PositionOf(u"河北省"));
    EXPECT_EQ(m_table.FindProvItemIndexByCityCode(1302), -1);
}

}  // namespace
