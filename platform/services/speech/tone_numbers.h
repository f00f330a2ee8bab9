#pragma once
// Pinyin syllables as the Unicode readings write them (tone marks on the vowel, "ü") turned into
// the ASCII form the speech synthesiser reads: the plain letters, "v" for "ü", and the tone as a
// trailing digit, 5 for the neutral tone.
#include <cstddef>
#include <string>

// The letters of the longest Mandarin syllable ("zhuang", "shuang").
constexpr size_t kLongestSyllableLetters = 6;

// "zhǎng" gives "zhang3", "lǜ" "lv4", "de" "de5"; "" when the syllable holds anything but
// lower-case Latin letters, "ü" and tone-marked vowels (or the syllabic n and m), more than one
// tone mark or more than kLongestSyllableLetters letters.
std::string ToneNumberedSyllable(const std::string& markedUtf8);
// A tone-numbered syllable without its tone: "zhang3" gives "zhang".
std::string TonelessSyllable(const std::string& numbered);
