#include "screens/string_template.h"

namespace {

bool IsHighSurrogate(unsigned short unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

// Appends units of text to out while room is left (one unit is kept for the terminator).
class CBoundedText {
public:
    CBoundedText(unsigned short* out, int cap) : m_out(out), m_cap(cap) {}

    void Append(const unsigned short* text) {
        for (; text && *text && m_used + 1 < m_cap; ++text) {
            m_out[m_used++] = *text;
        }
    }
    void Append(unsigned short unit) {
        if (m_used + 1 < m_cap) {
            m_out[m_used++] = unit;
        }
    }
    // Terminates; a high surrogate whose partner did not fit goes.
    int Finish() {
        if (m_used > 0 && IsHighSurrogate(m_out[m_used - 1])) {
            --m_used;
        }
        m_out[m_used] = 0;
        return m_used;
    }

private:
    unsigned short* m_out;
    int m_cap;
    int m_used = 0;
};

}  // namespace

int FillStringTemplate(const unsigned short* pattern, const unsigned short* const* arguments, int count,
                       unsigned short* out, int cap) {
    if (!out || cap < 1) {
        return 0;
    }
    CBoundedText text(out, cap);
    int filled = 0;
    for (const unsigned short* p = pattern; p && *p; ++p) {
        if (p[0] == '%' && p[1] == 's' && filled < count) {
            text.Append(arguments ? arguments[filled] : nullptr);
            ++filled;
            ++p;
        } else {
            text.Append(*p);
        }
    }
    return text.Finish();
}
