// What every recorded-clip player does alike, whatever its language: the reminders its switches
// allow and the one-clip notices, read off the clips the play list plays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/voice/voice_rig.h"
#include "voice/english_player.h"
#include "voice/mandarin_player.h"

namespace {

using Clips = std::vector<std::string>;

constexpr uint8_t kOtherRoad = 5;  // a line layer with no special wording

// A typed suite needs a template with a single type parameter, so this class fixes the second
// argument of the shared fixture at 1.
template <class Player>
class ClipPromptPlayerTest : public voicetest::ClipPlayerTest<Player, 1> {};

using ClipPlayers = ::testing::Types<CNaviPlaySoundFile_Mandrian, CNaviPlaySoundFile_English>;
// Runs each test below once for the Mandarin player and once for the English one, so the
// expectations must hold for both.
TYPED_TEST_SUITE(ClipPromptPlayerTest, ClipPlayers);

TYPED_TEST(ClipPromptPlayerTest, EachReminderSpeaksOnlyWhileItsSwitchHoldsOne) {
    // Stages 1 and 4 are the last reminder, 2 and 5 the second, 3 and 6 the first.
    const struct {
        // Only the value 1 switches a reminder on. The first row sets the first reminder to 2 and
        // expects stages 3 and 6 to be silent, just as with 0.
        uint8_t last, second, first;
        bool spoken[6];
    } cases[] = {
        {1, 0, 2, {true, false, false, true, false, false}},
        {2, 1, 0, {false, true, false, false, true, false}},
        {0, 0, 1, {false, false, true, false, false, true}},
    };
    for (const auto& c : cases) {
        this->rig.config.option.SetByte(SWendaxCfg_Option::kLastReminder, c.last);
        this->rig.config.option.SetByte(SWendaxCfg_Option::kSecondReminder, c.second);
        this->rig.config.option.SetByte(SWendaxCfg_Option::kFirstReminder, c.first);
        for (uint8_t stage = 1; stage <= 6; ++stage) {
            SRtPathNavInfo info{1, 1, 0, 0, 0, 0, stage, 0};
            // Only whether anything is said is compared, since the wording differs between the
            // players. Stages count from 1 and the array from 0, hence stage - 1.
            EXPECT_EQ(
                this->rig.Spoken([&] { this->player.Sound_NaviResult(&info, 0, kOtherRoad, 0); }).empty(),
                !c.spoken[stage - 1])
                << "switches " << int(c.last) << int(c.second) << int(c.first) << " stage " << int(stage);
        }
    }
}

TYPED_TEST(ClipPromptPlayerTest, NoticesSayOneClipEach) {
    // Inside a typed test the fixture's members depend on the template parameter and need this->;
    // the reference spares the lambdas that.
    auto& player = this->player;
    fixtures::WideText name{"Service"};
    // An empty list means that the call must stay silent: a planned route, a status outside the
    // named ones, camera kind 5 and rerouting. Camera kinds 0 and 4 share one clip. The
    // favourite's name is passed in but adds no clip of its own.
    const struct {
        const char* what;
        std::function<void()> say;
        Clips clips;
    } cases[] = {
        {"start", [&] { player.Sound_PostionDevice(PLAYSOUND_VOICENAVI_START); }, {"O_VOICENAVI_START"}},
        {"searching", [&] { player.Sound_PostionDevice(PLAYSOUND_SATELLITE_SEARCH); }, {"O_SAT_POS"}},
        {"fixed", [&] { player.Sound_PostionDevice(PLAYSOUND_POSITION_FIXED); }, {"O_SAT_OK"}},
        {"planned", [&] { player.Sound_PostionDevice(PLAYSOUND_ROUTE_PLANNED); }, {}},
        {"unknown", [&] { player.Sound_PostionDevice(static_cast<_EPlaySoundDeviceStatus>(9)); }, {}},
        {"camera 0", [&] { player.PlaySound_SpeedCamera(0); }, {"O_SPEEDCAMERA"}},
        {"camera 4", [&] { player.PlaySound_SpeedCamera(4); }, {"O_SPEEDCAMERA"}},
        {"camera 5", [&] { player.PlaySound_SpeedCamera(5); }, {}},
        {"favourite", [&] { player.PlaySound_MyPOI(name); }, {"O_APPROACH_MYPOI"}},
        {"speedy", [&] { player.PlaySound_Speedy(); }, {"O_SPEEDY"}},
        {"over-speed", [&] { player.PlaySound_OverSpeed(); }, {"OVERSPEED"}},
        {"beep", [&] { player.PlaySound_SpeedCamera_Beep(); }, {"SpeedCamera"}},
        {"start-up", [&] { player.PlaySound_Startup(); }, {"StartUP"}},
        {"rerouting", [&] { player.PlaySound_Rerouting(name); }, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(this->rig.Spoken(c.say), c.clips) << c.what;
    }
    // Clips 167 to 169 come from the voice folder, not from the sounds folder beside it.
    for (const fixtures::RecordingSoundOutput::Play& play : this->rig.output.Plays()) {
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix. The added slash keeps a folder whose name merely begins the same from passing.
        EXPECT_EQ(play.path.rfind(this->rig.VoiceFolder() + "/", 0), 0u) << play.path;
    }
}

}  // namespace
