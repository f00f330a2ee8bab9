#pragma once
// A Chinese sentence as the speech synthesiser speaks it: tone-numbered pinyin for its pinyin
// voice, with the Latin-script words in between left to its voice of Latin script. Chinese is
// read phrase by phrase, numbers as Mandarin numerals ("300米" gives "san1 bai3 mi3"), road
// numbers and abbreviations letter by letter and digit by digit ("G4" gives "ji4 si4", "ETC"
// "yi4 ti4 xi1"), punctuation as a pause (a comma). Characters without a reading are left out.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/services/speech/pinyin_tables.h"

// A stretch of the sentence spoken by one voice.
struct SSpokenPiece {
    bool latinWords = false;  // Latin-script words in UTF-8 ("Adlerkreisel"), else pinyin
    std::string text;
};
typedef std::vector<SSpokenPiece> SpokenSentence;

// The Latin letters that make words: the ASCII letters and those of Latin-1 and Latin Extended-A
// and -B ("ä", "ß", "ő").
bool IsLatinLetter(char32_t c);

SpokenSentence SpokenSentenceOfCodePoints(const std::u32string& text, const SPinyinTables& tables);
// The same for count UTF-16 units.
SpokenSentence SpokenSentenceOfUtf16(const unsigned short* units, size_t count, const SPinyinTables& tables);
// The same for UTF-8 text.
SpokenSentence SpokenSentenceOfUtf8(const std::string& text, const SPinyinTables& tables);
