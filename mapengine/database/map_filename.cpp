#include "mapengine/database/map_filename.h"

#include <cstring>

#include "foundation/mstring.h"
#include "platform/unicode/convert_utf.h"

namespace {

// UTF-8 to a new[] UTF-16 string, whole (paths must never be cut); null when not valid UTF-8.
// extra units are left free (zeroed) after the text for the caller to append to.
unsigned short* WidenWhole(const char* text, int extra) {
    const size_t bytes = std::strlen(text);
    // UTF-8 never needs more UTF-16 units than it has bytes.
    unsigned short* wide = new unsigned short[bytes + extra + 1]();
    const UTF8* source = reinterpret_cast<const UTF8*>(text);
    UTF16* target = wide;
    if (ConvertUTF8toUTF16(&source, source + bytes, &target, wide + bytes, strictConversion) !=
        conversionOK) {
        delete[] wide;
        return nullptr;
    }
    return wide;
}

}  // namespace

CFilename::~CFilename() {
    delete[] m_lastName;
}

unsigned short* CFilename::Keep(unsigned short* name) {
    delete[] m_lastName;
    m_lastName = name;
    return name;
}

CMapFilename::~CMapFilename() {
    delete[] m_folder;
    delete[] m_prefix;
}

void CMapFilename::setFolder(const char* folder, const char* prefix) {
    if (!folder) {
        return;
    }
    delete[] m_folder;
    delete[] m_prefix;
    m_folder = WidenWhole(folder, 1);
    m_prefix = WidenWhole(prefix ? prefix : "", 0);
    if (!m_prefix) {
        delete[] m_folder;
        m_folder = nullptr;
        return;
    }
    if (m_folder) {
        const int length = MStrLen(m_folder);
        if (length == 0 || m_folder[length - 1] != '/') {
            m_folder[length] = '/';
        }
    }
}

const unsigned short* CMapFilename::getFilename(const unsigned short* name) {
    if (!name || !m_folder) {
        return nullptr;
    }
    const int folderUnits = MStrLen(m_folder);
    const int prefixUnits = MStrLen(m_prefix);
    unsigned short* path = new unsigned short[folderUnits + prefixUnits + MStrLen(name) + 1];
    MStrCpy(path, m_folder);
    MStrCpy(path + folderUnits, m_prefix);
    MStrCpy(path + folderUnits + prefixUnits, name);
    return Keep(path);
}
