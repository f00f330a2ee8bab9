/*
 * Puts words into a pattern by working in UTF-8 and converting back to UTF-16 at the end.
 * FillTextPattern encodes the pattern into one CUtf8Text, then builds a second from the pieces
 * between the marks and the words, each first cut in a CUtf8Text of its own. Widen turns the
 * result into the caller's units. Cuts fall between whole characters at each stage, which Widen
 * relies on.
 */
#include "screens/screen_text_pattern.h"

#include <cstring>
#include <string>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// UTF-8 text of at most room - 1 bytes, cut before the first character that does not fit:
// nothing is appended after it.
class CUtf8Text {
public:
    // A room below 1 counts as 1, which holds only the empty text.
    explicit CUtf8Text(int room) : m_room(room < 1 ? 1 : room) {}

    const char* Text() const { return m_bytes.c_str(); }

    // Appends the character when it fits whole; false when it does not.
    bool Append(char32_t code) {
        char encoded[4];
        const int n = Encode(code, encoded);
        // With room 64, 21 three-byte characters fill the 63 usable bytes exactly and the next is
        // refused. m_full then stays set, so a shorter character cannot slip in after the cut.
        if (m_full || m_used + n > m_room - 1) {
            m_full = true;
            return false;
        }
        m_bytes.append(encoded, static_cast<size_t>(n));
        m_used += n;
        return true;
    }
    // Appends the whole characters of UTF-16 text that fit.
    void AppendWide(const unsigned short* text) {
        for (const unsigned short* p = text; p && *p;) {
            if (!Append(NextCode(p))) {
                return;
            }
        }
    }
    // Appends the characters of UTF-8 text (bytes of this class's own making) that fit.
    void AppendUtf8(const char* text, size_t length) {
        size_t i = 0;
        while (i < length) {
            const size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
            // A lead byte that announces more bytes than the piece still has also ends the text,
            // so the read stays within length.
            if (m_full || i + n > length || m_used + static_cast<int>(n) > m_room - 1) {
                m_full = true;
                return;
            }
            m_bytes.append(text + i, n);
            m_used += static_cast<int>(n);
            i += n;
        }
    }

private:
    // Takes one character and moves p past it, by two units for a surrogate pair and by one
    // otherwise.
    static char32_t NextCode(const unsigned short*& p) {
        const char32_t unit = *p++;
        // If the high surrogate was the last unit, *p is the terminator, which fails the range
        // test, so nothing past the end is read.
        if (unit >= 0xD800 && unit < 0xDC00 && *p >= 0xDC00 && *p < 0xE000) {
            // For example 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            return 0x10000 + ((unit - 0xD800) << 10) + (*p++ - 0xDC00);
        }
        // A surrogate without its partner becomes the replacement character, as it has no valid
        // UTF-8 form.
        return unit >= 0xD800 && unit < 0xE000 ? kReplacement : unit;
    }
    static int Encode(char32_t code, char* out) {
        if (code < 0x80) {
            out[0] = static_cast<char>(code);
            return 1;
        }
        if (code < 0x800) {
            out[0] = static_cast<char>(0xC0 | code >> 6);
            out[1] = static_cast<char>(0x80 | (code & 0x3F));
            return 2;
        }
        if (code < 0x10000) {
            // For example 0x201C becomes the bytes E2 80 9C.
            out[0] = static_cast<char>(0xE0 | code >> 12);
            out[1] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
            out[2] = static_cast<char>(0x80 | (code & 0x3F));
            return 3;
        }
        out[0] = static_cast<char>(0xF0 | code >> 18);
        out[1] = static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out[2] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out[3] = static_cast<char>(0x80 | (code & 0x3F));
        return 4;
    }
    // Expects the first byte of a character; a continuation byte would be counted as a sequence of
    // two.
    static size_t SequenceLength(unsigned char lead) {
        return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }

    const int m_room;
    std::string m_bytes;
    int m_used = 0;
    bool m_full = false;
};

// The UTF-8 text (well formed, of CUtf8Text's making) as UTF-16 into out.
void Widen(const char* text, unsigned short* out, int outUnits) {
    int used = 0;
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p;) {
        char32_t code = *p;
        int extra = 0;
        if (code >= 0xF0) {
            code &= 0x07;
            extra = 3;
        } else if (code >= 0xE0) {
            code &= 0x0F;
            extra = 2;
        } else if (code >= 0xC0) {
            code &= 0x1F;
            extra = 1;
        }
        ++p;
        for (int i = 0; i < extra; ++i) {
            // Each following byte adds six bits: E2 80 9C goes 0x2, 0x80, 0x201C.
            code = code << 6 | (*p++ & 0x3F);
        }
        const int units = code >= 0x10000 ? 2 : 1;
        // A surrogate pair is written whole or not at all, and one unit is kept for the
        // terminator.
        if (used + units > outUnits - 1) {
            break;
        }
        if (units == 2) {
            out[used++] = static_cast<unsigned short>(0xD800 + ((code - 0x10000) >> 10));
            out[used++] = static_cast<unsigned short>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            out[used++] = static_cast<unsigned short>(code);
        }
    }
    out[used] = 0;
}

}  // namespace

void FillTextPattern(const unsigned short* pattern, std::initializer_list<const unsigned short*> words,
                     unsigned short* out, int outUnits, int bytes) {
    if (!out || outUnits <= 0) {
        return;
    }
    CUtf8Text shape(bytes);
    shape.AppendWide(pattern);
    CUtf8Text result(bytes);
    const unsigned short* const* word = words.begin();
    const char* rest = shape.Text();
    // The search runs over the pattern only, so a "%s" inside a word stays plain text. Both bytes
    // are ASCII and cannot occur within a multi-byte character, so a match is a real mark.
    for (const char* mark; (mark = std::strstr(rest, "%s"));) {
        result.AppendUtf8(rest, static_cast<size_t>(mark - rest));
        if (word != words.end()) {
            // Each word has the full room to itself; the result may then cut it again.
            CUtf8Text cut(bytes);
            cut.AppendWide(*word++);
            result.AppendUtf8(cut.Text(), std::strlen(cut.Text()));
        }
        rest = mark + 2;
    }
    // Adds what follows the last mark, or the whole pattern when it has none.
    result.AppendUtf8(rest, std::strlen(rest));
    Widen(result.Text(), out, outUnits);
}
