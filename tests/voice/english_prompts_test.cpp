// The English clip player: every composition of its turn prompts, far-turn announcements, arrival
// prompts, facility hints and notices, read off the clips the play list plays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guidance/guidance_records.h"
#include "tests/voice/voice_rig.h"
#include "voice/english_player.h"

namespace {

using Clips = std::vector<std::string>;

constexpr uint8_t kOtherRoad = 5;  // a line layer with no special wording
constexpr uint8_t kLayerA = 0;
constexpr uint8_t kLast = 1;
constexpr uint8_t kSecond = 2;
constexpr uint8_t kFirst = 3;

using EnglishPromptTest = voicetest::ClipPlayerTest<CNaviPlaySoundFile_English, 2>;

TEST_F(EnglishPromptTest, TurnPromptsComposeLeadTurnWordAndTheRoad) {
    const struct {
        uint8_t code;
        uint8_t kind;
        uint8_t exitCount;
        uint8_t stage;
        int follow;
        uint8_t layer;
        Clips clips;
    } cases[] = {
        // The three reminders of a motorway entry; stage 4 is the last reminder too.
        {2, 1, 0, kFirst, 0, kOtherRoad, {"A_FIXFOR", "T_LTURN", "A_AND", "T_IN", "S_MOTORWAY"}},
        {2,
         1,
         0,
         kSecond,
         0,
         kOtherRoad,
         {"A_FOR", "D_300", "A_PLEASE", "T_LTURN", "A_AND", "T_IN", "S_MOTORWAY"}},
        {2, 1, 0, kLast, 0, kOtherRoad, {"S_EXIT1", "A_PLEASE", "T_LTURN", "A_AND", "T_IN", "S_MOTORWAY"}},
        {2, 1, 0, 4, 0, kOtherRoad, {"S_EXIT1", "A_PLEASE", "T_LTURN", "A_AND", "T_IN", "S_MOTORWAY"}},
        {3,
         2,
         0,
         kLast,
         0,
         kOtherRoad,
         {"A_AT", "S_ENTRANCE", "A_PLEASE", "T_RTURN", "A_AND", "T_IN2", "S_EXPRESSWAY"}},
        {1, 1, 0, kLast, 0, kOtherRoad, {"A_AHEAD", "A_PLEASE", "T_LTURN"}},  // no tail, no "and"
        {6,
         6,
         0,
         kSecond,
         0,
         kOtherRoad,
         {"A_FOR", "D_300", "A_PLEASE", "T_RUSHER", "A_AND", "T_IN2", "S_UNDERWAY"}},
        {6,
         6,
         0,
         kSecond,
         0,
         kLayerA,
         {"A_FOR", "D_300", "A_PLEASE", "T_RUSHER", "A_AND", "T_IN2", "S_UNDERWAY"}},
        {18, 2, 0, kFirst, 0, kOtherRoad, {"A_FIXFOR", "T_RTURN", "A_AND", "T_UTURN"}},
        {34,
         1,
         0,
         5,
         0,
         kOtherRoad,
         {"A_FOR", "D_1K", "A_PLEASE", "T_LTURN", "A_AND", "T_OUT2", "S_EXPRESSWAY"}},
        // Exit ordinals lead at every stage; past the tenth exit "at" stands alone.
        {33,
         1,
         4,
         kFirst,
         0,
         kOtherRoad,
         {"A_AT", "T_4_TH", "A_PLEASE", "T_LTURN", "A_AND", "T_OUT", "S_MOTORWAY"}},
        {33,
         1,
         4,
         kSecond,
         0,
         kOtherRoad,
         {"A_AT", "T_4_TH", "A_PLEASE", "T_LTURN", "A_AND", "T_OUT", "S_MOTORWAY"}},
        {33,
         1,
         4,
         kLast,
         0,
         kOtherRoad,
         {"A_AT", "T_4_TH", "A_PLEASE", "T_LTURN", "A_AND", "T_OUT", "S_MOTORWAY"}},
        {33, 1, 11, kLast, 0, kOtherRoad, {"A_AT", "T_LTURN", "A_AND", "T_OUT", "S_MOTORWAY"}},
        {36, 7, 12, kFirst, 0, kOtherRoad, {"A_AT", "T_OUT", "S_RING"}},
        {37, 7, 2, kLast, 0, kOtherRoad, {"A_AT", "T_2_ND", "A_PLEASE", "T_OUT", "S_RING"}},
        {37, 1, 2, kLast, 0, kOtherRoad, {}},  // a roundabout exit says nothing but straight on
        // Straight on out of a freeway, an overpass or a roundabout has no turn word and so no
        // "and", except where the lead ends in "please" at the exit or the kilometre.
        {35, 7, 0, kLast, 0, kOtherRoad, {"A_AHEAD", "A_PLEASE", "T_OUT2", "S_OVERHEAD"}},
        {34, 7, 1, kLast, 0, kOtherRoad, {"S_EXIT1", "A_PLEASE", "A_AND", "T_OUT2", "S_EXPRESSWAY"}},
        {34, 7, 1, kFirst, 0, kOtherRoad, {"A_FIXFOR", "T_OUT2", "S_EXPRESSWAY"}},
        {33, 7, 0, kSecond, 0, kOtherRoad, {"A_FOR", "D_1K", "A_PLEASE", "A_AND", "T_OUT", "S_MOTORWAY"}},
        {33, 7, 0, kLast, 0, kOtherRoad, {"S_EXIT1", "A_PLEASE", "T_OUT", "S_MOTORWAY"}},
        // A fork says "go" only at the first reminder.
        {19, 1, 0, kLast, 0, kOtherRoad, {"A_AHEAD", "A_PLEASE", "T_LTURN"}},
        {19, 1, 0, kFirst, 0, kOtherRoad, {"A_FIXFOR", "T_LTURN", "A_AND", "T_GO"}},
        {19, 7, 0, kFirst, 0, kOtherRoad, {"A_FIXFOR", "T_FORWARD"}},
        // A roundabout entry has its own wording at the first reminder only.
        {38, 1, 0, kFirst, 0, kOtherRoad, {"A_FIXFOR", "T_LTURN", "A_AND", "T_IN", "S_RING"}},
        {38, 1, 0, kSecond, 0, kOtherRoad, {}},
        {38, 1, 0, kLast, 0, kOtherRoad, {}},
        {38, 6, 0, kLast, 0, kOtherRoad, {"T_LLAND"}},
        // Codes without their own wording: one word by the kind, at every stage.
        {25, 6, 0, kFirst, 0, kOtherRoad, {"T_LLAND"}},
        {25, 6, 0, kLast, 0, kOtherRoad, {"T_LLAND"}},
        {25, 5, 0, kSecond, 0, kLayerA, {"T_KEEP"}},
        {25, 5, 0, kSecond, 0, kOtherRoad, {"T_RLAND"}},
        {0, 7, 0, kLast, 0, kOtherRoad, {"T_KEEP"}},
        {12, 1, 0, kLast, 0, kOtherRoad, {}},
        {8, 9, 0, kFirst, 0, kOtherRoad, {}},  // no such turn kind
        // No reminder due.
        {2, 1, 0, 0, 0, kOtherRoad, {}},
        {2, 1, 0, 7, 0, kOtherRoad, {}},
        {2, 1, 0, kVoiceStageNothingDue, 0, kOtherRoad, {}},
        // The follow-up: "then" leads the last reminder only, and never stands alone.
        {1, 2, 0, kLast, 1, kOtherRoad, {"A_THEN", "A_AHEAD", "A_PLEASE", "T_RTURN"}},
        {1, 2, 0, kFirst, 1, kOtherRoad, {"A_FIXFOR", "T_RTURN"}},
        {12, 1, 0, kLast, 1, kOtherRoad, {}},
    };
    for (const auto& c : cases) {
        SRtPathNavInfo info{c.code, static_cast<uint8_t>(0x30 | c.kind), 0, c.exitCount, 0, 0, c.stage, 0};
        const auto say = [&] {
            if (c.follow) {
                player.Sound_NaviResult_Follow(&info, c.layer);
            } else {
                player.Sound_NaviResult(&info, 0, c.layer, 0);
            }
        };
        EXPECT_EQ(rig.Spoken(say), c.clips)
            << "code " << int(c.code) << " kind " << int(c.kind) << " n " << int(c.exitCount) << " stage "
            << int(c.stage) << " follow " << c.follow << " layer " << int(c.layer);
    }
}

TEST_F(EnglishPromptTest, FarTurnsSayThenTheDistanceAndTheTurnInTheShortForm) {
    ExpectFarTurns({
        {4, 2, 1500, kOtherRoad, {"A_THEN", "D_1K", "A_PLEASE", "T_RTURN", "T_GO", "S_MAJOR"}},
        {3, 1, 900, kOtherRoad, {"A_THEN", "D_900", "A_PLEASE", "T_LTURN", "T_IN", "S_EXPRESSWAY"}},
        {18, 1, 900, kOtherRoad, {"A_THEN", "D_900", "A_PLEASE", "T_LTURN", "T_GO", "S_UTRN"}},
        {5,
         6,
         800,
         kOtherRoad,
         {"A_THEN", "D_800", "A_AHEAD", "S_INTERSECTION", "A_PLEASE", "T_RUSHER", "T_GO", "S_MINOR"}},
        {35, 7, 40, kOtherRoad, {"A_THEN", "A_PLEASE", "T_OUT", "S_OVERHEAD"}},  // no distance under 50 m
        {19, 7, 700, kOtherRoad, {"A_THEN", "D_700", "A_PLEASE", "T_FORWARD"}},
        {38, 1, 900, kOtherRoad, {}},
        {38, 5, 900, kLayerA, {"A_THEN", "D_900", "T_KEEP"}},
        {20, 6, 900, kOtherRoad, {"A_THEN", "D_900", "T_LLAND"}},
        {36, 2, 900, kOtherRoad, {}},
    });
}

TEST_F(EnglishPromptTest, ArrivalPromptsByStageStopAndSide) {
    constexpr int kDestination = 0;
    ExpectArrivals({
        {1, 0, 1, 700, {"A_FIXFOR", "O_STOP", "A_FOR", "D_700"}},
        {kDestination, 1, 1, 1234, {"O_TARGET", "A_FOR", "D_1K"}},  // stage 1 names no side
        {kDestination, 0, 1, 49, {}},
        {1, 2, 2, 5000, {"A_FIXFOR", "O_STOP", "A_FOR", "D_200", "O_R_SIDE"}},
        {kDestination, 1, 2, 10, {"O_TARGET", "A_FOR", "D_200", "O_L_SIDE"}},
        {kDestination, 3, 3, 5, {"O_APPROACH_TARGET", "O_VOICENAVI_END"}},
        {kDestination, 1, 3, 5, {"O_APPROACH_TARGET", "O_L_SIDE", "O_VOICENAVI_END"}},
        {2, 2, 3, 5, {"O_APPROACH_STOP", "O_R_SIDE"}},
        {kDestination, 1, 0, 500, {}},
        {kDestination, 1, 4, 500, {}},
    });
}

TEST_F(EnglishPromptTest, FacilityHintsSayTheFacilityAndTheWindowDistance) {
    fixtures::WideText name{"Service"};
    const struct {
        const char* what;
        std::function<void()> say;
        Clips clips;
    } cases[] = {
        {"rest area in 2 km", [&] { player.PlaySound_RampHint(0, name); }, {"S_REST", "A_FOR", "D_2K"}},
        {"parking in 1 km", [&] { player.PlaySound_RampHint(4, name); }, {"S_PARKING", "A_FOR", "D_1K"}},
        {"toll in 1 km", [&] { player.PlaySound_RampHint(7, name); }, {"S_TOLL", "A_FOR", "D_1K"}},
        {"toll in 500 m", [&] { player.PlaySound_RampHint(8, nullptr); }, {"S_TOLL", "A_FOR", "D_500"}},
        {"no facility", [&] { player.PlaySound_RampHint(9, name); }, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rig.Spoken(c.say), c.clips) << c.what;
    }
}

}  // namespace
