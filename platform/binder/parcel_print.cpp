#include <algorithm>
#include <cstdio>

#include "platform/binder/parcel.h"
#include "platform/binder/text_output.h"

namespace android {

namespace {

constexpr size_t kBytesPerLine = 16;

// The bytes as little-endian 32-bit words in hex, separated by spaces; a short last word shows
// only its bytes, two digits each, most significant first.
void PrintWords(TextOutput& out, const uint8_t* bytes, size_t size) {
    for (size_t word = 0; word < size; word += 4) {
        if (word > 0) {
            out << ' ';
        }
        const size_t length = std::min<size_t>(4, size - word);
        for (size_t i = length; i-- > 0;) {
            char digits[3];
            std::snprintf(digits, sizeof digits, "%02x", bytes[word + i]);
            out << digits;
        }
    }
}

// The bytes as text in single quotes, '.' for each byte outside printable ASCII.
void PrintText(TextOutput& out, const uint8_t* bytes, size_t size) {
    out << " '";
    for (size_t i = 0; i < size; ++i) {
        out << (bytes[i] >= 0x20 && bytes[i] < 0x7F ? static_cast<char>(bytes[i]) : '.');
    }
    out << '\'';
}

}  // namespace

// Printed form:
// - an empty parcel: "Parcel(NULL)";
// - up to 16 bytes, on one line: "Parcel(" words text ")", e.g. "Parcel(00000001 '....')";
// - longer, one line per 16 bytes: "Parcel(" then for each line "\n  0x" + the offset in 8 hex
//   digits + ": " words text, then "\n)".
// Words are the bytes as little-endian 32-bit words in 8 hex digits separated by spaces (a short
// last word shows only its bytes, two digits each, most significant first); text is a space and
// the same bytes in single quotes, with '.' for every byte outside printable ASCII.
// No flags change the form.
void Parcel::print(TextOutput& out, uint32_t /*flags*/) const {
    out << "Parcel(";
    if (m_data.empty()) {
        out << "NULL)";
        return;
    }
    if (m_data.size() <= kBytesPerLine) {
        PrintWords(out, m_data.data(), m_data.size());
        PrintText(out, m_data.data(), m_data.size());
        out << ')';
        return;
    }
    for (size_t offset = 0; offset < m_data.size(); offset += kBytesPerLine) {
        const size_t length = std::min(kBytesPerLine, m_data.size() - offset);
        char label[32];
        std::snprintf(label, sizeof label, "\n  0x%08zx: ", offset);
        out << label;
        PrintWords(out, m_data.data() + offset, length);
        PrintText(out, m_data.data() + offset, length);
    }
    out << "\n)";
}

}  // namespace android
