/*
 * Looks up keys of the map's parameter file as text, numbers or layer lists, and separately copies
 * a few receiver settings from an INI file into the configuration record. The map lookups rest on
 * the inherited FindKey and ReadKeyData, while LoadFromFile opens its own CMmIniFile. Numbers from
 * both sources go through ParseParamInteger, so a key whose text holds no number counts as present
 * and gives 0.
 */
#include "app/settings/system_param_shell.h"

#include <cstring>

#include "app/settings/system_config_agenda.h"
#include "app/settings/system_param_values.h"
#include "foundation/ini_reader.h"
#include "foundation/str_token.h"

namespace {

// Layer list values are read up to this many characters.
constexpr uint32_t kLayerListChars = 512;

// Fields of the configuration record that the system INI file sets.
constexpr unsigned kGpsBaudRate = 4;     // u32, GPS block
// The baud rate fills bytes 4 to 7, so the port follows directly.
constexpr unsigned kGpsComPort = 8;      // byte, GPS block
constexpr unsigned kGpsScanMode = 9;     // byte, GPS block
constexpr unsigned kOptionRdsTmc = 736;  // byte, option block

// The integer value of key in section of the INI file; false when the key is missing.
bool IniInteger(const CMmIniFile& ini, const char* section, const char* key, int* out) {
    const char* text = ini.GetValue(section, key);
    if (!text) {
        return false;
    }
    *out = ParseParamInteger(text);
    return true;
}

// A template because the GPS and option blocks are passed by their own types. A missing key leaves
// the byte as it was.
template <class Block>
void SetIniByte(const CMmIniFile& ini, const char* section, const char* key, Block& block, unsigned offset) {
    int value;
    if (IniInteger(ini, section, key, &value)) {
        // Only the low 8 bits are kept: 300 is stored as 44.
        block.SetByte(offset, static_cast<uint8_t>(value));
    }
}

}  // namespace

int CSystemParamShell::GetString(const char* section, const char* key, char* out, uint32_t len) {
    // With no room even for a terminator nothing is written; len - 1 below would wrap around.
    if (len == 0) {
        return 0;
    }
    std::memset(out, 0, len);
    char value[kValueBytes];
    if (!ReadKeyData(section, key, value)) {
        return 0;
    }
    // The last byte is never copied over, so the zero fill terminates a shortened text.
    std::strncpy(out, value, len - 1);
    return 1;
}

int CSystemParamShell::GetInteger(const char* section, const char* key, int defaultValue) {
    char value[kValueBytes];
    return ReadKeyData(section, key, value) ? ParseParamInteger(value) : defaultValue;
}

// Passes through the signed reader: a file value of -1 comes back as 4294967295, and one above
// 2147483647 is held to that.
uint32_t CSystemParamShell::GetValue(const char* section, const char* key, uint32_t defaultValue) {
    return static_cast<uint32_t>(GetInteger(section, key, static_cast<int>(defaultValue)));
}

int CSystemParamShell::GetData(const char* section, const char* key, CKuStringData* out) {
    *out = CKuStringData{};
    const SKuIndexData* found = FindKey(section, key);
    static_assert(sizeof(out->text) >= kValueBytes, "a value read whole fits the text");
    if (!found || !ReadKeyData(section, key, out->text)) {
        return 0;
    }
    // Set only after the text was read, so a failed read leaves the position cleared.
    out->offset = found->offset;
    out->length = found->length;
    return 1;
}

// The position in the list is the layer number: "7,,9" sets entries 0 and 2 and keeps entry 1, so
// defaults must be in place before the call.
void CSystemParamShell::LoadLayerList(const char* section, const char* key, uint8_t* layers, unsigned count) {
    char value[kLayerListChars + 1];
    if (!GetString(section, key, value, sizeof(value))) {
        return;
    }
    for (unsigned i = 0; i < count; ++i) {
        char field[kParamFieldBytes];
        get_str_token(value, ',', static_cast<int>(i), field, sizeof(field));
        if (field[0]) {
            layers[i] = static_cast<uint8_t>(ParseParamInteger(field));
        }
    }
}

int CSystemParamShell::LoadFromFile(const unsigned short* path, SWendax_Config* config) {
    CMmIniFile ini;
    // Both checks come before the first store, which is what keeps config unchanged on failure.
    if (!config || !ini.Open(path)) {
        return 0;
    }
    SetIniByte(ini, "gps", "scanmode", config->gps, kGpsScanMode);
    SetIniByte(ini, "gps", "defaultcomport", config->gps, kGpsComPort);
    int baudRate;
    // Stored as a full integer, since common baud rates do not fit the byte that SetIniByte
    // writes.
    if (IniInteger(ini, "gps", "defaultbaudrate", &baudRate)) {
        config->gps.SetInt(kGpsBaudRate, baudRate);
    }
    SetIniByte(ini, "tmc", "rdstmc_enable", config->option, kOptionRdsTmc);
    return 1;
}

int CSystemParamShell::LoadFromFile(const unsigned short* path, CSystemConfigAgenda* config) {
    // Null is tested here because GetConfig is called on the object before the other overload can
    // check anything.
    return config ? LoadFromFile(path, &config->GetConfig()) : 0;
}
