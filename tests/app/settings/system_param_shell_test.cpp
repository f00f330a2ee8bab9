// The system parameter shell: value access, the route presets (with the ids the array can take),
// the avoidance groups, the map parameters (layer lists with empty fields, support lists held to
// eight entries), the weight-factor syntax, and the system INI settings in the configuration.
#include "app/settings/system_param_shell.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/settings/sys_param.h"
#include "app/settings/system_config_agenda.h"
#include "app/settings/system_param_values.h"
#include "foundation/block_cache.h"
#include "tests/fixtures/ku_file_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::BuildKuFile;
using fixtures::KuEntry;
using fixtures::ScratchDir;
using fixtures::WideText;

// Each test gets its own scratch directory and its own shell, so nothing one test loads can reach
// another. A test fills the shell through Load and then queries it.
class SystemParamShellTest : public ::testing::Test {
protected:
    // The ASSERT inside leaves only this helper when it fails, so the test body still runs on. A
    // test may call it repeatedly: the file name stays the same and the one shell reads it again.
    void Load(const std::vector<KuEntry>& entries) {
        const std::string path = m_dir.Write("map.kua", BuildKuFile(entries));
        ASSERT_EQ(m_shell.Read(WideText(path.c_str())), 1);
    }

    ScratchDir m_dir;
    CSystemParamShell m_shell;
};

TEST_F(SystemParamShellTest, GetStringZeroFillsAndStaysTerminated) {
    Load({{"S", "name", "abcdef"}, {"S", "n", "-7"}});
    char out[4];
    // The buffer starts full of 'x', so the terminator and the zeros checked below can only come
    // from the call. With four bytes, "abcdef" is cut to "abc" plus the terminator.
    std::memset(out, 'x', sizeof(out));
    EXPECT_EQ(m_shell.GetString("S", "name", out, sizeof(out)), 1);
    EXPECT_STREQ(out, "abc");
    std::memset(out, 'x', sizeof(out));
    EXPECT_EQ(m_shell.GetString("S", "none", out, sizeof(out)), 0);
    // Compares all four bytes by length, because a C string comparison would stop at the first
    // zero and miss leftover 'x' bytes.
    EXPECT_EQ(std::string(out, sizeof(out)), std::string(4, '\0'));
    // A negative number comes back as its unsigned 32-bit pattern, so -7 reads as 4294967289. The
    // third argument is returned only when the key is missing.
    EXPECT_EQ(m_shell.GetValue("S", "n", 5), static_cast<uint32_t>(-7));
    EXPECT_EQ(m_shell.GetValue("S", "none", 5), 5u);
    CKuStringData data;
    // Section and key are given in the other letter case here, so the lookup must ignore case.
    EXPECT_EQ(m_shell.GetData("s", "NAME", &data), 1);
    EXPECT_EQ(data.length, 6u);
    EXPECT_STREQ(data.text, "abcdef");
    // The same data object still holds length 6 from the hit above, so a length of 0 shows that a
    // miss resets it.
    EXPECT_EQ(m_shell.GetData("s", "none", &data), 0);
    EXPECT_EQ(data.length, 0u);
}

TEST(SystemParamValuesTest, WeightFactorSyntax) {
    // A leading x introduces a fraction: "x3/4" gives 3 / 4 = 0.75. A zero divisor leaves the
    // numerator, so "x3/0" is 3, and an empty numerator counts as 0. "1e300" is beyond single
    // precision and is held to the largest float.
    struct Case {
        const char* text;
        float factor;
    } cases[] = {{"0.75", 0.75f}, {"x3/4", 0.75f}, {"x3/0", 3.0f},          {"x/4", 0.0f},
                 {"", 0.0f},      {"2", 2.0f},     {"1e300", 3.4028235e38f}};
    for (const Case& c : cases) {
        // None of the expected factors is -1, so a call that left the output unwritten would fail,
        // even for the empty text that expects 0.
        float factor = -1;
        get_ini_routeid_matrix(c.text, &factor);
        EXPECT_EQ(factor, c.factor) << c.text;
    }
    int a = 0;
    int b = 0;
    get_ini_takeoff("30,4", &a, &b);
    EXPECT_EQ(a, 30);
    EXPECT_EQ(b, 4);
    // 99999999999 is above 2147483647, so the result stops at the largest int instead of wrapping.
    EXPECT_EQ(ParseParamInteger("99999999999"), INT32_MAX);
}

TEST_F(SystemParamShellTest, LoadsPresetsIntoTheirIdsFromTheDefaults) {
    // Count gives the number of numbered sections, while profer_id inside each one picks the array
    // entry. Section 2 therefore lands in entry 3 and section 3 in entry 15; section 1 asks for
    // 20, which the array does not have, and is dropped.
    Load({{"Route_Prefer", "Count", "3"},
          {"Route_Prefer_1", "profer_id", "20"},
          {"Route_Prefer_1", "routeid_matrix_1", "1"},
          {"Route_Prefer_2", "profer_id", "3"},
          {"Route_Prefer_2", "takeoffland_2", "30,4"},
          {"Route_Prefer_2", "routeid_matrix_5", "0.75"},
          {"Route_Prefer_2", "routeid_matrix_6", "x3/4"},
          {"Route_Prefer_2", "use_direction", "0"},
          {"Route_Prefer_3", "profer_id", "15"}});
    SRoutePreferMatrixArray presets;
    presets.entries[3].weights[0] = 1.0f;  // reset to the defaults when its section is read
    presets.entries[4].mode = 9;           // no section names it
    m_shell.LoadRoutePrefer(&presets, 16);

    const SRoutePreferMatrix& read = presets.entries[3];
    // Key suffixes count from 1 and the arrays from 0: takeoffland_2 fills pairs[1], and pairs[0],
    // which the file does not set, shows its default of 5.
    EXPECT_EQ(read.pairs[0][0], 5);
    EXPECT_EQ(read.pairs[1][0], 30);
    EXPECT_EQ(read.pairs[1][1], 4);
    EXPECT_EQ(read.weights[0], 999.0f);
    // routeid_matrix_5 and routeid_matrix_6 land in weights[4] and weights[5], one as a decimal
    // and one as a fraction, with the same result.
    EXPECT_EQ(read.weights[4], 0.75f);
    EXPECT_EQ(read.weights[5], 0.75f);
    EXPECT_EQ(read.weights[31], 999.0f);
    // use_direction "0" turns the mode to 3; entry 15, whose section lacks that key, keeps the
    // default 4.
    EXPECT_EQ(read.mode, 3);
    EXPECT_EQ(presets.entries[15].mode, 4);
    EXPECT_EQ(presets.entries[4].mode, 9);
}

// Ids come from the file and index a 16-entry array: only 0 .. 15 (and not above maxId) are used.
TEST_F(SystemParamShellTest, PresetIdsOutsideTheArrayAreSkipped) {
    // "16" passes its maxId of 16 but lies past the last entry, 15. "4294967296" is 2 to the power
    // 32 and would become 0 if cut to 32 bits, so it must not reach entry 0. The last two cases
    // show that maxId itself is allowed and that one above it is not.
    struct Case {
        const char* id;
        uint32_t maxId;
        int entry;  // -1: nothing read
    } cases[] = {{"0", 16, 0},           {"15", 16, 15}, {"16", 16, -1}, {"-1", 16, -1},
                 {"4294967296", 16, -1}, {"5", 4, -1},   {"4", 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Load({{"Route_Prefer", "Count", "1"},
              {"Route_Prefer_1", "profer_id", c.id},
              {"Route_Prefer_1", "use_direction", "0"}});
        SRoutePreferMatrixArray presets;
        m_shell.LoadRoutePrefer(&presets, c.maxId);
        for (int e = 0; e < 16; ++e) {
            // Mode 3 marks the entry that was read, since each section sets use_direction to 0.
            // Checking all 16 entries also catches a write to a wrong one.
            EXPECT_EQ(presets.entries[e].mode, e == c.entry ? 3 : 4) << e;
        }
    }
}

TEST_F(SystemParamShellTest, AvoidGroupsKeepWhatEmptyFieldsAndMissingKeysLeave) {
    Load({{"Route_Prefer", "tollway_layer", "12,,40"},
          {"Route_Prefer", "tollway_matrix", "x3/4"},
          {"Route_Prefer", "uturn_layer", "1,2,3,4,5"}});
    SRoutePreferAvoidParam avoid;
    // The file has no ferry keys, so this weight must survive the load.
    avoid.groups[SRoutePreferAvoidParam::kFerry].weight = 7.0f;
    m_shell.LoadRouteAvoidPrefer(&avoid);
    const SSpecialLayerGroup& toll = avoid.groups[SRoutePreferAvoidParam::kTollway];
    // "12,,40" keeps its field positions: the empty second field and the missing fourth both stay
    // 0xFF, and 40 is not moved forward.
    EXPECT_EQ(std::vector<int>(toll.layers, toll.layers + 4), (std::vector<int>{12, 0xFF, 40, 0xFF}));
    EXPECT_EQ(toll.weight, 0.75f);
    EXPECT_EQ(avoid.groups[SRoutePreferAvoidParam::kFerry].weight, 7.0f);
    EXPECT_EQ(avoid.groups[SRoutePreferAvoidParam::kFerry].layers[0], 0xFF);
    const SSpecialLayerGroup& uturn = avoid.groups[SRoutePreferAvoidParam::kUTurn];
    // Five numbers are given but a group takes four layers, so the 5 is dropped.
    EXPECT_EQ(std::vector<int>(uturn.layers, uturn.layers + 4), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(SystemParamShellTest, MapParametersFillLayersAndSupportLists) {
    Load({{"Find_LayerDefine_Type", "layer_door", "33"},
          {"Find_LayerDefine_Type", "layer_sp_poi", "12,,40"},
          {"Lang_Support_Type", "Count", "3"},
          {"Lang_Support_Type", "Type2", "zh-cn-and-more-than-15,86,Chinese"},
          {"Voice_Support_Type", "Count", "3"},
          {"Voice_Support_Type", "Type1", "7,2,a-voice-name-over-15"},
          {"RouteOption_Support_Type", "Count", "20"},
          {"RouteOption_Support_Type", "Type8", "1,2"},
          {"RouteOption_Support_Type", "Type9", "3,4"}});
    SSystemParam_Map map{};
    // These two values are set beforehand to show what stays: the first has no key in the file,
    // and the second matches the empty middle field of "12,,40".
    map.mileMarkerLayer = 5;
    map.specialPoiLayers[1] = 99;
    m_shell.LoadMapParam(&map);

    EXPECT_EQ(map.doorplateLayer, 33);
    EXPECT_EQ(map.mileMarkerLayer, 5);
    EXPECT_EQ(map.specialPoiLayers[0], 12);
    EXPECT_EQ(map.specialPoiLayers[1], 99);
    EXPECT_EQ(map.specialPoiLayers[2], 40);
    // Languages count the keys present; voices and route options every key tried, at most eight.
    ASSERT_EQ(map.languageCount, 1);
    // Texts are cut to 15 characters plus the terminator. Type2 is the only language key present,
    // yet it fills slot 0, so languages are packed without gaps.
    EXPECT_STREQ(map.languages[0].code, "zh-cn-and-more-");
    EXPECT_EQ(map.languages[0].id, 86);
    EXPECT_STREQ(map.languages[0].name, "Chinese");
    ASSERT_EQ(map.voiceCount, 3);
    EXPECT_EQ(map.voices[0].id, 7);
    EXPECT_EQ(map.voices[0].kind, 2);
    EXPECT_STREQ(map.voices[0].name, "a-voice-name-ov");
    // Type2 is absent from the voice section, but its slot is counted all the same, so a reader of
    // the list can meet an entry with id 0.
    EXPECT_EQ(map.voices[1].id, 0);
    ASSERT_EQ(map.routeOptionCount, 8);
    // The two fields are stored in reverse: "1,2" gives second = 1 and first = 2. Count is 20, but
    // loading stops after Type8, so Type9 has no slot.
    EXPECT_EQ(map.routeOptions[7].first, 2);
    EXPECT_EQ(map.routeOptions[7].second, 1);
}

// The INI reader reads through the shared file cache, which start-up sets up.
class SystemIniTest : public SystemParamShellTest {
protected:
    // The cache is set up and released around each test. Fixture members are destroyed after
    // TearDown, so m_shell and m_dir outlive the cache.
    void SetUp() override { MFileSystemInit(0x100000); }
    void TearDown() override { MFileSystemExit(); }
};

TEST_F(SystemIniTest, SystemIniSetsTheGpsAndTmcFields) {
    const std::string ini =
        m_dir.Write("wendax.ini",
                    "[gps]\r\nscanmode=3\r\ndefaultcomport=4\r\ndefaultbaudrate=115200\r\n"
                    "[tmc]\r\nrdstmc_enable=1\r\n[other]\r\nscanmode=9\r\n");
    SWendax_Config config;
    // Starts at a value other than the 3 in the file, so the check on byte 9 proves a write. The
    // [other] section repeats scanmode with 9, which must not count.
    config.gps.SetByte(9, 2);
    EXPECT_EQ(m_shell.LoadFromFile(WideText(ini.c_str()), &config), 1);
    EXPECT_EQ(config.gps.Byte(9), 3);
    EXPECT_EQ(config.gps.Byte(8), 4);
    EXPECT_EQ(config.gps.Int(4), 115200);
    EXPECT_EQ(config.option.Byte(736), 1);

    // The same config is loaded again from a file with one key: only that field changes, and the
    // scan mode and baud rate keep their earlier values.
    const std::string partial = m_dir.Write("partial.ini", "[gps]\r\ndefaultcomport=6\r\n");
    EXPECT_EQ(m_shell.LoadFromFile(WideText(partial.c_str()), &config), 1);
    EXPECT_EQ(config.gps.Byte(8), 6);
    EXPECT_EQ(config.gps.Byte(9), 3);
    EXPECT_EQ(config.gps.Int(4), 115200);

    EXPECT_EQ(m_shell.LoadFromFile(WideText(m_dir.File("absent.ini").c_str()), &config), 0);
    EXPECT_EQ(config.gps.Byte(8), 6);
}

TEST(SysParamTest, FixedAnswers) {
    // Starts with text in it, so the zero in path[0] shows that the call empties the path.
    unsigned short path[4] = {'x', 'y', 0, 0};
    GetWendaxQ8InstalPath(path, 4);
    EXPECT_EQ(path[0], 0);
    int value = 42;
    EXPECT_EQ(CSysParam::IsRegKeyExist("k"), 1);
    // Success is reported although value stays 42, so a caller must give the variable a usable
    // value first.
    EXPECT_EQ(CSysParam::GetValue_Int("k", &value), 1);
    EXPECT_EQ(value, 42);
    char text[4] = "abc";
    EXPECT_EQ(CSysParam::GetValue("k", text), 0);
    EXPECT_EQ(GetValue("k", text), 0);
    EXPECT_STREQ(text, "abc");
    EXPECT_EQ(GetCurrentScreenMode(), 1);
    EXPECT_EQ(GetCurrentScreenSize(&value, &value), 0);
}

}  // namespace
