#include "mapengine/routing/province_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mapbuilder/map_restrictions_writer.h"
#include "mapengine/database/ss_core.h"
#include "mapengine/routing/route_search.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

// The provinces a mask allows, as a string of 64 '0'/'1' (province 0 first).
std::string AllowedProvinces(const CProvinceMask& mask) {
    std::string out;
    for (unsigned int p = 0; p < CProvinceMask::kMembers; ++p) {
        out += mask.Test(p) ? '1' : '0';
    }
    return out;
}

// The string above for digits given for the first provinces; the rest are not allowed.
std::string Expected(const std::string& first) {
    return first + std::string(CProvinceMask::kMembers - first.size(), '0');
}

const std::string kAll(CProvinceMask::kMembers, '1');

class ProvinceTableTest : public ::testing::Test {
protected:
    // A table loaded from a province file with these lines (raw text when lines is empty).
    std::unique_ptr<CProvinceTable> Load(const std::vector<fixtures::ProvincePermission>& lines,
                                         const std::string& raw = "") {
        fixtures::MapFiles files = fixtures::BuildRestrictionFiles({{}, lines});
        const std::string path = m_dir.Write("SSC.rpb", lines.empty() ? raw : files.at("SSC.rpb"));
        auto table = std::make_unique<CProvinceTable>();
        table->Load(fixtures::WideText(path.c_str()));
        return table;
    }

    fixtures::ScratchDir m_dir;
};

TEST_F(ProvinceTableTest, DigitsAllowProvincesForThePairInEitherOrder) {
    auto table = Load({{3, 7, "1101"}});
    EXPECT_EQ(Expected("1101"), AllowedProvinces(table->Entry(3, 7)));
    EXPECT_EQ(&table->Entry(3, 7), &table->Entry(7, 3));
    EXPECT_EQ(kAll, AllowedProvinces(table->Entry(3, 8)));  // other pairs keep every province
}

// The search copies the 9 stored bytes and tests bit 63 - p for province p itself.
TEST_F(ProvinceTableTest, StoredBytesPutProvinceZeroInTheTopBit) {
    auto table = Load({{3, 7, "1101"}});
    const unsigned char expected[CProvinceMask::kBytes] = {0, 0, 0, 0, 0, 0, 0, 0xD0, 0xFF};
    static_assert(sizeof(CProvinceMask) == CProvinceMask::kBytes, "an entry is its 9 bytes");
    const CProvinceMask copy = table->Entry(3, 7);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(expected), sizeof expected),
              std::string(reinterpret_cast<const char*>(copy.Bytes()), CProvinceMask::kBytes));
}

TEST_F(ProvinceTableTest, PairsWithoutEntryAllowEveryProvince) {
    auto table = Load({{10, 40, "01"}, {0, 5, "0"}, {31, 63, "0"}});
    struct Case {
        unsigned char a;
        unsigned char b;
        std::string allowed;
    };
    const Case cases[] = {
        {5, 5, kAll},              // a pair of one province
        {10, 40, Expected("01")},  // in the table
        {40, 10, Expected("01")},  // the same pair, larger first
        {0, 5, Expected("0")},
        {31, 63, Expected("0")},  // the table's corners
        {32, 40, kAll},           // smaller one past the rows
        {40, 32, kAll},
        {3, 64, kAll},  // larger one past the columns
        {64, 3, kAll},
        {200, 255, kAll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "," + std::to_string(c.b));
        EXPECT_EQ(c.allowed, AllowedProvinces(table->Entry(c.a, c.b)));
    }
}

TEST_F(ProvinceTableTest, LinesAreReadAsStored) {
    struct Case {
        const char* what;
        std::string text;
        unsigned char a;
        unsigned char b;
        std::string allowed;
    };
    const std::string sixtyFourOnes(64, '1');
    const Case cases[] = {
        {"non-digits are ignored", "3\t7\t1x0 1\n", 3, 7, Expected("101")},
        {"carriage return ends nothing", "3\t7\t11\r\n", 3, 7, Expected("11")},
        {"empty lines are skipped", "\n\n3\t7\t1\n\n", 3, 7, Expected("1")},
        {"last line without line end", "1\t2\t01", 1, 2, Expected("01")},
        {"digits past the 64th are ignored", "3\t7\t" + sixtyFourOnes + "0000000\n", 3, 7, kAll},
        {"the 64th digit is province 63", "3\t7\t" + std::string(63, '0') + "1\n", 3, 7,
         std::string(63, '0') + "1"},
        {"numbers are taken as bytes", "259\t7\t1\n", 3, 7, Expected("1")},
        {"a pair without digits allows nothing", "3\t7\n", 3, 7, Expected("")},
        {"a later line replaces an earlier one", "3\t7\t1\n7\t3\t01\n", 3, 7, Expected("01")},
        {"row past the table is ignored", "32\t40\t0\n31\t40\t1\n", 31, 40, Expected("1")},
        {"column past the table is ignored", "31\t64\t0\n5\t64\t0\n31\t63\t1\n", 31, 63, Expected("1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.allowed, AllowedProvinces(Load({}, c.text)->Entry(c.a, c.b)));
    }
}

TEST_F(ProvinceTableTest, MissingOrEmptyFileAllowsEveryProvince) {
    CProvinceTable table;
    table.Load(fixtures::WideText(m_dir.File("SSC.rpb").c_str()));
    EXPECT_EQ(kAll, AllowedProvinces(table.Entry(3, 7)));
    table.Load(nullptr);
    EXPECT_EQ(kAll, AllowedProvinces(table.Entry(3, 7)));
    EXPECT_EQ(kAll, AllowedProvinces(Load({}, "")->Entry(3, 7)));
}

// The route search's table is read once, from the open map, at the first pair the table holds.
TEST(RoutingProvTableTest, ReadOnceFromTheFirstMapAsked) {
    fixtures::ScratchDir first;
    fixtures::ScratchDir second;
    fixtures::WriteRestrictionFiles({{}, {{3, 7, "1101"}}}, first.File(""));
    fixtures::WriteRestrictionFiles({{}, {{3, 7, "0"}}}, second.File(""));
    CSSCore core;  // only its file names are read
    CRouting routing;
    EXPECT_EQ(kAll, AllowedProvinces(routing.GetRoutingProvTable(3, 7)));  // not open: nothing read
    ASSERT_EQ(1, routing.Open(&core));

    core.GetMapFilename().setFolder(second.File("").c_str(), "");
    EXPECT_EQ(kAll, AllowedProvinces(routing.GetRoutingProvTable(4, 4)));  // no entry: nothing read
    core.GetMapFilename().setFolder(first.File("").c_str(), "");
    EXPECT_EQ(Expected("1101"), AllowedProvinces(routing.GetRoutingProvTable(7, 3)));
    core.GetMapFilename().setFolder(second.File("").c_str(), "");
    EXPECT_EQ(Expected("1101"), AllowedProvinces(routing.GetRoutingProvTable(3, 7)));
    EXPECT_EQ(kAll, AllowedProvinces(routing.GetRoutingProvTable(40, 10)));
    routing.Close();
}

}  // namespace
