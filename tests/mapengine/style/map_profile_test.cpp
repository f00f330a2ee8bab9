/*
 * Exercises the binary map profile, three style records behind a version string and a title, and
 * the conversions that turn a record's ranges into sizes and flags for one scale. Profiles are
 * filled with a byte pattern or known fields, saved and compared with the raw bytes of the file,
 * then loaded again; damaged files have to be refused. The held title is found by saving once more
 * with a null title. The ProfileFile fixture initialises the file system before its tests save or
 * load. The conversion tests use no files and feed small tables of scales straight to the
 * functions.
 */
#include "mapengine/style/map_profile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "mapengine/style/profile_pharse.h"
#include "tests/fixtures/map_profile_ini_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::WideText;

// The file is 12 version bytes, 32 title units of 2 bytes, then three records: 12 + 64 = 76 and 76
// + 3 * 24484 = 73528. The numbers are spelled out, not taken from sizeof, so a struct that
// changes size shows up as a failure.
constexpr size_t kRecordBytes = 24484;
constexpr size_t kFileBytes = 73528;
constexpr size_t kFirstRecord = 76;

// Every byte of record n gets a value of its own, so a misplaced or dropped byte shows.
void FillPattern(CMMapProfile& profile) {
    for (unsigned char n = 0; n < 3; ++n) {
        unsigned char* bytes = reinterpret_cast<unsigned char*>(profile.GetProfile(n));
        for (size_t i = 0; i < kRecordBytes; ++i) {
            // i * 7 alone repeats after 256 bytes; i / 251 breaks that, giving 1 at byte 0 but 2
            // at byte 256. n * 13 sets the records apart: they start with 1, 14 and 27.
            bytes[i] = static_cast<unsigned char>(i * 7 + i / 251 + n * 13 + 1);
        }
    }
}

bool SameRecords(CMMapProfile& a, CMMapProfile& b) {
    for (unsigned char n = 0; n < 3; ++n) {
        if (std::memcmp(a.GetProfile(n), b.GetProfile(n), kRecordBytes) != 0) {
            return false;
        }
    }
    return true;
}

uint32_t LoadLe(const std::string& bytes, size_t offset, size_t size) {
    uint32_t v = 0;
    for (size_t i = size; i-- > 0;) {
        // The highest byte is taken first: 04 03 02 01 gives 0x01020304. The unsigned char cast
        // keeps bytes above 0x7F from being sign-extended into the upper bits.
        v = v << 8 | static_cast<unsigned char>(bytes[offset + i]);
    }
    return v;
}

// The stored title of a profile file's bytes, as UTF-16 text up to its terminator.
std::u16string StoredTitle(const std::string& bytes) {
    std::u16string title;
    for (size_t i = 0; i < 32 && LoadLe(bytes, 12 + 2 * i, 2) != 0; ++i) {
        title.push_back(static_cast<char16_t>(LoadLe(bytes, 12 + 2 * i, 2)));
    }
    return title;
}

class ProfileFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(1, MFileSystemInit(0x100000)); }

    // The title the profile holds, found by saving it without a new one.
    std::u16string HeldTitle(CMMapProfile& profile) {
        const std::string path = m_dir.File("held.mb6");
        // A null title keeps the held one. held.mb6 is written again on each call and stays in the
        // directory.
        EXPECT_EQ(1, profile.SaveMPB(WideText(path.c_str()), nullptr));
        return StoredTitle(fixtures::ScratchDir::Read(path));
    }

    fixtures::ScratchDir m_dir;
};

TEST(MapProfile, DefaultsSetBackgroundAndLineFontsOfTheFirstTwoRecords) {
    CMMapProfile profile;
    for (unsigned char n = 0; n < 2; ++n) {
        const MM6_PROFILE_SCALEOBJECT* p = profile.GetProfile(n);
        for (const MM6_PROFILE_COLOR_PALETTE& palette : p->ColorPalette) {
            EXPECT_EQ(0xFFFFFFu, palette.BackgroundRGB[0]);
            EXPECT_EQ(0u, palette.BackgroundRGB[1]);
        }
        EXPECT_EQ(8, p->LineSet[0].Font.Size);
        EXPECT_EQ(8, p->LineSet[255].Font.Size);
        EXPECT_EQ(0, p->POIFont.Size);
    }
    const std::vector<unsigned char> zeros(kRecordBytes, 0);
    EXPECT_EQ(0, std::memcmp(zeros.data(), profile.GetProfile(2), kRecordBytes));
}

TEST(MapProfile, OnlyRecordsZeroToTwoExist) {
    CMMapProfile profile;
    FillPattern(profile);
    EXPECT_NE(profile.GetProfile(0), profile.GetProfile(1));
    EXPECT_NE(profile.GetProfile(1), profile.GetProfile(2));
    for (unsigned char n : {3, 255}) {
        EXPECT_EQ(nullptr, profile.GetProfile(n)) << int(n);
    }
    // copy starts with the same pattern as profile, so a byte that SetProfile(3) changed in a
    // record would break the comparison.
    CMMapProfile copy;
    FillPattern(copy);
    const auto source = std::make_unique<MM6_PROFILE_SCALEOBJECT>();
    std::memset(source.get(), 0x3C, sizeof(*source));
    copy.SetProfile(3, source.get());
    EXPECT_TRUE(SameRecords(profile, copy)) << "record 3 does not exist";
    copy.SetProfile(1, source.get());
    EXPECT_EQ(0, std::memcmp(source.get(), copy.GetProfile(1), kRecordBytes));
    EXPECT_EQ(0, std::memcmp(profile.GetProfile(2), copy.GetProfile(2), kRecordBytes));
}

TEST_F(ProfileFile, SaveAndLoadRoundTripEveryByte) {
    CMMapProfile saved;
    FillPattern(saved);
    const std::string path = m_dir.File("Standard.mb6");
    ASSERT_EQ(1, saved.SaveMPB(WideText(path.c_str()), WideText("Standard")));

    const std::string bytes = fixtures::ScratchDir::Read(path);
    ASSERT_EQ(kFileBytes, bytes.size());
    EXPECT_EQ("V6.0-0806202", bytes.substr(0, 12));
    EXPECT_EQ(u"Standard", StoredTitle(bytes));
    EXPECT_EQ(std::string(2 * (32 - 8), '\0'), bytes.substr(12 + 16, 2 * (32 - 8))) << "zero-padded title";
    for (unsigned char n = 0; n < 3; ++n) {
        EXPECT_EQ(
            0, std::memcmp(saved.GetProfile(n), bytes.data() + kFirstRecord + n * kRecordBytes, kRecordBytes))
            << "record " << int(n) << " is stored as laid out";
    }

    CMMapProfile loaded;
    ASSERT_EQ(1, loaded.LoadMPB(WideText(path.c_str())));
    EXPECT_TRUE(SameRecords(saved, loaded));
    EXPECT_EQ(u"Standard", HeldTitle(loaded));
    // Relies on the HeldTitle call just above, which wrote held.mb6 from the loaded profile.
    EXPECT_EQ(bytes, fixtures::ScratchDir::Read(m_dir.File("held.mb6")))
        << "saving again gives the same file";
}

TEST_F(ProfileFile, FieldsLieAtTheirStoredOffsets) {
    CMMapProfile profile;
    profile.InitiateProfile();
    MM6_PROFILE_SCALEOBJECT& p = *profile.GetProfile(1);
    p.StartScale = 0x11;
    p.ScaleArray[31] = 0x01020304;
    p.ColorPalette[2].TargetLineRGB = 0xA1B2C3;
    p.ColorPalette[0].PolyTextureIndex[0] = 77;
    p.LineSet[255].Font.Size = 0x22;
    p.PolyLayer[31].TextureRange.Low = 0x33445566;
    p.POILayer[511].FontRange.High = 0x778899AA;
    p.MyPOILayer.Width.AtLow = 0x44;
    p.TurnArrow.Range.Low = 0x55667788;
    p.POIFont.Size = 0x66;
    p.RoadSignIndex[63] = 0x0BADF00D;
    p.ViewportRange[7].DistanceInv = 0.5f;
    p.ZShiftPitch[7].YCenterPercentage = 0x77;
    p.AutoZoomTurnHW[15].ScaleAtLow = 0x12345678;
    p.AutoZoomTurn[15].ScaleAtHigh = 0x9ABCDEF0;
    const std::string path = m_dir.File("offsets.mb6");
    ASSERT_EQ(1, profile.SaveMPB(WideText(path.c_str()), nullptr));
    const std::string bytes = fixtures::ScratchDir::Read(path);
    ASSERT_EQ(kFileBytes, bytes.size());

    // Each offset is the start of a member plus, for arrays, index times element size, plus the
    // field's place in the element. LineSet[255].Font.Size is at 4584 + 255 * 16 + 15 = 8679, the
    // byte before PolyLayer at 8680. Many entries are last elements, so a wrong element size or
    // array length moves them. A segment stores High before Low, hence the + 4 for Low. 0x3F000000
    // is 0.5f as IEEE bits, and the closing white entry was not set above but comes from
    // InitiateProfile.
    struct {
        size_t offset;
        size_t size;
        uint32_t value;
    } const fields[] = {
        {0, 1, 0x11},
        {4 + 31 * 4, 4, 0x01020304},
        {3100 + 370 * 4, 4, 0xA1B2C3},
        {132 + 66 * 4, 4, 77},
        {4584 + 255 * 16 + 15, 1, 0x22},
        {8680 + 31 * 36 + 28 + 4, 4, 0x33445566},
        {9832 + 511 * 24 + 16, 4, 0x778899AA},
        {22120 + 13, 1, 0x44},
        {22224 + 8 + 4, 4, 0x55667788},
        {22248, 1, 0x66},
        {23276 + 63 * 4, 4, 0x0BADF00D},
        {23532 + 7 * 16 + 4, 4, 0x3F000000},
        {23660 + 7 * 7 + 6, 1, 0x77},
        {23972 + 15 * 16 + 12, 4, 0x12345678},
        {24228 + 15 * 16 + 8, 4, 0x9ABCDEF0},
        {132 + 1484 * 2 + 356 * 4, 4, 0xFFFFFF},
    };
    const size_t record1 = kFirstRecord + kRecordBytes;
    for (const auto& f : fields) {
        EXPECT_EQ(f.value, LoadLe(bytes, record1 + f.offset, f.size)) << "record offset " << f.offset;
    }
}

TEST_F(ProfileFile, ProfilesReadFromIniFilesSurviveTheBinaryFile) {
    CProfilePharse parser;
    const std::string ini =
        m_dir.Write("day.ini", fixtures::ProfileIniText(fixtures::SampleProfileSections()));
    ASSERT_EQ(1, parser.ProfilePharse(WideText(ini.c_str())));
    CMMapProfile built;
    for (unsigned char n = 0; n < 3; ++n) {
        // The scales 10, 11 and 12 tell the records apart after loading; the rest of the three
        // records is the same parsed profile.
        parser.m_profile.ScaleArray[0] = 10 + n;
        built.SetProfile(n, &parser.m_profile);
    }
    const std::string path = m_dir.File("built.mb6");
    ASSERT_EQ(1, built.SaveMPB(WideText(path.c_str()), WideText("Day")));

    CMMapProfile loaded;
    ASSERT_EQ(1, loaded.LoadMPB(WideText(path.c_str())));
    EXPECT_TRUE(SameRecords(built, loaded));
    EXPECT_EQ(12u, loaded.GetProfile(2)->ScaleArray[0]);
    EXPECT_EQ(0x777777u, loaded.GetProfile(0)->ColorPalette[2].TargetLineRGB);
}

TEST_F(ProfileFile, UnfitFilesAreRefusedAndTheHeldProfileStays) {
    std::string whole;
    {
        CMMapProfile other;
        const std::string path = m_dir.File("whole.mb6");
        ASSERT_EQ(1, other.SaveMPB(WideText(path.c_str()), WideText("Other")));
        whole = fixtures::ScratchDir::Read(path);
    }
    std::string wrongVersion = whole;
    wrongVersion[11] = '3';
    struct {
        const char* what;
        bool exists;
        std::string bytes;
    } const cases[] = {
        {"no file", false, ""},
        {"empty file", true, ""},
        {"11 bytes", true, whole.substr(0, 11)},
        {"last version character differs", true, wrongVersion},
        {"version and title only", true, whole.substr(0, kFirstRecord)},
        {"one byte short", true, whole.substr(0, kFileBytes - 1)},
    };
    CMMapProfile held;
    // held and snapshot get the same pattern, so snapshot shows what held must still contain after
    // each refused load. Even the file one byte short, whose first two records are whole, must
    // leave all three held records alone.
    FillPattern(held);
    ASSERT_EQ(1, held.SaveMPB(WideText(m_dir.File("held-title.mb6").c_str()), WideText("Held")));
    CMMapProfile snapshot;
    FillPattern(snapshot);
    for (const auto& c : cases) {
        const std::string path = c.exists ? m_dir.Write("unfit.mb6", c.bytes) : m_dir.File("absent.mb6");
        EXPECT_EQ(0, held.LoadMPB(WideText(path.c_str()))) << c.what;
        EXPECT_TRUE(SameRecords(snapshot, held)) << c.what;
        EXPECT_EQ(u"Held", HeldTitle(held)) << c.what;
        unsigned short title[8] = {'x', 0};
        // Reading just the title needs a matching version but not the records: the 76-byte file
        // and the one a byte short give 1, the 11-byte and wrong-version files give 0.
        const int titled = GetProfileTitle(WideText(path.c_str()), title, 8);
        EXPECT_EQ(c.bytes.size() >= 12 && c.bytes[11] == '2' ? 1 : 0, titled) << c.what;
    }
}

// Limits the size of files this process writes for as long as it lives; writing past the limit
// then fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // The signal is ignored before the limit is set, since its default action ends the process
        // on an oversized write.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        // Just the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one back without privileges.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved;
    void (*m_handler)(int);
};

TEST_F(ProfileFile, FailedSavesReportZeroAndKeepTheOldFileAndTitle) {
    const std::string existing = m_dir.Write("existing.mb6", "old profile");
    const std::string directory = m_dir.File("folder.mb6");
    std::filesystem::create_directory(directory);
    std::vector<unsigned short> loneSurrogate = fixtures::Wide(u"x.mb6");
    // A high surrogate with no low one after it has no UTF-8 form, so the path cannot be turned
    // into a file name.
    loneSurrogate[0] = 0xD800;
    struct {
        const char* what;
        std::vector<unsigned short> path;
        bool limitFileSize;
    } cases[] = {
        {"missing folder", fixtures::Wide(u"/nonexistent-folder/x.mb6"), false},
        {"path that cannot be narrowed", loneSurrogate, false},
        {"target is a folder", std::vector<unsigned short>(directory.begin(), directory.end()), false},
        {"write cut short", std::vector<unsigned short>(existing.begin(), existing.end()), true},
    };
    CMMapProfile profile;
    ASSERT_EQ(1, profile.SaveMPB(WideText(m_dir.File("first.mb6").c_str()), WideText("Old")));
    for (auto& c : cases) {
        c.path.push_back(0);
        int result;
        {
            // The limit of 4096 is well under the 73528 bytes of a profile, so the write cannot
            // finish. The scope ends before HeldTitle, which has to save a whole file itself.
            std::unique_ptr<FileSizeLimit> limit(c.limitFileSize ? new FileSizeLimit(4096) : nullptr);
            result = profile.SaveMPB(c.path.data(), WideText("New"));
        }
        EXPECT_EQ(0, result) << c.what;
        // The title given to a failed save is dropped: New must not become the held title.
        EXPECT_EQ(u"Old", HeldTitle(profile)) << c.what;
    }
    // The old content has to survive a write that was cut short, which rules out writing the new
    // profile straight over it.
    EXPECT_EQ("old profile", fixtures::ScratchDir::Read(existing));
    EXPECT_TRUE(std::filesystem::is_directory(directory));
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.File(""))) {
        EXPECT_NE(".tmp", entry.path().extension()) << entry.path() << " was left behind";
    }
}

TEST_F(ProfileFile, TitlesAreCutTo31UnitsAndReadIntoTheCallersCapacity) {
    CMMapProfile profile;
    const std::string path = m_dir.File("titled.mb6");
    const std::u16string forty(40, u'T');
    ASSERT_EQ(1, profile.SaveMPB(WideText(path.c_str()), WideText(fixtures::Wide(forty))));
    EXPECT_EQ(std::u16string(31, u'T'), StoredTitle(fixtures::ScratchDir::Read(path)));
    ASSERT_EQ(1, profile.SaveMPB(WideText(path.c_str()), WideText("XY")));
    const std::string bytes = fixtures::ScratchDir::Read(path);
    // XY fills bytes 12 to 15 and the other 60 up to 76 are zero, so none of the earlier T units
    // remain.
    EXPECT_EQ(std::string(60, '\0'), bytes.substr(16, 60)) << "a shorter title is zero-padded";

    // A title of all 32 units, as another writer may store it.
    std::string full = bytes;
    // Sets low bytes only; the high bytes are already zero. The letters start over after z, and no
    // unit is left as a terminator.
    for (size_t i = 0; i < 32; ++i) {
        full[12 + 2 * i] = static_cast<char>('a' + i % 26);
    }
    const std::string fullPath = m_dir.Write("full.mb6", full);
    // units is the smaller of 32 and capacity - 1, as one place goes to the terminator: capacity 5
    // holds 4 units, capacity 1 just the terminator.
    struct {
        unsigned int capacity;
        size_t units;
    } const cases[] = {{40, 32}, {33, 32}, {5, 4}, {1, 0}};
    for (const auto& c : cases) {
        std::vector<unsigned short> out(41, 0xEEEE);
        ASSERT_EQ(1, GetProfileTitle(WideText(fullPath.c_str()), out.data(), c.capacity)) << c.capacity;
        for (size_t i = 0; i < c.units; ++i) {
            EXPECT_EQ('a' + i % 26, out[i]) << c.capacity;
        }
        EXPECT_EQ(0, out[c.units]) << c.capacity;
        EXPECT_EQ(0xEEEE, out[c.capacity]) << c.capacity << ": nothing beyond the capacity";
    }
    unsigned short untouched[2] = {0xEEEE, 0xEEEE};
    // A capacity of 0 has no room even for the terminator: the call succeeds and writes nothing.
    EXPECT_EQ(1, GetProfileTitle(WideText(fullPath.c_str()), untouched, 0));
    EXPECT_EQ(0xEEEE, untouched[0]);
}

// Conversions.

TEST(ProfileConvert, SegmentContainsItsBounds) {
    struct {
        unsigned int low, high, s;
        int inside;
    } const cases[] = {
        {0, 0, 0, 0},          {0, 0, 5, 0},          {0, 5000, 0, 1},
        {0, 5000, 5000, 1},    {0, 5000, 5001, 0},    {2000, 5000, 1999, 0},
        {2000, 5000, 2000, 1}, {2000, 5000, 5000, 1}, {2000, 5000, 5001, 0},
    };
    for (const auto& c : cases) {
        // The members are stored upper bound first. A segment of two zeros holds nothing, not even
        // 0; in the other cases both bounds are inside.
        const MM6_PROFILE_SEGMENT segment = {c.high, c.low};
        EXPECT_EQ(c.inside, ProfileConvert_Segment(c.s, &segment)) << c.low << "," << c.high << " @" << c.s;
    }
}

TEST(ProfileConvert, LinearPixelRoundsHalvesAwayFromZero) {
    struct {
        unsigned int s, low, high;
        unsigned char atLow, atHigh, expected;
    } const cases[] = {
        {100, 100, 200, 2, 6, 2}, {125, 100, 200, 2, 6, 3}, {150, 100, 200, 2, 6, 4},
        {200, 100, 200, 2, 6, 6}, {99, 100, 200, 2, 6, 0},  {201, 100, 200, 2, 6, 0},
        {130, 100, 200, 6, 2, 5}, {150, 100, 200, 6, 2, 4}, {100, 100, 100, 2, 6, 0},
        {2, 0, 4, 0, 1, 1},       {2, 0, 4, 1, 0, 0},       {1, 0, 2, 0, 255, 128},
    };
    // At 125 the value is 2 + 25 * 4 / 100 = 3. The rounding is done on the signed change, not on
    // the result: halfway from 0 to 1 the change 0.5 becomes 1, and halfway from 1 to 0 the change
    // -0.5 becomes -1, which gives 0. Outside the range, and for a range of one value, the result
    // is 0.
    for (const auto& c : cases) {
        const MM6_PROFILE_SEGMENT segment = {c.high, c.low};
        const MM6_PROFILE_PIXEL pair = {c.atHigh, c.atLow};
        EXPECT_EQ(c.expected, Calculate_LinearPixel(c.s, &segment, &pair))
            << c.atLow << "->" << int(c.atHigh) << " over " << c.low << "," << c.high << " @" << c.s;
    }
}

TEST(ProfileConvert, LinearRangeKeepsFullScales) {
    struct {
        unsigned int s, low, high, atLow, atHigh, expected;
    } const cases[] = {
        {0, 0, 100, 500, 1000, 500}, {50, 0, 100, 500, 1000, 750},           {100, 0, 100, 500, 1000, 1000},
        {15, 10, 20, 900, 300, 600}, {1, 0, 2, 0, 4000000000u, 2000000000u}, {101, 0, 100, 500, 1000, 0},
        {30, 30, 30, 500, 1000, 0},
    };
    // A falling pair works the same way: 900 - 600 * 5 / 10 = 600. The step of 4000000000 does not
    // fit a signed 32-bit number, so plain int arithmetic would not do. Where low equals high, 0
    // is returned in place of a division by zero.
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, Calculate_LinearRange(c.s, c.low, c.high, c.atLow, c.atHigh))
            << c.atLow << "->" << c.atHigh << " @" << c.s;
    }
}

TEST(ProfileConvert, LineModeOneInterpolatesOtherModesAreTheWidth) {
    struct {
        unsigned char mode;
        unsigned int s;
        unsigned char width;
    } const cases[] = {
        {3, 50, 3}, {3, 150, 3}, {3, 999, 3}, {0, 150, 0}, {1, 150, 4}, {1, 100, 2}, {1, 300, 0},
    };
    // Mode 1 takes the width from the pair 2 to 6 over 100 to 200: 2 + 50 * 4 / 100 = 4 at 150,
    // and 0 outside at 300. Mode 3 is 3 pixels wide even at 999, as it does not look at the range.
    for (const auto& c : cases) {
        const MM6_PROFILE_LINE line = {c.mode, {6, 2}, 0, {200, 100}};
        EXPECT_EQ(c.width, ProfileConvert_Line(c.s, &line)) << "mode " << int(c.mode) << " @" << c.s;
    }
    const MM6_PROFILE_SEGMENT fromZero = {200, 0};
    const MM6_PROFILE_PIXEL pair = {10, 0};
    EXPECT_EQ(5, ProfileConvert_Line(100, &fromZero, &pair));
    EXPECT_EQ(0, ProfileConvert_Line(201, &fromZero, &pair));
}

TEST(ProfileConvert, TextModeBitsAndFontSize) {
    struct {
        unsigned char mode;
        int show, bold, text3d;
    } const cases[] = {
        {0x00, 0, 0, 0}, {0x01, 0, 0, 1}, {0x02, 0, 1, 0}, {0x0F, 0, 1, 1}, {0x10, 1, 0, 0}, {0x83, 1, 1, 1},
    };
    // 0x01 is Text3D and 0x02 is Bold, while 0x04 and 0x08 in 0x0F change none of the three. Show
    // is set by 0x10 and also by 0x80, as the case 0x83 shows.
    for (const auto& c : cases) {
        const MM6_PROFILE_FONT_1 font = {c.mode, 14};
        MM4_PROFILE_FONT_SET out = {};
        ProfileConvert_Font(5000, &font, nullptr, &out);
        EXPECT_EQ(c.show, static_cast<int>(out.Show)) << int(c.mode);
        EXPECT_EQ(c.bold, static_cast<int>(out.Bold)) << int(c.mode);
        EXPECT_EQ(c.text3d, static_cast<int>(out.Text3D)) << int(c.mode);
        EXPECT_EQ(14, out.Size) << "no segment: the size at every scale";
    }
    const MM6_PROFILE_FONT_1 font = {0x10, 14};
    const MM6_PROFILE_SEGMENT segment = {200, 100};
    MM4_PROFILE_FONT_SET out = {};
    ProfileConvert_Font(150, &font, &segment, &out);
    EXPECT_EQ(14, out.Size);
    ProfileConvert_Font(201, &font, &segment, &out);
    EXPECT_EQ(0, out.Size);
}

TEST(ProfileConvert, LineSetShowsLayersWithWidthAndNamesWithFont) {
    const MM6_PROFILE_LINE_SET in = {4, 1, 2, 0, {200, 100}, {6, 2}, {0x10, 12}};
    struct {
        unsigned int s;
        unsigned char fontMode;
        unsigned char width;
        unsigned int show, showText;
    } const cases[] = {
        {150, 0x10, 4, 1, 1},
        {150, 0x00, 4, 1, 0},
        {201, 0x10, 0, 0, 0},
    };
    // A name needs both a width and a font that shows: at 201 the width is 0 and the text goes
    // too, though the font is filled in all three cases.
    for (const auto& c : cases) {
        MM6_PROFILE_LINE_SET layer = in;
        layer.Font.TextMode = c.fontMode;
        MM4_PROFILE_LINE_SET out = {9, 9, 0, 0, 0, 0x5E};
        MM4_PROFILE_FONT_SET font = {};
        ProfileConvert_LineSet(c.s, &layer, &out, &font);
        EXPECT_EQ(c.width, out.Width) << c.s;
        EXPECT_EQ(c.show, out.Show) << c.s;
        EXPECT_EQ(c.showText, out.ShowText) << c.s;
        EXPECT_EQ(2, out.DrawType);
        EXPECT_EQ(1, out.Focus);
        EXPECT_EQ(0x5E, out.RoadSign) << "the road-sign byte is the zoom controller's";
        EXPECT_EQ(Profile_GetTextMode_Show(c.fontMode), static_cast<int>(font.Show)) << "the font is filled";
    }
    MM4_PROFILE_LINE_SET out = {7, 7, 7, 7, 7, 7};
    MM4_PROFILE_FONT_SET font = {7, 7, 7, 7};
    // LineSet2 differs outside the range: it leaves layer and font alone, where LineSet writes
    // zeros. The 7s make an untouched output visible.
    ProfileConvert_LineSet2(99, &in, &out, &font);
    EXPECT_EQ(7u, out.Show) << "outside its range the layer is left as it was";
    EXPECT_EQ(7u, font.Show);
    ProfileConvert_LineSet2(150, &in, &out, &font);
    EXPECT_EQ(1u, out.Show);
}

TEST(ProfileConvert, PoiIconsBelowTwelvePixelsAreNotShown) {
    struct {
        unsigned char atLow, atHigh;
        unsigned int s;
        bool withFont;
        unsigned char size;
        unsigned int show, showText;
    } const cases[] = {
        {11, 11, 150, true, 11, 0, 0},  {12, 12, 150, true, 12, 1, 1}, {10, 14, 250, true, 12, 1, 1},
        {12, 12, 150, false, 12, 1, 0}, {12, 12, 350, true, 12, 1, 0},
    };
    const MM4_PROFILE_FONT_SET font = {1, 0, 0, 12};
    // Size and name have ranges of their own. At 250 the size is 10 + 150 * 4 / 300 = 12, the
    // smallest that is shown; at 350 the icon is still in its range up to 400, but the name range
    // ended at 300. An icon of 11 keeps its size yet hides both itself and its name, and a null
    // font hides the name.
    for (const auto& c : cases) {
        const MMF_PROFILE_POI_SET in = {3, {}, {400, 100}, {c.atHigh, c.atLow}, {}, {300, 100}};
        MMF_PROFILE_POI_SETV4 out = {9, 9, 0x77, 0};
        ProfileConvert_POISet(c.s, &in, &out, c.withFont ? &font : nullptr);
        EXPECT_EQ(c.size, out.Size) << int(c.atLow) << "," << int(c.atHigh) << " @" << c.s;
        EXPECT_EQ(c.show, out.Show) << int(c.atLow) << " @" << c.s;
        EXPECT_EQ(c.showText, out.ShowText) << int(c.atLow) << " @" << c.s;
        EXPECT_EQ(0x77, out.Icon);
    }
    const MMF_PROFILE_POI_SET in = {3, {}, {400, 100}, {20, 20}, {}, {300, 100}};
    MMF_PROFILE_POI_SETV4 out = {9, 9, 0x77, 5};
    ProfileConvert_POISet(50, &in, &out, &font);
    EXPECT_EQ(0u, out.Show);
    out = {9, 9, 0x77, 5};
    ProfileConvert_POISet2(50, &in, &out, &font);
    EXPECT_EQ(9u, out.Show) << "outside its range the layer is left as it was";
    EXPECT_EQ(5, out.Size);
}

TEST(ProfileConvert, AreaCoveragesAndNames) {
    const float unset = -1.0f;
    struct {
        const char* what;
        unsigned int s;
        unsigned char layerType;
        MM6_PROFILE_PIXEL roof;
        unsigned int show, showText, texture;
        float roofCoverage, transparentCoverage, rootPercentage;
    } const cases[] = {
        {"roof of 100 keeps 0.6", 150, 0, {100, 100}, 1, 1, 1, 0.6f, 0.25f, 0.0f},
        {"roof of 50", 150, 0, {50, 50}, 1, 1, 1, 0.5f, 0.25f, 0.0f},
        {"roof of two zeros", 150, 0, {0, 0}, 1, 1, 1, 0.0f, 0.25f, 0.0f},
        {"outside the names and texture", 250, 0, {50, 50}, 1, 0, 0, 0.5f, 0.35f, 0.0f},
        {"type 2 always names", 250, 2, {50, 50}, 1, 1, 0, 0.5f, 0.35f, 0.0f},
        {"type 1 always names", 250, 1, {50, 50}, 1, 1, 0, 0.5f, 0.35f, 0.0f},
        {"outside its range", 301, 2, {50, 50}, 0, 0, 0, unset, unset, unset},
    };
    const MM4_PROFILE_FONT_SET font = {1, 0, 0, 12};
    // The percentages become fractions: at 250 transparency is 20 + 20 * 150 / 200 = 35, so 0.35.
    // A roof of 100 gives 0.6, not 1.0. The name and texture ranges end at 200, so at 250 the
    // texture goes and the name stays just for types 1 and 2. At 301 the flags are cleared and the
    // coverages keep their -1, but Focus and LayerType are still copied.
    for (const auto& c : cases) {
        // Transparency rises from 20 % at scale 100 to 40 % at 300; the root pair is two zeros.
        const MM6_PROFILE_POLYGON_SET in = {5,        c.layerType, {}, {300, 100}, c.roof,
                                            {40, 20}, {0, 0},      {}, {200, 100}, {200, 100}};
        MM4_PROFILE_POLYGON_SET out = {9, 9, 9, 0, 0, unset, unset, unset};
        ProfileConvert_AreaSet(c.s, &in, &out, &font);
        EXPECT_EQ(c.show, out.Show) << c.what;
        EXPECT_EQ(c.showText, out.ShowText) << c.what;
        EXPECT_EQ(c.texture, out.Texture) << c.what;
        EXPECT_EQ(5, out.Focus) << c.what;
        EXPECT_EQ(c.layerType, out.LayerType) << c.what;
        EXPECT_FLOAT_EQ(c.roofCoverage, out.RoofCoverage) << c.what;
        EXPECT_FLOAT_EQ(c.transparentCoverage, out.TransparentCoverage) << c.what;
        EXPECT_FLOAT_EQ(c.rootPercentage, out.RootPercentage) << c.what;
    }
}

TEST(ProfileConvert, ArrowSizesInterpolateInsideTheirRange) {
    // Each size pair has its upper value first. At 150, halfway, the sizes are 2 + 2 = 4 and 10 +
    // 5 = 15; the pair of equal values stays 9. Outside the range all three are set to 0, over the
    // 7s.
    const MM6_PROFILE_ARROW in = {{6, 2}, {20, 10}, {9, 9}, {}, {200, 100}};
    struct {
        unsigned int s;
        unsigned char size0, size1, size2;
    } const cases[] = {{100, 2, 10, 9}, {150, 4, 15, 9}, {200, 6, 20, 9}, {99, 0, 0, 0}, {201, 0, 0, 0}};
    for (const auto& c : cases) {
        MMF_PROFILE_ARROWDRAW_SETV4 out = {7, 7, 7};
        ProfileConvert_Arrow(c.s, &in, &out);
        EXPECT_EQ(c.size0, out.Size0) << c.s;
        EXPECT_EQ(c.size1, out.Size1) << c.s;
        EXPECT_EQ(c.size2, out.Size2) << c.s;
    }
}

}  // namespace
