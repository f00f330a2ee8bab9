#pragma once
// The map configuration file SSC.cfg: text of "[section]" lines and "key=value" lines, loaded
// once into memory and shared by every user of the map through one counted instance.
//
// Lines end at a newline or carriage return; within a line, "]", blanks and "=" separate the
// names and the value. A value is a number as strtod reads it; "/number" stands for 1 divided by
// the number.
#include <cstdint>

#include "mapengine/database/file_manager.h"

class CSSCore;

class CConfigManager : public CFileManager {
public:
    // A larger file is not taken for configuration text: it loads none.
    static constexpr uint32_t kMaxTextBytes = 1024 * 1024;
    // Longest value text read as a number, in bytes; a longer value counts as missing.
    static constexpr unsigned int kMaxValueBytes = 63;

    // The shared instance: created from SSC.cfg of the core's map folder on the first call, then
    // returned to every later call (whatever its core). Each call takes a reference that
    // releaseInstance gives back. Null, and no reference, when there is no instance and core is
    // null.
    static CConfigManager* getInstance(CSSCore* core);
    // Gives back one reference; the last one destroys the instance. Nothing without an instance.
    static void releaseInstance();

    // Loads the text of the file at path. A file that cannot be opened or is larger than
    // kMaxTextBytes loads none; every value is then the default.
    explicit CConfigManager(const unsigned short* path);
    ~CConfigManager() override;

    // The value of key in the first "[section]" that holds it, as a float. defaultValue when
    // section or key is null, no text was loaded, the key is missing or has no value on its line,
    // or the value is no number, is over kMaxValueBytes long, divides by zero, or lies outside the
    // float range.
    float GetConfigInt(const char* section, const char* key, float defaultValue) const;

private:
    static CConfigManager* m_pInstancePtr;
    static int m_refCounter;

    char* m_text;
    uint32_t m_textBytes;
};
