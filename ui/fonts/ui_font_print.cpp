// The mark-up printer of CUIFont: prints a text line by line into a rectangle, gathering units
// into runs that are measured and drawn as a whole, and applying the commands between "#" signs
// to the text behind them.
#include <algorithm>

#include "foundation/mstring.h"
#include "ui/fonts/ui_font.h"

namespace {

class MarkupPrinter {
public:
    MarkupPrinter(CUIFont& font, const tagRECT& rect, const unsigned short* text)
        : m_font(font), m_rect(rect), m_text(text), m_length(MStrLen(text)), m_x(rect.left), m_y(rect.top) {}

    // The index of the first unit not printed.
    int Print(int start) {
        m_runBegin = start;
        int i = start;
        while (i < m_length) {
            const unsigned short unit = m_text[i];
            const bool literalHash = unit == '#' && i + 1 < m_length && m_text[i + 1] == '#';
            if (unit == '#' && !literalHash) {
                i = ApplyCommands(i);
                continue;
            }
            if (unit == '\n') {
                DrawRun();
                if (!NextLine()) {
                    return i + 1;
                }
                m_runBegin = ++i;
                continue;
            }
            if (literalHash) {
                DrawRun();  // the second "#" starts the next run and is printed
                m_runBegin = ++i;
            }
            if (!Fits(i) && !WrapBefore(i)) {
                return i;
            }
            Take();
            ++i;
        }
        DrawRun();
        return m_length;
    }

private:
    // Pixels the style adds to a run's width and height.
    int StyleExtra() const {
        switch (m_font.GetStyle()) {
            case UI_FONT_STYLE_SHADOW:
                return 1;
            case UI_FONT_STYLE_OUTLINE:
                return 2;
            default:
                return 0;
        }
    }

    // Measures the run together with unit i into the candidate size; whether it fits the line.
    bool Fits(int i) {
        m_candidate = m_font.MeasureText(m_text + m_runBegin, i + 1 - m_runBegin);
        m_candidate.cx += StyleExtra();
        m_candidate.cy += StyleExtra();
        if (m_font.GetAlign() == UI_FONT_ALIGN_LEFT) {
            return m_x + m_candidate.cx <= m_rect.right;
        }
        return m_candidate.cx <= m_rect.right - m_rect.left;
    }

    void Take() {
        ++m_runLength;
        m_runSize = m_candidate;
    }

    // Unit i does not fit: draws the run before it and continues on the next line when wrapping
    // is on and a line is left. False when printing stops, also when the unit alone is wider
    // than a line (it would never fit).
    bool WrapBefore(int i) {
        if (m_runLength == 0) {
            return false;
        }
        DrawRun();
        if (!m_font.GetWrap() || !NextLine()) {
            return false;
        }
        return Fits(i);
    }

    int ApplyCommands(int hash) {
        DrawRun();
        const unsigned short* begin = m_text + hash + 1;
        const unsigned short* close = std::find(begin, m_text + m_length, '#');
        m_font.SetFromString(begin, static_cast<unsigned>(close - begin));
        m_runBegin = std::min(static_cast<int>(close - m_text) + 1, m_length);
        return m_runBegin;
    }

    void DrawRun() {
        if (m_runLength == 0) {
            return;
        }
        int x = m_x;
        if (m_font.GetAlign() == UI_FONT_ALIGN_RIGHT) {
            x = m_rect.right - m_runSize.cx;
        } else if (m_font.GetAlign() == UI_FONT_ALIGN_CENTRE) {
            x = m_rect.left + (m_rect.right - m_rect.left - m_runSize.cx) / 2;
        }
        m_font.DrawString(tagPOINT{x, m_y}, m_text + m_runBegin, static_cast<unsigned>(m_runLength));
        m_x = x + m_runSize.cx;
        m_lineHeight = std::max(m_lineHeight, m_runSize.cy);
        m_runBegin += m_runLength;
        m_runLength = 0;
    }

    // Moves to the next line; false when it would pass the rectangle's bottom. An empty line is
    // as tall as the font.
    bool NextLine() {
        const int height = m_lineHeight > 0 ? m_lineHeight : m_font.GetHeight() + StyleExtra();
        if (m_y + height + height > m_rect.bottom) {
            return false;
        }
        m_y += height;
        m_x = m_rect.left;
        m_lineHeight = 0;
        return true;
    }

    CUIFont& m_font;
    const tagRECT m_rect;
    const unsigned short* m_text;
    const int m_length;
    int m_x;
    int m_y;
    int m_lineHeight = 0;
    int m_runBegin = 0;
    int m_runLength = 0;
    tagSIZE m_runSize = {0, 0};
    tagSIZE m_candidate = {0, 0};
};

}  // namespace

int CUIFont::PrintStringXY(tagRECT rect, const unsigned short* text, unsigned start) {
    if (text == nullptr) {
        return 0;
    }
    const int length = MStrLen(text);
    if (start >= static_cast<unsigned>(length)) {
        return length;
    }
    MarkupPrinter printer(*this, rect, text);
    return printer.Print(static_cast<int>(start));
}
