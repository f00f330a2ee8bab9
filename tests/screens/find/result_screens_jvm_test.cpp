// The result screens through the Java host: the point-of-interest, road, crossroad and nearby
// results of a result file in the application's Save folder.
#include <gtest/gtest.h>

#include "app/core/wendax_core_data.h"
#include "screens/find/result_poi_screen.h"
#include "tests/screens/find/result_files.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/screen_taps.h"

namespace {

using screentest::CScreenSession;

constexpr uint32_t kPoiResultJob = 0x40220000;
constexpr int kPoiScene = 3050;

class ResultScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        SCREEN_SESSION_OR_SKIP(session);
        session->UseScreen(800, 480);
        session->UseUISet("000");
    }

    CScreenSession* session = nullptr;
};

TEST_F(ResultScreensTest, Look) {
    screentest::WriteResultFile(FQ9_RESULT_POI, u"Vaduz", screentest::NumberedRecords(23));
    ASSERT_TRUE(session->OpenJob(kPoiResultJob));
    session->Frame();
    EXPECT_EQ(CScreenSession::CompareScreen("poi_results_800x480_day"), "");
}

}  // namespace
