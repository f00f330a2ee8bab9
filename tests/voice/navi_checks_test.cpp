// The checks every navigation player shares: freeway facility hints, over-speed, map speed cameras
// (in metres, with a scripted map search), favourite places (with a real favourite-place store),
// and the reminder stage the turn operations take from route following's next-turn facts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/settings/system_config_blocks.h"
#include "app/stores/mypoi_ctrl.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/map_engine.h"
#include "tests/fixtures/mypoi_file_writer.h"
#include "tests/fixtures/process_harness.h"
#include "tests/voice/voice_rig.h"
#include "voice/camera_search.h"
#include "voice/play_sound_navi_bond.h"

namespace {

using Said = std::vector<std::string>;

// A player that says every prompt as a line of text.
class RecordingChecks final : public voice::CPlaySoundNaviBond {
public:
    using voice::CPlaySoundNaviBond::CPlaySoundNaviBond;
    using voice::CPlaySoundNaviBond::Sound_NaviResult;
    using voice::CPlaySoundNaviBond::Sound_NaviResult_Follow;
    using voice::CPlaySoundNaviBond::Sound_NaviResult_NextTurnDist;

    Said said;

    void Sound_NaviResult(SRtPathNavInfo* info, unsigned int, unsigned char, unsigned int) override {
        Say("Turn " + std::to_string(info->situation) + " stage " + std::to_string(info->voiceStage));
    }
    void Sound_NaviResult_Follow(SRtPathNavInfo* info, unsigned char) override {
        Say("Follow " + std::to_string(info->situation) + " stage " + std::to_string(info->voiceStage));
    }
    void Sound_NaviResult_NextTurnDist(SRtPathNav* nav, unsigned int, unsigned int distance,
                                       unsigned char) override {
        Say("Far " + std::to_string(nav->situation) + " at " + std::to_string(distance));
    }
    void Sound_VoiceEnd_NextTurnDist(int, uint8_t, uint8_t, uint32_t) override { Say("End"); }
    void Sound_PostionDevice(_EPlaySoundDeviceStatus) override { Say("Position"); }
    void PlaySound_Speedy() override { Say("Speedy"); }
    void PlaySound_SpeedCamera(unsigned char kind) override { Say("SpeedCamera " + std::to_string(kind)); }
    void PlaySound_MyPOI(unsigned short* name) override { Say("MyPOI " + fixtures::Narrow(name)); }
    void PlaySound_RampHint(unsigned char code, unsigned short*) override {
        Say("RampHint " + std::to_string(code));
    }
    void PlaySound_Startup() override { Say("Startup"); }
    void PlaySound_SpeedCamera_Beep() override { Say("Beep"); }
    void PlaySound_OverSpeed() override { Say("OverSpeed"); }
    void PlaySound_Rerouting(unsigned short*) override { Say("Rerouting"); }

    // What was said since the last call.
    Said Take() { return std::exchange(said, {}); }

private:
    void Say(const std::string& line) { said.push_back(line); }
};

class NaviChecksTest : public ::testing::Test {
protected:
    NaviChecksTest() {
        player.SetVoiceFolder(fixtures::WideText(rig.VoiceFolder().c_str()));
        player.Link(rig.Links());
    }

    voicetest::VoiceRig rig;
    RecordingChecks player{1};
};

// ---- Freeway facility hints ----

constexpr uint8_t kToll = 10;
constexpr uint8_t kRest = 11;
constexpr uint8_t kParking = 12;

struct SFacility {
    uint8_t kind;
    uint32_t metres;
};

SNextTurnInfo FactsWith(std::initializer_list<SFacility> facilities) {
    SNextTurnInfo next{};
    int slot = 0;
    for (const SFacility& f : facilities) {
        next.facilities[slot].found = 1;
        next.facilities[slot].form = f.kind;
        next.facilities[slot].distance = f.metres;
        ++slot;
    }
    return next;
}

TEST_F(NaviChecksTest, EachFacilityIsHintedOncePerWindow) {
    const struct {
        const char* what;
        uint8_t kind;
        std::vector<uint32_t> fixes;  // 0: no facility reported on that fix
        Said said;
    } cases[] = {
        {"rest, every gap seen",
         kRest,
         {2050, 1500, 1000, 700, 550, 300},
         {"RampHint 0", "RampHint 1", "RampHint 2"}},
        {"rest, no fix in the last gap", kRest, {2050, 1500, 1000, 550}, {"RampHint 0", "RampHint 1"}},
        {"toll standing still", kToll, std::vector<uint32_t>(10, 1950), {"RampHint 6"}},
        {"parking at the window edges",
         kParking,
         {2100, 1101, 1100, 601, 500, 499},
         {"RampHint 3", "RampHint 4", "RampHint 5"}},
        {"toll just outside the windows", kToll, {2101, 1899, 1101, 899, 601, 499}, {}},
        {"rest gone and back", kRest, {1000, 0, 1000}, {"RampHint 1", "RampHint 1"}},
    };
    for (const auto& c : cases) {
        ResetNaviCheckState();
        for (uint32_t metres : c.fixes) {
            SNextTurnInfo next = metres ? FactsWith({{c.kind, metres}}) : FactsWith({});
            player.Sound_TWHW_TollNRest(&next);
        }
        EXPECT_EQ(player.Take(), c.said) << c.what;
    }
}

TEST_F(NaviChecksTest, RestAndTollInOneWindowGiveBothHintsRestFirst) {
    SNextTurnInfo next = FactsWith({{kToll, 1000}, {kRest, 1050}, {kParking, 1000}});
    player.Sound_TWHW_TollNRest(&next);
    EXPECT_EQ(player.Take(), (Said{"RampHint 1", "RampHint 7"})) << "the first rest or parking slot counts";
    next.facilities[1].found = 0;  // a slot not found is skipped: the parking area is next
    ResetNaviCheckState();
    player.Sound_TWHW_TollNRest(&next);
    EXPECT_EQ(player.Take(), (Said{"RampHint 4", "RampHint 7"}));
    // The latches belong to the run, not to the player: a new player does not hint again.
    RecordingChecks replacement(2);
    replacement.Sound_TWHW_TollNRest(&next);
    replacement.Sound_TWHW_TollNRest(nullptr);
    EXPECT_EQ(replacement.Take(), Said{});
}

// ---- Over-speed ----

TEST_F(NaviChecksTest, OverSpeedWarnsAtMostOncePer180Seconds) {
    fixtures::FakeProcessClock clock;
    constexpr uint8_t kLayer = 3;
    rig.config.runtime.SetByte(SWendaxCfg_Runtime::kTableB + kLayer, 80);
    const struct {
        unsigned advanceMs;
        uint16_t speed;
        Said said;
    } fixes[] = {
        {0, 80, {}},         {0, 81, {"Speedy"}},
        {100000, 81, {}},    {79999, 120, {}},  // 179,999 ms after the warning
        {1, 81, {"Speedy"}}, {1000, 81, {}},
    };
    for (const auto& fix : fixes) {
        clock.Advance(fix.advanceMs);
        player.Sound_Speed(fix.speed, kLayer);
        EXPECT_EQ(player.Take(), fix.said) << fix.speed << " km/h after " << fix.advanceMs << " ms";
    }
}

TEST_F(NaviChecksTest, OverSpeedFollowsTheModeAndTheLayerLimit) {
    fixtures::FakeProcessClock clock;
    rig.config.runtime.SetByte(SWendaxCfg_Runtime::kTableB + 2, 60);
    rig.config.runtime.SetByte(SWendaxCfg_Runtime::kTableB + 4, 0);
    const struct {
        uint8_t mode;
        uint8_t layer;
        Said said;
    } cases[] = {
        {0, 2, {}},         {1, 2, {"Speedy"}}, {2, 2, {"OverSpeed"}},
        {7, 2, {"Speedy"}}, {1, 4, {}},  // no limit on that layer
        {1, 200, {}},                    // a layer beyond the table
    };
    for (const auto& c : cases) {
        ResetNaviCheckState();
        rig.config.option.SetByte(SWendaxCfg_Option::kSpeedWarning, c.mode);
        player.Sound_Speed(100, c.layer);
        EXPECT_EQ(player.Take(), c.said) << "mode " << int(c.mode) << " layer " << int(c.layer);
    }
}

// ---- Map speed cameras ----

// Metres per micro-degree along a meridian on the haversine sphere (radius 6,367,000 m).
constexpr double kMetresPerMicroDegree = 3.14159265358979323846 / 180.0 * 6367000.0 / 1e6;
constexpr int32_t kBaseX = 116000000;
constexpr int32_t kBaseY = 39000000;

tagPOINT North(double metres) {
    return {kBaseX, kBaseY + static_cast<int32_t>(std::lround(metres / kMetresPerMicroDegree))};
}

// The scripted map: cameras with the distance the search reports for each, in micro-degrees (as
// the map's planar search measures), and the last search asked for.
struct SScriptedMap {
    std::vector<SGisObject> cameras;
    std::vector<SGisObject> found;
    SFindResult result{};
    int32_t range = 0;
    unsigned int layer = 0;
};
SScriptedMap g_map;

SFindResult* ScriptedSearch(CMapEngine*, const tagPOINT& point, int32_t range, unsigned int layer) {
    g_map.range = range;
    g_map.layer = layer;
    g_map.found.clear();
    for (SGisObject camera : g_map.cameras) {
        const double microDegrees = std::fabs(static_cast<double>(camera.y) - point.y);
        if (microDegrees * kMetresPerMicroDegree <= range) {
            camera.distance = static_cast<int32_t>(microDegrees);
            g_map.found.push_back(camera);
        }
    }
    g_map.result = {g_map.found.data(), static_cast<uint16_t>(g_map.found.size()),
                    static_cast<uint16_t>(g_map.found.size())};
    return g_map.found.empty() ? nullptr : &g_map.result;
}

SGisObject CameraAt(tagPOINT position) {
    SGisObject camera{};
    camera.x = position.x;
    camera.y = position.y;
    return camera;
}

class SpeedCameraTest : public NaviChecksTest {
protected:
    SpeedCameraTest() {
        g_map = SScriptedMap();
        SetCameraSearch(&ScriptedSearch);
        rig.config.runtime.SetByte(SWendaxCfg_Runtime::kTableB + 0, 100);
        rig.config.runtime.SetByte(SWendaxCfg_Runtime::kTableB + 5, 60);
    }
    ~SpeedCameraTest() override { SetCameraSearch(nullptr); }

    // One fix at metres north of the base on a road of layer; the check's answer.
    int Fix(double metres, uint8_t layer) {
        road.layer = layer;
        return player.Sound_SpeedCamera(North(metres), 90, &road, 0, &limit);
    }

    SGisObject road{};
    uint8_t limit = 0;
};

TEST_F(SpeedCameraTest, ACameraIsWarnedOfOnceAndNotTakenAgainOncePassed) {
    g_map.cameras = {CameraAt(North(650))};
    constexpr uint8_t kLayerA = 0;
    const struct {
        double car;  // metres north of the base; the camera is at 650
        int answer;
        Said said;
    } fixes[] = {
        {0, 0, {}},                   // found at 650 m: tracking starts
        {250, 1, {}},                 // 400 m, nearer, not yet under half the radius (350 m)
        {260, 1, {}},                 // 390 m
        {301, 1, {"SpeedCamera 0"}},  // 349 m
        {450, 1, {}},                 // 200 m: warned already
        {450, 0, {}},                 // not nearer
        {655, 1, {}},                 // 5 m beyond it, still the nearest so far
        {670, 0, {}},                 // 20 m beyond: more than 10 m farther, passed
        {720, 0, {}},                 // passed, within 100 m
        {760, 0, {}},                 // beyond 100 m: a new search may start
        {770, 0, {}},                 // the search finds the passed camera behind: not taken
        {1000, 0, {}},                // 350 m behind
        {1010, 0, {}},
        {1400, 0, {}},  // out of reach
    };
    for (const auto& fix : fixes) {
        limit = 0;
        EXPECT_EQ(Fix(fix.car, kLayerA), fix.answer) << fix.car;
        EXPECT_EQ(limit, fix.answer ? 100 : 0) << fix.car;
        EXPECT_EQ(player.Take(), fix.said) << fix.car;
    }
}

TEST_F(SpeedCameraTest, ANewCameraShowsTheLimitOfItsOwnRoad) {
    g_map.cameras = {CameraAt(North(650)), CameraAt(North(3000))};
    Fix(0, 0);
    ASSERT_EQ(Fix(200, 0), 1);
    EXPECT_EQ(limit, 100);
    Fix(1400, 0);  // the first camera is out of reach
    // The second camera, met on a road of layer 5 (search radius 300 m, half 150 m).
    EXPECT_EQ(Fix(2800, 5), 0);
    EXPECT_EQ(Fix(2845, 5), 1);  // 155 m: not under half the radius (150 m)
    EXPECT_EQ(limit, 60);
    EXPECT_EQ(player.Take(), Said{});
    EXPECT_EQ(Fix(2860, 5), 1);
    EXPECT_EQ(player.Take(), Said{"SpeedCamera 0"});
}

TEST_F(SpeedCameraTest, TheSearchDependsOnTheRoadClass) {
    const struct {
        uint8_t layer;
        int32_t range;
        unsigned int poiLayer;
    } cases[] = {{0, 700, 106}, {1, 500, 106}, {2, 300, 104}, {63, 300, 104}};
    for (const auto& c : cases) {
        ResetNaviCheckState();
        EXPECT_EQ(Fix(0, c.layer), 0);
        EXPECT_EQ(g_map.range, c.range) << int(c.layer);
        EXPECT_EQ(g_map.layer, c.poiLayer) << int(c.layer);
    }
    EXPECT_EQ(player.Sound_SpeedCamera(North(0), 90, nullptr, 0, &limit), 0);
}

TEST_F(SpeedCameraTest, TheCameraWithTheSmallestSearchDistanceIsTracked) {
    g_map.cameras = {CameraAt(North(600)), CameraAt(North(-400)), CameraAt(North(400))};
    Fix(0, 0);
    const tagPOINT tracked = NaviCheckState().cameraPosition;
    EXPECT_EQ(tracked.y, North(-400).y) << "the first of two at the same distance";
    EXPECT_NEAR(NaviCheckState().cameraNearestMetres, 400.0, 1.0) << "metres, not the search's micro-degrees";
}

TEST_F(SpeedCameraTest, TheWarningFollowsTheCameraMode) {
    g_map.cameras = {CameraAt(North(650))};
    const struct {
        uint8_t mode;
        Said said;
    } cases[] = {{0, {}}, {1, {"SpeedCamera 0"}}, {2, {"Beep"}}, {3, {}}};
    for (const auto& c : cases) {
        ResetNaviCheckState();
        rig.config.option.SetByte(SWendaxCfg_Option::kCameraWarning, c.mode);
        Fix(0, 0);
        EXPECT_EQ(Fix(400, 0), 1) << "tracked whatever the mode";
        EXPECT_EQ(player.Take(), c.said) << int(c.mode);
    }
}

// ---- Favourite places ----

class FavouritePlaceTest : public NaviChecksTest {
protected:
    FavouritePlaceTest() {
        fixtures::MyPOIFileOptions options;
        // The camera's and the shop's layers are announced; the route node's layer is drawn only,
        // as the store's default layers have it, and the driver turned the garage's layer off.
        options.layerStatus = {{kMyPOISpeedCameraLayer, kAnnounced},
                               {kShopLayer, kAnnounced},
                               {kMyPOIRouteNodeLayer, 1},
                               {kGarageLayer, 0}};
        // A favourite camera 250 m north, a shop 1,000 m north; a destination the application
        // recorded 3,000 m north and the garage 4,000 m north are not announced.
        dir.Write("WDXPOIQ3.DAT", fixtures::BuildMyPOIFile(
                                      {{North(250).x, North(250).y, u"camera", kMyPOISpeedCameraLayer},
                                       {North(1000).x, North(1000).y, u"shop", kShopLayer},
                                       {North(3000).x, North(3000).y, u"destination", kMyPOIRouteNodeLayer},
                                       {North(4000).x, North(4000).y, u"garage", kGarageLayer}},
                                      options));
        store.Create(fixtures::WideText(dir.File("WDXPOIQ3.DAT").c_str()));
        player.Link(rig.Links(&store));
    }

    // What the fixes at metres north of the base said, and the system sounds that played.
    Said Drive(std::initializer_list<double> fixes) {
        for (double metres : fixes) {
            player.Sound_MyPOI(North(metres));
        }
        Said said = player.Take();
        for (const fixtures::RecordingSoundOutput::Play& play : rig.output.Plays()) {
            if (!play.blocking) {
                said.push_back("System " + play.path);
            }
        }
        return said;
    }

    static constexpr uint8_t kAnnounced = 1 << kMyPOILayerBitAnnounced;
    static constexpr uint8_t kShopLayer = 3;
    static constexpr uint8_t kGarageLayer = 5;
    fixtures::ScratchDir dir;
    CMyPOICtrlDep store;
};

TEST_F(FavouritePlaceTest, AFavouriteCameraBeepsOnceWhileTheCarStaysNear) {
    rig.config.option.SetByte(SWendaxCfg_Option::kCameraWarning, 2);
    EXPECT_EQ(Drive({0, 0, 10, 20, 30, 0}), Said{"System " + rig.SoundsFolder() + "/SpeedCamera.pav"});
}

TEST_F(FavouritePlaceTest, FavouritePlacesAreAnnouncedOncePerApproach) {
    const struct {
        const char* what;
        uint8_t cameraMode;
        std::vector<double> fixes;
        Said said;
    } cases[] = {
        {"camera spoken", 1, {0, 100, 0}, {"SpeedCamera 0"}},
        // The camera warning keeps the latch, so the shop is not announced until the car has
        // left every place's 200 m circle.
        {"camera, then the shop", 1, {100, 900, 1000, 1250, 1000}, {"SpeedCamera 0", "MyPOI shop"}},
        {"shop", 1, {900, 950, 1000, 1250, 1050}, {"MyPOI shop", "MyPOI shop"}},
        {"camera warnings off: the camera is a place",
         0,
         {100, 200, 600, 900},
         {"MyPOI camera", "MyPOI shop"}},
        {"nothing near", 1, {-500, 600}, {}},
        // A place of a layer that does not announce is no favourite to announce, and it leaves
        // the latch open for the next one that is.
        {"past the recorded destination and the garage", 1, {2850, 3000, 3100, 4000, 1000}, {"MyPOI shop"}},
    };
    for (const auto& c : cases) {
        ResetNaviCheckState();
        rig.config.option.SetByte(SWendaxCfg_Option::kCameraWarning, c.cameraMode);
        for (double metres : c.fixes) {
            player.Sound_MyPOI(North(metres));
        }
        EXPECT_EQ(player.Take(), c.said) << c.what;
    }
}

TEST_F(FavouritePlaceTest, WithoutFavouritePlacesNothingIsSaid) {
    RecordingChecks unlinked(2);
    unlinked.Sound_MyPOI(North(250));
    CMyPOICtrlDep empty;
    RecordingChecks withEmptyStore(3);
    withEmptyStore.Link(rig.Links(&empty));
    withEmptyStore.Sound_MyPOI(North(250));
    EXPECT_EQ(unlinked.Take(), Said{});
    EXPECT_EQ(withEmptyStore.Take(), Said{});
}

// ---- The stage of route following's turn operations ----

// The first prompt of a drive comes before any other check of the fix: the stage travels with
// the record, whatever the player was handed before.
TEST_F(NaviChecksTest, TurnOperationsSayTheStageTheirRecordCarries) {
    const SNaviVoiceRecord due = {1, 1, 0, 0, 0, 2};
    const SNaviVoiceRecord follow = {33, 2, 0, 3, 0, 4};
    const SNaviVoiceRecord nothingDue = {1, 1, 0, 0, 0, kVoiceStageNothingDue};
    player.Sound_NaviResult(due, 0, 0, 0);
    player.Sound_NaviResult_Follow(follow, 0);
    player.Sound_NaviResult(nothingDue, 0, 0, 0);
    player.Sound_NaviResult_NextTurnDist(SNaviTurnRecord{4, 2, 0, 0}, 0, 1500, 0);
    EXPECT_EQ(player.Take(),
              (Said{"Turn 1 stage 2", "Follow 33 stage 4", "Turn 1 stage 224", "Far 4 at 1500"}));
}

TEST_F(NaviChecksTest, StopPlayAndReroutingNeedNothingLinked) {
    RecordingChecks unlinked(2);
    unlinked.StopPlay();
    unlinked.Sound_Rerouting(1);
    unlinked.Sound_Speed(200, 0);
    unlinked.Sound_TWHW_TollNRest(nullptr);
    EXPECT_EQ(unlinked.Take(), Said{});
    EXPECT_EQ(unlinked.GetVoiceId(), 2);
}

}  // namespace
