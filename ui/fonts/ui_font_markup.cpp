// The mark-up of CUIFont: "key=value;" commands that change height, style, colour and
// alignment, and the printer that prints a text carrying such commands between "#" signs.
#include <algorithm>
#include <vector>

#include "foundation/mstring.h"
#include "ui/fonts/ui_font.h"

namespace {

using Units = std::vector<unsigned short>;

// A zero-terminated, upper-cased copy of units [begin, end).
Units UpperCopy(const unsigned short* begin, const unsigned short* end) {
    Units units(begin, end);
    units.push_back(0);
    MStrUpr(units.data());
    return units;
}

bool Equals(const unsigned short* text, const char* ascii) {
    for (; *ascii; ++text, ++ascii) {
        if (*text != static_cast<unsigned char>(*ascii)) {
            return false;
        }
    }
    return *text == 0;
}

// Colours are written with or without the "0x" prefix.
bool ParseColour(const unsigned short* value, unsigned* colour) {
    Units prefixed = {'0', 'X'};
    const bool hasPrefix = value[0] == '0' && value[1] == 'X';
    prefixed.insert(prefixed.end(), value + (hasPrefix ? 2 : 0), value + MStrLen(value) + 1);
    if (!IsHex(prefixed.data())) {
        return false;
    }
    *colour = StringToHex(prefixed.data());
    return true;
}

}  // namespace

EUIFontCommand CUIFont::GetCommandType(const unsigned short* key) {
    static const char* const kKeys[] = {"SIZE", "TYPE", "COLOR", "ALIGN"};
    for (int i = 0; i < 4; ++i) {
        if (key != nullptr && Equals(key, kKeys[i])) {
            return static_cast<EUIFontCommand>(i + 1);
        }
    }
    return UI_FONT_COMMAND_NONE;
}

EUIFontStyle CUIFont::GetFontType(const unsigned short* value) {
    if (value != nullptr && Equals(value, "SHADOW")) {
        return UI_FONT_STYLE_SHADOW;
    }
    return value != nullptr && Equals(value, "OUTER") ? UI_FONT_STYLE_OUTLINE : UI_FONT_STYLE_PLAIN;
}

EUIFontAlign CUIFont::GetFontAlign(const unsigned short* value) {
    if (value != nullptr && Equals(value, "BACK")) {
        return UI_FONT_ALIGN_RIGHT;
    }
    return value != nullptr && Equals(value, "CENTER") ? UI_FONT_ALIGN_CENTRE : UI_FONT_ALIGN_LEFT;
}

void CUIFont::SetStringCommand(const unsigned short* command) {
    if (command == nullptr) {
        return;
    }
    const unsigned short* end = command + MStrLen(command);
    const unsigned short* equals = std::find(std::make_reverse_iterator(end), std::make_reverse_iterator(command),
                                             '=').base();
    if (equals == command) {
        return;  // no "="
    }
    // With several "=", the key is the text between the last two.
    const unsigned short* keyBegin =
        std::find(std::make_reverse_iterator(equals - 1), std::make_reverse_iterator(command), '=').base();
    const Units key = UpperCopy(keyBegin, equals - 1);
    const Units value = UpperCopy(equals, end);
    unsigned colour = 0;
    switch (GetCommandType(key.data())) {
        case UI_FONT_COMMAND_SIZE:
            // A height of 0 or below would open no usable font: such a size is ignored.
            if (IsInt(value.data()) && StringToInt(value.data()) > 0) {
                m_nHeight = StringToInt(value.data());
            }
            break;
        case UI_FONT_COMMAND_TYPE:
            m_byStyle = GetFontType(value.data());
            break;
        case UI_FONT_COMMAND_COLOR:
            if (ParseColour(value.data(), &colour)) {
                m_dwColor = colour;
            }
            break;
        case UI_FONT_COMMAND_ALIGN:
            m_byAlign = GetFontAlign(value.data());
            break;
        default:
            break;
    }
}

void CUIFont::SetFromString(const unsigned short* text, unsigned length) {
    if (text == nullptr) {
        return;
    }
    const unsigned short* end = text + length;
    for (const unsigned short* begin = text;;) {
        const unsigned short* semicolon = std::find(begin, end, ';');
        if (semicolon == end) {
            return;  // a last part without ";" is not applied
        }
        Units command(begin, semicolon);
        command.push_back(0);
        SetStringCommand(command.data());
        begin = semicolon + 1;
    }
}
