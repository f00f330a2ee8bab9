/*
 * Checks how profile text is turned into a binary record, first at the level of single values and
 * then for whole INI files. The value tests call the static converters directly on short strings
 * and inspect the output, including what must stay unwritten. The file tests share a fixture that
 * writes section lists or raw text to a scratch directory, runs the parser on the file and reads
 * the fields back from the parser's record. That record persists between parses within a test, so
 * several checks depend on what an earlier parse left there.
 */
#include "mapengine/style/profile_pharse.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "tests/fixtures/map_profile_ini_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::IniSection;

// Marks slots a converter must not write. No list below contains 99, so finding it afterwards
// proves the slot was skipped; a new case must avoid that number.
constexpr unsigned int kUntouched = 99;

struct ArrayCase {
    bool hex;
    const char* text;
    unsigned int n;
    std::vector<unsigned int> expected;  // six entries, all starting at kUntouched
};

TEST(ProfileValueText, NumberListsFillAtMostNEntriesAndSkipEmptyFields) {
    const unsigned int u = kUntouched;
    // Empty fields use up no slot, so ",,3,4," gives 3 and 4 in entries 0 and 1. Unreadable fields
    // differ by base: decimal "abc" stores 0, while hex "zz" leaves its slot unwritten but still
    // counts it, which puts 0x10 in entry 3. In " 7x,-2,abc" the blank and the trailing x are
    // ignored, and -2 wraps to 0xFFFFFFFE.
    const ArrayCase cases[] = {
        {false, "1,,5", 6, {1, 5, u, u, u, u}},
        {false, ",,3,4,", 6, {3, 4, u, u, u, u}},
        {false, " 7x,-2,abc", 6, {7, 0xFFFFFFFEu, 0, u, u, u}},
        {false, "1,2,3,4,5,6,7,8", 3, {1, 2, 3, u, u, u}},
        {false, "4294967295", 6, {4294967295u, u, u, u, u, u}},
        {false, "", 6, {u, u, u, u, u, u}},
        {true, "0xFF00FF,1a,zz,10", 6, {0xFF00FF, 0x1A, u, 0x10, u, u}},
        {true, "FFFFFFFF,,0X7", 2, {0xFFFFFFFFu, 0x7, u, u, u, u}},
    };
    for (const ArrayCase& c : cases) {
        // The buffer has six entries even when n is smaller, so a write beyond n changes a marker
        // instead of leaving the buffer. With n = 3 and eight numbers, entries 3 to 5 must still
        // be 99.
        std::vector<unsigned int> out(6, kUntouched);
        const int result = c.hex ? CProfilePharse::GetColorArrayByString(c.text, out.data(), c.n)
                                 : CProfilePharse::GetValueArrayByString(c.text, out.data(), c.n);
        // The result is 1 even for the empty string, so it does not tell how many numbers were
        // stored.
        EXPECT_EQ(1, result) << c.text;
        EXPECT_EQ(c.expected, out) << c.text;
    }
}

TEST(ProfileValueText, NullTextStoresNothing) {
    MM6_PROFILE_ARROW arrow;
    // A non-zero fill lets the final byte comparison notice a converter that clears its output
    // before looking at the text.
    std::memset(&arrow, 0x5A, sizeof(arrow));
    const MM6_PROFILE_ARROW before = arrow;
    unsigned int words[2] = {kUntouched, kUntouched};
    EXPECT_EQ(0, CProfilePharse::GetValueArrayByString(nullptr, words, 2));
    EXPECT_EQ(0, CProfilePharse::GetColorArrayByString(nullptr, words, 2));
    // Here the output is null as well, so the text has to be tested before the output is touched.
    EXPECT_EQ(0, CProfilePharse::GetFontValuebyString(nullptr, nullptr));
    EXPECT_EQ(0, CProfilePharse::GetSegmentValuebyString(nullptr, &arrow.Range));
    EXPECT_EQ(0, CProfilePharse::GetLinePixelValuebyString(nullptr, &arrow.Size0));
    EXPECT_EQ(0, CProfilePharse::GetLineValuebyString(nullptr, nullptr));
    EXPECT_EQ(0, CProfilePharse::GetArrowValuebyString(nullptr, &arrow));
    EXPECT_EQ(kUntouched, words[0]);
    EXPECT_EQ(0, std::memcmp(&before, &arrow, sizeof(arrow)));
}

TEST(ProfileValueText, PairsAreWrittenLowEndFirst) {
    MM6_PROFILE_SEGMENT segment = {7, 7};
    EXPECT_EQ(1, CProfilePharse::GetSegmentValuebyString("100,200", &segment));
    EXPECT_EQ(100u, segment.Low);
    EXPECT_EQ(200u, segment.High);
    // Reuses the segment from the call above: the 200 expected in High is left over from
    // "100,200", so these calls must stay in order.
    EXPECT_EQ(1, CProfilePharse::GetSegmentValuebyString("300", &segment));
    EXPECT_EQ(300u, segment.Low);
    EXPECT_EQ(200u, segment.High) << "a missing last value leaves its field";

    MM6_PROFILE_PIXEL pair = {0, 0};
    // 258 is 0x102, and its low byte is 2.
    EXPECT_EQ(1, CProfilePharse::GetLinePixelValuebyString("258,6", &pair));
    EXPECT_EQ(2, pair.AtLow) << "a byte keeps the low 8 bits";
    EXPECT_EQ(6, pair.AtHigh);

    MM6_PROFILE_FONT_1 font = {0, 9};
    // The two fields use different bases: "F3" is read as hex and "12" as decimal.
    EXPECT_EQ(1, CProfilePharse::GetFontValuebyString("F3,12", &font));
    EXPECT_EQ(0xF3, font.TextMode);
    EXPECT_EQ(12, font.Size);
    EXPECT_EQ(1, CProfilePharse::GetFontValuebyString("1a", &font));
    EXPECT_EQ(0x1A, font.TextMode);
    EXPECT_EQ(12, font.Size);

    MM6_PROFILE_LINE line = {};
    // One string mixes bases here too: only the third field, the mode, is hex, between the decimal
    // range and the decimal width pair.
    EXPECT_EQ(1, CProfilePharse::GetLineValuebyString("100,200,ff,3,7", &line));
    EXPECT_EQ(100u, line.Range.Low);
    EXPECT_EQ(200u, line.Range.High);
    EXPECT_EQ(0xFF, line.Mode);
    EXPECT_EQ(3, line.Width.AtLow);
    EXPECT_EQ(7, line.Width.AtHigh);

    MM6_PROFILE_ARROW arrow = {};
    EXPECT_EQ(1, CProfilePharse::GetArrowValuebyString("1,2,3,4,5,6,7,8,9", &arrow));
    EXPECT_EQ(1u, arrow.Range.Low);
    EXPECT_EQ(2u, arrow.Range.High);
    const MM6_PROFILE_PIXEL sizes[] = {arrow.Size0, arrow.Size1, arrow.Size2};
    // After the range takes 1 and 2, pair i must hold 3 + 2i and 4 + 2i, so Size2 ends up with 7
    // and 8.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(3 + 2 * i, sizes[i].AtLow) << i;
        EXPECT_EQ(4 + 2 * i, sizes[i].AtHigh) << i;
    }
}

class ProfileIniFile : public ::testing::Test {
protected:
    // The file system has to be initialised before a parse. A failed assertion here makes the
    // framework skip the test body.
    void SetUp() override { ASSERT_EQ(1, MFileSystemInit(0x100000)); }

    int Parse(const std::vector<IniSection>& sections) {
        return ParseText(fixtures::ProfileIniText(sections));
    }
    // The counter gives each parse its own file name, so a test can parse repeatedly without
    // reusing an earlier file.
    int ParseText(const std::string& text) {
        const std::string path = m_dir.Write("profile" + std::to_string(m_files++) + ".ini", text);
        return m_parser.ProfilePharse(fixtures::WideText(path.c_str()));
    }
    const MM6_PROFILE_SCALEOBJECT& Profile() const { return m_parser.m_profile; }

    // Builds the reference from a separate parser, so m_parser's record is not disturbed. The
    // result is a copy and outlives that parser.
    static std::unique_ptr<MM6_PROFILE_SCALEOBJECT> Defaults() {
        CProfilePharse fresh;
        fresh.InitiateProfile();
        return std::make_unique<MM6_PROFILE_SCALEOBJECT>(fresh.m_profile);
    }

    fixtures::ScratchDir m_dir;
    CProfilePharse m_parser;
    int m_files = 0;
};

// Compares raw bytes, padding included, so a stray write outside the named fields also counts as a
// difference. A mismatch does not say which field differs.
bool SameRecord(const MM6_PROFILE_SCALEOBJECT& a, const MM6_PROFILE_SCALEOBJECT& b) {
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

// The first and last line sets are both checked, so a default loop that stops short of entry 255
// would show.
TEST_F(ProfileIniFile, DefaultsLeaveTheThirdPaletteAndSetFontSizes) {
    const auto defaults = Defaults();
    EXPECT_EQ(0xFFFFFFu, defaults->ColorPalette[0].BackgroundRGB[0]);
    EXPECT_EQ(0xFFFFFFu, defaults->ColorPalette[1].BackgroundRGB[0]);
    EXPECT_EQ(0u, defaults->ColorPalette[2].BackgroundRGB[0]);
    EXPECT_EQ(8, defaults->LineSet[0].Font.Size);
    EXPECT_EQ(8, defaults->LineSet[255].Font.Size);
    EXPECT_EQ(8, defaults->PolygonFont.Size);
    EXPECT_EQ(8, defaults->POIFont.Size);
    EXPECT_EQ(0u, defaults->ScaleArray[0]);
}

struct HeaderCase {
    const char* what;
    std::string text;
    bool fileExists;  // false: the path names no file
    int expected;
};

// Pins down the order of steps: a file that cannot be opened changes nothing, but once one is
// opened the record goes back to defaults before the header is judged. A rejected header therefore
// costs the caller the previous profile. A missing version is accepted, version 7 is not, and
// section names are case-sensitive.
TEST_F(ProfileIniFile, HeaderDecidesWhetherTheFileIsRead) {
    const HeaderCase cases[] = {
        {"no file", "", false, 0},
        {"no header section", "[ScaleDefine]\r\nMaxTextPOIObj=3\r\n", true, 0},
        {"header name in other case", "[profileheader]\r\nFormatVersion=6\r\n", true, 0},
        {"format version 7", "[ProfileHeader]\r\nFormatVersion=7\r\nStartScale=3\r\n", true, 0},
        {"no format version", "[ProfileHeader]\r\nStartScale=3\r\n", true, 1},
        {"format version 6", "[ProfileHeader]\r\nFormatVersion=6\r\nStartScale=3\r\n", true, 1},
    };
    const auto defaults = Defaults();
    for (const HeaderCase& c : cases) {
        // Reloaded for each case so that the record starts out filled; otherwise a case could pass
        // on defaults left by the previous one.
        ASSERT_EQ(1, Parse(fixtures::SampleProfileSections()));
        const auto sample = std::make_unique<MM6_PROFILE_SCALEOBJECT>(Profile());
        const int result = c.fileExists
                               ? ParseText(c.text)
                               : m_parser.ProfilePharse(fixtures::WideText(m_dir.File("absent.ini").c_str()));
        EXPECT_EQ(c.expected, result) << c.what;
        if (!c.fileExists) {
            EXPECT_TRUE(SameRecord(*sample, Profile())) << c.what << ": the record is untouched";
        } else if (c.expected == 0) {
            EXPECT_TRUE(SameRecord(*defaults, Profile())) << c.what << ": the record holds the defaults";
        } else {
            EXPECT_EQ(3, Profile().StartScale) << c.what;
            EXPECT_EQ(0, Profile().MaxTextPOIObj) << c.what << ": the earlier profile is gone";
        }
    }
}

TEST_F(ProfileIniFile, ScaleArrayKeepsAtMost32Numbers) {
    struct {
        unsigned int given;
        unsigned int filled;
    } const cases[] = {{40, 32}, {5, 5}};
    // The order matters: the five-number list follows the forty-number one on the same parser, so
    // entries 5 to 31 read 0 only if the earlier values were cleared. In the first case entry 31
    // holds 131, and 132 to 139 are dropped.
    for (const auto& c : cases) {
        std::string list;
        for (unsigned int i = 0; i < c.given; ++i) {
            list += (i ? "," : "") + std::to_string(100 + i);
        }
        ASSERT_EQ(1, Parse({{"ProfileHeader", {{"ScaleArray", list}}}}));
        for (unsigned int i = 0; i < 32; ++i) {
            EXPECT_EQ(i < c.filled ? 100 + i : 0u, Profile().ScaleArray[i])
                << c.given << " numbers, entry " << i;
        }
    }
}

TEST_F(ProfileIniFile, NumberedSectionsAreFoundOnlyByTheirExactNames) {
    const std::vector<std::pair<std::string, std::string>> zoom = {{"scale", "50,500"}, {"range", "10,20"}};
    // Numbers one past the end, 16 for the zoom table and 256 for the line sets, must be ignored,
    // while 255 and 511 fill the last entries of their tables. TurnHW2 must reach only the highway
    // table, not the plain turn table.
    ASSERT_EQ(1, Parse({{"ProfileHeader", {}},
                        {"AutoZoom_Speed_3", zoom},
                        {"AutoZoom_Speed3", zoom},
                        {"AutoZoom_TurnHW2", zoom},
                        {"AutoZoom_Speed16", zoom},
                        {"LineSet_255", {{"layer", "7"}}},
                        {"LineSet_256", {{"layer", "8"}}},
                        {"POILayer_511", {{"layer", "9"}}}}));
    for (int i = 0; i < 16; ++i) {
        const MM6_PROFILE_AUTOZOOM& speed = Profile().AutoZoomSpeed[i];
        EXPECT_EQ(i == 3 ? 50u : 0u, speed.ScaleAtLow) << "speed " << i;
        EXPECT_EQ(i == 3 ? 500u : 0u, speed.ScaleAtHigh) << "speed " << i;
        EXPECT_EQ(i == 2 ? 20u : 0u, Profile().AutoZoomTurnHW[i].Range.High) << "highway turn " << i;
        EXPECT_EQ(0u, Profile().AutoZoomTurn[i].Range.High) << "turn " << i;
    }
    EXPECT_EQ(10u, Profile().AutoZoomSpeed[3].Range.Low);
    EXPECT_EQ(7, Profile().LineSet[255].Layer);
    // Would be 8 if number 256 were cut to a byte and wrapped round to entry 0.
    EXPECT_EQ(0, Profile().LineSet[0].Layer);
    EXPECT_EQ(9, Profile().POILayer[511].Layer);
    EXPECT_EQ(0u, Profile().AutoZoomTurnHW[0].Range.Low) << "nothing after the tables was overwritten";
}

TEST_F(ProfileIniFile, SingleNumberKeysStoreTheLowByteAndNothingBeside) {
    // The inputs are wider than a byte, so storing a whole int would spill into neighbouring
    // fields. 65791 is 0x100FF and must leave 255; 513 is 0x201 and must leave 1.
    ASSERT_EQ(1, Parse({{"ProfileHeader", {{"StartScale", "258"}, {"ScaleLayerNum", "x"}}},
                        {"ScaleDefine", {{"MaxDrawPOIObj", "65791"}}},
                        {"LineSet_0", {{"layer", "2147483647"}, {"drawtype", "2"}}},
                        {"PolyLayer_0", {{"layertype", "513"}}},
                        {"ZShiftPitch_0", {{"ycenterpercentage", "65535"}}},
                        {"ZShiftPitch_7", {{"ycenterpercentage", "-1"}}}}));
    const MM6_PROFILE_SCALEOBJECT& p = Profile();
    EXPECT_EQ(2, p.StartScale);
    EXPECT_EQ(0, p.ScaleLayerNum) << "no number leaves the default";
    EXPECT_EQ(0, p.ScaleBasePixel);
    EXPECT_EQ(255, p.MaxDrawPOIObj);
    EXPECT_EQ(0, p.PolygonFont.TextMode);
    EXPECT_EQ(8, p.PolygonFont.Size);
    EXPECT_EQ(255, p.LineSet[0].Layer);
    EXPECT_EQ(0, p.LineSet[0].Focus);
    EXPECT_EQ(2, p.LineSet[0].DrawType);
    EXPECT_EQ(0, p.LineSet[0].Unused);
    EXPECT_EQ(1, p.PolyLayer[0].LayerType);
    EXPECT_EQ(0, p.PolyLayer[0].Unused0[0]);
    EXPECT_EQ(255, p.ZShiftPitch[0].YCenterPercentage);
    // 65535 has 0xFF in its second byte too, so a wider store into entry 0 could show up at the
    // start of entry 1.
    EXPECT_EQ(0, p.ZShiftPitch[1].PitchRange.AtHigh);
    EXPECT_EQ(0, p.ZShiftPitch[1].PitchRange.AtLow);
    EXPECT_EQ(255, p.ZShiftPitch[7].YCenterPercentage);
    EXPECT_EQ(0u, p.AutoZoomSpeed[0].Range.High);
}

TEST_F(ProfileIniFile, SampleProfileFillsEveryKindOfSection) {
    // The expected values below mirror the shared sample sections, so a change to that fixture has
    // to be matched here. Many checks take the last index of a table, where a loop bound that is
    // too small would show.
    ASSERT_EQ(1, Parse(fixtures::SampleProfileSections()));
    const MM6_PROFILE_SCALEOBJECT& p = Profile();
    EXPECT_EQ(4, p.StartScale);
    EXPECT_EQ(12, p.ScaleLayerNum);
    EXPECT_EQ(80, p.ScaleBasePixel);
    EXPECT_EQ(300u, p.ScaleArray[11]);
    // The sample list has twelve numbers, so entry 12 keeps its default.
    EXPECT_EQ(0u, p.ScaleArray[12]);

    const MM6_PROFILE_COLOR_PALETTE& palette = p.ColorPalette[1];
    EXPECT_EQ(0x20000u + 31, palette.PolyRGBBrush[31]);
    EXPECT_EQ(0x20001u, palette.PolyRGBFont);
    EXPECT_EQ(0xABCDEFu, palette.PolyRGBFontFrame);
    // Read as hex, the same digits would give 21.
    EXPECT_EQ(15u, palette.PolyTextureIndex[5]) << "texture numbers are decimal";
    EXPECT_EQ(0x20500u + 63, palette.LineRGBFontFrame[63]);
    EXPECT_EQ(0x202020u, palette.BackgroundRGB[2]);
    EXPECT_EQ(0x00BB00u, palette.LineTrackRGB[1]);
    EXPECT_EQ(0x777777u, palette.TargetLineRGB);
    EXPECT_EQ(0x30000u, p.ColorPalette[2].PolyRGBBrush[0]);

    EXPECT_EQ(20, p.MaxTextRoadLen);
    EXPECT_EQ(60, p.MaxDrawPOIObj);
    EXPECT_EQ(0x12, p.POIFont.TextMode);
    EXPECT_EQ(16, p.PolygonFont.Size);
    EXPECT_EQ(500u, p.OneWayArrow.Range.High);
    EXPECT_EQ(22, p.RouteArrow.Size2.AtHigh);
    EXPECT_EQ(1, p.RouteLine.Mode);
    EXPECT_EQ(12, p.RouteLine.Width.AtLow);
    EXPECT_EQ(4, p.RouteLine.Width.AtHigh);
    EXPECT_EQ(3, p.TrackLine.Mode);
    EXPECT_EQ(255u, p.POIDrawIndex[255]);
    EXPECT_EQ(70u, p.RoadSignIndex[63]);

    EXPECT_EQ(17, p.LineSet[17].Layer);
    EXPECT_EQ(2000u, p.LineSet[17].Range.High);
    EXPECT_EQ(9, p.LineSet[17].Line.AtHigh);
    EXPECT_EQ(0x10, p.LineSet[17].Font.TextMode);
    EXPECT_EQ(8, p.LineSet[18].Font.Size) << "a missing section keeps the defaults";
    EXPECT_EQ(70, p.PolyLayer[31].RoofCoverage.AtHigh);
    EXPECT_EQ(20, p.PolyLayer[31].TransparentCoverage.AtLow);
    EXPECT_EQ(200u, p.PolyLayer[31].TextureRange.High);
    EXPECT_EQ(20, p.POILayer[511].Width.AtHigh);
    EXPECT_EQ(300u, p.POILayer[511].FontRange.High);
    EXPECT_EQ(9, p.MyPOILayer.Layer);
    EXPECT_FLOAT_EQ(0.125f, p.ViewportRange[7].DistanceInv);
    EXPECT_EQ(30, p.ViewportRange[7].Pitch.AtLow);
    EXPECT_EQ(65, p.ZShiftPitch[7].YCenterPercentage);
    EXPECT_EQ(30, p.ZShiftPitch[7].BdCoverage3D.AtHigh);
    // The arrays decay to pointers in this list, so the loop reads the record's own tables without
    // copying them.
    for (const MM6_PROFILE_AUTOZOOM* table : {p.AutoZoomSpeed, p.AutoZoomTurn, p.AutoZoomTurnHW}) {
        EXPECT_EQ(50u, table[15].ScaleAtLow);
        EXPECT_EQ(500u, table[15].ScaleAtHigh);
        EXPECT_EQ(120u, table[15].Range.High);
    }
}

}  // namespace
