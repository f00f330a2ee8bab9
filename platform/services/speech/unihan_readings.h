#pragma once
// The Mandarin reading of every Chinese character, read from the Unicode Han database's readings
// file (its kMandarin field) as tone-numbered pinyin.
#include <string>
#include <unordered_map>

// Code point -> tone-numbered syllable ("zhang3").
typedef std::unordered_map<char32_t, std::string> PinyinTable;

// Where Debian's unicode-data package puts the readings file.
constexpr char kUnihanReadingsPath[] = "/usr/share/unicode/Unihan_Readings.txt.bz2";

// Reads the bzip2-compressed readings file at path into table: for each character with a kMandarin
// field its first reading. False with a one-line reason in error when the file cannot be opened, is
// not a whole bzip2 stream, or holds no reading.
bool ReadUnihanReadings(const std::string& path, PinyinTable* table, std::string* error);
