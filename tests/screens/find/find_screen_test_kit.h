#pragma once
// What the tests of the find screens share: the jobs and scenes, the open screen of a scene by its
// class, and a fixture that starts every test on the start-up notice job of an 800 x 480 screen in
// the Chinese day set.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/core/foreground_job_info.h"
#include "app/core/wendax_core_data.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/screen_taps.h"

namespace screentest {

constexpr uint32_t kCrossRoadJob = 0x40200000;
constexpr uint32_t kRoadJob = 0x40210000;
constexpr uint32_t kPoiJob = 0x40220000;
constexpr uint32_t kAlongRouteJob = 0x40230000;
constexpr uint32_t kNearbyJob = 0x40240000;
constexpr uint32_t kBrowseFindJob = 0x09020000;
constexpr uint32_t kBrowseNearbyJob = 0x090B0000;
constexpr uint32_t kHelpJob = 0x07020000;
constexpr uint32_t kStartupNoticeJob = 0x60010000;
constexpr int kPoiScene = 3050;
constexpr int kNearbyScene = 3052;
constexpr int kRoadScene = 3059;
constexpr int kCrossRoadScene = 3063;
constexpr int kTypeScene = 3072;
// The road screen's job values: roads, roads inside a district.
constexpr intptr_t kRoads = 257;
constexpr intptr_t kDistrictRoads = 259;
// The frame's title text.
constexpr unsigned short kTitleText = 13217;

inline CForegroundJobInfo& Jobs() {
    return g_pCoreData->m_ForegroundJobInfo;
}

template <class Screen>
Screen* Open(int scene) {
    return dynamic_cast<Screen*>(OpenScreen(scene));
}

class FindScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        SCREEN_SESSION_OR_SKIP(session);
        session->UseScreen(800, 480);
        session->UseUISet("000");
        ASSERT_TRUE(session->OpenJob(kStartupNoticeJob));
    }
    // Whether the job is asked for (or set up) within 20 frames.
    bool RequestedSoon(uint32_t job) {
        return session->FramesUntil([job] { return Jobs().m_nRequestedJob == job || Jobs().m_nActiveJob == job; }, 20);
    }

    CScreenSession* session = nullptr;
};

}  // namespace screentest
