#include "mapengine/database/config_manager.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "mapengine/database/ss_core.h"

namespace {

constexpr unsigned short kConfigFile[] = {'S', 'S', 'C', '.', 'c', 'f', 'g', 0};

// Guards the shared instance and its reference count.
std::mutex& InstanceLock() {
    static std::mutex lock;
    return lock;
}

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

bool IsSeparator(char c) {
    return c == ']' || c == ' ' || c == '=' || IsLineEnd(c);
}

// A run of bytes of the loaded text; never terminated.
struct SSpan {
    const char* begin;
    std::size_t size;

    bool Equals(const char* s) const { return std::strlen(s) == size && std::memcmp(s, begin, size) == 0; }
};

// The next run of non-separators in [p, lineEnd), moving p past it; false when none is left.
bool NextToken(const char*& p, const char* lineEnd, SSpan& token) {
    p = std::find_if_not(p, lineEnd, IsSeparator);
    if (p == lineEnd) {
        return false;
    }
    token.begin = p;
    p = std::find_if(p, lineEnd, IsSeparator);
    token.size = static_cast<std::size_t>(p - token.begin);
    return true;
}

// The number a value stands for: strtod's reading of it, or 1 over that after a leading "/".
float ParseValue(SSpan value, float defaultValue) {
    if (value.size > CConfigManager::kMaxValueBytes) {
        return defaultValue;
    }
    const bool reciprocal = value.begin[0] == '/';
    if (reciprocal) {
        ++value.begin;
        --value.size;
    }
    // strtod needs a terminated copy that ends where the value ends.
    char digits[CConfigManager::kMaxValueBytes + 1];
    std::memcpy(digits, value.begin, value.size);
    digits[value.size] = 0;
    char* stop = nullptr;
    double number = std::strtod(digits, &stop);
    if (stop == digits || (reciprocal && number == 0)) {
        return defaultValue;
    }
    if (reciprocal) {
        number = 1 / number;
    }
    if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) {
        return defaultValue;
    }
    return static_cast<float>(number);
}

}  // namespace

CConfigManager* CConfigManager::m_pInstancePtr = nullptr;
int CConfigManager::m_refCounter = 0;

CConfigManager* CConfigManager::getInstance(CSSCore* core) {
    std::lock_guard<std::mutex> guard(InstanceLock());
    if (!m_pInstancePtr) {
        if (!core) {
            return nullptr;
        }
        m_pInstancePtr = new CConfigManager(core->GetMapFilename().getFilename(kConfigFile));
        m_refCounter = 0;
    }
    ++m_refCounter;
    return m_pInstancePtr;
}

void CConfigManager::releaseInstance() {
    std::lock_guard<std::mutex> guard(InstanceLock());
    if (m_pInstancePtr && --m_refCounter <= 0) {
        delete m_pInstancePtr;
        m_pInstancePtr = nullptr;
        m_refCounter = 0;
    }
}

CConfigManager::CConfigManager(const unsigned short* path) : m_text(nullptr), m_textBytes(0) {
    if (Open(path, kModeRead, 0) && FileSize() <= kMaxTextBytes) {
        m_textBytes = FileSize();
        m_text = new char[m_textBytes + 1]();
        if (!ReadFrom(0, m_text, m_textBytes)) {
            m_textBytes = 0;
        }
    }
    // The text is all that is kept: the file is not held open.
    Close();
}

CConfigManager::~CConfigManager() {
    delete[] m_text;
}

float CConfigManager::GetConfigInt(const char* section, const char* key, float defaultValue) const {
    if (!section || !key || m_textBytes == 0) {
        return defaultValue;
    }
    const char* const end = m_text + m_textBytes;
    bool inSection = false;
    for (const char* p = m_text; p < end;) {
        const char* const lineEnd = std::find_if(p, end, IsLineEnd);
        SSpan first;
        SSpan value;
        if (NextToken(p, lineEnd, first)) {
            if (first.begin[0] == '[') {
                inSection = SSpan{first.begin + 1, first.size - 1}.Equals(section);
            } else if (inSection && first.Equals(key) && NextToken(p, lineEnd, value)) {
                return ParseValue(value, defaultValue);
            }
        }
        p = lineEnd < end ? lineEnd + 1 : end;
    }
    return defaultValue;
}
