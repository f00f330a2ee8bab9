#pragma once
// A Chinese sentence as the tone-numbered pinyin the speech synthesiser's pinyin voice reads:
// characters by their reading, numbers as Mandarin numerals ("300米" gives "san1 bai3 mi3"), road
// numbers letter by letter and digit by digit ("G4" gives "ji4 si4"), punctuation as a pause (a
// comma). Characters without a reading are left out.
#include <cstddef>
#include <string>

#include "platform/services/speech/unihan_readings.h"

std::string PinyinOfCodePoints(const std::u32string& text, const PinyinTable& readings);
// The same for count UTF-16 units.
std::string PinyinOfUtf16(const unsigned short* units, size_t count, const PinyinTable& readings);
// The same for UTF-8 text.
std::string PinyinOfUtf8(const std::string& text, const PinyinTable& readings);
