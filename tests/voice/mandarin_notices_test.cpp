// The Mandarin arrival prompts, facility hints and notices, read off the clips the play list plays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/voice/voice_rig.h"
#include "voice/mandarin_player.h"

namespace {

using Clips = std::vector<std::string>;

class MandarinNoticeTest : public voicetest::ClipPlayerTest<CNaviPlaySoundFile_Mandrian, 1> {
protected:
    fixtures::WideText name{"Service"};
};

TEST_F(MandarinNoticeTest, ArrivalPromptsByStageStopAndSide) {
    constexpr int kDestination = 0;
    ExpectArrivals({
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
    });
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
