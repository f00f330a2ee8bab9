// Cuts arbitrary UTF-16 text (a travel book entry's description as its file delivers it) into the
// detail screen's lines at several widths and pages through them. Every unit but the dropped line
// feeds must come out in order, no line may exceed its budget, and no page may reach past the
// lines.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "screens/travel/travel_book_lines.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

std::string Units(const std::u16string& text) {
    return std::string(reinterpret_cast<const char*>(text.data()), 2 * text.size());
}

fuzz::SeedList LineSeeds() {
    return {Units(u"位于Vaduz的博物馆。海拔1867米。\n开放时间：Tu-Su 10:00-17:00。"),
            Units(std::u16string(40, u'景')), Units(u"\n\n\nabc\n"), Units(std::u16string(70, u'a') + u"景景")};
}

int HalfWidths(const std::u16string& line) {
    int used = 0;
    for (char16_t unit : line) {
        used += unit < 128 ? 1 : 2;
    }
    return used;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(LineSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<unsigned short> text(size / 2 + 1, 0);
    std::memcpy(text.data(), data, size / 2 * 2);
    const int length = static_cast<int>(size / 2);
    std::u16string kept;
    for (int i = 0; i < length; ++i) {
        if (text[static_cast<size_t>(i)] != 10) {
            kept += static_cast<char16_t>(text[static_cast<size_t>(i)]);
        }
    }
    for (int width : {1, 2, 15}) {
        const std::vector<std::u16string> lines = SplitTravelBookText(width, text.data(), length);
        std::u16string joined;
        for (const std::u16string& line : lines) {
            if (line.empty() || HalfWidths(line) > 2 * width) {
                __builtin_trap();
            }
            joined += line;
        }
        if (joined != kept) {
            __builtin_trap();
        }
        STravelBookPages pages{static_cast<int>(lines.size()), 5, 0};
        while (pages.CanPageDown()) {
            pages.PageDown();
            if (pages.End() > pages.lines || pages.First() >= pages.lines) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
