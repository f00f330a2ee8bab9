#pragma once
// The configuration record SWendax_Config: five blocks kept as the bytes the configuration files
// store, so loading and saving copy them whole while every field is read and written at its
// offset (little-endian). Each block's constructor sets its built-in defaults.
#include <cstdint>
#include <initializer_list>

#include "foundation/byte_order.h"

// One configuration block of N bytes, little-endian fields at fixed offsets.
template <unsigned N>
struct SConfigBlock {
    static constexpr unsigned kSize = N;
    uint8_t bytes[N] = {};

    uint8_t Byte(unsigned offset) const { return bytes[offset]; }
    void SetByte(unsigned offset, uint8_t value) { bytes[offset] = value; }
    uint16_t Word(unsigned offset) const { return LoadLeU16(bytes + offset); }
    void SetWord(unsigned offset, uint16_t value) { StoreLeU16(bytes + offset, value); }
    int32_t Int(unsigned offset) const { return LoadLeI32(bytes + offset); }
    void SetInt(unsigned offset, int32_t value) { StoreLeU32(bytes + offset, static_cast<uint32_t>(value)); }
    // Consecutive bytes from offset on.
    void SetBytes(unsigned offset, std::initializer_list<uint8_t> values) {
        for (uint8_t value : values) {
            bytes[offset++] = value;
        }
    }
    // A UTF-16 text of at most units - 1 units (stored zero-terminated within units).
    void GetText(unsigned offset, unsigned units, unsigned short* out) const {
        for (unsigned i = 0; i < units; ++i) {
            out[i] = LoadLeU16(bytes + offset + 2 * i);
        }
        out[units - 1] = 0;
    }
    void SetText(unsigned offset, unsigned units, const unsigned short* text) {
        unsigned i = 0;
        for (; i + 1 < units && text && text[i]; ++i) {
            StoreLeU16(bytes + offset + 2 * i, text[i]);
        }
        for (; i < units; ++i) {
            StoreLeU16(bytes + offset + 2 * i, 0);
        }
    }
};

// The map-view state and general settings.
struct SWendaxCfg_General : SConfigBlock<712> {
    enum : unsigned {
        kBrowseScale = 1,
        kBrowseCentreX = 4,
        kBrowseCentreY = 8,
        kNaviScale = 12,
        kNaviCentreX = 16,
        kNaviCentreY = 20,
        kMapFolder = 28,   // 260 units
        kMapPrefix = 548,  // 64 units
        // The area of the keyword searches (-1: not chosen): a province row of the province and
        // city table, or a city and a town of the map; and the district searches' city and town.
        kSearchProvinceRow = 692,
        kSearchCity = 696,
        kSearchTown = 700,
        kDistrictCity = 704,
        kDistrictTown = 708,
    };
    static constexpr unsigned kMapFolderUnits = 260;
    static constexpr unsigned kMapPrefixUnits = 64;

    SWendaxCfg_General();
};

// Display, scenario and behaviour options.
struct SWendaxCfg_Option : SConfigBlock<772> {
    enum : unsigned {
        kProfileStyleBySun = 0,
        kScreenOriented = 1,
        kScenarioActiveIndex = 2,
        kScenarioRouteList = 3,
        kPlotIndex = 4,
        kNaviShowRoadName = 40,
        kNaviShowPOI = 41,
        kNaviShowPOIByUser = 42,
        kNaviPOILayers = 43,  // 256 flags
        kViewShowRoadName = 299,
        kViewShowPOI = 300,
        kViewShowPOIByUser = 301,
        kViewPOILayers = 302,  // 256 flags
        kDisplayStraight = 558,
        kDisplay3DBuilding = 559,
        kDisplayMaterial = 560,
        kAutoScale = 561,
        kMap2North = 562,
        kShowForwardJunction = 563,
        kShowForwardJunctionViewInMotorway = 564,
        kVoiceOnFix = 565,     // voice prompts on fix gained and lost; also the system-sound switch
        kStartupNotice = 566,  // show the start-up notice again at the end of start-up
        kSelectedVoice = 567,
        kSpeedWarning = 568,   // 0 off, 1 spoken, 2 over-speed sound
        kCameraWarning = 569,  // 0 off, 1 spoken, 2 beep
        kSelectedUISet = 575,
        kClockFromGps = 582,
        // The three reminders of a turn prompt, each spoken only while its switch holds 1.
        kLastReminder = 602,
        kSecondReminder = 603,
        kFirstReminder = 604,
        kRdsTmcEnabled = 736,
        kBaudRate = 744,            // u32
        kOptionWords = 748,         // ten u16
        kKeywordInputMethod = 768,  // the keyword search's way of typing: 3 the pinyin keyboard
    };
    static constexpr unsigned kPOILayerCount = 256;

    SWendaxCfg_Option() { Reset(); }
    // Restores every option to its default (also what the settings screens offer).
    void Reset();
};

// Route-planning option bytes; byte 4 is the default routing option.
struct SWendaxCfg_RouteOption : SConfigBlock<5> {};

// GPS port settings and the trip computer.
struct SWendaxCfg_GPS : SConfigBlock<1052> {
    enum : unsigned {
        kBaudRate = 4,
        kComPort = 8,
        kScanMode = 9,
        kTrackReplayOff = 10,
        kTopSpeed = 12,
        kTripDistance = 16,
        kTripTime = 20,
        kSettingArea = 28,  // 1024 bytes
    };

    SWendaxCfg_GPS() { Reset(); }
    void Reset();
};

// Values filled at run time, never stored: the UI sets and voices found beside the map among them.
struct SWendaxCfg_Runtime : SConfigBlock<820> {
    enum : unsigned {
        kPoiLayerA = 4,
        kPoiLayerB = 5,
        kTableA = 6,   // 64 bytes
        kTableB = 70,  // 64 bytes
        kUISetCount = 136,
        kUISets = 140,  // eight records of 52 bytes: u32, then the 8-bit set name
        kVoiceCount = 556,
        kVoices = 560,  // eight records of 24 bytes: 16-byte folder name, i32 kind, i32 voice id
        kRouteOptionCount = 752,
        kRouteOptions = 756,  // eight records of 8 bytes: two i32
    };
    static constexpr unsigned kTableBytes = 64;
    static constexpr unsigned kListCapacity = 8;
    static constexpr unsigned kUISetBytes = 52;
    static constexpr unsigned kUISetNameBytes = 48;
    static constexpr unsigned kVoiceBytes = 24;
    static constexpr unsigned kVoiceFolderBytes = 16;
    static constexpr unsigned kRouteOptionBytes = 8;

    SWendaxCfg_Runtime();
};

struct SWendax_Config {
    static constexpr uint32_t kVersion = 0x10005;

    SWendaxCfg_General general;
    SWendaxCfg_Option option;
    SWendaxCfg_RouteOption routeOption;
    uint8_t routeOptionAlignment[3] = {};
    SWendaxCfg_GPS gps;
    SWendaxCfg_Runtime runtime;
    uint32_t version = kVersion;
};
