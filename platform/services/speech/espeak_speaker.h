#pragma once
// The speech synthesiser of this machine: espeak-ng, run as a child process on an argument vector
// (no shell ever reads the text).
#include <string>

#include "platform/services/speech/pinyin_sentence.h"

// The espeak-ng voices the project speaks with.
constexpr char kPinyinVoice[] = "cmn-latn-pinyin";  // Mandarin from tone-numbered pinyin
constexpr char kEnglishVoice[] = "en";
// The voice of the Latin-script words inside a Chinese sentence: the one espeak-ng's Mandarin
// voices switch to by themselves for a word in Latin letters.
constexpr char kLatinWordVoice[] = "en";

// Speaks text with voice into the WAV file wavPath. True when espeak-ng ran, ended with status 0
// and left a regular file there; the caller reports a failure.
bool SpeakToWav(const char* voice, const std::string& text, const std::string& wavPath);

// The sentence as the SSML espeak-ng reads: each piece in a voice element of its own voice
// (kPinyinVoice or kLatinWordVoice), its text escaped.
std::string EspeakMarkup(const SpokenSentence& sentence);
// Speaks the sentence, each piece with its voice, into the one WAV file wavPath; as SpeakToWav.
bool SpeakSentenceToWav(const SpokenSentence& sentence, const std::string& wavPath);
