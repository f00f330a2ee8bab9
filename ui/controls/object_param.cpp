/*
 * Reads settings from a parameter string whose tokens, split at spaces, tabs and newlines, consist
 * of a backslash, a case-sensitive letter and often a number. Each UIFilter function scans the
 * string afresh through ForEachToken with its own visitor, and nothing is kept between calls.
 * Integer settings take the first matching token, while the colour and font visitors go through
 * all of them, so later tokens override earlier ones. A null string acts like one without tokens.
 */
#include "ui/controls/object_param.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "ui/fonts/log_font.h"

namespace {

// Capacity of a parameter field, terminator included.
constexpr size_t kParamField = 256;

// Calls visit(token) for each token of the string in order until it returns true.
template <class Visit>
void ForEachToken(const char* params, Visit visit) {
    char copy[kParamField] = {};
    if (params != nullptr) {
        // Tokens are terminated in place, so the scan works on a copy. At most 255 characters are
        // taken, and the zeroed buffer supplies the terminator.
        std::memcpy(copy, params, strnlen(params, kParamField - 1));
    }
    char* next = copy;
    while (*next != '\0') {
        const size_t length = std::strcspn(next, " \t\n");
        char* token = next;
        next += length;
        // At the end of the string next stays on the terminator, which ends the loop.
        if (*next != '\0') {
            *next++ = '\0';
        }
        // Adjacent separators produce tokens of length 0, which the visitor does not get to see.
        if (length != 0 && visit(token)) {
            return;
        }
    }
}

// The decimal number at text as atoi reads it, held within the range of int.
int NumberAt(const char* text) {
    // Reading stops at the first character that does not fit, so "12,34" gives 12, and text
    // without a number gives 0.
    const long value = std::strtol(text, nullptr, 10);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

bool IsSetting(const char* token, char letter) {
    return token[0] == '\\' && token[1] == letter;
}

// The check-mode token starts like a colour token but carries no colour.
bool IsCheckMode(const char* token) {
    return std::strncmp(token, "\\chk", 4) == 0;
}

// The value of the first token of the letter, absent when there is none.
int FirstValue(const char* params, char letter, int absent = 0) {
    int value = absent;
    ForEachToken(params, [&](const char* token) {
        if (!IsSetting(token, letter)) {
            return false;
        }
        value = NumberAt(token + 2);
        return true;
    });
    return value;
}

unsigned LowByte(int value) {
    // Converting to unsigned first makes the result wrap modulo 256: 300 gives 44 and -1 gives
    // 255.
    return static_cast<unsigned>(value) & 0xFF;
}

// One "\c" token's numbers (the text behind the letter) applied to the components.
void ApplyColor(const char* text, unsigned* red, unsigned* green, unsigned* blue) {
    // One number sets blue alone, two set red and blue, three set red, green and blue. "10,20"
    // therefore gives red 10 and blue 20, and green keeps what an earlier token left.
    const char* firstComma = std::strchr(text, ',');
    if (firstComma == nullptr) {
        *blue = LowByte(NumberAt(text));
        return;
    }
    *red = LowByte(NumberAt(text));
    const char* secondComma = std::strchr(firstComma + 1, ',');
    if (secondComma != nullptr) {
        *green = LowByte(NumberAt(firstComma + 1));
    }
    *blue = LowByte(NumberAt((secondComma != nullptr ? secondComma : firstComma) + 1));
}

void ApplyFontToken(const char* token, tagLOGFONTW* font) {
    if (token[0] != '\\') {
        return;
    }
    const int value = NumberAt(token + 2);
    switch (token[1]) {
        case 'H':
            font->lfHeight = value;
            break;
        case 'W':
            font->lfWeight = value;
            break;
        case 'I':
            // The three flags ignore the number, so "\I0" switches italic on as well.
            font->lfItalic = 1;
            break;
        case 'U':
            font->lfUnderline = 1;
            break;
        case 'S':
            font->lfStrikeOut = 1;
            break;
        case 'C':
            font->lfCharSet = static_cast<uint8_t>(LowByte(value));
            break;
        case 'P':
            font->lfPitchAndFamily = static_cast<uint8_t>(LowByte(value));
            break;
        default:
            break;  // "\F" and every other letter
    }
}

}  // namespace

int UIFilter_IMG_num_Param(const char* params) {
    return FirstValue(params, 'n');
}

int UIFilter_IMG_idle_Param(const char* params) {
    return FirstValue(params, 'i');
}

int UIFilter_IMG_gap_Param(const char* params) {
    return FirstValue(params, 's');
}

int UIFilter_LSTBTN_num_Param(const char* params) {
    return FirstValue(params, 'n');
}

int UIFilter_LSTBTN_check_Param(const char* params) {
    int found = 0;
    ForEachToken(params, [&](const char* token) {
        found = IsCheckMode(token) ? 1 : 0;
        return found == 1;
    });
    return found;
}

int UIFilter_TXT_get_format_Param(const char* params) {
    return FirstValue(params, 'a');
}

int UIFilter_TXT_get_string_Param(const char* params) {
    // The default of -1 keeps a missing token distinct from "\L0".
    return FirstValue(params, 'L', -1);
}

unsigned UIFilter_TXT_get_color_Param(const char* params) {
    unsigned red = 0, green = 0, blue = 0;
    ForEachToken(params, [&](const char* token) {
        if (IsSetting(token, 'c') && !IsCheckMode(token)) {
            ApplyColor(token + 2, &red, &green, &blue);
        }
        return false;
    });
    // Red lands in the lowest byte: "\c1,2,3" gives 0x030201.
    return red | green << 8 | blue << 16;
}

int UIFilter_TXT_set_font_Param(tagLOGFONTW* font, const char* params) {
    if (font != nullptr) {
        ForEachToken(params, [&](const char* token) {
            // Fields whose letter does not occur keep the values the caller put in.
            ApplyFontToken(token, font);
            return false;
        });
    }
    return 1;
}
