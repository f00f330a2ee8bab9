#pragma once
// CSystemParamShell: the parameters that come with a map, read from the map's key/value file
// (the core data indexes it with Read, then asks for the route presets, the avoidance groups and
// the map parameters), and the few settings of the system INI file, copied into the configuration
// record. All keys and values are 8-bit texts.
#include <cstdint>

#include "app/settings/ku_file_format.h"
#include "app/settings/ku_reader_file.h"
#include "app/settings/system_param_records.h"

class CSystemConfigAgenda;
struct SWendax_Config;

class CSystemParamShell : public CKuWReaderFile {
public:
    // The value into out (len bytes, zero-filled first, at most len - 1 characters, so always
    // terminated): 1 when the key exists, else 0.
    int GetString(const char* section, const char* key, char* out, uint32_t len);
    // The value as a decimal integer, or defaultValue when the key is missing.
    uint32_t GetValue(const char* section, const char* key, uint32_t defaultValue);
    // The value's position and its text: 1 when the key exists and its value was read, else 0
    // with out cleared.
    int GetData(const char* section, const char* key, CKuStringData* out);

    // Presets of section "Route_Prefer_<k>", k = 1 .. "Count" of "Route_Prefer" (default maxId),
    // into entry "profer_id" when that id lies in 0 .. maxId and inside the array; a preset that
    // is read starts from the defaults. Entries no section names stay as they are.
    void LoadRoutePrefer(SRoutePreferMatrixArray* out, uint32_t maxId);
    // The toll-road, ferry and U-turn layer groups and their weights; keys that are missing and
    // empty list fields leave their value unchanged.
    void LoadRouteAvoidPrefer(SRoutePreferAvoidParam* out);
    // Special layers and the supported languages, voices and route options (at most eight each).
    void LoadMapParam(SSystemParam_Map* out);

    // The GPS scan mode, port and baud rate and the RDS-TMC switch from the system INI file into
    // config: 1 when the file was read, else 0 with config unchanged. Missing keys keep their field.
    int LoadFromFile(const unsigned short* path, SWendax_Config* config);
    int LoadFromFile(const unsigned short* path, CSystemConfigAgenda* config);

private:
    // The value as a signed decimal integer, or defaultValue when the key is missing.
    int GetInteger(const char* section, const char* key, int defaultValue);
    void LoadPreset(const char* section, SRoutePreferMatrix* preset);
    void LoadLayerList(const char* section, const char* key, uint8_t* layers, unsigned count);
    // Type1 .. Type<Count> of a support-list section (Count at most eight) through parse; the list
    // is left as it is when the section has no Count. A missing Type key is skipped when
    // countMissing is false, else it adds an entry parsed from an empty value.
    template <class Entry, class Parse>
    void LoadSupportList(const char* section, bool countMissing, int32_t* count, Entry* entries, Parse parse);
};
