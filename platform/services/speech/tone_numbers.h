#pragma once
// Pinyin syllables as the Unicode readings write them (tone marks on the vowel, "ü") turned into
// the ASCII form the speech synthesiser reads: the plain letters, "v" for "ü", and the tone as a
// trailing digit, 5 for the neutral tone.
#include <string>

// "zhǎng" gives "zhang3", "lǜ" "lv4", "de" "de5"; "" when the syllable holds anything but
// lower-case Latin letters, "ü" and tone-marked vowels (or the syllabic n and m), or more than one
// tone mark.
std::string ToneNumberedSyllable(const std::string& markedUtf8);
