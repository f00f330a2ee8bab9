// The GPS status page through the Java host over a real receiver's log: the settings job with
// sub-code 1 opens it and the host is asked for satellite reports while it is open; the receiver's
// sentences (GPS and BeiDou, from a drive in Shanghai) reach the page through the position device,
// which shows the satellites in view in the chart with their signal bars, the ones of the fix in
// green, and the fix state's icon as the log goes from no fix to a valid one; the sky views of
// every constellation a receiver reads are shown together; both buttons go back;
// golden pictures in both sizes by day, by night and in English.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/core/wendax_core_data.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "raster/dib_pixels.h"
#include "screens/settings/satellite_plot.h"
#include "screens/settings/system_status_page.h"
#include "tests/fixtures/nmea_sentence.h"
#include "tests/fixtures/required.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/screen_taps.h"

namespace {

using screentest::CScreenSession;

constexpr uint32_t kStatusJob = 0x03010000;
constexpr uint32_t kMainJob = 0x02000000;
constexpr int kStatusScene = 3145;
constexpr char kLog[] = "nmea/beidou-bd.log";

CUISettingSystemStatus* Page() {
    return dynamic_cast<CUISettingSystemStatus*>(screentest::OpenScreen(kStatusScene));
}

bool Visible(unsigned short id) {
    CUIBase* object = screentest::ScreenObject(kStatusScene, id);
    return object && object->GetVisible();
}

// The log's lines, each with its line end, in order.
std::vector<std::string> LogLines() {
    const std::string bytes = fixtures::ReadBytes(fixtures::SharedData(kLog));
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < bytes.size()) {
        const size_t end = bytes.find('\n', from);
        const size_t to = end == std::string::npos ? bytes.size() : end + 1;
        lines.push_back(bytes.substr(from, to - from));
        from = to;
    }
    return lines;
}

tagRECT RectOf(unsigned short id) {
    tagRECT rect{};
    screentest::ObjectScreenRect(kStatusScene, id, &rect);
    return rect;
}

// The colour of a pixel of the shown frame as 0xRRGGBB (from the host's 16-bit frame).
unsigned ShownPixel(int x, int y) {
    unsigned bgr = 0;
    MDibGetPixel(CSceneBase::Find(1)->GetBackBuffer(), x, y, &bgr, nullptr);
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

bool Greenish(unsigned rgb) {
    const unsigned r = rgb >> 16;
    const unsigned g = (rgb >> 8) & 0xFF;
    const unsigned b = rgb & 0xFF;
    return g > 150 && r < 60 && b < 80;
}

class SystemStatusPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        SCREEN_SESSION_OR_SKIP(session);
        REQUIRE_SHARED_DATA(kLog);
        session->UseScreen(800, 480);
        session->UseUISet("000");
        ASSERT_TRUE(session->OpenJob(kMainJob));
        session->Host().TakeHostCalls();
    }
    void TearDown() override {
        if (g_pCoreData) {
            // Fixes from the position service are taken again.
            g_pCoreData->GetPositionDevice().Release();
        }
    }

    // The receiver's lines through the position device, a frame after each RMC sentence (the end
    // of a receiver's second), from the first line up to the given count of seconds.
    void ReceiveSeconds(int seconds) {
        CPositionDevice& device = g_pCoreData->GetPositionDevice();
        int second = 0;
        for (const std::string& line : LogLines()) {
            device.PassRawGPSData(reinterpret_cast<const unsigned char*>(line.data()),
                                  static_cast<int>(line.size()));
            if (line.find("RMC,") != std::string::npos) {
                session->Frame();
                if (++second == seconds) {
                    break;
                }
            }
        }
        session->Frame();
        session->Frame();
    }

    CScreenSession* session = nullptr;
};

TEST_F(SystemStatusPageTest, AsksTheHostForSatellitesWhileItIsOpen) {
    ASSERT_TRUE(session->OpenJob(kStatusJob));
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(screentest::ObjectText(kStatusScene, CUISettingSystemStatus::kTitleText), "GPS 状态");
    std::vector<std::string> calls = session->Host().TakeHostCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "EnableGpsSatellite 1"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "EnableGpsSatellite 0"), calls.end());
    ASSERT_TRUE(session->OpenJob(kMainJob));
    calls = session->Host().TakeHostCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "EnableGpsSatellite 0"), calls.end());
}

TEST_F(SystemStatusPageTest, BothButtonsGoBack) {
    for (unsigned short button :
         {CUISettingSystemStatus::kBackButton, CUISettingSystemStatus::kCloseButton}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(session->OpenJob(kMainJob));
        ASSERT_TRUE(session->OpenJob(kStatusJob));
        EXPECT_TRUE(Visible(button));
        ASSERT_TRUE(screentest::TapObject(session->Host(), kStatusScene, button));
        EXPECT_TRUE(session->FramesUntil(
            [] { return g_pCoreData->m_ForegroundJobInfo.m_nActiveJob == kMainJob; }, 20));
    }
}

// The log begins without a fix (the receiver knows no position yet), then fixes: the icon follows,
// at the anchor, and before any sentence the page shows that nothing is known.
TEST_F(SystemStatusPageTest, TheFixIconFollowsTheReceiver) {
    ASSERT_TRUE(session->OpenJob(kStatusJob));
    session->Frame();
    struct Case {
        const char* name;
        int seconds;  // of the log received; 0 none
        char status;
        unsigned short shown;
    };
    const Case cases[] = {
        {"nothing received", 0, '\0', CUISettingSystemStatus::kNoFixIcon},
        {"the first seconds, no fix", 4, 'V', CUISettingSystemStatus::kVoidFixIcon},
        {"the whole log, a valid fix", 100, 'A', CUISettingSystemStatus::kValidFixIcon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.seconds > 0) {
            ReceiveSeconds(c.seconds);
        }
        EXPECT_EQ(Page()->GetRawInfo().status, c.status);
        const tagRECT anchor = RectOf(CUISettingSystemStatus::kFixAnchor);
        for (unsigned short icon :
             {CUISettingSystemStatus::kValidFixIcon, CUISettingSystemStatus::kVoidFixIcon,
              CUISettingSystemStatus::kNoFixIcon}) {
            EXPECT_EQ(Visible(icon), icon == c.shown) << icon;
        }
        const tagRECT shown = RectOf(c.shown);
        EXPECT_EQ(shown.left, anchor.left);
        EXPECT_EQ(shown.top, anchor.top);
    }
}

// The whole log: the page shows the receiver's sky view as the position device merged it, as far
// as its record holds satellites, and draws each at its place with its bar in its colour.
TEST_F(SystemStatusPageTest, TheRealLogsSatellitesAreDrawnWithTheirBars) {
    ASSERT_TRUE(session->OpenJob(kStatusJob));
    ReceiveSeconds(100);
    const SCPS_BASE_RAWINFO& raw = Page()->GetRawInfo();
    ASSERT_EQ(raw.status, 'A');
    EXPECT_EQ(raw.satellitesInView, 32) << "20 GPS and 12 BeiDou satellites in view";
    const tagRECT plot = RectOf(CUISettingSystemStatus::kPlotArea);
    const tagRECT bars = RectOf(CUISettingSystemStatus::kSignalArea);
    std::vector<SSatelliteMark> marks(kSatelliteInViewCapacity);
    marks.resize(static_cast<size_t>(
        PlaceSatellites(raw, plot, bars.right - bars.left, marks.data(), kSatelliteInViewCapacity)));
    ASSERT_GE(marks.size(), 10u);
    EXPECT_LE(marks.size(), static_cast<size_t>(kSatelliteInViewCapacity)) << "no more than the record holds";
    // Each satellite of the fix whose bar has a row of its own: its bar in green, to its length.
    int usedDrawn = 0;
    for (const SSatelliteMark& mark : marks) {
        SCOPED_TRACE(mark.prn);
        const bool rowOfItsOwn = std::none_of(marks.begin(), marks.end(), [&](const SSatelliteMark& other) {
            return &other != &mark && std::abs(other.point.y - mark.point.y) < 8;
        });
        if (!mark.used || mark.barWidth < 2 || !rowOfItsOwn) {
            continue;
        }
        ++usedDrawn;
        EXPECT_TRUE(Greenish(ShownPixel(bars.left + 1, mark.point.y)));
        EXPECT_TRUE(Greenish(ShownPixel(bars.left + mark.barWidth - 1, mark.point.y)));
        EXPECT_FALSE(Greenish(ShownPixel(bars.left + mark.barWidth + 1, mark.point.y)));
    }
    EXPECT_GE(usedDrawn, 2) << "satellites 14, 25 and 32 take part in the fix";
}

// A receiver that reads every constellation: one second of sky views from GPS, GLONASS, Galileo,
// QZSS and BeiDou reaches the page as one merged record, each satellite placed in the chart with
// its bar, those of the combined fix (listed by two GSA sentences) in green.
TEST_F(SystemStatusPageTest, EveryConstellationTheReceiverReadsIsOnThePage) {
    ASSERT_TRUE(session->OpenJob(kStatusJob));
    struct Satellite {
        const char* talker;
        int prn;
        int elevation;
        int azimuth;
        bool used;
    };
    const Satellite sky[] = {
        {"GP", 12, 40, 83, true},   {"GL", 70, 25, 200, true},  {"GA", 33, 60, 310, false},
        {"QZ", 193, 75, 170, true}, {"BD", 206, 15, 20, false},
    };
    std::string second;
    for (const Satellite& satellite : sky) {
        char body[64];
        std::snprintf(body, sizeof body, "%sGSV,1,1,01,%02d,%02d,%03d,40", satellite.talker, satellite.prn,
                      satellite.elevation, satellite.azimuth);
        second += fixtures::NmeaSentence(body);
    }
    second += fixtures::NmeaSentence("GNGSA,A,3,12,70,,,,,,,,,,,2.0,1.0,1.5");
    second += fixtures::NmeaSentence("QZGSA,A,3,193,,,,,,,,,,,,2.0,1.0,1.5");
    second += fixtures::NmeaSentence("GNRMC,074300.000,A,3114.1234,N,12130.5000,E,1.0,1.0,250215,,");
    // The receiver begins to send while the page is open: its sky view is read from its second
    // second on.
    for (int repeat = 0; repeat < 2; ++repeat) {
        g_pCoreData->GetPositionDevice().PassRawGPSData(reinterpret_cast<const unsigned char*>(second.data()),
                                                        static_cast<int>(second.size()));
        session->Frame();
    }
    session->Frame();

    const SCPS_BASE_RAWINFO& raw = Page()->GetRawInfo();
    EXPECT_EQ(raw.satellitesInView, 5);
    const tagRECT plot = RectOf(CUISettingSystemStatus::kPlotArea);
    const tagRECT bars = RectOf(CUISettingSystemStatus::kSignalArea);
    SSatelliteMark marks[kSatelliteInViewCapacity];
    ASSERT_EQ(PlaceSatellites(raw, plot, bars.right - bars.left, marks, kSatelliteInViewCapacity), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(sky[i].talker);
        EXPECT_EQ(marks[i].prn, sky[i].prn);
        EXPECT_EQ(marks[i].used, sky[i].used);
        EXPECT_EQ(Greenish(ShownPixel(bars.left + 1, marks[i].point.y)), sky[i].used)
            << "the bar in the colour of the fix";
    }
}

TEST_F(SystemStatusPageTest, LooksAsItsGoldenOverTheReceiversLog) {
    struct Case {
        int width, height;
        const char* set;
        const char* golden;
    };
    const Case cases[] = {
        {800, 480, "000", "system_status_800x480_day"},
        {800, 480, "zh-night", "system_status_800x480_night"},
        {800, 480, "en-day", "system_status_800x480_en"},
        {480, 800, "000", "system_status_480x800_day"},
        {480, 800, "zh-night", "system_status_480x800_night"},
        {480, 800, "en-night", "system_status_480x800_en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        session->UseScreen(c.width, c.height);
        session->UseUISet(c.set);
        ASSERT_TRUE(session->OpenJob(kStatusJob));
        ReceiveSeconds(100);
        EXPECT_EQ(CScreenSession::CompareScreen(c.golden), "");
    }
}

}  // namespace
