#include "mapengine/database/config_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "mapengine/database/ss_core.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::WideText;

constexpr float kDefault = -99.0f;

// A configuration loaded from a file with the given bytes.
class ConfigFile {
public:
    explicit ConfigFile(const std::string& bytes)
        : m_path(m_dir.Write("SSC.cfg", bytes).c_str()), m_config(m_path) {}

    float Get(const char* section, const char* key) const {
        return m_config.GetConfigInt(section, key, kDefault);
    }

private:
    fixtures::ScratchDir m_dir;
    WideText m_path;
    CConfigManager m_config;
};

TEST(ConfigManagerTest, FindsTheKeyOfTheSectionAndReadsItsValue) {
    const ConfigFile config(
        "[Display]\r\n"
        "Alias=Tilt\r\n"
        "Scale=500\r\n"
        "Ratio = /4\r\n"
        "Tilt=-12.5\r\n"
        "Hex=0x10\r\n"
        "Unit=3m\r\n"
        "Empty=\r\n"
        "Word=abc\r\n"
        "Zero=/0\r\n"
        "Huge=1e300\r\n"
        "Tiny=/1e-300\r\n"
        "[Route]\r\n"
        "Scale=20\r\n"
        "Only=1\r\n"
        "[Display]\r\n"
        "Late=8\r\n");
    struct Case {
        const char* section;
        const char* key;
        float value;
    } cases[] = {
        {"Display", "Scale", 500},
        {"Route", "Scale", 20},  // the section decides
        {"Display", "Ratio", 0.25f},
        {"Display", "Tilt", -12.5f},  // a value naming a key is not that key
        {"Display", "Hex", 16},
        {"Display", "Unit", 3},  // strtod reads the number at the start
        {"Display", "Late", 8},  // a section may come back
        {"Display", "Empty", kDefault},
        {"Display", "Word", kDefault},
        {"Display", "Zero", kDefault},
        {"Display", "Huge", kDefault},  // outside the float range
        {"Display", "Tiny", kDefault},
        {"Display", "Only", kDefault},  // a key of another section
        {"Display", "Missing", kDefault},
        {"Missing", "Scale", kDefault},
        {"display", "Scale", kDefault},  // names are compared exactly
        {"Display", "Scal", kDefault},
        {nullptr, "Scale", kDefault},
        {"Display", nullptr, kDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section ? c.section : "(null)") + "/" + (c.key ? c.key : "(null)"));
        EXPECT_FLOAT_EQ(c.value, config.Get(c.section, c.key));
    }
}

TEST(ConfigManagerTest, LinesAndNamesSplitOnEverySeparator) {
    const char* texts[] = {
        "[Display]\r\nScale=500\r\n",   "[Display]\nScale=500",      "[Display]\rScale=500\r",
        "\n\n[Display]\n\nScale=500\n", "[Display]\nScale = 500\n",  "[Display]\nScale  500\n",
        "[Display]\nScale==500\n",      " [Display]] \n  Scale=500",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FLOAT_EQ(500, ConfigFile(text).Get("Display", "Scale"));
    }
    // A key with its value on the next line has no value.
    EXPECT_FLOAT_EQ(kDefault, ConfigFile("[Display]\nScale=\n500\n").Get("Display", "Scale"));
}

TEST(ConfigManagerTest, OverLongValuesCountAsMissingAndLongLinesAreWalked) {
    const std::string longest = std::string(CConfigManager::kMaxValueBytes - 1, '0') + "1";
    const std::string tooLong = "0" + longest;
    const ConfigFile config(std::string(200000, 'x') + "\n[Display]\nA=" + longest + "\nB=" + tooLong +
                            "\nC=7");
    EXPECT_FLOAT_EQ(1, config.Get("Display", "A"));
    EXPECT_FLOAT_EQ(kDefault, config.Get("Display", "B"));
    EXPECT_FLOAT_EQ(7, config.Get("Display", "C"));
}

TEST(ConfigManagerTest, MissingEmptyTruncatedOrOversizedFilesGiveDefaults) {
    struct Case {
        const char* name;
        std::string text;
        float value;
    } cases[] = {
        {"empty", "", kDefault},
        {"cut in the value", "[Display]\nScale=5", 5},
        {"cut after the key", "[Display]\nScale", kDefault},
        {"cut in the key", "[Display]\nSca", kDefault},
        {"cut in the section", "[Disp", kDefault},
        {"only a bracket", "[", kDefault},
        {"oversized", "[Display]\nScale=5\n" + std::string(CConfigManager::kMaxTextBytes, ' '), kDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(c.value, ConfigFile(c.text).Get("Display", "Scale"));
    }

    fixtures::ScratchDir dir;
    const CConfigManager missing(WideText(dir.File("SSC.cfg").c_str()));
    EXPECT_FLOAT_EQ(kDefault, missing.GetConfigInt("Display", "Scale", kDefault));
    const CConfigManager noPath(nullptr);
    EXPECT_FLOAT_EQ(kDefault, noPath.GetConfigInt("Display", "Scale", kDefault));
}

TEST(ConfigManagerTest, GarbageNeverBreaksTheReader) {
    std::mt19937 random(7);
    const char alphabet[] = "[]=\r\n /0123456789.eE-xDisplayScale\t";
    for (int round = 0; round < 200; ++round) {
        std::string text(random() % 512, '\0');
        for (char& c : text) {
            // Half the bytes from the separators and names, half anything (NUL included).
            c = (random() & 1) ? alphabet[random() % (sizeof(alphabet) - 1)] : static_cast<char>(random());
        }
        const ConfigFile config(text);
        const float value = config.Get("Display", "Scale");
        EXPECT_TRUE(value == kDefault || std::isfinite(value));
    }
}

// SSC.cfg of the core's map folder, read through the shared instance.
class ConfigInstanceTest : public ::testing::Test {
protected:
    void SetUp() override { core.GetMapFilename().setFolder(dir.File("").c_str(), ""); }
    void WriteScale(int scale) { dir.Write("SSC.cfg", "[Display]\nScale=" + std::to_string(scale) + "\n"); }

    fixtures::ScratchDir dir;
    CSSCore core;
};

TEST_F(ConfigInstanceTest, OneCountedInstanceServesEveryCaller) {
    WriteScale(500);
    CConfigManager* first = CConfigManager::getInstance(&core);
    ASSERT_NE(nullptr, first);
    EXPECT_FLOAT_EQ(500, first->GetConfigInt("Display", "Scale", kDefault));
    // Later calls share it, with or without a core, and keep it alive until the last release.
    EXPECT_EQ(first, CConfigManager::getInstance(nullptr));
    CConfigManager::releaseInstance();
    WriteScale(600);
    EXPECT_FLOAT_EQ(500, CConfigManager::getInstance(&core)->GetConfigInt("Display", "Scale", kDefault));
    CConfigManager::releaseInstance();
    CConfigManager::releaseInstance();

    // The last release destroyed it: the next instance reads the file again.
    CConfigManager* next = CConfigManager::getInstance(&core);
    ASSERT_NE(nullptr, next);
    EXPECT_FLOAT_EQ(600, next->GetConfigInt("Display", "Scale", kDefault));
    CConfigManager::releaseInstance();
}

TEST_F(ConfigInstanceTest, WithoutAnInstanceNothingIsCreatedOrReleased) {
    CConfigManager::releaseInstance();  // nothing to release
    EXPECT_EQ(nullptr, CConfigManager::getInstance(nullptr));
    CConfigManager::releaseInstance();

    // A map folder without SSC.cfg still gives an instance, holding only defaults.
    CConfigManager* config = CConfigManager::getInstance(&core);
    ASSERT_NE(nullptr, config);
    EXPECT_FLOAT_EQ(kDefault, config->GetConfigInt("Display", "Scale", kDefault));
    CConfigManager::releaseInstance();
    EXPECT_EQ(nullptr, CConfigManager::getInstance(nullptr));
}

}  // namespace
