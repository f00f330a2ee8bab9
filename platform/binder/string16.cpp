#include "platform/binder/string16.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace android {

namespace {

constexpr unsigned short kReplacementCharacter = 0xFFFD;

// Converts UTF-8 to UTF-16 units through iconv, replacing every undecodable byte.
class Utf8Decoder {
public:
    Utf8Decoder() : m_converter(iconv_open("UTF-16LE", "UTF-8")) {}
    ~Utf8Decoder() {
        if (m_converter != kFailed) {
            iconv_close(m_converter);
        }
    }
    Utf8Decoder(const Utf8Decoder&) = delete;
    Utf8Decoder& operator=(const Utf8Decoder&) = delete;

    void Decode(const char* text, size_t length, std::vector<unsigned short>* units) {
        if (m_converter == kFailed) {
            units->assign(length, kReplacementCharacter);
            return;
        }
        char* in = const_cast<char*>(text);
        size_t inLeft = length;
        while (inLeft > 0) {
            char buffer[256];
            char* out = buffer;
            size_t outLeft = sizeof buffer;
            size_t result = iconv(m_converter, &in, &inLeft, &out, &outLeft);
            AppendLittleEndian(buffer, out, units);
            if (result == static_cast<size_t>(-1) && errno != E2BIG) {
                // An invalid or cut-off sequence: replace its first byte and go on after it.
                units->push_back(kReplacementCharacter);
                ++in;
                --inLeft;
                iconv(m_converter, nullptr, nullptr, nullptr, nullptr);
            }
        }
    }

private:
    static inline const iconv_t kFailed = reinterpret_cast<iconv_t>(-1);

    static void AppendLittleEndian(const char* begin, const char* end, std::vector<unsigned short>* units) {
        for (const char* p = begin; p + 1 < end; p += 2) {
            units->push_back(static_cast<unsigned short>(static_cast<unsigned char>(p[0]) |
                                                         static_cast<unsigned char>(p[1]) << 8));
        }
    }

    iconv_t m_converter;
};

}  // namespace

String16::String16() : m_units(1, 0) {}

String16::String16(const char* utf8) {
    if (utf8 != nullptr) {
        Utf8Decoder().Decode(utf8, std::strlen(utf8), &m_units);
    }
    m_units.push_back(0);
}

String16::String16(const unsigned short* units, size_t count) : m_units(units, units + count) {
    m_units.push_back(0);
}

}  // namespace android
