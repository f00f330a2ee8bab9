/*
 * Judges a folder by its last part alone, testing that part one 16-bit unit at a time.
 */
#include "voice/voice_folder_name.h"

namespace {

bool IsPlainUnit(unsigned short unit) {
    return (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z') || (unit >= '0' && unit <= '9') ||
           unit == '_' || unit == '-';
}

}  // namespace

bool IsPlainVoiceFolderName(const unsigned short* name) {
    if (!name || !name[0]) {
        return false;
    }
    for (int i = 0; name[i]; ++i) {
        // Reaching i = 15 means a sixteenth unit exists, so the scan ends there.
        if (i >= kMostVoiceFolderNameUnits || !IsPlainUnit(name[i])) {
            return false;
        }
    }
    return true;
}

bool EndsInPlainVoiceFolderName(const unsigned short* folder) {
    if (!folder) {
        return false;
    }
    const unsigned short* name = folder;
    for (const unsigned short* unit = folder; *unit; ++unit) {
        if (*unit == '/') {
            name = unit + 1;
        }
    }
    // After a trailing '/' name points at the terminator, so the folder is refused as empty.
    return IsPlainVoiceFolderName(name);
}
