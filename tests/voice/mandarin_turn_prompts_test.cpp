// The Mandarin turn prompts: every composition the wording rules give, read off the clips the
// play list plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guidance/guidance_records.h"
#include "tests/voice/voice_rig.h"
#include "voice/mandarin_player.h"

namespace {

using Clips = std::vector<std::string>;

constexpr uint8_t kOtherRoad = 5;  // a line layer with no special wording
constexpr uint8_t kLayerA = 0;

using MandarinTurnTest = voicetest::ClipPlayerTest<CNaviPlaySoundFile_Mandrian, 1>;

struct STurnCase {
    uint8_t code;
    uint8_t kind;
    uint8_t exitCount;
    uint8_t stage;
    int follow;
    uint8_t layer;
    Clips clips;
};

TEST_F(MandarinTurnTest, TurnPromptsComposeLeadTurnWordAndTail) {
    const STurnCase cases[] = {
        // An ordinary turn at its three reminders.
        {1, 1, 0, 3, 0, kOtherRoad, {"A_FIXFOR", "T_LTURN"}},
        {1, 1, 0, 2, 0, kOtherRoad, {"A_FOR", "D_300", "A_AFTER", "T_LTURN"}},
        {1, 1, 0, 1, 0, kOtherRoad, {"A_AHEAD", "S_INTERSECTION", "A_PLEASE", "T_LTURN"}},
        {1, 1, 0, 5, 0, kOtherRoad, {"A_FOR", "D_300", "A_AFTER", "T_LTURN"}},  // stage 5 is stage 2
        {2, 1, 0, 1, 0, kOtherRoad, {"A_AHEAD", "S_EXIT1", "A_PLEASE", "T_LTURN", "T_IN", "S_MOTORWAY"}},
        {3, 2, 0, 1, 0, kOtherRoad, {"A_AHEAD", "S_ENTRANCE", "A_PLEASE", "T_RTURN", "T_IN", "S_EXPRESSWAY"}},
        {34, 2, 1, 4, 0, kOtherRoad, {"A_AHEAD", "S_EXIT2", "A_PLEASE", "T_RTURN", "T_OUT", "S_EXPRESSWAY"}},
        // Exits with an exit count.
        {33, 1, 3, 6, 0, kOtherRoad, {"A_FIXFOR", "T_3_TH", "S_EXIT1", "T_LTURN", "T_OUT", "S_MOTORWAY"}},
        {33, 1, 3, 5, 0, kOtherRoad, {"A_FOR", "T_3_TH", "S_EXIT1", "T_LTURN", "T_OUT", "S_MOTORWAY"}},
        {33, 1, 3, 4, 0, kOtherRoad, {"A_FOR", "T_3_TH", "S_EXIT1", "T_LTURN", "T_OUT", "S_MOTORWAY"}},
        {33, 1, 10, 4, 0, kOtherRoad, {"A_FOR", "T_10_TH", "S_EXIT1", "T_LTURN", "T_OUT", "S_MOTORWAY"}},
        {33, 1, 1, 5, 0, kOtherRoad, {"A_FOR", "D_1K", "A_AFTER", "T_LTURN", "T_OUT", "S_MOTORWAY"}},
        {33, 1, 11, 1, 0, kOtherRoad, {"A_FOR", "T_LTURN", "T_OUT", "S_MOTORWAY"}},
        {33, 1, 11, 3, 0, kOtherRoad, {"A_FIXFOR", "T_LTURN", "T_OUT", "S_MOTORWAY"}},
        {37, 7, 2, 4, 0, kOtherRoad, {"A_FOR", "T_2_ND", "S_EXIT2", "T_OUT", "S_RING"}},
        {36, 7, 0, 3, 0, kOtherRoad, {"A_FIXFOR", "T_OUT", "S_RING"}},
        {36, 1, 2, 2, 0, kOtherRoad, {}},  // a roundabout exit says nothing but straight on
        // Straight on keeps its word outside the exits; a fork straight on has no "go".
        {8, 7, 0, 3, 0, kOtherRoad, {"A_FIXFOR", "T_FORWARD", "T_GO", "S_ROAD"}},
        {19, 7, 0, 3, 0, kOtherRoad, {"A_FIXFOR", "T_FORWARD"}},
        {19, 5, 0, 3, 0, kOtherRoad, {"A_FIXFOR", "T_LUSHER", "T_GO"}},
        {38, 4, 0, 3, 0, kOtherRoad, {"A_FIXFOR", "T_RUTURN", "T_IN", "S_RING"}},
        {8, 9, 0, 3, 0, kOtherRoad, {}},  // no such turn kind
        // Codes without their own wording: one word by the kind, at every stage.
        {12, 6, 0, 1, 0, kOtherRoad, {"T_LLAND"}},
        {12, 6, 0, 3, 0, kOtherRoad, {"T_LLAND"}},
        {0, 5, 0, 2, 0, kLayerA, {"T_KEEP"}},
        {0, 5, 0, 2, 0, kOtherRoad, {"T_RLAND"}},
        {45, 7, 0, 1, 0, kOtherRoad, {"T_KEEP"}},
        {20, 1, 0, 1, 0, kOtherRoad, {}},
        // No reminder due.
        {1, 1, 0, 0, 0, kOtherRoad, {}},
        {1, 1, 0, 7, 0, kOtherRoad, {}},
        {1, 1, 0, 224, 0, kOtherRoad, {}},
        // The follow-up: "then" leads the last reminder only, and never stands alone.
        {1, 1, 0, 3, 1, kOtherRoad, {"A_FIXFOR", "T_LTURN"}},
        {1, 2, 0, 1, 1, kOtherRoad, {"A_THEN", "A_AHEAD", "S_INTERSECTION", "A_PLEASE", "T_RTURN"}},
        {1, 2, 0, 4, 1, kOtherRoad, {"A_THEN", "A_AHEAD", "S_INTERSECTION", "A_PLEASE", "T_RTURN"}},
        {20, 1, 0, 1, 1, kOtherRoad, {}},
    };
    for (const STurnCase& c : cases) {
        // The high bits of the voice code carry no wording.
        SRtPathNavInfo info{c.code, static_cast<uint8_t>(0x30 | c.kind), 0, c.exitCount, 0, 0, c.stage, 0};
        EXPECT_EQ(rig.Spoken([&] { player.Sound_NaviResult_Turn(&info, c.follow, c.layer); }), c.clips)
            << "code " << int(c.code) << " kind " << int(c.kind) << " n " << int(c.exitCount) << " stage "
            << int(c.stage) << " follow " << c.follow;
    }
}

TEST_F(MandarinTurnTest, FarTurnsSayThenTheDistanceAndTheTurn) {
    ExpectFarTurns({
        {4, 2, 1500, kOtherRoad, {"A_THEN", "D_1K", "A_PLEASE", "T_RTURN", "T_GO", "S_MAJOR"}},
        {1, 1, 40, kOtherRoad, {"A_THEN", "A_PLEASE", "T_LTURN"}},
        {1, 1, 115000, kOtherRoad, {"A_THEN", "D_110K", "A_PLEASE", "T_LTURN"}},
        {5,
         6,
         800,
         kOtherRoad,
         {"A_THEN", "D_800", "A_AHEAD", "S_INTERSECTION", "A_PLEASE", "T_RUSHER", "T_GO", "S_MINOR"}},
        {5, 5, 800, kOtherRoad, {"A_THEN", "D_800", "A_PLEASE", "T_LUSHER", "T_GO", "S_MINOR"}},
        {37, 7, 3000, kOtherRoad, {"A_THEN", "D_3K", "A_PLEASE", "T_OUT", "S_RING"}},
        {33, 2, 2000, kOtherRoad, {"A_THEN", "D_2K", "A_PLEASE", "T_RTURN", "T_OUT", "S_MOTORWAY"}},
        {19, 7, 700, kOtherRoad, {"A_THEN", "D_700", "A_PLEASE", "T_FORWARD"}},
        {38, 1, 900, kOtherRoad, {"A_THEN", "D_900", "A_PLEASE", "T_LTURN", "T_IN", "S_RING"}},
        {20, 5, 900, kLayerA, {"A_THEN", "D_900", "T_KEEP"}},
        {36, 2, 900, kOtherRoad, {}},
        {20, 1, 900, kOtherRoad, {}},
    });
}

TEST_F(MandarinTurnTest, OrdinalsExistForOneToTen) {
    for (unsigned n : {0u, 1u, 10u, 11u, 255u}) {
        player.ResetSoundIndexArray();
        EXPECT_EQ(player.GetSoundIndex_NumberCount(static_cast<unsigned char>(n)), n >= 1 && n <= 10) << n;
    }
}

}  // namespace
