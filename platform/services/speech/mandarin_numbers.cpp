/*
 * Turns digits and letters into pinyin words by table lookup. MandarinNumeral walks the digits
 * from the left, deriving from the distance to the right end both the place inside a group of four
 * and the group itself, and falls back to SpelledDigits for strings it does not read as numerals.
 */
#include "platform/services/speech/mandarin_numbers.h"

namespace {

const char* const kDigitReadings[] = {"ling2", "yi1",  "er4", "san1", "si4",
                                      "wu3",   "liu4", "qi1", "ba1",  "jiu3"};
// The places inside a group of four digits, and the groups: ones, ten thousands, hundred millions.
const char* const kPlaceWords[] = {"", "shi2", "bai3", "qian1"};
const char* const kGroupWords[] = {"", "wan4", "yi4"};
// Three groups of four digits; a longer numeral would index past the end of kGroupWords.
constexpr size_t kLongestNumeral = 12;

// The letter names as Mandarin speakers say the English ones.
const char* const kLetterReadings[] = {
    "ei1",     "bi4",  "xi1",     "di4",     "yi4",          "ai2 fu5",     "ji4",  "ai1 qi1", "ai4",
    "jie4",    "kai4", "ai2 le5", "ai2 mu5", "en1",          "ou1",         "pi4",  "qiu1",    "a4 er5",
    "ai2 si1", "ti4",  "you1",    "wei1",    "da1 bu5 liu5", "ai2 ke4 si1", "wai4", "zei4",
};

// Joins words with single spaces. Being empty also tells MandarinNumeral that nothing has been
// said yet, which decides about zeros and a leading ten.
class CWords {
public:
    void Add(const char* word) {
        m_text += m_text.empty() ? "" : " ";
        m_text += word;
    }
    bool Empty() const { return m_text.empty(); }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

// Whether the four-digit group of position i (counted from the left) has a digit other than zero
// before i.
bool GroupHasDigitBefore(const std::string& digits, size_t i) {
    // In "12345" at i = 3 the digit is second from the right, so two digits of its group, "2" and
    // "3", come before it. The leftmost group may be short, so the loop's start is clamped to 0.
    const size_t before = 3 - (digits.size() - 1 - i) % 4;
    for (size_t j = i >= before ? i - before : 0; j < i; ++j) {
        if (digits[j] != '0') {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string SpelledDigits(const std::string& digits) {
    CWords words;
    for (char digit : digits) {
        if (digit >= '0' && digit <= '9') {
            words.Add(kDigitReadings[digit - '0']);
        }
    }
    return words.Text();
}

std::string MandarinNumeral(const std::string& digits) {
    const bool allDigits = digits.find_first_not_of("0123456789") == std::string::npos;
    if (digits.empty() || !allDigits || digits.size() > kLongestNumeral ||
        (digits.size() > 1 && digits[0] == '0')) {
        return SpelledDigits(digits);
    }
    CWords words;
    bool zeroPending = false;
    for (size_t i = 0; i < digits.size(); ++i) {
        const int digit = digits[i] - '0';
        const size_t fromRight = digits.size() - 1 - i;
        const size_t place = fromRight % 4;
        const size_t group = fromRight / 4;
        if (digit == 0) {
            // A run of zeros is only noted, and the next other digit says it once; zeros at the
            // end are therefore never spoken. 10050 gets one "ling2" before "wu3 shi2" and none
            // after it.
            zeroPending = !words.Empty();
        } else {
            if (zeroPending) {
                words.Add(kDigitReadings[0]);
                zeroPending = false;
            }
            // "shi2 wu3" for 15, not "yi1 shi2 wu3"; "liang3" for a two of thousands or of a group.
            const bool leadingTen = digit == 1 && place == 1 && words.Empty();
            // 20000 is "liang3 wan4", but 120000 is "shi2 er4 wan4", because there the two follows
            // another digit of its group.
            const bool twoOfGroup = place == 0 && group > 0 && !GroupHasDigitBefore(digits, i);
            if (!leadingTen) {
                words.Add(digit == 2 && (place == 3 || twoOfGroup) ? "liang3" : kDigitReadings[digit]);
            }
            if (place > 0) {
                words.Add(kPlaceWords[place]);
            }
        }
        // The group word is due even when the group ends in zero, as in 100000, "shi2 wan4". A
        // group of zeros gets none: 100000000 is just "yi1 yi4".
        if (place == 0 && group > 0 && (digit != 0 || GroupHasDigitBefore(digits, i))) {
            words.Add(kGroupWords[group]);
        }
    }
    // Only "0" leaves the loop without a word.
    return words.Empty() ? std::string(kDigitReadings[0]) : words.Text();
}

const char* LetterReading(char letter) {
    if (letter >= 'a' && letter <= 'z') {
        return kLetterReadings[letter - 'a'];
    }
    if (letter >= 'A' && letter <= 'Z') {
        return kLetterReadings[letter - 'A'];
    }
    return "";
}
