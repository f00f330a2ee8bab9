#pragma once
// Texts made from a language string and the words to put into it ("Results for “%s”"). The
// language file is data, so its string is used as a pattern, never as a format: each "%s" in it
// becomes, in order, the next of the words (a "%s" beyond the words becomes nothing) and every
// other character, a '%' too, stands as it is. As the screens have always built these texts, the
// pattern, each word and the result are held in kPatternBytes bytes of UTF-8 (a text that holds
// more, such as a dialog's message, names its own byte room): each is cut before the first
// character that would not fit.
#include <initializer_list>

constexpr int kPatternBytes = 64;

// The UTF-8 room (terminator included) that holds any text of units UTF-16 units.
constexpr int PatternBytesForUnits(int units) {
    return 3 * units + 1;
}

// The text into out, which holds outUnits units (terminator included); empty for a null pattern.
// bytes is the UTF-8 room of the pattern, each word and the result (terminator included).
void FillTextPattern(const unsigned short* pattern, std::initializer_list<const unsigned short*> words,
                     unsigned short* out, int outUnits, int bytes = kPatternBytes);
