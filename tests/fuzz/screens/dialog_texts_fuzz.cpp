// Language strings as the dialogs use them: a pattern from the language file with its "%s" filled
// by a name (the room of the result from the input), then the result wrapped into a dialog's text area beside its button as the message boxes draw it. Every line
// must hold 1 to 127 units and the lines must cover the text in order, whatever the widths.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "screens/find/dialog_message_text.h"
#include "screens/screen_text_pattern.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

constexpr size_t kSettingBytes = 5;
constexpr int kMostRoom = 1024;

std::string Units(const std::u16string& text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

// Settings: room (2 bytes), area width, button top, narrow width; then the pattern and the name
// as UTF-16 separated by a 0 unit.
std::string Seed(uint16_t room, uint8_t width, uint8_t top, int8_t narrow, const std::u16string& texts) {
    std::string seed{static_cast<char>(room & 0xFF), static_cast<char>(room >> 8),
                     static_cast<char>(width), static_cast<char>(top), static_cast<char>(narrow)};
    return seed + Units(texts);
}

fuzz::SeedList DialogSeeds() {
    using namespace std::string_literals;
    return {Seed(128, 200, 60, 40, u"正在规划前往“%s”的路线…\0Schaan"s),
            Seed(128, 120, 255, 0, u"No route to %s: %s\0Vaduz"s),
            Seed(512, 60, 20, -2, u"是否继续上次的路线，前往“%s”？\0Liechtensteinisches Landesmuseum"s),
            Seed(8, 10, 0, 5, u"%n%d%s%s%%s\0\xD83D\xDE97"s)};
}

int Width(unsigned short unit) {
    return unit % 41;  // 0 (a unit of no width) to 40 pixels
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(DialogSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kSettingBytes) {
        return 0;
    }
    const int room = 1 + (data[0] | data[1] << 8) % kMostRoom;
    const int areaWidth = data[2];
    const int buttonTop = data[3];
    const int narrowWidth = static_cast<int8_t>(data[4]);

    std::vector<std::vector<unsigned short>> texts(1);
    // The pattern and the name: later 0 units stay in the name.
    for (size_t i = kSettingBytes; i + 1 < size; i += 2) {
        const auto unit = static_cast<unsigned short>(data[i] | data[i + 1] << 8);
        if (unit == 0 && texts.size() < 2) {
            texts.emplace_back();
        } else {
            texts.back().push_back(unit);
        }
    }
    for (std::vector<unsigned short>& text : texts) {
        text.push_back(0);
    }
    const unsigned short* name = texts.size() > 1 ? texts[1].data() : nullptr;

    std::vector<unsigned short> message(static_cast<size_t>(room), 0xFFFF);
    FillTextPattern(texts[0].data(), {name}, message.data(), room, PatternBytesForUnits(room));
    int length = 0;
    while (length < room && message[static_cast<size_t>(length)] != 0) {
        ++length;
    }
    if (length == room) {
        __builtin_trap();
    }

    const SMessageArea area{tagRECT{10, 20, 10 + areaWidth, 220}, buttonTop, narrowWidth};
    const auto measure = [&](int start, int n) {
        int width = 0;
        for (int i = start; i < start + n; ++i) {
            width += Width(message[static_cast<size_t>(i)]);
        }
        return width;
    };
    int next = 0;
    for (const SMessageLine& line : WrapMessage(message.data(), length, 19, area, measure)) {
        if (line.start != next || line.length < 1 || line.length > kMaxLineUnits) {
            __builtin_trap();
        }
        next += line.length;
    }
    if (next != length) {
        __builtin_trap();
    }
    return 0;
}
