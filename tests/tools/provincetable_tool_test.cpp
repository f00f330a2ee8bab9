// The province table tool run as a program over the project's data/china: the table it writes
// opens in the application's province and city table with every province, municipalities as one
// city of their own name, the places a province governs directly as cities; its failures are one
// line and leave no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/stores/province_table.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/service/program_runner.h"

namespace {

namespace fs = std::filesystem;
using service_tests::ProgramResult;

const std::string kChina = std::string(NAVCORE_SOURCE_DIR) + "/data/china";

std::u16string Name(const unsigned short* units) {
    return std::u16string(reinterpret_cast<const char16_t*>(units));
}

// The names of the cities of the province of that name, in table order.
std::vector<std::u16string> CitiesOf(CChinaProvTable& table, const std::u16string& province) {
    std::vector<std::u16string> names;
    for (int i = 0; i < table.GetProvCount(); ++i) {
        CChinaProvData* data = table.GetProvData(static_cast<uint32_t>(i));
        if (Name(data->GetName()) == province) {
            for (int c = 0; c < data->GetCityCount(); ++c) {
                names.push_back(Name(data->GetCityData(static_cast<uint32_t>(c))->name));
            }
        }
    }
    return names;
}

TEST(ProvinceTableToolTest, TheTableListsEveryProvinceWithPlacesForCities) {
    fixtures::ScratchDir dir;
    const std::string file = dir.File("ChProCt3.tlb");
    const ProgramResult result = service_tests::RunProgram(PROVINCETABLE_TOOL_PATH, {kChina, file});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_NE(result.out.find(": 31 provinces, "), std::string::npos) << result.out;
    CChinaProvTable table;
    ASSERT_EQ(table.ReadFile(fixtures::WideText(file.c_str())), 1);
    EXPECT_EQ(table.GetProvCount(), 31);
    using Names = std::vector<std::u16string>;
    // A municipality is one city of its own name, its counties part of it.
    EXPECT_EQ(CitiesOf(table, u"重庆市"), Names{u"重庆市"});
    EXPECT_EQ(CitiesOf(table, u"北京市"), Names{u"北京市"});
    // The places Henan governs directly follow its prefectures.
    const Names henan = CitiesOf(table, u"河南省");
    ASSERT_FALSE(henan.empty());
    EXPECT_EQ(henan.front(), u"郑州市");
    EXPECT_EQ(henan.back(), u"济源市");
    EXPECT_EQ(CitiesOf(table, u"湖北省").back(), u"神农架林区");
    for (int i = 0; i < table.GetProvCount(); ++i) {
        CChinaProvData* province = table.GetProvData(static_cast<uint32_t>(i));
        for (int c = 0; c < province->GetCityCount(); ++c) {
            const std::u16string city = Name(province->GetCityData(static_cast<uint32_t>(c))->name);
            EXPECT_TRUE(city != u"县" && city != u"市辖区" && city != u"省直辖县级行政区划") << i;
        }
    }
}

TEST(ProvinceTableToolTest, FailuresAreOneLine) {
    fixtures::ScratchDir dir;
    ProgramResult result = service_tests::RunProgram(PROVINCETABLE_TOOL_PATH, {kChina});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.err.rfind("provincetable: a folder and a file are needed\n", 0), 0u);
    result = service_tests::RunProgram(PROVINCETABLE_TOOL_PATH, {dir.File("none"), dir.File("t.tlb")});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "provincetable: cannot read " + dir.File("none") + "/cities.csv\n");
    EXPECT_FALSE(fs::exists(dir.File("t.tlb")));
    fs::create_directories(dir.File("bad"));
    dir.Write("bad/provinces.csv", "code,name\n13,\"河北省\"\n");
    dir.Write("bad/cities.csv", "code,name,provinceCode\n13x1,\"石家庄市\",13\n");
    dir.Write("bad/areas.csv", "code,name,cityCode,provinceCode\n");
    result = service_tests::RunProgram(PROVINCETABLE_TOOL_PATH, {dir.File("bad"), dir.File("t.tlb")});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "provincetable: not a division code: \"13x1\"\n");
    EXPECT_FALSE(fs::exists(dir.File("t.tlb")));
    result = service_tests::RunProgram(PROVINCETABLE_TOOL_PATH, {kChina, dir.File("missing/t.tlb")});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "provincetable: cannot write " + dir.File("missing/t.tlb") + "\n");
    result = service_tests::RunProgram(PROVINCETABLE_TOOL_PATH, {"--help"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out.rfind("usage: provincetable", 0), 0u);
}

}  // namespace
