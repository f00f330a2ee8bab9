#pragma once
// CSystemConfigAgenda: the application's configuration, one record (SWendax_Config) that every
// screen, painter and background process reads through the core data, and a key store whose
// keys overlay selected fields. Loaded from the defaults file and then from the user's file
// (each a binary file with its key file path + ".kua" beside it), saved to the user's file, and
// changes are announced to the configuration observers (CConfigServiceNote).
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/settings/ku_wrapper_file.h"
#include "app/settings/system_config_blocks.h"
#include "foundation/geometry_types.h"

class CConfigServiceNote;

// One voice of the runtime block's voice list.
struct SWendaxVoiceEntry {
    char folder[SWendaxCfg_Runtime::kVoiceFolderBytes + 1];  // always zero-terminated
    int32_t kind;
    int32_t voiceId;
};

class CSystemConfigAgenda {
public:
    // Every default, an empty key store; the class statics then point at this agenda's.
    CSystemConfigAgenda();
    ~CSystemConfigAgenda();
    CSystemConfigAgenda(const CSystemConfigAgenda&) = delete;
    CSystemConfigAgenda& operator=(const CSystemConfigAgenda&) = delete;

    SWendax_Config& GetConfig() { return m_Config; }
    CKuWrapperFile& GetKeyStore() { return m_SysParamFile; }

    // The map folder and the map file prefix (zero-terminated copies into 260 and 64 units).
    void SetMapFolder(const unsigned short* folder);
    void GetMapFolder(unsigned short* out) const;
    void SetMapPrefix(const unsigned short* prefix);
    void GetMapPrefix(unsigned short* out) const;

    // The browse-view centre and scale index.
    tagPOINT GetGisPoint() const;
    void SetGisPoint(tagPOINT point);
    int GetScale() const;
    void SetScale(int scale);

    // The hint-before-routing option; setting another value marks the configuration changed.
    uint32_t GetOptionHintBeforeRouting() const { return m_HintBeforeRouting; }
    void SetOptionHintBeforeRouting(uint32_t value);
    uint32_t IsChanged() const { return m_Changed; }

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

    // Settles a save of the file pair at path that was cut short (config_file_pair.h), then loads
    // the binary file at path (1 when its blocks were applied, 0 when its version or checksum is
    // wrong or it cannot be opened; a map file prefix that could name files outside the map folder
    // is not taken); unless it could not be opened, then loads its key file into the key store and
    // overlays the keys. A file not applied that holds bytes (cut short or damaged) leaves the
    // record as it was and is copied whole to path + ".bak" first.
    int LoadFromFile(const unsigned short* path);
    // Writes the map-view keys into the key store, then saves the binary file at path and the key
    // file beside it as one save (config_file_pair.h): 1 when both were saved; 0 when the pair
    // could not be saved (the old pair stays) or the store held no key (the key file is removed).
    // An empty path names no file: both operations answer 0 and touch nothing.
    int SaveToFile(const unsigned short* path);
    int SaveConfig(const unsigned short* path) { return SaveToFile(path); }
    // The binary blocks from an open stream: 1 when applied.
    int ReadFile(FILE* stream);
    // Version, checksum and the four stored blocks onto an open stream: 1 when all were written.
    int WriteFile(FILE* stream) const;

    // Overlays the record's fields with the keys of the key store / writes the map-view keys, and
    // every other overlaying key the store holds, with the record's values.
    void ReadSetting();
    void WriteSetting();

    // Calls ServiceNote(0, m_pConfig) on every listed observer in list order but except (when not
    // null); the last result, 1020 when none was called.
    static int ServiceUpdate(const CConfigServiceNote* except);

    // The live agenda's record and key store; null while none exists.
    static SWendax_Config* m_pConfig;
    static CKuWrapperFile* m_pSysParamFile;

private:
    void ReadPOILayers(const char* section, unsigned offset);
    void WritePOILayers(const char* section, unsigned offset);
    // Gives the key the value when the store holds it.
    void UpdateHeldKey(const char* section, const char* key, const std::string& value);
    // ReadFile, but a map file prefix that is no plain file-name prefix (it could name files
    // outside the map folder) is refused: the prefix held before stays.
    int ReadMapSafeFile(FILE* stream);

    SWendax_Config m_Config;
    CKuWrapperFile m_SysParamFile;
    uint32_t m_Changed = 0;
    uint32_t m_HintBeforeRouting = 0;
};
