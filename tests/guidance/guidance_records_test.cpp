// The guidance record's layout, its fresh states and the road class read for the rules.
#include "guidance/guidance_records.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "tests/fixtures/guidance_map.h"

namespace {

// The tests below fill the record by position and compare it as raw bytes, so a moved or inserted
// field would silently shift their values. Here the failure names the field that moved.
TEST(SRtPathNavInfo, EightOneByteFieldsInOrder) {
    EXPECT_EQ(offsetof(SRtPathNavInfo, situation), 0u);
    EXPECT_EQ(offsetof(SRtPathNavInfo, guidance), 1u);
    EXPECT_EQ(offsetof(SRtPathNavInfo, exitAngle), 2u);
    EXPECT_EQ(offsetof(SRtPathNavInfo, exitNumber), 3u);
    EXPECT_EQ(offsetof(SRtPathNavInfo, roadShape), 4u);
    EXPECT_EQ(offsetof(SRtPathNavInfo, spare), 5u);
    EXPECT_EQ(offsetof(SRtPathNavInfo, voiceStage), 6u);
    EXPECT_EQ(offsetof(SRtPathNavInfo, voicePlan), 7u);
}

TEST(SRtPathNavInfo, InnerRecordStartsAfreshAndKeepsTheSpareField) {
    // By position 0xA5 lands in spare. A reset that simply zeroed the whole record would lose it,
    // which the last check catches.
    SRtPathNavInfo record{kSituationLeaveRoundabout, kTurnStraight | kStatusBridge, 12, 3, 1, 0xA5, 4, 8};
    ResetInnerNavInfo(record);
    EXPECT_EQ(record.situation, kSituationNone);
    EXPECT_EQ(record.guidance, 0);
    EXPECT_EQ(record.exitAngle, kNoExitAngle);
    EXPECT_EQ(record.exitNumber, 0);
    EXPECT_EQ(record.voiceStage, kVoiceStageGenerated);
    EXPECT_EQ(record.spare, 0xA5);
}

TEST(SRtPathNavInfo, EndRecordLosesItsInstructionOnly) {
    SRtPathNavInfo record{kSituationTurn, kTurnLeft, 12, 3, 1, 0xA5, 4, kVoicePlanNone};
    ClearEndNavInfo(record);
    const SRtPathNavInfo expected{0, 0, 12, 3, 1, 0xA5, 0, kVoicePlanNone};
    // Comparing raw memory works because eight one-byte fields leave no padding. It shows that
    // situation, guidance and voiceStage go to 0 while the other five bytes, spare included, keep
    // their values.
    EXPECT_EQ(0, std::memcmp(&record, &expected, sizeof(record)));
}

TEST(ReadRoadClass, LayerAndFormOfTheRoadOrTheUnreadableClass) {
    fixtures::FakeGuidanceMap map;
    map.roads[1].layer = kLayerRamp;
    map.roads[1].formByte = 0x1D;  // form bits 101: bridge, higher bits kept in the form byte
    map.roads[1].points = {{1, 1}, {2, 2}};

    const SRoadClass ramp = ReadRoadClass(&map, 1);
    EXPECT_TRUE(ramp.readable);
    EXPECT_EQ(ramp.layer, kLayerRamp);
    EXPECT_EQ(ramp.form, kFormBridge);
    EXPECT_EQ(ramp.formByte, 0x1D);

    // Road 2 was never added to the fake map, kNoTopologyId names no road, and the last call has
    // no map at all. All three must give the same class, so a caller can test readable without
    // checking the map first.
    for (const SRoadClass& unreadable :
         {ReadRoadClass(&map, 2), ReadRoadClass(&map, kNoTopologyId), ReadRoadClass(nullptr, 1)}) {
        EXPECT_FALSE(unreadable.readable);
        EXPECT_EQ(unreadable.layer, kLayerUnreadable);
        EXPECT_EQ(unreadable.form, kFormOrdinary);
    }
}

}  // namespace
