#include "screens/find/dialog_message_text.h"

#include <algorithm>
#include <cstring>

#include "drawing/batch_draw.h"
#include "foundation/mstring.h"
#include "ui/controls/ui_text.h"
#include "ui/views/ui_view.h"

namespace {

// The room between a line and the button it flows around.
constexpr int kButtonGap = 2;
// The look of a message whose area has no font of its own.
constexpr int kPlainFontHeight = 20;
constexpr unsigned kPlainTextColour = 0x0064F8ED;

// A letter or digit of a Latin-script word.
bool IsLatinWordUnit(unsigned short unit) {
    return (unit >= '0' && unit <= '9') || (unit >= 'A' && unit <= 'Z') || (unit >= 'a' && unit <= 'z') ||
           (unit >= 0x00C0 && unit <= 0x024F && unit != 0x00D7 && unit != 0x00F7);
}

// Punctuation that closes what stands before it, which a line never begins with.
bool ClosesText(unsigned short unit) {
    static const char16_t kClosing[] = u"，。、：；！？）］｝」』”’》〉,.:;!?)]}";
    for (const char16_t* c = kClosing; *c; ++c) {
        if (unit == *c) {
            return true;
        }
    }
    return false;
}

// The length of a line of n units from start, shortened so that the next line does not begin
// with closing punctuation (the unit before it goes down with it) and, when the line ends inside
// a Latin word, to end after the last space before the word when the line has one. Never below 1.
int BreakLine(const unsigned short* text, int length, int start, int n) {
    while (n > 1 && start + n < length && ClosesText(text[start + n])) {
        --n;
    }
    const int end = start + n;
    if (end >= length || !IsLatinWordUnit(text[end]) || !IsLatinWordUnit(text[end - 1])) {
        return n;
    }
    for (int i = end - 1; i > start; --i) {
        if (text[i] == ' ') {
            return i + 1 - start;
        }
    }
    return n;
}

}  // namespace

SMessageArea MessageAreaOf(const CUIView& dialog, const tagRECT& rect) {
    for (unsigned short id : kMessageBoundingButtons) {
        const CUIBase* button = dialog.Find(id, 0);
        if (button && button->GetVisible()) {
            return {rect, button->GetY(), button->GetX() - kButtonGap - rect.left};
        }
    }
    return {rect, rect.bottom, rect.right - rect.left};
}

std::vector<SMessageLine> WrapMessage(const unsigned short* text, int length, int lineHeight, const SMessageArea& area,
                                      const std::function<int(int start, int length)>& measure) {
    std::vector<SMessageLine> lines;
    const int fullWidth = area.rect.right - area.rect.left;
    const int pitch = lineHeight + 1;
    for (int start = 0, k = 0; start < length; ++k) {
        const bool besideButton = (k + 1) * pitch + area.rect.top > area.buttonTop;
        const int limit = besideButton ? area.narrowWidth : fullWidth;
        int n = 1;
        while (start + n < length && n < kMaxLineUnits && measure(start, n + 1) <= limit) {
            ++n;
        }
        n = BreakLine(text, length, start, n);
        lines.push_back({start, n, k * pitch + area.rect.top});
        start += n;
    }
    return lines;
}

void DrawDialogMessage(CUIView& dialog, CUIBase& areaObject, const tagRECT& rect, const unsigned short* text) {
    const int length = text ? MStrLen(text) : 0;
    M_DIB* back = dialog.GetBackBuffer();
    if (length == 0 || !back || !MBeginBatchDraw(back)) {
        return;
    }
    CUIFont plain;
    plain.SetHeight(kPlainFontHeight);
    plain.SetColor(kPlainTextColour);
    auto* area = dynamic_cast<CUIText*>(&areaObject);
    CUIFont& font = area ? area->Font() : plain;
    const EUIFontStyle style = font.GetStyle();
    font.SetStyle(UI_FONT_STYLE_PLAIN);

    const int lineHeight = font.MeasureText(text, length).cy;
    const auto measure = [&](int start, int n) { return static_cast<int>(font.MeasureText(text + start, n).cx); };
    for (const SMessageLine& line : WrapMessage(text, length, lineHeight, MessageAreaOf(dialog, rect), measure)) {
        unsigned short units[kMaxLineUnits + 1];
        std::memcpy(units, text + line.start, sizeof(units[0]) * static_cast<size_t>(line.length));
        units[line.length] = 0;
        // Each line was fitted to its width already: clipping, never a cut, draws all of it.
        font.DrawString(tagRECT{rect.left, line.y, rect.right, rect.bottom}, units, 0, 1, UI_FONT_CUT_PLAIN);
    }
    font.SetStyle(style);
    MEndBatchDraw();
}
