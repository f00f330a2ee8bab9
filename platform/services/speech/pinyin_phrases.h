#pragma once
// The readings of Chinese words and phrases, from the phrase table of the Rime input method's
// simplified-Chinese pinyin schema (Debian's rime-data-pinyin-simp): each phrase with the
// syllables it is read with, without tones ("目的" "mu di"). A character whose reading depends
// on the word it is in (的 is "de" alone, "di" in 目的) is read right through its phrase; the
// table's single characters give each character's most frequent syllable.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

// Where Debian's rime-data-pinyin-simp package puts the phrase table.
constexpr char kPhraseTablePath[] = "/usr/share/rime-data/pinyin_simp.dict.yaml";
// The longest phrase kept, in characters.
constexpr size_t kLongestPhrase = 8;

struct SPhraseReading {
    std::vector<std::string> syllables;  // one toneless syllable per character ("mu", "di")
    unsigned long weight = 0;            // how common the phrase is with this reading
};

struct SPhraseReadings {
    std::unordered_map<std::u32string, SPhraseReading> phrases;
    size_t longest = 0;  // the most characters of a phrase held
};

// Reads the phrase table at path: a YAML header up to a line "...", then one line per phrase:
// the phrase, a tab, its syllables separated by spaces, and optionally a tab and its weight. Of
// several readings of one phrase the one with the highest weight is kept. Lines that break the
// form (a phrase of other than 1 to kLongestPhrase Chinese characters, a syllable count other
// than the phrase's length, a syllable of anything but 1 to 6 lower-case letters, a weight of
// anything but up to nine digits, an over-long line) are left out. False with a one-line reason
// in error when the file cannot be read, is larger than any phrase table, has no header end or
// holds no phrase.
bool ReadPhraseTable(const std::string& path, SPhraseReadings* readings, std::string* error);
