#include "platform/services/speech/pinyin_sentence.h"

#include "platform/services/speech/code_points.h"
#include "platform/services/speech/mandarin_numbers.h"

namespace {

// 〇, the zero of years written in characters ("二〇二七"); the readings file gives it none.
constexpr char32_t kIdeographicZero = 0x3007;

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Full-width forms (U+FF01 to U+FF5E: "Ｇ４", "，") as their ASCII counterparts.
char32_t Narrowed(char32_t c) {
    return c >= 0xFF01 && c <= 0xFF5E ? c - 0xFEE0 : c;
}

bool IsPause(char32_t c) {
    const bool asciiPunctuation =
        (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
    const bool cjkPunctuation = (c >= 0x3000 && c <= 0x3006) || (c >= 0x3008 && c <= 0x303F);
    const bool generalPunctuation = (c >= 0x2010 && c <= 0x2027) || (c >= 0x2030 && c <= 0x205E);
    return asciiPunctuation || cjkPunctuation || generalPunctuation || c == 0x00B7 ||
           (c >= 0xFE30 && c <= 0xFE6B);
}

// Collects the words and pauses of the sentence: one space between words, a pause as a comma after
// the word before it, never two pauses in a row and none at either end.
class CPinyinWriter {
public:
    void Word(const std::string& word) {
        if (word.empty()) {
            return;
        }
        if (m_pausePending && !m_text.empty()) {
            m_text += ",";
        }
        m_text += m_text.empty() ? "" : " ";
        m_text += word;
        m_pausePending = false;
    }
    void Pause() { m_pausePending = true; }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
    bool m_pausePending = false;
};

// The ASCII digits of text from i on; i is left after them.
std::string DigitRun(const std::u32string& text, size_t* i) {
    std::string digits;
    for (; *i < text.size() && IsDigit(text[*i]); ++*i) {
        digits.push_back(static_cast<char>(text[*i]));
    }
    return digits;
}

// The number that starts at i: digit by digit after a letter (a road number), else a numeral with
// its decimals read digit by digit after "dian3".
std::string NumberReading(const std::u32string& text, size_t* i) {
    const bool roadNumber = *i > 0 && IsLetter(text[*i - 1]);
    const std::string whole = DigitRun(text, i);
    if (roadNumber) {
        return SpelledDigits(whole);
    }
    if (*i + 1 < text.size() && text[*i] == '.' && IsDigit(text[*i + 1])) {
        ++*i;
        return MandarinNumeral(whole) + " dian3 " + SpelledDigits(DigitRun(text, i));
    }
    return MandarinNumeral(whole);
}

}  // namespace

std::string PinyinOfCodePoints(const std::u32string& text, const PinyinTable& readings) {
    std::u32string narrow(text);
    for (char32_t& c : narrow) {
        c = Narrowed(c);
    }
    CPinyinWriter writer;
    for (size_t i = 0; i < narrow.size();) {
        const char32_t c = narrow[i];
        if (IsDigit(c)) {
            writer.Word(NumberReading(narrow, &i));
            continue;
        }
        if (IsLetter(c)) {
            writer.Word(LetterReading(static_cast<char>(c)));
        } else if (IsPause(c)) {
            writer.Pause();
        } else if (c == kIdeographicZero) {
            writer.Word("ling2");
        } else {
            const auto reading = readings.find(c);
            if (reading != readings.end()) {
                writer.Word(reading->second);
            }
        }
        ++i;
    }
    return writer.Text();
}

std::string PinyinOfUtf16(const unsigned short* units, size_t count, const PinyinTable& readings) {
    return PinyinOfCodePoints(CodePointsOfUtf16(units, count), readings);
}

std::string PinyinOfUtf8(const std::string& text, const PinyinTable& readings) {
    return PinyinOfCodePoints(CodePointsOfUtf8(text), readings);
}
