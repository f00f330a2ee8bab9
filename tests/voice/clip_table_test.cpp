/*
 * Checks the lookups that lead to the file name of a recorded clip. A distance in metres is first
 * turned into an index and the index into a name; -1 stands for no clip, and an index outside the
 * table gives a null name. System sounds have a lookup of their own, numbered from 0.
 */
#include "voice/clip_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The clip is written without its extension; the test appends ".pav" before comparing.
struct DistanceCase {
    unsigned int metres;
    const char* clip;  // null: no clip
};

// Edges of every run of named distances, and the widest distance.
const DistanceCase kDistanceCases[] = {
    {0, nullptr},         {49, nullptr},
    {50, "D_50"},         {99, "D_50"},
    {100, "D_100"},       {149, "D_100"},
    {450, "D_450"},       {499, "D_450"},
    {500, "D_500"},       {599, "D_500"},
    {900, "D_900"},       {999, "D_900"},
    {1000, "D_1K"},       {1999, "D_1K"},
    {15999, "D_15K"},     {19999, "D_19K"},
    {20000, "D_20K"},     {29999, "D_20K"},
    {30000, "D_30K"},     {99999, "D_90K"},
    {110000, "D_110K"},   {119999, "D_110K"},
    {159999, "D_150K"},   {169999, "D_160K"},
    {170000, "D_170K"},   {200000, "D_200K"},
    {249999, "D_200K"},   {250000, "D_250K"},
    {599999, "D_500K"},   {600000, "D_600K"},
    {1000000, "D_1000K"}, {1999999, "D_1000K"},
    {2000000, "D_2000K"}, {4000000000u, "D_2000K"},
};

TEST(ClipTable, DistanceGetsTheClipOfTheLargestNamedDistanceNotAboveIt) {
    // Distances round down: 599 m still gets "D_500". Beyond the last name the clip stays
    // "D_2000K", even for 4000000000, which does not fit a signed 32-bit integer.
    for (const DistanceCase& c : kDistanceCases) {
        int index = GetSoundFileDistanceIndex(c.metres);
        if (!c.clip) {
            EXPECT_EQ(index, -1) << c.metres;
            continue;
        }
        const char* name = GetPlaySoundFileName(index);
        // Must stop the test on null, because building a std::string from a null pointer is
        // undefined.
        ASSERT_NE(name, nullptr) << c.metres;
        EXPECT_EQ(std::string(name), std::string(c.clip) + ".pav") << c.metres;
    }
}

TEST(ClipTable, KilometresAndOrdinalsSitAtTheirFixedOffsets) {
    for (int k = 1; k <= 20; ++k) {
        // The index is plain arithmetic: 1 km sits at 27 and 20 km at 46.
        EXPECT_EQ(std::string(GetPlaySoundFileName(26 + k)), "D_" + std::to_string(k) + "K.pav");
    }
    EXPECT_EQ(std::string(GetPlaySoundFileName(77)), "T_1_ST.pav");
    EXPECT_EQ(std::string(GetPlaySoundFileName(86)), "T_10_TH.pav");
    EXPECT_EQ(std::string(GetPlaySoundFileName(87)), "T_LTURN.pav");
    EXPECT_EQ(std::string(GetPlaySoundFileName(93)), "T_FORWARD.pav");
}

TEST(ClipTable, PromptClipsEndAt169AndSystemSoundsAreServedApart) {
    struct Named {
        int index;
        const char* name;
    };
    for (Named n : {Named{0, "A_AHEAD.pav"}, Named{12, "A_THEN.pav"}, Named{100, "S_INTERSECTION.pav"},
                    Named{124, "O_SPEEDCAMERA.pav"}, Named{144, "O_SPEEDY.pav"}, Named{157, "W_WELCOME1.pav"},
                    Named{166, "O_STOP.pav"}, Named{169, "OVERSPEED.pav"}}) {
        ASSERT_NE(GetPlaySoundFileName(n.index), nullptr) << n.index;
        EXPECT_EQ(std::string(GetPlaySoundFileName(n.index)), n.name);
    }
    for (int outside : {-1, 170, 177, 178, 100000}) {
        EXPECT_EQ(GetPlaySoundFileName(outside), nullptr) << outside;
    }
    // "OverSpeed.pav" here and "OVERSPEED.pav" at prompt index 169 differ only in case, so the
    // spelling matters.
    const char* system[] = {"Click01.pav", "Disable01.pav", "Click02.pav", "SpeedCamera.pav",
                            "Click04.pav", "OverSpeed.pav", "StartUP.pav", "Beep2.pav"};
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(std::string(GetSystemSoundFileName(n)), system[n]);
    }
    EXPECT_EQ(GetSystemSoundFileName(-1), nullptr);
    EXPECT_EQ(GetSystemSoundFileName(8), nullptr);
}

}  // namespace
