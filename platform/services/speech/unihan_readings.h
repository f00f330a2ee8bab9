#pragma once
// The Mandarin readings of every Chinese character, read from the Unicode Han database's readings
// file as tone-numbered pinyin: the character's customary reading first, then its other readings,
// the more frequent ones first, for phrases that read it otherwise.
#include <string>
#include <unordered_map>
#include <vector>

// Code point -> its tone-numbered syllables ("zhang3", "chang2"), the customary reading first,
// none repeated.
typedef std::unordered_map<char32_t, std::vector<std::string>> CharacterReadings;

// Where Debian's unicode-data package puts the readings file.
constexpr char kUnihanReadingsPath[] = "/usr/share/unicode/Unihan_Readings.txt.bz2";
// The most readings kept for one character.
constexpr size_t kMostCharacterReadings = 16;

// Reads the bzip2-compressed readings file at path into readings. The fields, in this order of
// preference: kMandarin (the customary readings), kHanyuPinlu (readings by their frequency in
// modern texts, the most frequent first), kTGHZ2013, kXHC1983 and kHanyuPinyin (the readings of
// three dictionaries). Lines longer than any of the file's, and readings that are not pinyin
// syllables, are left out. False with a one-line reason in error when the file cannot be opened,
// is not a whole bzip2 stream, decompresses to more than a readings file ever holds, or holds no
// Mandarin reading.
bool ReadUnihanReadings(const std::string& path, CharacterReadings* readings, std::string* error);
