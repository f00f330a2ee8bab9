#pragma once
// The speech synthesiser of this machine: espeak-ng, run as a child process on an argument vector
// (no shell ever reads the text).
#include <string>

// The espeak-ng voices the project speaks with.
constexpr char kPinyinVoice[] = "cmn-latn-pinyin";  // Mandarin from tone-numbered pinyin
constexpr char kEnglishVoice[] = "en";

// Speaks text with voice into the WAV file wavPath. True when espeak-ng ran, ended with status 0
// and left a regular file there; the caller reports a failure.
bool SpeakToWav(const char* voice, const std::string& text, const std::string& wavPath);
