// The settings screen through the Java host.
#include <gtest/gtest.h>

#include "app/core/wendax_core_data.h"
#include "screens/settings/setting_screen.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/screen_taps.h"

namespace {

using screentest::CScreenSession;

constexpr uint32_t kSettingJob = 0x03000000;
constexpr int kSettingScene = 3144;

class SettingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        SCREEN_SESSION_OR_SKIP(session);
        session->UseScreen(800, 480);
        session->UseUISet("000");
    }

    CScreenSession* session = nullptr;
};

TEST_F(SettingScreenTest, Opens) {
    ASSERT_TRUE(session->OpenJob(kSettingJob));
    ASSERT_NE(dynamic_cast<CUISetting*>(screentest::OpenScreen(kSettingScene)), nullptr);
    EXPECT_EQ(CScreenSession::CompareScreen("setting_800x480_day"), "");
}

}  // namespace
