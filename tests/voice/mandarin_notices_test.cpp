// The Mandarin arrival prompts, facility hints and notices, read off the clips the play list plays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/voice/voice_rig.h"
#include "voice/mandarin_player.h"

namespace {

using Clips = std::vector<std::string>;

class MandarinNoticeTest : public ::testing::Test {
protected:
    MandarinNoticeTest() {
        player.SetVoiceFolder(fixtures::WideText(rig.VoiceFolder().c_str()));
        player.Link(rig.Links());
    }

    voicetest::VoiceRig rig;
    CNaviPlaySoundFile_Mandrian player{1};
    fixtures::WideText name{"Service"};
};

TEST_F(MandarinNoticeTest, ArrivalPromptsByStageStopAndSide) {
    constexpr int kDestination = 0;
    const struct {
        int kind;
        uint8_t side;
        uint8_t stage;
        unsigned distance;
        Clips clips;
    } cases[] = {
        {kDestination, 1, 1, 1234, {"A_AHEAD", "D_1K", "O_TARGET"}},  // stage 1 names no side
        {kDestination, 0, 1, 49, {}},
        {1, 2, 1, 300, {"A_AHEAD", "D_300", "O_STOP"}},
        {1, 2, 2, 5000, {"A_AHEAD", "D_200", "O_STOP", "O_R_SIDE"}},
        {-1, 0, 2, 190, {"A_AHEAD", "D_200", "O_STOP"}},
        {kDestination, 1, 2, 10, {"A_AHEAD", "D_200", "O_TARGET", "O_L_SIDE"}},
        {kDestination, 3, 3, 5, {"O_APPROACH_TARGET", "O_VOICENAVI_END"}},
        {kDestination, 1, 3, 5, {"O_APPROACH_TARGET", "O_L_SIDE", "O_VOICENAVI_END"}},
        {2, 1, 3, 5, {"O_APPROACH_STOP", "O_L_SIDE"}},
        {kDestination, 1, 0, 500, {}},
        {kDestination, 1, 4, 500, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            rig.Spoken([&] { player.Sound_VoiceEnd_NextTurnDist(c.kind, c.side, c.stage, c.distance); }),
            c.clips)
            << "kind " << c.kind << " side " << int(c.side) << " stage " << int(c.stage);
    }
}

TEST_F(MandarinNoticeTest, FacilityHintsSayTheWindowDistanceAndTheFacility) {
    const struct {
        unsigned char code;
        Clips clips;
    } cases[] = {
        {0, {"A_AHEAD", "D_2K", "S_REST"}},
        {2, {"A_AHEAD", "D_500", "S_REST"}},
        {4, {"A_AHEAD", "D_1K", "S_PARKING"}},
        {6, {"A_AHEAD", "D_2K", "S_TOLL"}},
        {8, {"A_AHEAD", "D_500", "S_TOLL"}},
        {9, {}},
        {255, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rig.Spoken([&] { player.PlaySound_RampHint(c.code, name); }), c.clips) << int(c.code);
    }
}

TEST_F(MandarinNoticeTest, NoticesSayOneClipEach) {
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
        EXPECT_EQ(rig.Spoken(c.say), c.clips) << c.what;
    }
    // Clips 167 to 169 come from the voice folder, not from the sounds folder beside it.
    for (const fixtures::RecordingSoundOutput::Play& play : rig.output.Plays()) {
        EXPECT_EQ(play.path.rfind(rig.VoiceFolder() + "/", 0), 0u) << play.path;
    }
}

TEST_F(MandarinNoticeTest, AClipEqualToTheLastQueuedOneIsDropped) {
    // The play list drops a clip equal to the last one still queued, also across prompts: a second
    // favourite-place notice while the first still waits adds nothing.
    EXPECT_EQ(rig.Spoken([&] {
        rig.output.Hold();
        player.PlaySound_Startup();
        ASSERT_TRUE(rig.output.WaitForPlays(1));  // the start-up clip plays and holds the thread
        player.PlaySound_MyPOI(name);
        player.PlaySound_MyPOI(name);
        rig.output.Release();
    }),
              (Clips{"StartUP", "O_APPROACH_MYPOI"}));
}

TEST_F(MandarinNoticeTest, StopPlayDropsTheQueuedClips) {
    EXPECT_EQ(rig.Spoken([&] {
        rig.output.Hold();
        player.PlaySound_Startup();
        ASSERT_TRUE(rig.output.WaitForPlays(1));
        player.PlaySound_RampHint(0, name);
        player.StopPlay();
        rig.output.Release();
    }),
              Clips{"StartUP"});
}

TEST_F(MandarinNoticeTest, APlayerWithoutAFittingFolderOrPlayThreadIsSilent) {
    // The voice folder holds at most 259 units; a play-list entry's folder at most 63.
    CNaviPlaySoundFile_Mandrian tooLong(2);
    EXPECT_FALSE(tooLong.SetVoiceFolder(fixtures::WideText(std::string(260, 'a').c_str())));
    tooLong.Link(rig.Links());
    CNaviPlaySoundFile_Mandrian beyondTheList(3);
    EXPECT_TRUE(
        beyondTheList.SetVoiceFolder(fixtures::WideText((rig.VoiceFolder() + std::string(64, '/')).c_str())));
    beyondTheList.Link(rig.Links());
    CNaviPlaySoundFile_Mandrian unlinked(4);
    unlinked.SetVoiceFolder(fixtures::WideText(rig.VoiceFolder().c_str()));
    EXPECT_EQ(rig.Spoken([&] {
        for (CNaviPlaySoundFile_Mandrian* silent : {&tooLong, &beyondTheList, &unlinked}) {
            silent->PlaySound_Startup();
            silent->Sound_VoiceEnd_NextTurnDist(0, 1, 2, 200);
            silent->StopPlay();
        }
    }),
              Clips{});
}

}  // namespace
