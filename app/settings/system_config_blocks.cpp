/*
 * Writes the built-in defaults over all-zero blocks; the Reset methods clear the bytes first,
 * since they can run again on a block already in use.
 */
#include "app/settings/system_config_blocks.h"

#include <cstring>

SWendaxCfg_General::SWendaxCfg_General() {
    SetInt(680, 2);
    SetInt(kSearchProvinceRow, -1);
    SetInt(kSearchCity, -1);
    SetInt(kSearchTown, -1);
    SetInt(kDistrictCity, 72);
    SetInt(kDistrictTown, -1);
}

void SWendaxCfg_Option::Reset() {
    std::memset(bytes, 0, sizeof(bytes));
    SetByte(kScreenOriented, 2);
    // The plot list, the scenario bytes, the two scenario plot lists and the last plot list.
    SetBytes(5, {0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 1, 2, 3, 4, 5, 6, 7, 0,
                 0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 1, 2, 3, 4, 5, 6, 7});
    SetBytes(kNaviShowRoadName, {1, 1});
    SetBytes(kViewShowRoadName, {1, 1});
    SetByte(kDisplay3DBuilding, 1);
    SetByte(kAutoScale, 1);
    SetBytes(kShowForwardJunction, {1, 1, 1});
    SetBytes(568, {1, 1, 1, 10, 10});
    SetByte(kSelectedUISet, 2);
    SetByte(579, 1);
    // The 23 values run from offset 582 to 604, so the last three switch on the three turn
    // reminders.
    SetBytes(kClockFromGps, {1, 2, 8, 0, 0, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 45, 0, 1, 1, 1, 1, 1});
    SetByte(734, 1);
    SetBytes(737, {1, 0, 4, 2});
    SetInt(kBaudRate, 38400);
    // Ten words fill offsets 748 to 767, right up to kKeywordInputMethod at 768.
    for (unsigned i = 0; i < 10; ++i) {
        SetWord(kOptionWords + 2 * i, 963);
    }
    SetByte(kKeywordInputMethod, 1);
}

void SWendaxCfg_GPS::Reset() {
    std::memset(bytes, 0, sizeof(bytes));
    SetInt(0, 1);
    SetByte(kScanMode, 2);
    SetByte(kTrackReplayOff, 1);
}

SWendaxCfg_Runtime::SWendaxCfg_Runtime() {
    SetInt(0, 1);
    SetBytes(kPoiLayerA, {102, 83});
    // The fill comes before the single entries, which it would otherwise wipe out: table A starts
    // 5, 6, 7, 8, 9, 10, 10, 11, 10 and holds 11 from there on.
    std::memset(bytes + kTableA, 11, kTableBytes);
    SetBytes(kTableA, {5, 6, 7, 8, 9, 10, 10, 11, 10});
    std::memset(bytes + kTableB, 60, kTableBytes);
    SetBytes(kTableB, {105, 80});
    SetBytes(kTableB + 7, {50, 40});
    SetByte(kTableB + 11, 50);
}
