#pragma once
// CSystemConfigAgenda: the application's configuration, one record of five blocks that every
// screen, painter and background process reads through the core data. The blocks are kept as the
// bytes the configuration files store, so loading and saving copy them whole; the fields are
// read and written at their offsets.
#include <cstdint>
#include <cstring>

#include "foundation/geometry_types.h"

// One configuration block of N bytes, little-endian fields at fixed offsets.
template <unsigned N>
struct SConfigBlock {
    static constexpr unsigned kSize = N;
    uint8_t bytes[N] = {};

    uint8_t Byte(unsigned offset) const { return bytes[offset]; }
    void SetByte(unsigned offset, uint8_t value) { bytes[offset] = value; }
    int32_t Int(unsigned offset) const {
        uint32_t v = 0;
        for (unsigned i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
        return static_cast<int32_t>(v);
    }
    void SetInt(unsigned offset, int32_t value) {
        for (unsigned i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    }
    // A UTF-16 text of at most units - 1 units (stored zero-terminated within units).
    void GetText(unsigned offset, unsigned units, unsigned short* out) const {
        for (unsigned i = 0; i < units; ++i)
            out[i] = static_cast<unsigned short>(bytes[offset + 2 * i] | bytes[offset + 2 * i + 1] << 8);
        out[units - 1] = 0;
    }
    void SetText(unsigned offset, unsigned units, const unsigned short* text) {
        std::memset(bytes + offset, 0, 2 * units);
        for (unsigned i = 0; i + 1 < units && text && text[i]; ++i) {
            bytes[offset + 2 * i] = static_cast<uint8_t>(text[i]);
            bytes[offset + 2 * i + 1] = static_cast<uint8_t>(text[i] >> 8);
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
    };
    static constexpr unsigned kMapFolderUnits = 260;
    static constexpr unsigned kMapPrefixUnits = 64;
};

// Display, scenario and behaviour options.
struct SWendaxCfg_Option : SConfigBlock<772> {
    enum : unsigned {
        kVoiceOnFix = 565,     // voice prompts on fix gained and lost; also the system-sound switch
        kStartupNotice = 566,  // show the start-up notice again at the end of start-up
        kSelectedVoice = 567,
        kSelectedUISet = 575,
    };
};

struct SWendaxCfg_RouteOption : SConfigBlock<5> {};

struct SWendaxCfg_GPS : SConfigBlock<1052> {};

// Values filled at run time: the UI sets and voices found beside the map among them.
struct SWendaxCfg_Runtime : SConfigBlock<820> {
    enum : unsigned {
        kUISetCount = 136,
        kUISets = 140,  // eight records of 52 bytes: u32, then the 8-bit set name
        kVoiceCount = 556,
        kVoices = 560,  // eight records of 24 bytes: 16-byte folder name, i32 kind, i32 voice id
    };
    static constexpr unsigned kListCapacity = 8;
    static constexpr unsigned kUISetBytes = 52;
    static constexpr unsigned kUISetNameBytes = 48;
    static constexpr unsigned kVoiceBytes = 24;
    static constexpr unsigned kVoiceFolderBytes = 16;
};

// One voice of the runtime block's voice list.
struct SWendaxVoiceEntry {
    char folder[SWendaxCfg_Runtime::kVoiceFolderBytes + 1];  // always zero-terminated
    int32_t kind;
    int32_t voiceId;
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

class CSystemConfigAgenda {
public:
    CSystemConfigAgenda() = default;
    CSystemConfigAgenda(const CSystemConfigAgenda&) = delete;
    CSystemConfigAgenda& operator=(const CSystemConfigAgenda&) = delete;

    SWendax_Config& GetConfig() { return m_Config; }

    // The map folder and the map file prefix (zero-terminated copies into 260 and 64 units).
    void SetMapFolder(const unsigned short* folder);
    void GetMapFolder(unsigned short* out) const;
    void SetMapPrefix(const unsigned short* prefix);
    void GetMapPrefix(unsigned short* out) const;

    // The browse-view centre.
    tagPOINT GetGisPoint() const;
    void SetGisPoint(tagPOINT point);

    // The UI sets: count (never above eight), selected index, and a set's 8-bit name (zero-terminated).
    int GetUISetCount() const;
    int GetSelectedUISet() const;
    void SetSelectedUISet(int index);
    void GetUISetName(int index, char* out, unsigned size) const;
    // The voices: count (never above eight), one entry, and the selected voice id.
    int GetVoiceCount() const;
    SWendaxVoiceEntry GetVoice(int index) const;
    int GetSelectedVoiceId() const;

    uint8_t GetOptionByte(unsigned offset) const { return m_Config.option.Byte(offset); }

    // The configuration files: not read or written yet, so both answer 0 and change nothing.
    int LoadFromFile(const unsigned short* path);
    int SaveConfig(const unsigned short* path);
    // Tells every configuration observer but the one given; 1020 when none is listed (no
    // observer kind exists yet).
    int ServiceUpdate(const void* except);

private:
    SWendax_Config m_Config;
};
