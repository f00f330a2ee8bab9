/*
 * Maps clip indices to file names, and distances in metres to clip indices. One array holds the
 * prompt clips first and the system sounds after them, and each name lookup checks its own range
 * before it reads. The distance table stores positions in that array as plain numbers, so
 * inserting, removing or moving a name before the last distance clip breaks the spoken distances
 * unless the runs are changed too.
 */
#include "voice/clip_table.h"

namespace {

// Case matters: "OVERSPEED.pav" (a prompt clip) and "OverSpeed.pav" (a system sound) are two files.
const char* const kClipFileNames[kClipCount] = {
    "A_AHEAD.pav", "A_FIXFOR.pav", "A_FOR.pav", "A_PLEASE.pav", "A_PLEASE2.pav", "A_AFTER.pav", "A_ABOUT.pav",
    "A_THEEND1.pav", "A_THEEND2.pav", "A_BRIDGEIN.pav", "A_BRIDGEOUT.pav", "A_TUNNELOUT.pav", "A_THEN.pav",
    // Distances.
    "D_50.pav", "D_100.pav", "D_150.pav", "D_200.pav", "D_250.pav", "D_300.pav", "D_350.pav", "D_400.pav",
    "D_450.pav", "D_500.pav", "D_600.pav", "D_700.pav", "D_800.pav", "D_900.pav", "D_1K.pav", "D_2K.pav",
    "D_3K.pav", "D_4K.pav", "D_5K.pav", "D_6K.pav", "D_7K.pav", "D_8K.pav", "D_9K.pav", "D_10K.pav",
    "D_11K.pav", "D_12K.pav", "D_13K.pav", "D_14K.pav", "D_15K.pav", "D_16K.pav", "D_17K.pav", "D_18K.pav",
    "D_19K.pav", "D_20K.pav", "D_30K.pav", "D_40K.pav", "D_50K.pav", "D_60K.pav", "D_70K.pav", "D_80K.pav",
    "D_90K.pav", "D_100K.pav", "D_110K.pav", "D_120K.pav", "D_130K.pav", "D_140K.pav", "D_150K.pav",
    "D_160K.pav", "D_170K.pav", "D_180K.pav", "D_190K.pav", "D_200K.pav", "D_250K.pav", "D_300K.pav",
    "D_350K.pav", "D_400K.pav", "D_450K.pav", "D_500K.pav", "D_600K.pav", "D_700K.pav", "D_800K.pav",
    "D_900K.pav", "D_1000K.pav", "D_2000K.pav",
    // Ordinals, turn words and lane words.
    "T_1_ST.pav", "T_2_ND.pav", "T_3_TH.pav", "T_4_TH.pav", "T_5_TH.pav", "T_6_TH.pav", "T_7_TH.pav",
    "T_8_TH.pav", "T_9_TH.pav", "T_10_TH.pav", "T_LTURN.pav", "T_RTURN.pav", "T_LUTURN.pav", "T_RUTURN.pav",
    "T_LUSHER.pav", "T_RUSHER.pav", "T_FORWARD.pav", "T_IN.pav", "T_OUT.pav", "T_KEEP.pav", "T_GO.pav",
    "T_RLAND.pav", "T_LLAND.pav",
    // Road situations.
    "S_INTERSECTION.pav", "S_EXIT2.pav", "S_EXIT1.pav", "S_RAMP.pav", "S_MOTORWAY.pav", "S_EXPRESSWAY.pav",
    "S_BRIDGE.pav", "S_UNDERWAY.pav", "S_TUNNEL.pav", "S_OVERHEAD.pav", "S_ROAD.pav", "S_MAJOR.pav",
    "S_MINOR.pav", "S_UTRN.pav", "S_SERVICE.pav", "S_REST.pav", "S_PARKING.pav", "S_SYSRAMP.pav",
    "S_TOLL.pav", "S_TOLLWAY.pav", "S_RING.pav", "S_UNDERBRG.pav", "S_WARNING.pav", "S_ENTRANCE.pav",
    // Notices.
    "O_SPEEDCAMERA.pav", "O_SPEEDCAMERA_FIX.pav", "O_SPEEDCAMERA_MO.pav", "O_LAND_SOUTH_DOWN.pav",
    "O_LAND_NORTH_UP.pav", "O_LAND_WEST.pav", "O_LAND_EAST.pav", "O_APPROACH_MYPOI.pav",
    "O_VOICENAVI_START.pav", "O_VOICENAVI_END.pav", "O_APPROACH_TARGET.pav", "O_APPROACH_STOP.pav",
    "O_L_SIDE.pav", "O_R_SIDE.pav", "O_GPS_POS.pav", "O_GPS_OK.pav", "O_GPS_LOST.pav", "O_POWER_OUT.pav",
    "O_SAT_POS.pav", "O_SAT_OK.pav", "O_SPEEDY.pav",
    // Directions and traffic.
    "M_NEARBY.pav", "M_NORTH.pav", "M_CENTER.pav", "M_SOUTH.pav", "M_EAST.pav", "M_TRAFFIC1.pav",
    "M_TRAFFIC2.pav", "M_TRAFFIC3.pav", "M_TRAFFIC4.pav", "M_TRAFFIC5.pav", "M_TRAFFIC6.pav",
    "M_TRAFFIC7.pav", "W_WELCOME1.pav", "W_WELCOME2.pav", "W_WELCOME3.pav", "A_AT.pav", "A_AND.pav",
    "T_IN2.pav", "T_OUT2.pav", "T_UTURN.pav", "O_TARGET.pav", "O_STOP.pav", "StartUP.pav", "SpeedCamera.pav",
    "OVERSPEED.pav",
    // System sounds 0 to 7.
    "Click01.pav", "Disable01.pav", "Click02.pav", "SpeedCamera.pav", "Click04.pav", "OverSpeed.pav",
    "StartUP.pav", "Beep2.pav"};

// The named distances as runs of equal steps: from, step, the clip of from, clips in the run.
struct SDistanceRun {
    // Metres named by the run's first clip, and the lowest value the run serves.
    unsigned int from;
    unsigned int step;
    // Index into kClipFileNames; the run's further clips must follow it without a gap.
    int firstClip;
    // Caps the step, since a distance between the run's last name and the next run's start still
    // belongs to this run.
    unsigned int clips;
};

// Must stay in ascending order of from, because the search goes backwards and takes the first run
// that fits. The first run holds clips 13 to 21, for 50 to 450 m, and the next starts at clip 22
// with 500 m.
constexpr SDistanceRun kDistanceRuns[] = {
    {50, 50, 13, 9},        {500, 100, 22, 5},       {1000, 1000, 27, 20}, {30000, 10000, 47, 18},
    {250000, 50000, 65, 6}, {600000, 100000, 71, 5}, {2000000, 1, 76, 1},
};

}  // namespace

const char* GetPlaySoundFileName(int index) {
    return index >= 0 && index < kPromptClipCount ? kClipFileNames[index] : nullptr;
}

const char* GetSystemSoundFileName(int n) {
    // System sound 5 is entry 170 + 5 = 175, "OverSpeed.pav".
    return n >= 0 && n < kSystemSoundCount ? kClipFileNames[kPromptClipCount + n] : nullptr;
}

int GetSoundFileDistanceIndex(unsigned int metres) {
    for (int i = static_cast<int>(sizeof(kDistanceRuns) / sizeof(kDistanceRuns[0])) - 1; i >= 0; --i) {
        const SDistanceRun& run = kDistanceRuns[i];
        // The values are unsigned, so this test must come before the subtraction, which would
        // otherwise wrap round.
        if (metres >= run.from) {
            unsigned int step = (metres - run.from) / run.step;
            // 730 m in the run from 500 gives step 2, so clip 22 + 2 = 24, "D_700.pav". 25000 m
            // gives step 24, cut to 19, so clip 46, "D_20K.pav".
            return run.firstClip + static_cast<int>(step < run.clips ? step : run.clips - 1);
        }
    }
    return -1;
}
