#pragma once
// A UTF-16 string of 16-bit code units, as binder parcels carry text.
#include <cstddef>
#include <vector>

namespace android {

class String16 {
public:
    String16();
    // Decodes UTF-8; every byte that does not start a valid sequence becomes U+FFFD.
    explicit String16(const char* utf8);
    String16(const unsigned short* units, size_t count);

    // The units, always followed by a 0 unit.
    const unsigned short* string() const { return m_units.data(); }
    size_t size() const { return m_units.size() - 1; }
    bool empty() const { return size() == 0; }

    bool operator==(const String16& other) const { return m_units == other.m_units; }
    bool operator!=(const String16& other) const { return !(*this == other); }

private:
    std::vector<unsigned short> m_units;  // ends with the 0 terminator
};

}  // namespace android
