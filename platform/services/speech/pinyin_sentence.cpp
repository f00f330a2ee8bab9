#include "platform/services/speech/pinyin_sentence.h"

#include "platform/services/speech/code_points.h"
#include "platform/services/speech/mandarin_numbers.h"

namespace {

// 〇, the zero of years written in characters ("二〇二七"); the readings give it none.
constexpr char32_t kIdeographicZero = 0x3007;
// The longest run of capitals read letter by letter as an abbreviation ("ETC", "KTV").
constexpr size_t kLongestAbbreviation = 3;

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiCapital(char32_t c) {
    return c >= 'A' && c <= 'Z';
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

// Collects the words and pauses of the sentence into pieces of one voice each: one space between
// words, a pause as a comma after the word before it, never two pauses in a row and none at
// either end.
class CSentenceWriter {
public:
    void Word(const std::string& word, bool latin) {
        if (word.empty()) {
            return;
        }
        if (m_pausePending && !m_pieces.empty()) {
            m_pieces.back().text += ",";
        }
        if (m_pieces.empty() || m_pieces.back().latinWords != latin) {
            m_pieces.push_back(SSpokenPiece{latin, word});
        } else {
            m_pieces.back().text += " " + word;
        }
        m_pausePending = false;
    }
    void Pause() { m_pausePending = true; }
    SpokenSentence Take() { return std::move(m_pieces); }

private:
    SpokenSentence m_pieces;
    bool m_pausePending = false;
};

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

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
    const bool roadNumber = *i > 0 && IsAsciiLetter(text[*i - 1]);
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

// Whether the run of letters text[begin, end) is spelled letter by letter rather than spoken as
// a word: a single letter, part of a road number ("G4", "4S") or a short abbreviation in capitals.
bool IsSpelled(const std::u32string& text, size_t begin, size_t end) {
    const bool touchesDigit =
        (begin > 0 && IsDigit(text[begin - 1])) || (end < text.size() && IsDigit(text[end]));
    bool capitals = true;
    for (size_t k = begin; k < end; ++k) {
        capitals = capitals && IsAsciiCapital(text[k]);
    }
    return end - begin == 1 || touchesDigit || (capitals && end - begin <= kLongestAbbreviation);
}

// The run of letters that starts at i, into the writer; i is left after it.
void WriteLetters(const std::u32string& text, size_t* i, CSentenceWriter* writer) {
    const size_t begin = *i;
    while (*i < text.size() && IsLatinLetter(text[*i])) {
        ++*i;
    }
    if (!IsSpelled(text, begin, *i)) {
        writer->Word(Utf8OfCodePoints(text.substr(begin, *i - begin)), true);
        return;
    }
    for (size_t k = begin; k < *i; ++k) {
        if (IsAsciiLetter(text[k])) {
            writer->Word(LetterReading(static_cast<char>(text[k])), false);
        }
    }
}

}  // namespace

bool IsLatinLetter(char32_t c) {
    return IsAsciiLetter(c) || (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7);
}

SpokenSentence SpokenSentenceOfCodePoints(const std::u32string& text, const SPinyinTables& tables) {
    std::u32string narrow(text);
    for (char32_t& c : narrow) {
        c = Narrowed(c);
    }
    CSentenceWriter writer;
    for (size_t i = 0; i < narrow.size();) {
        const char32_t c = narrow[i];
        if (IsDigit(c)) {
            writer.Word(NumberReading(narrow, &i), false);
        } else if (IsLatinLetter(c)) {
            WriteLetters(narrow, &i, &writer);
        } else if (IsPause(c)) {
            writer.Pause();
            ++i;
        } else if (c == kIdeographicZero) {
            writer.Word("ling2", false);
            ++i;
        } else {
            writer.Word(Joined(ReadChineseAt(narrow, &i, tables)), false);
        }
    }
    return writer.Take();
}

SpokenSentence SpokenSentenceOfUtf16(const unsigned short* units, size_t count, const SPinyinTables& tables) {
    return SpokenSentenceOfCodePoints(CodePointsOfUtf16(units, count), tables);
}

SpokenSentence SpokenSentenceOfUtf8(const std::string& text, const SPinyinTables& tables) {
    return SpokenSentenceOfCodePoints(CodePointsOfUtf8(text), tables);
}
