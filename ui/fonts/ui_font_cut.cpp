// The whole-word cuts and the fit classification of scrolling text. These measure in the text
// state the caller selected (font and style), so that a bordered text is fitted at its drawn width.
#include <algorithm>
#include <cstddef>

#include "drawing/text/text_draw.h"
#include "foundation/mstring.h"
#include "ui/fonts/ui_font.h"

namespace {

const unsigned short kMarker[] = {'.', '.', '.', 0};
constexpr int kMarkerUnits = 3;

int WidthOf(const unsigned short* text, int length) {
    tagSIZE size = {0, 0};
    MGetTextSizeEx(text, length, &size);
    return size.cx;
}

// The longest prefix no wider than `width`, found by bisection; texts of 2 and 3 units keep
// their first unit unmeasured and a text of 1 unit gives 0.
int FittingPrefix(const unsigned short* text, int length, int width) {
    int n = length >> 1;
    if (n <= 1) {
        return n;
    }
    int low = 1;
    int high = length;
    do {
        const int measured = WidthOf(text, n);
        if (measured == width) {
            break;
        }
        (measured > width ? high : low) = n;
        n = (low + high) / 2;
    } while (low < n && n < high);
    return n;
}

}  // namespace

void CUIFont::DrawWholeWord(const tagRECT& rect, const unsigned short* text, unsigned flags, int marker) {
    if (text == nullptr) {
        return;
    }
    const int width = rect.right - rect.left;
    const int length = MStrLen(text);
    if (WidthOf(text, length) <= width) {
        MDrawText(rect, text, flags);
        return;
    }
    int n = FittingPrefix(text, length, width);
    if (n == 0) {
        return;
    }
    if (marker) {
        const int markerWidth = WidthOf(kMarker, kMarkerUnits);
        while (n > 0 && width < WidthOf(text, n) + markerWidth) {
            --n;
        }
    }
    unsigned short buffer[kWholeWordUnits + kMarkerUnits + 1] = {};
    const auto units = static_cast<std::size_t>(std::clamp(n, 0, kWholeWordUnits));
    std::copy(text, text + units, buffer);
    if (marker) {
        std::copy(kMarker, kMarker + kMarkerUnits, buffer + units);
    }
    MDrawText(rect, buffer, flags);
}

void CUIFont::DrawRoveringText(const tagRECT& rect, const unsigned short* text, unsigned) {
    if (text == nullptr) {
        return;
    }
    const int width = rect.right - rect.left;
    const int textWidth = WidthOf(text, MStrLen(text));
    if (textWidth <= width) {
        m_byFitClass = 0;
    } else if (m_nScrollOffset1 == 0 && m_nScrollOffset2 == 0) {
        m_byFitClass = 1;
    } else {
        m_byFitClass = textWidth + m_nScrollOffset1 <= width ? 2 : 3;
    }
}
