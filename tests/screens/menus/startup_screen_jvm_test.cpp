// The start-up screen through the Java host: the first frame the application shows is the
// start-up picture, every frame of the start-up shows it and none is blank, and the screen goes
// when the start-up ends, its picture dropped from the shared group cache. The picture is the
// same in every UI set (it is read before the set is known), in both screen sizes.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "screens/menus/startup_screen.h"
#include "tests/screens/screen_session.h"
#include "ui/scenes/scene_base.h"
#include "ui/views/ui_view.h"

namespace {

using screentest::CScreenSession;

constexpr uint32_t kStartupNoticeJob = 0x60010000;
constexpr int kStartupScene = 3017;

class StartupScreenTest : public ::testing::Test {
protected:
    void SetUp() override { SCREEN_SESSION_OR_SKIP(session); }

    CScreenSession* session = nullptr;
};

TEST_F(StartupScreenTest, TheStartUpScreenIsTheFirstFrameAndEveryFrameUntilStartUpEnds) {
    const std::vector<screentest::SStartupFrame>& frames = session->StartupFrames();
    ASSERT_FALSE(frames.empty());
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_TRUE(frames[i].startupShown) << "frame " << i;
        EXPECT_FALSE(frames[i].blank) << "frame " << i;
    }
    EXPECT_EQ(session->CompareFirstFrame("startup_800x480"), "");
    EXPECT_TRUE(session->StartupClosed());
    EXPECT_EQ(CUIView::m_UIGroupManager.FindUIResource(CUIStartup::kGroupID), nullptr);
}

// The start-up opens the map with its parameter file, which offers the four UI sets of the screen
// folders.
TEST_F(StartupScreenTest, TheMapsParameterFileOffersTheFourUISets) {
    EXPECT_EQ(session->OfferedUISets(), std::vector<std::string>(std::begin(screentest::kUISets),
                                                                 std::end(screentest::kUISets)));
}

TEST_F(StartupScreenTest, TheNoticeJobShowsTheSamePictureInEveryUISetAndBothSizes) {
    struct SCase {
        int width, height;
        const char* golden;
    };
    for (const SCase& c : {SCase{800, 480, "startup_800x480"}, SCase{480, 800, "startup_480x800"}}) {
        session->UseScreen(c.width, c.height);
        for (const char* set : {"000", "zh-night", "en-day"}) {
            SCOPED_TRACE(std::string(c.golden) + " " + set);
            session->UseUISet(set);
            ASSERT_TRUE(session->OpenJob(kStartupNoticeJob));
            ASSERT_NE(dynamic_cast<CUIStartup*>(CSceneBase::Find(kStartupScene)), nullptr);
            EXPECT_EQ(CScreenSession::CompareScreen(c.golden), "");
        }
    }
}

}  // namespace
