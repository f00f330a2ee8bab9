// The GPS background processes on a core data object of their own, with a device clock, voice
// prompts and the tick clock that the test sets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/core/device_clock.h"
#include "app/processes/gps_broadcast_process.h"
#include "app/processes/gps_imitation_process.h"
#include "app/processes/gps_indicate_process.h"
#include "app/processes/gps_profile_switch_process.h"
#include "app/processes/gps_status_prompts.h"
#include "app/processes/gps_track_log_process.h"
#include "app/processes/gps_track_play_process.h"
#include "app/processes/gps_trip_computer_process.h"
#include "app/functions/process_function_app.h"
#include "app/core/wendax_core_data.h"
#include "foundation/math_tables.h"
#include "host/sunrise_sunset.h"
#include "tests/fixtures/core_data_fakes.h"
#include "tests/fixtures/fake_route_map.h"
#include "tests/fixtures/process_harness.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/track_log_writer.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::WideText;

// Runs GPS processes against a core data object or a trip record, and compares what they leave
// there with expected values. OnTarget makes a process on a running seed, SendFix delivers a raw
// and a processed record to the listeners, and DoFunction runs a step. Results are read from
// status flags, route positions, trip counters, or the fakes that record clock, prompt and
// listener calls. The trip counters are read straight after SendFix, without a step. The clock and
// prompts are installed globally by the fixture and must be taken out again before it dies.
constexpr int32_t kX = 116400000;  // Beijing
constexpr int32_t kY = 39900000;

// A date and time with the full year, as the device clock gives it.
tm Time(int year, int month, int day, int hour, int minute, int second = 0) {
    tm t{};
    // The year stays whole while the month is counted from 0, so Time(2026, 3, 20) holds 2026 and
    // 2. Such a value must not go to mktime or timegm, which expect years since 1900.
    t.tm_year = year;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return t;
}

// Setting this clock only records the request and leaves now as it is. A clock that is off
// therefore stays off, and a process that corrects it at each fix can be counted by the size of
// sets.
class FakeDeviceClock final : public IDeviceClock {
public:
    void GetLocalTime(tm* out) override { *out = now; }
    void SetDeviceTime(const tm& time) override { sets.push_back(time); }

    tm now = Time(2026, 3, 20, 12, 0);
    std::vector<tm> sets;
};

// Stops and prompts go into one list, so a test can check their order as well as their number.
class RecordingPrompts final : public IGPSStatusPrompts {
public:
    void StopPlay(CPlaySoundNaviBond*) override { calls.push_back("stop"); }
    void Sound_PostionDevice(CPlaySoundNaviBond*, int prompt) override {
        calls.push_back("prompt " + std::to_string(prompt));
    }
    std::vector<std::string> calls;
};

// A listener of one notification kind that keeps what it received.
class RecordingListener final : public CGPSServiceNote {
public:
    explicit RecordingListener(int flags) { SetNoteFlags(flags); }
    int ServiceNote(SCPS_BASE_RAWINFO*, SCPS_BASE_RIPINFO* processed) override {
        // A notification without a processed record is kept as a zeroed one, so the size of the
        // list still equals the number of notifications.
        fixes.push_back(processed ? *processed : SCPS_BASE_RIPINFO{});
        return 0;
    }
    std::vector<SCPS_BASE_RIPINFO> fixes;
};

// A process on a running seed of its own target, which carries data.
template <class Process>
std::unique_ptr<Process> OnTarget(void* data) {
    auto process = std::make_unique<Process>();
    auto* target = new CProcessTarget;
    target->SetData(data, 0);
    auto* seed = new CProcessSeed;
    // The running state matters: with a stopped seed the indicate process ignores fixes, as a test
    // below shows.
    seed->Assign(SEED_RUNNING, target);
    process->SetSeed(seed);
    return process;
}

// Sends an ordinary fix with its time, as the relay does.
void SendFix(char status, int32_t x, int32_t y, uint16_t speed = 30,
             const tm& time = Time(2026, 3, 20, 12, 0)) {
    SCPS_BASE_RAWINFO raw{};
    raw.year = time.tm_year;
    // The record counts months from 1, unlike tm. A tm_mon of 12 becomes month 13, which the clock
    // test uses as an invalid date.
    raw.month = time.tm_mon + 1;
    raw.day = time.tm_mday;
    raw.hour = time.tm_hour;
    raw.minute = time.tm_min;
    raw.second = time.tm_sec;
    // The status goes into both records, so listeners see the same validity whichever of the two
    // they read.
    raw.status = status;
    SCPS_BASE_RIPINFO rip{};
    rip.x = x;
    rip.y = y;
    rip.speed = speed;
    rip.status = status;
    // Both records live on this stack frame, so a listener that needs the fix in a later step has
    // to copy it during the call.
    CPositionDevice::SendGPSData(&raw, &rip);
}

class GPSProcessTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MMathInit(); }

    GPSProcessTest() {
        SetDeviceClock(&m_clock);
        SetGPSStatusPrompts(&m_prompts);
    }
    ~GPSProcessTest() override {
        // The clock and prompts are members of this fixture. Without these resets the global hooks
        // would point at destroyed objects once the test is over.
        SetDeviceClock(nullptr);
        SetGPSStatusPrompts(nullptr);
    }

    void SetOption(unsigned offset, uint8_t value) {
        m_core.m_SystemConfig.GetConfig().option.SetByte(offset, value);
    }
    enum : int { kMandarinVoice = 1, kSilentVoice = 3 };
    // A voice of the kind, selected; the fakes make a player for every kind but the silent one.
    void AddSelectedVoice(int kind = kMandarinVoice) {
        SWendaxCfg_Runtime& runtime = m_core.m_SystemConfig.GetConfig().runtime;
        // The single voice record is always written at the start of the table with a count of 1,
        // so a second call replaces the first voice. That is how one test goes from a silent voice
        // to a speaking one.
        const unsigned at = SWendaxCfg_Runtime::kVoices;
        std::memcpy(runtime.bytes + at, "Lin", 3);
        runtime.SetInt(at + 16, kind);
        // This 4 is repeated in the selected-voice option below, so the two must change together.
        runtime.SetInt(at + 20, 4);
        runtime.SetInt(SWendaxCfg_Runtime::kVoiceCount, 1);
        SetOption(SWendaxCfg_Option::kSelectedVoice, 4);
    }
    void SetRouteStart(int32_t x, int32_t y) {
        const SROUTINGNODE_DATA start = fixtures::RouteNode(x, y, "S");
        m_core.m_RouteCtrl.SetStartRouteNode(&start);
    }

    // Member order counts here: the core data is built from the scratch folder's path and is
    // declared last, so it is made after the folder, fakes, clock and prompts and destroyed before
    // them.
    fixtures::ScratchDir m_dir;
    fixtures::CoreDataFakes m_fakes;
    FakeDeviceClock m_clock;
    RecordingPrompts m_prompts;
    CWendaxCoreData m_core{WideText(m_dir.File("").c_str())};
};

// --- relay --------------------------------------------------------------------------------------

TEST_F(GPSProcessTest, RelaySendsTheLatestDeviceFixToOrdinaryListenersOncePerStep) {
    auto relay = OnTarget<CGPSBroadcastProcess>(&m_core);
    RecordingListener ordinary(CGPSServiceNote::kBroadcastFix);
    relay->DoFunction();
    ASSERT_EQ(CGPSServiceNote::kDeviceUpdate, relay->GetNoteFlags());
    SCPS_BASE_RAWINFO raw{};
    // Two device fixes arrive before the next step. The relay keeps only the newer one, so the
    // listener gets kX + 5 and never sees kX.
    for (int32_t x : {kX, kX + 5}) {
        SCPS_BASE_RIPINFO rip{x, kY, 40, 0, 'A', {}, 0};
        CGPSServiceNote::NotifyListeners(CGPSServiceNote::kDeviceUpdate, &raw, &rip);
    }
    // The device notification itself does not reach the ordinary listener; a fix gets there only
    // when the relay runs a step.
    EXPECT_TRUE(ordinary.fixes.empty());
    relay->DoFunction();
    // The second step has no new device fix, so it must not send the old one again.
    relay->DoFunction();
    ASSERT_EQ(1u, ordinary.fixes.size());
    EXPECT_EQ(kX + 5, ordinary.fixes[0].x);
}

// --- status prompts and clock -------------------------------------------------------------------

TEST_F(GPSProcessTest, EachLossAndEachRegainedFixIsAnnouncedOnce) {
    AddSelectedVoice();
    SetOption(SWendaxCfg_Option::kVoiceOnFix, 1);
    auto indicate = OnTarget<CGPSIndicateProcess>(&m_core);
    const SNaviDeviceStatusData& status = m_core.m_Status;
    std::vector<bool> fixed;
    // Only a change of status speaks. The first A gives stop and prompt 2, the repeated A nothing,
    // the first V prompt 1, the repeated V nothing, and each later letter is again a change.
    for (char s : {'A', 'A', 'V', 'V', 'A', 'V', 'A'}) {
        SendFix(s, kX, kY);
        indicate->DoFunction();
        fixed.push_back(status.m_bGPSFixed != 0);
    }
    // The fix-lost flag is cleared by a regained fix, so every loss is announced.
    EXPECT_EQ((std::vector<std::string>{"stop", "prompt 2", "prompt 1", "stop", "prompt 2", "prompt 1",
                                        "stop", "prompt 2"}),
              m_prompts.calls);
    EXPECT_EQ((std::vector<bool>{true, true, false, false, true, false, true}), fixed);
    // After the closing A the two flags have swapped roles: the gain is marked as announced and
    // the loss mark is cleared, ready for the next loss.
    EXPECT_EQ(1, status.m_bGPSFixPrompted);
    EXPECT_EQ(0, status.m_bGPSLostPrompted);
}

// Without installed prompts the player itself is stopped before the (still silent) announcement.
TEST_F(GPSProcessTest, DefaultPromptsStopThePlayerOncePerGainedFix) {
    SetGPSStatusPrompts(nullptr);
    AddSelectedVoice();
    SetOption(SWendaxCfg_Option::kVoiceOnFix, 1);
    auto indicate = OnTarget<CGPSIndicateProcess>(&m_core);
    auto* player = dynamic_cast<fixtures::RecordingVoicePlayer*>(m_core.GetActivePlaySound());
    ASSERT_NE(player, nullptr);
    // The second fix has the same status as the first, so it is no new gain and must not stop the
    // player again.
    for (char s : {'A', 'A'}) {
        SendFix(s, kX, kY);
        indicate->DoFunction();
    }
    EXPECT_EQ(player->Names(), std::vector<std::string>{"StopPlay"});
}

// Two causes of silence leave different flags. Without a player the gain and the loss are still
// marked as announced; while simulating only the fixed flag moves.
TEST_F(GPSProcessTest, WithoutAPlayerOrWhileSimulatingTheFlagsAreKeptWithoutPrompts) {
    AddSelectedVoice(kSilentVoice);
    SetOption(SWendaxCfg_Option::kVoiceOnFix, 1);
    auto indicate = OnTarget<CGPSIndicateProcess>(&m_core);
    SendFix('A', kX, kY);
    indicate->DoFunction();
    EXPECT_TRUE(m_prompts.calls.empty());
    EXPECT_EQ(1, m_core.m_Status.m_bGPSFixPrompted);
    SendFix('V', kX, kY);
    indicate->DoFunction();
    EXPECT_EQ(1, m_core.m_Status.m_bGPSLostPrompted);

    // A speaking voice is selected now, so the silence that follows can only come from the
    // simulation.
    AddSelectedVoice();
    // Clears the marks left by the first half; otherwise the gain mark could already be 1 and the
    // check for 0 below would say nothing about simulating.
    m_core.m_Status = SNaviDeviceStatusData{};
    m_core.m_Status.m_bSimulating = 1;
    SendFix('A', kX, kY);
    indicate->DoFunction();
    EXPECT_TRUE(m_prompts.calls.empty());
    EXPECT_EQ(0, m_core.m_Status.m_bGPSFixPrompted);
    EXPECT_EQ(1, m_core.m_Status.m_bGPSFixed);
}

std::pair<int32_t, int32_t> XY(tagPOINT p) {
    return {p.x, p.y};
}

// Route planning starts from the car: a valid fix is its position while no route is followed;
// while route following runs it keeps the matched position and only the GPS position moves.
TEST_F(GPSProcessTest, AValidFixIsTheCarPositionWhileNoRouteIsFollowed) {
    auto indicate = OnTarget<CGPSIndicateProcess>(&m_core);
    CRouteCtrl& route = m_core.m_RouteCtrl;
    // A position far from the fixes, so that it is plain whether the car was moved.
    route.SetCarPosition({1, 1});
    SendFix('V', kX + 9, kY);
    indicate->DoFunction();
    EXPECT_EQ(XY(route.GetCarPosition()), XY({1, 1}));  // a void fix is no position
    SendFix('A', kX, kY);
    indicate->DoFunction();
    EXPECT_EQ(XY(route.GetCarPosition()), XY({kX, kY}));
    EXPECT_EQ(XY(route.GetGpsPosition()), XY({kX, kY}));

    SNaviSystemConfig config{};
    SNaviModeRecord mode{};
    CNaviCtrl& navi = m_core.m_NaviCtrlData;
    // With the route, map engine, configuration and mode all set, the indicate process takes the
    // route as being followed. The next fix then moves the GPS position to kX + 5 while the car
    // stays at kX.
    navi.routeCtrl[0] = &route;
    navi.mapEngine = &m_core.m_EngineMap;
    navi.config = &config;
    navi.naviMode = &mode;
    SendFix('A', kX + 5, kY);
    indicate->DoFunction();
    EXPECT_EQ(XY(route.GetCarPosition()), XY({kX, kY}));
    EXPECT_EQ(XY(route.GetGpsPosition()), XY({kX + 5, kY}));
    // Both objects are locals of this test while the core data lives on in the fixture, so the
    // pointers are cleared before they would dangle.
    navi.config = nullptr;
    navi.naviMode = nullptr;
}

TEST_F(GPSProcessTest, TheClockIsSetOnlyDuringTheFirstFiveValidFixesAndOnlyWhenAMinuteOff) {
    SetOption(SWendaxCfg_Option::kClockFromGps, 1);
    auto indicate = OnTarget<CGPSIndicateProcess>(&m_core);
    m_clock.now = Time(2026, 5, 1, 12, 0, 0);
    const tm fiveOff = Time(2026, 5, 1, 12, 5, 0);
    tm badDate = fiveOff;
    badDate.tm_mon = 12;  // month 13
    // The void fix and the one with month 13 use up none of the five valid fixes. The fix 59
    // seconds off is the first, the next four are five minutes off and set the clock, and the last
    // two come too late. Had month 13 counted, only three sets would be seen.
    struct Step {
        char status;
        tm time;
    } steps[] = {{'V', fiveOff}, {'A', Time(2026, 5, 1, 12, 0, 59)},
                 {'A', badDate}, {'A', fiveOff},
                 {'A', fiveOff}, {'A', fiveOff},
                 {'A', fiveOff}, {'A', fiveOff},
                 {'A', fiveOff}};
    for (const Step& step : steps) {
        SendFix(step.status, kX, kY, 30, step.time);
        indicate->DoFunction();
    }
    // Valid fixes 1 (59 s off) to 5 count; 2 to 5 set the clock.
    ASSERT_EQ(4u, m_clock.sets.size());
    EXPECT_EQ(5, m_clock.sets[0].tm_min);
    // May is month 5 in the fix and 4 in tm, so the month has to be converted back on its way to
    // the device clock.
    EXPECT_EQ(4, m_clock.sets[0].tm_mon);
}

TEST_F(GPSProcessTest, TheClockIsLeftAloneWhenTheOptionIsOff) {
    SetOption(SWendaxCfg_Option::kClockFromGps, 0);
    auto indicate = OnTarget<CGPSIndicateProcess>(&m_core);
    m_clock.now = Time(2026, 5, 1, 12, 0, 0);
    // Two hours off on the first valid fix would be enough to set the clock, so only the option
    // holds it back.
    SendFix('A', kX, kY, 30, Time(2026, 5, 1, 14, 0, 0));
    indicate->DoFunction();
    EXPECT_TRUE(m_clock.sets.empty());
}

TEST_F(GPSProcessTest, FixesAreIgnoredWhileTheTargetIsNotRunning) {
    SetOption(SWendaxCfg_Option::kVoiceOnFix, 1);
    auto indicate = OnTarget<CGPSIndicateProcess>(&m_core);
    // The seed is stopped after the process was made but before the fix is sent, so neither the
    // fix nor the step may change the status.
    indicate->GetSeed()->Assign(SEED_STOPPED);
    SendFix('A', kX, kY);
    indicate->DoFunction();
    EXPECT_EQ(0, m_core.m_Status.m_bGPSFixed);
}

// --- day and night ------------------------------------------------------------------------------

// The machine's time zone, set for one test and put back afterwards.
class ScopedTimeZone {
public:
    // The old value is copied into a string before Set runs, because setenv may invalidate the
    // pointer that getenv returned. The separate flag tells an unset variable from an empty one,
    // so that an unset one is removed again at the end.
    explicit ScopedTimeZone(const char* zone) {
        const char* before = std::getenv("TZ");
        m_bHadZone = before != nullptr;
        m_before = before ? before : "";
        Set(zone);
    }
    ~ScopedTimeZone() {
        if (m_bHadZone) {
            Set(m_before.c_str());
        } else {
            unsetenv("TZ");
            tzset();
        }
    }
    // Static, so that a test can go through several zones while one object holds the original
    // value and restores it. The tzset call is needed because localtime_r need not look at TZ
    // again by itself.
    static void Set(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    bool m_bHadZone = false;
    std::string m_before;
};

// Machine zones as POSIX rules, so that no zone database is needed.
constexpr char kUTC[] = "UTC0";
// POSIX rules count hours west of Greenwich as positive, so -8 means eight hours ahead of UTC.
constexpr char kShanghai[] = "CST-8";
constexpr char kNewYork[] = "EST5EDT,M3.2.0,M11.1.0";
constexpr char kZurich[] = "CET-1CEST,M3.5.0,M10.5.0/3";

// The machine's local time of a moment, with the full year, as the device clock and the fixes
// give it.
tm MachineTimeOf(time_t utc) {
    tm local{};
    localtime_r(&utc, &local);
    // tm_year counts from 1900, and adding it back gives the full year the clock and fixes use.
    // The result can no longer be given to mktime.
    local.tm_year += 1900;
    return local;
}

time_t UTC(int year, int month, int day, int hour, int minute) {
    tm t{};
    // Here tm_year really is years since 1900, because the value goes to timegm. That function
    // ignores TZ, so a moment is the same whichever zone the machine is set to.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    return timegm(&t);
}

class ProfileSwitchTest : public GPSProcessTest {
protected:
    // Sunrise (event 0) or sunset at the place on the date, local time of zone +8 (the sun's own
    // zone at Beijing's longitude).
    static S_SUNRISESUNSET_TIME Event(int event, int32_t x, int32_t y, const tm& date) {
        CSunriseSunsetAlgorith sun;
        // The usual zenith for sunrise and sunset: a little over 90 degrees, to allow for
        // refraction and the radius of the sun's disc.
        sun.SetZenith(90.833333);
        sun.SetLongLat(x / 1e6, y / 1e6);
        sun.CalDayofYear(date.tm_year, date.tm_mon + 1, date.tm_mday);
        sun.Calculate(event);
        S_SUNRISESUNSET_TIME time{};
        sun.GetTime(8, &time);
        return time;
    }
    // Moves only the device clock, on the fixed date of 20 March 2026, and runs one step. It
    // returns 1 for night and 0 for day. A valid fix brings its own time, so the hour given here
    // decides only while there is none.
    uint8_t StyleAt(int hour, int minute) {
        m_clock.now = Time(2026, 3, 20, hour, minute);
        m_switch->DoFunction();
        return m_core.m_Status.m_byNightMode;
    }
    // The machine zone matches the +8 that Event uses, so clock times and computed sun times can
    // be compared directly.
    ScopedTimeZone m_zone{kShanghai};
    std::unique_ptr<CGPSProfileSwitchProcess> m_switch = OnTarget<CGPSProfileSwitchProcess>(&m_core);
};

TEST_F(ProfileSwitchTest, WithoutAFixTheStyleFollowsTheLocalTimeAgainstSunriseAndSunsetAtTheStart) {
    SetRouteStart(kX, kY);
    const tm date = Time(2026, 3, 20, 0, 0);
    const S_SUNRISESUNSET_TIME rise = Event(0, kX, kY, date);
    const S_SUNRISESUNSET_TIME set = Event(1, kX, kY, date);
    ASSERT_GT(rise.minute, 0);
    ASSERT_LT(set.minute, 59);
    // Around 06:10 and 18:20 at Beijing in March, a stated tolerance of whole minutes.
    ASSERT_NEAR(rise.hour * 60 + rise.minute, 6 * 60 + 10, 20);
    // Times are compared as minutes of the day: 18:20 is 1100, so a sunset from 18:00 to 18:40
    // passes.
    ASSERT_NEAR(set.hour * 60 + set.minute, 18 * 60 + 20, 20);
    EXPECT_EQ(1, StyleAt(rise.hour, rise.minute));      // at sunrise still night
    EXPECT_EQ(0, StyleAt(rise.hour, rise.minute + 1));  // a minute later day
    EXPECT_EQ(0, StyleAt(set.hour, set.minute - 1));
    EXPECT_EQ(1, StyleAt(set.hour, set.minute));  // night from the sunset minute on
    EXPECT_EQ(1, StyleAt(set.hour + 1, 0));
    EXPECT_EQ(1, StyleAt(0, 30));
}

// The sun where the car is decides, at the fix's moment, whatever zone the machine is set to:
// the fix carries the machine's local time, as the position service's fixes do. The route
// starts in Beijing in every case, so that the places elsewhere show that the fix's position
// counts. Every moment lies at least half an hour from sunrise and sunset.
TEST_F(ProfileSwitchTest, TheSunAtTheFixDecidesWhateverTheMachinesZone) {
    // Each place is longitude, then latitude, in millionths of a degree, the same units and order
    // that SendFix takes.
    constexpr int32_t kVaduz[] = {9521500, 47139500};
    constexpr int32_t kBeijing[] = {kX, kY};
    constexpr int32_t kKashgar[] = {75990000, 39470000};
    constexpr int32_t kSanFrancisco[] = {-122420000, 37770000};
    constexpr uint8_t kDay = 0, kNight = 1;
    const struct Case {
        const char* what;
        const int32_t* place;
        // The moment is absolute, and the local time is worked out from it for each zone. 13:00
        // UTC on 1 January is 21:00 in the Shanghai zone and 08:00 in the New York zone, and Vaduz
        // must be in daylight for both.
        time_t utc;
        uint8_t style;
    } cases[] = {
        {"Vaduz at 14:00 in winter", kVaduz, UTC(2027, 1, 1, 13, 0), kDay},
        {"Vaduz at 18:30 in winter", kVaduz, UTC(2027, 1, 1, 17, 30), kNight},
        {"Vaduz at 20:30 in summer", kVaduz, UTC(2027, 7, 1, 18, 30), kDay},
        {"Vaduz at 04:50 in summer", kVaduz, UTC(2027, 7, 1, 2, 50), kNight},
        {"Beijing at 10:00 in winter", kBeijing, UTC(2027, 1, 1, 2, 0), kDay},
        {"Beijing at 20:00 in winter", kBeijing, UTC(2027, 1, 1, 12, 0), kNight},
        {"Beijing at 05:30 on 22 June, the 21st in UTC", kBeijing, UTC(2027, 6, 21, 21, 30), kDay},
        {"Kashgar at 08:30 Beijing time in winter, before its late sunrise", kKashgar,
         UTC(2027, 1, 1, 0, 30), kNight},
        {"Kashgar at 18:00 Beijing time in winter", kKashgar, UTC(2027, 1, 1, 10, 0), kDay},
        {"San Francisco at noon, its day running past midnight UTC", kSanFrancisco, UTC(2027, 1, 1, 20, 0),
         kDay},
        {"San Francisco at 22:00", kSanFrancisco, UTC(2027, 1, 1, 6, 0), kNight},
    };
    SetRouteStart(kX, kY);
    for (const char* zone : {kUTC, kShanghai, kNewYork, kZurich}) {
        // This replaces the zone that the fixture set; the fixture's own object still puts the
        // original one back.
        ScopedTimeZone::Set(zone);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " on a machine in " << zone);
            // Converted only after the zone has been switched, since localtime_r uses the zone in
            // force at the call.
            const tm local = MachineTimeOf(c.utc);
            m_clock.now = local;
            SendFix('A', c.place[0], c.place[1], 30, local);
            // One process goes through all the cases, so each step also has to replace the style
            // left by the case before.
            m_switch->DoFunction();
            EXPECT_EQ(c.style, m_core.m_Status.m_byNightMode);
        }
    }
}

TEST_F(ProfileSwitchTest, AValidFixGivesTheTimeAndTheSettingCanForceEitherStyle) {
    SetRouteStart(kX, kY);
    m_clock.now = Time(2026, 3, 20, 12, 0);
    // The clock says noon and the fix 23:00, so a night style shows that the fix's time wins.
    SendFix('A', kX, kY, 30, Time(2026, 3, 20, 23, 0));
    m_switch->DoFunction();
    EXPECT_EQ(1, m_core.m_Status.m_byNightMode);
    // Setting 1 forces day although the last fix was at 23:00; setting 2 below gives night with
    // the clock at noon.
    SetOption(SWendaxCfg_Option::kProfileStyleBySun, 1);
    m_switch->DoFunction();
    EXPECT_EQ(0, m_core.m_Status.m_byNightMode);
    SetOption(SWendaxCfg_Option::kProfileStyleBySun, 2);
    EXPECT_EQ(1, StyleAt(12, 0));
}

TEST_F(ProfileSwitchTest, WithoutStartOrMapCentreItIsDay) {
    // With no fix, no start and no map centre there is no place to compute the sun for, and even
    // half past midnight counts as day.
    EXPECT_EQ(0, StyleAt(0, 30));
    m_core.m_ZoomCtrl.m_ptHeart = {kX, kY, 0};
    EXPECT_EQ(1, StyleAt(0, 30));  // the map centre stands in for the start
}

// --- trip computer ------------------------------------------------------------------------------

class TripComputerTest : public GPSProcessTest {
protected:
    // Haversine metres on the sphere of radius 6,367,000 m, in double precision.
    static double Metres(int32_t y1, int32_t y2) {
        // Both points share a longitude, so the haversine reduces to radius times the difference
        // in latitude. A step of 900 millionths of a degree is about 100 m.
        return 6367000.0 * std::fabs(y2 - y1) * M_PI / 180.0 / 1e6;
    }
    int32_t Field(unsigned offset) const { return m_gps.Int(offset); }

    // Declared before the process, whose target carries this object's address, so the record
    // outlives the process. The target data is the GPS record here, not the core data.
    SWendaxCfg_GPS m_gps;
    std::unique_ptr<CGPSTripComputerProcess> m_trip = OnTarget<CGPSTripComputerProcess>(&m_gps);
};

// An interval that is not counted still makes its fix the new starting point. The fix at second
// 100 comes 90 s after the one at 10 and adds nothing, and neither does the step back to 95. The
// one at 154 is then 59 s after 95, which gives 10 + 59 = 69 s and a second leg of 900.
TEST_F(TripComputerTest, CountsDrivingOnlyOverGapsFromZeroToUnderAMinute) {
    struct Step {
        int second;  // after 12:00:00
        int32_t dy;
        uint16_t speed;
        char status;
        int32_t time;  // expected driving seconds afterwards
        double metres;
    } steps[] = {
        {0, 0, 30, 'A', 0, 0.0},
        {10, 900, 50, 'A', 10, Metres(0, 900)},
        {20, 1800, 90, 'V', 10, Metres(0, 900)},       // a void fix counts nothing
        {100, 2700, 40, 'A', 10, Metres(0, 900)},      // 90 s after the last valid fix
        {95, 3600, 40, 'A', 10, Metres(0, 900)},       // the clock stepped back 5 s
        {154, 4500, 40, 'A', 69, Metres(0, 900 * 2)},  // 59 s
    };
    for (const Step& s : steps) {
        // Seconds beyond 59 are split into minutes, so 154 becomes 12:02:34.
        SendFix(s.status, kX, kY + s.dy, s.speed, Time(2026, 3, 20, 12, s.second / 60, s.second % 60));
        EXPECT_EQ(s.time, Field(SWendaxCfg_GPS::kTripTime)) << s.second;
        EXPECT_NEAR(s.metres, Field(SWendaxCfg_GPS::kTripDistance), 1.0) << s.second;
    }
    // The speed of 90 came with a void fix and does not count, so 50 remains the top speed.
    EXPECT_EQ(50, Field(SWendaxCfg_GPS::kTopSpeed));
    m_trip->ResetTripInfo();
    // The three fields are joined with OR, so the result is 0 only if every one of them was
    // cleared.
    EXPECT_EQ(0, Field(SWendaxCfg_GPS::kTripTime) | Field(SWendaxCfg_GPS::kTripDistance) |
                     Field(SWendaxCfg_GPS::kTopSpeed));
}

TEST_F(TripComputerTest, DrivingTimeAndDistanceRestartAtTheirLimits) {
    // Four seconds more give 356399, or 98:59:59, which is still kept. The next two seconds pass
    // 99 hours, 356400 s, and the count starts again from 0.
    m_gps.SetInt(SWendaxCfg_GPS::kTripTime, 356395);
    m_gps.SetInt(SWendaxCfg_GPS::kTripDistance, 0x1000000 - 50);
    SendFix('A', kX, kY, 30, Time(2026, 3, 20, 12, 0, 0));
    SendFix('A', kX, kY + 900, 30, Time(2026, 3, 20, 12, 0, 4));
    EXPECT_EQ(356399, Field(SWendaxCfg_GPS::kTripTime));
    EXPECT_EQ(0, Field(SWendaxCfg_GPS::kTripDistance));  // 100 m more reached 2^24
    // The position does not change, so this fix moves only the driving time.
    SendFix('A', kX, kY + 900, 30, Time(2026, 3, 20, 12, 0, 6));
    EXPECT_EQ(0, Field(SWendaxCfg_GPS::kTripTime));  // past 99 hours
}

// --- track replay, track log listener, imitation -------------------------------------------------

TEST_F(GPSProcessTest, ReplayPublishesTheNextRecordOnlyWhenSwitchedOnAndReadable) {
    fixtures::TrackLogContent content;
    // The two records differ in place, speed and heading, so the checks below can tell that the
    // second step took the second record and did not repeat the first.
    content.records = {{kX, kY, 'A', 20, 90, 0}, {kX + 7, kY + 7, 'A', 25, 180, 0}};
    const std::string path = m_dir.Write("replay.log", fixtures::TrackLogBytes(content));
    ASSERT_EQ(1, m_core.m_TrackLog.InitPLAYFile(WideText(path.c_str())));
    RecordingListener imitated(CGPSServiceNote::kImitatedPosition);
    auto play = OnTarget<CGPSTrackPlayProcess>(&m_core);
    EXPECT_EQ(PROCESS_CONTINUE, play->DoFunction());
    EXPECT_TRUE(imitated.fixes.empty());  // replay is off by default
    // The byte says that replay is off, so 0 switches it on.
    m_core.m_SystemConfig.GetConfig().gps.SetByte(SWendaxCfg_GPS::kTrackReplayOff, 0);
    play->DoFunction();
    play->DoFunction();
    ASSERT_EQ(2u, imitated.fixes.size());
    EXPECT_EQ(kX + 7, imitated.fixes[1].x);
    EXPECT_EQ(25, imitated.fixes[1].speed);
    EXPECT_EQ(180, imitated.fixes[1].heading);
    EXPECT_EQ('A', imitated.fixes[1].status);
    // Without an open replay file nothing is published, not a fix at (0, 0).
    m_core.m_TrackLog.DeInitPLAYFile();
    play->DoFunction();
    EXPECT_EQ(2u, imitated.fixes.size());
}

TEST_F(GPSProcessTest, TrackLogListenerKeepsTheLatestFix) {
    auto log = OnTarget<CGPSTrackLogProcess>(&m_core);
    SendFix('A', kX + 3, kY);
    ASSERT_NE(nullptr, log->GetFix().Rip());
    EXPECT_EQ(kX + 3, log->GetFix().Rip()->x);
    // A notification with neither record must leave the process able to run its next step.
    CPositionDevice::SendGPSData(nullptr, nullptr);
    EXPECT_EQ(PROCESS_CONTINUE, log->DoFunction());
}

TEST_F(GPSProcessTest, AVoidFixWithTheCarNotMatchedToTheRouteImitatesNothing) {
    fixtures::ProcessCoreSession session;
    RecordingListener imitated(CGPSServiceNote::kImitatedPosition);
    auto imitation = OnTarget<CGPSImitationProcess>(&m_core);
    // Three equal statuses in a row make two repeats, since the first one has nothing to repeat.
    for (char status : {'A', 'A', 'A'}) {
        SendFix(status, kX, kY + 900 * imitation->GetStatusRepeats());
        imitation->DoFunction();
    }
    EXPECT_EQ(2, imitation->GetStatusRepeats());
    // The change of status from A to V sets the repeat count back to 0.
    SendFix('V', kX, kY);
    imitation->DoFunction();
    EXPECT_EQ(0, imitation->GetStatusRepeats());
    EXPECT_FALSE(imitation->IsImitating());
    // Three seconds pass without a new fix, so that an imitation that started late would show up
    // in the list.
    for (int second = 0; second < 3; ++second) {
        session.clock().Advance(1000);
        imitation->DoFunction();
    }
    EXPECT_TRUE(imitated.fixes.empty());
}

// --- factory ------------------------------------------------------------------------------------

template <class Process>
void ExpectMade(int id) {
    CProcessFunctionApp app;
    // The factory returns a plain pointer, which is owned here. The cast checks the concrete
    // class, so an id wired to another process fails even if that process reports the same id.
    std::unique_ptr<CBaseProcess> process(app.CreateProcessItem(id));
    ASSERT_NE(nullptr, dynamic_cast<Process*>(process.get())) << id;
    EXPECT_EQ(id, process->GetProcessID());
}

TEST(GPSProcessFactoryTest, EveryGPSProcessIsMadeByItsId) {
    ExpectMade<CGPSIndicateProcess>(277);
    ExpectMade<CGPSBroadcastProcess>(278);
    ExpectMade<CGPSTrackPlayProcess>(279);
    ExpectMade<CGPSTrackLogProcess>(280);
    ExpectMade<CGPSTripComputerProcess>(281);
    ExpectMade<CGPSImitationProcess>(283);
    ExpectMade<CGPSProfileSwitchProcess>(284);
}

}  // namespace
