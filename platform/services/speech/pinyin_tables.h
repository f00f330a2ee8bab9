#pragma once
// The two reading tables the speech service reads Chinese with: phrases first (a polyphonic
// character is read as the word it is in says), then single characters, each syllable with the
// tone the character's own readings give it.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/services/speech/pinyin_phrases.h"
#include "platform/services/speech/unihan_readings.h"

struct SPinyinTables {
    CharacterReadings characters;
    SPhraseReadings phrases;
};

// Reads the installed character readings (kUnihanReadingsPath) and phrase table
// (kPhraseTablePath); false with the reader's one-line reason when either cannot be read.
bool ReadPinyinTables(SPinyinTables* tables, std::string* error);

// The tone-numbered syllables of the Chinese text from text[*i] on, *i left after what they read:
// the longest phrase of the table that starts there, else the character alone (its most
// frequent syllable in the phrase table, else its customary reading). Empty, with *i moved past
// the character, when the character has no reading at all.
std::vector<std::string> ReadChineseAt(const std::u32string& text, size_t* i, const SPinyinTables& tables);
