// The about page through the Java host: the settings job with sub-code 10 opens it with the
// product's name, the map's attribution and the build stamp, in Chinese and in English; its back
// button, tapped through the host, goes back to the job before; golden pictures of both screen
// sizes by day and by night.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "app/core/wendax_core_data.h"
#include "screens/settings/about_page.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/screen_taps.h"
#include "ui/controls/ui_text.h"

namespace {

using screentest::CScreenSession;
using screentest::ObjectText;

constexpr uint32_t kAboutJob = 0x030A0000;
constexpr uint32_t kStartupNoticeJob = 0x60010000;
constexpr uint32_t kMainMenuJob = 0x02000000;
constexpr int kAboutScene = 3159;
constexpr unsigned short kTitleText = 13283;

// Whether text has the form of the pattern: "A" an upper-case letter, "a" a lower-case one, "9" a
// digit, "_" a digit or a space, any other character itself.
bool HasForm(const std::string& text, const std::string& pattern) {
    if (text.size() != pattern.size()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool fits = pattern[i] == 'A'   ? std::isupper(c)
                          : pattern[i] == 'a' ? std::islower(c)
                          : pattern[i] == '9' ? std::isdigit(c)
                          : pattern[i] == '_' ? std::isdigit(c) || c == ' '
                                              : c == static_cast<unsigned char>(pattern[i]);
        if (!fits) {
            return false;
        }
    }
    return true;
}

class AboutPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        SCREEN_SESSION_OR_SKIP(session);
        session->UseScreen(800, 480);
        session->UseUISet("000");
    }

    CScreenSession* session = nullptr;
};

TEST_F(AboutPageTest, ShowsTheNameTheAttributionAndTheBuildStampInBothLanguages) {
    struct SCase {
        const char* set;
        const char* title;
        const char* name;
        const char* notice;
        const char* back;
    };
    const SCase cases[] = {
        {"000", "关于", "文达车载导航", "地图数据 © OpenStreetMap 贡献者（ODbL 授权）", "返回"},
        {"en-night", "About", "Wendax Car Navigation", "Map data © OpenStreetMap contributors (ODbL)", "Back"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.set);
        session->UseUISet(c.set);
        ASSERT_TRUE(session->OpenJob(kAboutJob));
        ASSERT_NE(dynamic_cast<CUISettingNaviInfoAbout*>(screentest::OpenScreen(kAboutScene)), nullptr);
        EXPECT_EQ(ObjectText(kAboutScene, kTitleText), c.title);
        EXPECT_EQ(ObjectText(kAboutScene, CUISettingNaviInfoAbout::kNameTextID), c.name);
        EXPECT_EQ(ObjectText(kAboutScene, CUISettingNaviInfoAbout::kNoticeTextID), c.notice);
        EXPECT_EQ(ObjectText(kAboutScene, CUISettingNaviInfoAbout::kBackButtonID), c.back);
        const std::string stamp = ObjectText(kAboutScene, CUISettingNaviInfoAbout::kBuildTextID);
        EXPECT_TRUE(HasForm(stamp, "Build: Aaa _9 9999(99:99:99)")) << stamp;
    }
}

TEST_F(AboutPageTest, TheBackButtonTappedThroughTheHostGoesBackToTheJobBefore) {
    // The main menu starts the jobs over: nothing earlier is left to go back to.
    ASSERT_TRUE(session->OpenJob(kMainMenuJob));
    ASSERT_TRUE(session->OpenJob(kStartupNoticeJob));
    ASSERT_TRUE(session->OpenJob(kAboutJob));
    ASSERT_TRUE(screentest::TapObject(session->Host(), kAboutScene, CUISettingNaviInfoAbout::kBackButtonID));
    EXPECT_TRUE(session->FramesUntil(
        [] { return g_pCoreData->m_ForegroundJobInfo.m_nActiveJob == kStartupNoticeJob; }, 20));
    session->Frame();
    EXPECT_EQ(screentest::OpenScreen(kAboutScene), nullptr);
}

TEST_F(AboutPageTest, LooksAsItsGoldenInBothSizesByDayAndByNight) {
    struct SCase {
        int width, height;
        const char* set;
        const char* golden;
    };
    const SCase cases[] = {
        {800, 480, "000", "about_800x480_day"},
        {800, 480, "zh-night", "about_800x480_night"},
        {480, 800, "000", "about_480x800_day"},
        {480, 800, "zh-night", "about_480x800_night"},
        {480, 800, "en-day", "about_480x800_en"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.golden);
        session->UseScreen(c.width, c.height);
        session->UseUISet(c.set);
        ASSERT_TRUE(session->OpenJob(kAboutJob));
        // The stamp changes with every build; the picture shows a fixed one.
        auto* stamp = dynamic_cast<CUIText*>(
            screentest::ScreenObject(kAboutScene, CUISettingNaviInfoAbout::kBuildTextID));
        ASSERT_NE(stamp, nullptr);
        stamp->SetText(fixtures::WideText("Build: Jan  1 2027(12:00:00)"));
        session->Frame();
        EXPECT_EQ(CScreenSession::CompareScreen(c.golden), "");
    }
}

}  // namespace
