/*
 * Turns a tone-marked pinyin syllable into letters plus a tone digit, and strips that digit again.
 * Each code point is a plain letter, "ü" or an entry of the mark table; anything else rejects the
 * whole syllable with an empty string.
 */
#include "platform/services/speech/tone_numbers.h"

#include "platform/services/speech/code_points.h"

namespace {

struct SToneMark {
    char32_t marked;
    char letter;
    char tone;
};

constexpr SToneMark kToneMarks[] = {
    {U'ā', 'a', '1'}, {U'á', 'a', '2'}, {U'ǎ', 'a', '3'}, {U'à', 'a', '4'}, {U'ē', 'e', '1'},
    {U'é', 'e', '2'}, {U'ě', 'e', '3'}, {U'è', 'e', '4'}, {U'ī', 'i', '1'}, {U'í', 'i', '2'},
    {U'ǐ', 'i', '3'}, {U'ì', 'i', '4'}, {U'ō', 'o', '1'}, {U'ó', 'o', '2'}, {U'ǒ', 'o', '3'},
    {U'ò', 'o', '4'}, {U'ū', 'u', '1'}, {U'ú', 'u', '2'}, {U'ǔ', 'u', '3'}, {U'ù', 'u', '4'},
    {U'ǖ', 'v', '1'}, {U'ǘ', 'v', '2'}, {U'ǚ', 'v', '3'}, {U'ǜ', 'v', '4'}, {U'ń', 'n', '2'},
    {U'ň', 'n', '3'}, {U'ǹ', 'n', '4'}, {U'ḿ', 'm', '2'},
};

// Matches only single precomposed code points, so a vowel followed by a separate combining accent
// finds no entry and its syllable is rejected.
const SToneMark* FindToneMark(char32_t code) {
    for (const SToneMark& mark : kToneMarks) {
        if (mark.marked == code) {
            return &mark;
        }
    }
    return nullptr;
}

}  // namespace

std::string ToneNumberedSyllable(const std::string& markedUtf8) {
    std::string letters;
    char tone = 0;
    for (char32_t code : CodePointsOfUtf8(markedUtf8)) {
        const SToneMark* mark = FindToneMark(code);
        if (code >= 'a' && code <= 'z') {
            letters.push_back(static_cast<char>(code));
        } else if (code == U'ü') {
            letters.push_back('v');
        } else if (mark && !tone) {
            letters.push_back(mark->letter);
            tone = mark->tone;
        } else {
            // A second tone mark also ends here, because the branch above takes a mark only while
            // tone is still 0.
            return std::string();
        }
    }
    if (letters.empty() || letters.size() > kLongestSyllableLetters) {
        return std::string();
    }
    // tone holds a digit character, not a number, so 0 can stand for "no mark seen": "lǜ" gives
    // "lv" and '4'.
    return letters + (tone ? tone : '5');
}

std::string TonelessSyllable(const std::string& numbered) {
    const bool hasTone = !numbered.empty() && numbered.back() >= '1' && numbered.back() <= '5';
    return hasTone ? numbered.substr(0, numbered.size() - 1) : numbered;
}
