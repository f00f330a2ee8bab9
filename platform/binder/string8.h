#pragma once
// An 8-bit string, as the text streams print it.
#include <cstddef>
#include <string>

namespace android {

class String8 {
public:
    String8() = default;
    explicit String8(const char* text) : m_text(text != nullptr ? text : "") {}

    void append(char byte) { m_text.push_back(byte); }

    const char* string() const { return m_text.c_str(); }
    size_t size() const { return m_text.size(); }
    bool empty() const { return m_text.empty(); }
    // The last byte; only meaningful when the string is not empty.
    char back() const { return m_text.back(); }

private:
    std::string m_text;
};

}  // namespace android
